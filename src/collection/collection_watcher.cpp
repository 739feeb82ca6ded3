// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/collection_watcher.h"

#include "collection/collection_model.h"

#include <QApplication>
#include <QFileInfo>

namespace versewell {

CollectionWatcher::CollectionWatcher(TextCollection& collection, QObject* parent, int settleMs)
    : QObject(parent), collection_(collection)
{
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { Settled(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Seen(); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Seen(); });
    const QString folder = QFileInfo(collection_.Path()).absolutePath();
    if (QFileInfo::exists(folder))
        watcher_.addPath(folder);
    WatchFile();
}

void CollectionWatcher::WatchFile()
{
    // A file replaced by a rename drops out of the watch; one not there yet
    // is watched once it is.
    if (!watcher_.files().contains(collection_.Path()) && QFileInfo::exists(collection_.Path()))
        watcher_.addPath(collection_.Path());
}

void CollectionWatcher::Seen()
{
    WatchFile();
    settle_.start();  // again from the start: the quiet is counted from the last step
}

void CollectionWatcher::Settled()
{
    WatchFile();
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        settle_.start();
        return;
    }
    QStringList notes;
    if (collection_.FollowDisk(&notes) && OnFollowed)
        OnFollowed(notes);
}

} // namespace versewell
