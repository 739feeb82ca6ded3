// SPDX-License-Identifier: GPL-3.0-or-later
// texts.dat changed by another program while the window is open: the list
// follows, the loaded text and an open editor keep theirs.
#include "app/tform1.h"
#include "app/tform2.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"
#include "collection/collection_watcher.h"

namespace versewell {

void TForm1::WatchCollection()
{
    auto* watcher = new CollectionWatcher(*collection_, this);
    watcher->OnFollowed = [this](const QStringList& notes) { FollowCollectionOnDisk(notes); };
}

void TForm1::FollowCollectionOnDisk(const QStringList& notes)
{
    // The loaded text keeps its place in the list where its title is still
    // there; the view shows it as it did either way.
    int row = -1;
    if (loadedTitle_) {
        row = collection_->RowOf(LoadedEntry());
        if (row < 0)
            row = collection_->Titles().indexOf(QString::fromStdU16String(*loadedTitle_));
    }
    RefreshCollectionList();
    if (row >= 0) {
        collection_->Entry(row);
        if (form2_)
            form2_->Collection()->SelectRow(row, false);
    }
    if (!notes.isEmpty())
        ShowMessageBox(notes.join(QStringLiteral("\n\n")), QStringLiteral("Ok"));
}

} // namespace versewell
