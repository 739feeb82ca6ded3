// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QSet>
#include <QString>

namespace versewell {

// DataFolder()/drafts.dat.
QString DraftsPath();

// The unchecked attempts of "Write it out", one per key (title|hash|part),
// kept in a table file of two memo fields, "key" and "attempt" (UTF-8),
// written whole on every change (SaveTableFile), so that an attempt typed
// from memory outlives the program. An empty path keeps them in memory only.
//   Keep("Annabel Lee|<hash>|", "it was many")  -> drafts.dat holds that row
//   Draft("Annabel Lee|<hash>|")                -> "it was many", also after
//                                                  a new start
// The file is read again at every use and before every write, and this
// program's changes not yet written are made on top of what it holds, so
// that the drafts another program (another instance, a sync tool) wrote
// survive. A file that cannot be read completely
// keeps the rows read before the damage and is copied aside
// ("drafts-unreadable-YYYYMMDD-HHMMSS.dat") before it is written anew; when
// no copy can be made it is never overwritten.
class WriteOutDrafts {
public:
    explicit WriteOutDrafts(QString path = QString()) : path_(std::move(path)) {}
    void SetPath(QString path);

    // The attempt kept under key, or empty.
    QString Draft(const QString& key);
    // Keeps attempt under key; an empty attempt removes the key. Writes the
    // file when this changes what it holds. Returns the error, empty when
    // written (or nothing changed); an attempt that could not be written is
    // still kept for this run.
    QString Keep(const QString& key, const QString& attempt);
    QString Remove(const QString& key) { return Keep(key, QString()); }

    // Whether the last write failed, so that the file lacks what is kept
    // here; WriteAgain tries once more (the error, or empty).
    bool Unwritten() const { return unwritten_; }
    QString WriteAgain() { return Write(); }
    // Writes every draft kept here as a drafts file at path, replacing what
    // is there (at close, when the file itself cannot be written). Returns
    // the error, empty when written.
    QString SaveCopy(const QString& path) const;

    const QString& Path() const { return path_; }

private:
    // drafts_ = the file's drafts with this program's unwritten changes on top.
    void ReadAgain();
    QString Write();

    QString path_;
    QHash<QString, QString> ownKept_;  // changes made here and not written yet
    QSet<QString> ownRemoved_;
    QString damage_;  // what the read found wrong; the file is copied aside before a write
    bool unwritten_ = false;  // the last write failed: the next change writes again
    QHash<QString, QString> drafts_;
};

} // namespace versewell
