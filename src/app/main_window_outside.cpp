// SPDX-License-Identifier: GPL-3.0-or-later
// texts.dat changed by another program while the window is open: the list
// follows, the loaded text and an open editor keep theirs.
#include "app/main_window.h"
#include "app/panel_host.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"
#include "collection/collection_watcher.h"
#include "practice_panels/drill_session.h"
#include "practice_panels/write_out_panel.h"

namespace versewell {

void MainWindow::WatchCollection()
{
    auto* watcher = new CollectionWatcher(*collection_, this);
    watcher->OnFollowed = [this](const QStringList& notes) { FollowCollectionOnDisk(notes); };
}

void MainWindow::FollowCollectionOnDisk(const QStringList& notes)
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
        if (panelHost_)
            panelHost_->Collection()->SelectRow(row, false);
    }
    // A box over a running drill or an open write-out would take the keys
    // the learner is typing: it waits until the practice stops.
    heldOutsideNotes_ += notes;
    if (!Practising())
        TellHeldOutsideNotes();
}

bool MainWindow::Practising() const
{
    return (drillSession_ && drillSession_->Running()) || (panelHost_ && panelHost_->WriteOut()->isVisible());
}

void MainWindow::TellHeldOutsideNotes()
{
    if (heldOutsideNotes_.isEmpty() || Practising() || closing_)
        return;
    const QString message = heldOutsideNotes_.join(QStringLiteral("\n\n"));
    heldOutsideNotes_.clear();
    ShowMessageBox(message, QStringLiteral("Ok"));
}

} // namespace versewell
