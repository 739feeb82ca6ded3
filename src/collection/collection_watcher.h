// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace versewell {

class TextCollection;

// Watches texts.dat for changes by other programs (a second instance, the
// table tool, a sync tool) and lets the collection follow them. The file and
// its folder are watched: a new file renamed over the old one is a change of
// the folder, after which the file's own watch is put back. A change is
// followed once the file has been quiet for `settleMs`, as sync tools write
// in steps, and never while a modal box or a menu is open (rows chosen in it
// must keep their meaning): then it waits until they close.
// Example: `versewell-table import texts.dat ode.txt` while the program runs
//   -> 200 ms later FollowDisk takes "ode" in and OnFollowed tells the window.
class CollectionWatcher : public QObject {
public:
    CollectionWatcher(TextCollection& collection, QObject* parent, int settleMs = 200);

    // The collection followed a change on disk; the notes are what the
    // learner is to be told (empty once told).
    std::function<void(const QStringList& notes)> OnFollowed;

private:
    void Seen();
    void Settled();
    void WatchFile();

    TextCollection& collection_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

} // namespace versewell
