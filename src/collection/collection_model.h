// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "collection/named_change.h"
#include "collection/texts_table.h"
#include "storage/daily_backup.h"
#include "storage/disk_stamp.h"
#include "storage/program_clock.h"
#include "storage/text_file_import.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace versewell {

class TMemoryTable;

// What a change to the collection asks of the windows: the list is always
// refilled from the table (item i stands for record i + 1 whether or not the
// file could be written), SelectRow is the list item of the stored entry (-1
// when none), and WriteError is the table's own message when texts.dat could
// not be written ("Cannot create file "<path>". <reason>"), empty otherwise.
// After a failed write the collection in memory stays as it is; the next
// successful write stores it. BackupError tells that the day's backup copy
// could not be made before the write (which happened all the same).
struct CollectionChange {
    int SelectRow = -1;
    QString WriteError;
    QString BackupError;
    // What the learner is told of another program's change to texts.dat
    // that this change was made on top of: that it happened (once a run) and
    // which entries both changed.
    QStringList Notes;
    bool Written() const { return WriteError.isEmpty(); }
    // What the learner is told: the notes, the write's and the backup's
    // problems; empty when all went well.
    QString Report() const;
};

// The learner's collection: the texts table and the file it is kept in. Every
// change writes texts.dat whole through SaveTableFile; loading, reading and
// sorting never write. Rows are list items, counted from 0 (row r is record
// r + 1 in the table's current order). No widgets: the panels call this and
// refill themselves from what it returns.
//
// Another program may change texts.dat meanwhile (a second instance, the
// table tool, a sync tool). Before every write the file is compared with what
// was last read or written (DiskStamp); when it changed, it is read again and
// the changes not yet written are made on it by name (named_change.h), so
// the other program's changes are kept. FollowDisk does the same without a
// write, for a change a watcher saw.
//
// Example: Add({u"Ode", u"a\r\nb"}) on a collection of two unsorted entries
// stores "Ode" as record 1, writes the file and returns SelectRow 0.
class TextCollection {
public:
    TextCollection(TMemoryTable& table, QString path);

    // Loads texts.dat when it exists and opens the table. A file that cannot
    // be read completely (or holds no "title" and "text" fields) is copied
    // aside first, as "texts-unreadable-YYYYMMDD-HHMMSS.dat" beside it (or an
    // identical copy made earlier is reused); the table keeps what could be
    // read. When no copy can be made the file is protected: every write is
    // refused rather than overwrite it. Returns what went wrong, one message
    // per problem, as told to the learner; empty when all is well.
    QStringList Load();

    int Count() const;
    // The titles in table order; leaves the table on its last record.
    QStringList Titles();
    // The bodies in table order; the current record stays as it was.
    std::vector<std::u16string> Texts();
    // The titles and bodies in table order; the current record stays as it was.
    std::vector<TextEntry> Entries();
    // The entry of `row`, which becomes the current record. An empty
    // collection gives an empty entry.
    TextEntry Entry(int row);
    // The current record's row, -1 when the collection is empty.
    int CurrentRow() const;
    // The row of the first entry with this title and text, -1 when none;
    // the current record stays as it was.
    int RowOf(const TextEntry& entry);

    // A new entry in front of record 1, or at its sorted place while a sort
    // is in force.
    CollectionChange Add(const TextEntry& entry);
    // Changes the entry of `row` (on an empty collection: stores the first
    // entry). The entry may move to its sorted place.
    CollectionChange Update(int row, const TextEntry& entry);
    // Changes the entry that had `before`'s title and body (as an editor
    // opened it); when another program changed or deleted it, both are kept
    // (MakeNamedChange) and Notes say so.
    CollectionChange Update(const TextEntry& before, const TextEntry& after);
    // Removes the entries of `rows` from the last down, then writes once.
    CollectionChange Remove(std::vector<int> rows);
    // Adds texts read from files in one write, the first one given first;
    // SelectRow is the first one's row.
    CollectionChange AddImported(const std::vector<ImportedText>& texts);
    // Sorts by title, ascending or descending; the order holds for the rest
    // of the run. Writes nothing: the file gets the new order with the next
    // write, or at the latest from WriteIfChanged at close.
    void Sort(bool ascending);

    // True when texts.dat does not hold what the table holds: a sort or a
    // failed write since the last successful write.
    bool Unwritten() const { return unwritten_; }
    // Writes texts.dat when Unwritten(); the error message or empty.
    QString WriteIfUnwritten();

    // Writes the whole collection as a table file at `path` (a copy for the
    // learner to put back as texts.dat when texts.dat itself cannot be
    // written); texts.dat and Unwritten() stay as they are, and `path` may
    // not be texts.dat itself. The error message or empty.
    QString WriteCopy(const QString& path);

    // Takes in texts.dat when another program changed it since it was last
    // read or written: the table becomes the file with this program's
    // unwritten changes made on it, the sort in force kept, and the current
    // record stays on the entry of its title where there still is one.
    // Writes nothing. True when the table changed; *notes gets what the
    // learner is to be told. A file that cannot be read as a whole (a sync
    // tool still writing it) or that is missing changes nothing.
    bool FollowDisk(QStringList* notes);

    QString Path() const { return path_; }

    // The copy kept of an unreadable texts.dat at Load, empty when none.
    QString UnreadableCopy() const { return unreadableCopy_; }

    // Every write of texts.dat is preceded by the day's backup copy
    // (daily_backup.h). The backup copies, newest first.
    std::vector<TextsBackup> Backups() const;
    // Replaces texts.dat with the backup copy at `backupPath` and loads it:
    // the copy is read first (an unreadable one changes nothing), then the
    // file as it is now is backed up (when that fails nothing changes either),
    // then the copy is written over texts.dat whole. A sort in force orders
    // the restored texts too. WriteError tells why nothing changed.
    CollectionChange Restore(const QString& backupPath);
    // The clock the backups go by, local time; the program's clock
    // (PracticeNow, which VERSEWELL_TODAY sets) unless set.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

private:
    CollectionChange Write();
    // Makes the changes on the table (after taking in another program's
    // change), keeps them until written, writes. SelectRow is the row of the
    // last change's entry.
    CollectionChange Commit(const std::vector<NamedChange>& changes);
    // FollowDisk's work; before a write an unreadable file is copied aside
    // (a problem in *notes, and false returned with *refused set when no copy
    // can be made).
    bool TakeInOutsideChange(QStringList* notes, bool beforeWrite, QString* refused);
    void NoteOutsideChange(QStringList* notes);

    TMemoryTable& table_;
    QString path_;
    bool unwritten_ = false;
    bool protected_ = false;  // the unreadable file could not be copied aside
    QString unreadableCopy_;
    DiskStamp known_;                    // texts.dat as last read or written
    std::vector<NamedChange> unwrittenChanges_;  // made since the last successful write
    bool toldOfOutsideChange_ = false;   // the learner is told once a run
    std::function<QDateTime()> clock_ = [] { return PracticeNow().toLocalTime(); };
};

} // namespace versewell
