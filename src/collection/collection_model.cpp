// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/collection_model.h"

#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/unreadable_copy.h"
#include "storage/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace versewell {

namespace {
// What is wrong with texts.dat as `load` fills `table` from it: the reader's
// message, or that it holds no texts; empty when it read whole.
template <typename Load>
QString DamageOfLoad(TMemoryTable& table, Load load)
{
    // A TableError thrown by the load gives its message. A load that completes but leaves no title
    // and text fields gives "it holds no texts".
    try {
        load();
        return HasTextsFields(table) ? QString() : QStringLiteral("it holds no texts");
    } catch (const TableError& error) {
        return QString::fromUtf8(error.what());
    }
}
} // namespace

TextCollection::TextCollection(TMemoryTable& table, QString path) : table_(table), path_(std::move(path)) {}

QStringList TextCollection::Load()
{
    QStringList problems;
    // The stamp is taken before reading, so any later change to the file is compared against the
    // file as it was loaded.
    known_ = StampOf(path_);
    if (QFile::exists(path_)) {
        const QString damage = DamageOfLoad(table_, [this] { LoadTableFile(table_, path_); });
        if (!damage.isEmpty()) {
            // When the damage left no texts fields, the definitions are replaced by fresh ones so
            // that later adds have fields to fill.
            if (!HasTextsFields(table_)) {
                table_.ReplaceDefinitions({});
                DefineTextsFields(table_);
            }
            // An empty result means no copy could be made. protected_ then makes every Write
            // refuse, until a readable outside change or a Restore clears it.
            unreadableCopy_ = KeepUnreadableCopy(path_);
            const QString file = QDir::toNativeSeparators(path_);
            if (unreadableCopy_.isEmpty()) {
                protected_ = true;
                problems.append(QStringLiteral("The collection \"%1\" could not be read completely (%2) and no "
                                               "copy of it could be made, so it will not be overwritten.")
                                    .arg(file, damage));
            } else {
                problems.append(QStringLiteral("The collection \"%1\" could not be read completely (%2). "
                                               "The texts read before the damage are shown; the file as it "
                                               "was is kept in \"%3\".")
                                    .arg(file, damage, QDir::toNativeSeparators(unreadableCopy_)));
            }
        }
    }
    // The table is opened in every case, also when no file exists, which gives an empty
    // collection.
    table_.SetActive(true);
    return problems;
}

int TextCollection::Count() const { return table_.RecordTotal(); }

QStringList TextCollection::Titles() { return CollectionTitles(table_); }

std::vector<std::u16string> TextCollection::Texts()
{
    // ReadEntry moves the current record, so the record number is saved and restored afterwards. A
    // current value of 0 means there was no record to return to.
    const int current = table_.CurrentRecordNumber();
    std::vector<std::u16string> texts;
    texts.reserve(static_cast<size_t>(Count()));
    // Rows are counted from 0 and records from 1.
    for (int row = 0; row < Count(); ++row)
        texts.push_back(ReadEntry(table_, row + 1).Text);
    if (current > 0)
        table_.SetCurrentRecordNumber(current);
    return texts;
}

std::vector<TextEntry> TextCollection::Entries()
{
    const int current = table_.CurrentRecordNumber();
    std::vector<TextEntry> entries;
    entries.reserve(static_cast<size_t>(Count()));
    for (int row = 0; row < Count(); ++row)
        entries.push_back(ReadEntry(table_, row + 1));
    if (current > 0)
        table_.SetCurrentRecordNumber(current);
    return entries;
}

TextEntry TextCollection::Entry(int row)
{
    // An empty collection gives an empty entry; otherwise `row` is not range-checked here.
    if (Count() == 0)
        return TextEntry{};
    return ReadEntry(table_, row + 1);
}

int TextCollection::CurrentRow() const { return table_.CurrentRecordNumber() - 1; }

int TextCollection::RowOf(const TextEntry& entry)
{
    const int current = table_.CurrentRecordNumber();
    int found = -1;
    // The scan stops at the first entry whose title and text both match.
    for (int row = 0; row < Count() && found < 0; ++row) {
        const TextEntry candidate = ReadEntry(table_, row + 1);
        if (candidate.Title == entry.Title && candidate.Text == entry.Text)
            found = row;
    }
    if (current > 0)
        table_.SetCurrentRecordNumber(current);
    return found;
}

QString CollectionChange::Report() const
{
    // The notes come first, then the write error, then the backup problem, separated by blank
    // lines.
    QStringList problems = Notes;
    if (!WriteError.isEmpty())
        problems.append(WriteError);
    if (!BackupError.isEmpty())
        problems.append(QStringLiteral("The daily backup was not made: %1").arg(BackupError));
    return problems.join(QStringLiteral("\n\n"));
}

CollectionChange TextCollection::Add(const TextEntry& entry)
{
    return Commit({NamedChange{NamedChange::Kind::Add, {}, entry}});
}

CollectionChange TextCollection::Update(int row, const TextEntry& entry)
{
    // On an empty collection nothing is there to change: the entry is added.
    const TextEntry before = (row >= 0 && row < Count()) ? ReadEntry(table_, row + 1) : TextEntry{};
    // The entry as stored now becomes `before`, so the change is made by name like any other.
    return Update(before, entry);
}

CollectionChange TextCollection::Update(const TextEntry& before, const TextEntry& after)
{
    return Commit({NamedChange{NamedChange::Kind::Update, before, after}});
}

CollectionChange TextCollection::AddImported(const std::vector<ImportedText>& texts)
{
    if (texts.empty())
        return CollectionChange{};
    // Each goes in front of the one before it, so the first given is added last.
    std::vector<NamedChange> changes;
    // Going in reverse makes the first text the last add. For A, B, C in an unsorted table, C goes
    // in front, then B, then A, which ends as record 1. The last change's row, A's row, becomes
    // SelectRow.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        changes.push_back(NamedChange{NamedChange::Kind::Add, {}, {it->Title, it->Text}});
    return Commit(changes);
}

CollectionChange TextCollection::Remove(std::vector<int> rows)
{
    // From the last down, so that of two equal entries the later goes first.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // After the descending sort, duplicate rows are dropped so no row is read twice. Each entry is
    // read before any change is made, and rows out of range are skipped.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<NamedChange> changes;
    for (const int row : rows) {
        if (row >= 0 && row < Count())
            changes.push_back(NamedChange{NamedChange::Kind::Remove, ReadEntry(table_, row + 1), {}});
    }
    CollectionChange change = Commit(changes);
    // Nothing is selected after a removal, whatever row the last change gave.
    change.SelectRow = -1;
    return change;
}

CollectionChange TextCollection::Commit(const std::vector<NamedChange>& changes)
{
    QStringList notes;
    QString refused;
    // Another program's change is taken in first, so the new changes are made on the file as it is
    // now. `refused` is set when that file is unreadable and cannot be copied aside.
    TakeInOutsideChange(&notes, true, &refused);
    int row = -1;
    for (const NamedChange& named : changes) {
        const NamedChangeResult made = MakeNamedChange(table_, named);
        row = made.Row;
        if (!made.Conflict.isEmpty())
            notes.append(made.Conflict);
        // Changes are kept until a write succeeds, so that a later outside change can have them
        // made again on top.
        unwrittenChanges_.push_back(named);
    }
    // With no changes, as from WriteIfUnwritten, row stays -1 and the current record is left
    // alone.
    if (row >= 0)
        table_.SetCurrentRecordNumber(row + 1);
    CollectionChange change;
    if (refused.isEmpty()) {
        change = Write();
    } else {
        // No write is tried. unwritten_ stays true so that a later write retries.
        unwritten_ = true;
        change.WriteError = refused;
    }
    change.SelectRow = row;
    // The notes from taking in the change and its conflicts come before those of the write.
    change.Notes = notes + change.Notes;
    return change;
}

bool TextCollection::FollowDisk(QStringList* notes)
{
    return TakeInOutsideChange(notes, false, nullptr);
}

void TextCollection::NoteOutsideChange(QStringList* notes)
{
    if (toldOfOutsideChange_)
        return;
    toldOfOutsideChange_ = true;
    notes->append(QStringLiteral("The collection was changed by another program (perhaps on another computer, "
                                 "through a sync tool). Its changes are kept, together with the changes made here."));
}

bool TextCollection::TakeInOutsideChange(QStringList* notes, bool beforeWrite, QString* refused)
{
    QByteArray bytes;
    const DiskStamp now = StampOf(path_, &bytes);
    // An unchanged stamp means there is nothing to take in.
    if (now == known_)
        return false;
    // A file taken away is not taken for an empty collection: the next
    // write puts it back with every text.
    if (!now.Exists)
        return false;
    TMemoryTable check;
    const QString damage = DamageOfLoad(check, [&check, &bytes] { LoadTableBytes(check, bytes); });
    if (!damage.isEmpty()) {
        // A sync tool may be writing it in steps; the watcher sees it again
        // when it is done. A write now would replace it, so a copy is kept.
        if (!beforeWrite)
            return false;
        const QString copy = KeepUnreadableCopy(path_);
        const QString file = QDir::toNativeSeparators(path_);
        if (copy.isEmpty()) {
            *refused = QStringLiteral("Cannot create file \"%1\". Another program changed it and it could not "
                                      "be read (%2); no copy of it could be made, so it is kept as it is.")
                           .arg(file, damage);
            return false;
        }
        notes->append(QStringLiteral("Another program changed the collection \"%1\" and it could not be read "
                                     "(%2). It is kept in \"%3\"; the collection shown here is written.")
                          .arg(file, damage, QDir::toNativeSeparators(copy)));
        // known_ is advanced so that the write which follows replaces the kept file instead of
        // finding it changed again.
        known_ = now;
        return false;
    }
    // The current entry is remembered by content, and the sort is saved, because loading replaces
    // the table's records and its order.
    const int current = table_.CurrentRecordNumber();
    const TextEntry currentEntry = current > 0 ? ReadEntry(table_, current) : TextEntry{};
    const QString sort = table_.IndexFieldNames();
    LoadTableBytes(table_, bytes);
    table_.SetActive(true);
    if (!sort.isEmpty())
        table_.SetIndexFieldNames(sort);
    // A readable file from another program lifts the protection set at Load.
    protected_ = false;
    known_ = now;
    NoteOutsideChange(notes);
    // The unwritten changes are made again, in their order, on the file's contents. Each conflict
    // becomes a note.
    for (const NamedChange& named : unwrittenChanges_) {
        const NamedChangeResult made = MakeNamedChange(table_, named);
        if (!made.Conflict.isEmpty())
            notes->append(made.Conflict);
    }
    // After the changes are made again, the table differs from the file.
    if (!unwrittenChanges_.empty())
        unwritten_ = true;
    // The current entry is found by title and text, then by title alone; failing both, record 1
    // becomes current.
    int row = current > 0 ? FindEntry(table_, currentEntry.Title, &currentEntry.Text) : -1;
    if (row < 0 && current > 0)
        row = FindEntry(table_, currentEntry.Title, nullptr);
    if (table_.RecordTotal() > 0)
        table_.SetCurrentRecordNumber(row >= 0 ? row + 1 : 1);
    return true;
}

void TextCollection::Sort(bool ascending)
{
    // The order lives only in the table's index until the next write, so unwritten_ is set.
    table_.SetIndexFieldNames(ascending ? QStringLiteral("title ASC") : QStringLiteral("title DESC"));
    unwritten_ = true;
}

QString TextCollection::WriteIfUnwritten()
{
    if (!unwritten_)
        return QString();
    // At the close only a problem is told.
    CollectionChange change = Commit({});
    change.Notes.clear();
    return change.Report();
}

QString TextCollection::WriteCopy(const QString& path)
{
    // A copy is never written over the collection's own file, which may be
    // kept as it is on purpose.
    if (QFileInfo(path) == QFileInfo(path_))
        return QStringLiteral("\"%1\" is the collection's own file; choose another name for the copy.")
            .arg(QDir::toNativeSeparators(path));
    try {
        SaveTableFile(table_, path);
    } catch (const TableError& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

CollectionChange TextCollection::Write()
{
    CollectionChange change;
    // protected_ refuses every write and keeps unwritten_ set, so the table stays marked as not
    // stored.
    if (protected_) {
        unwritten_ = true;
        change.WriteError = QStringLiteral("Cannot create file \"%1\". It could not be read at start and no copy "
                                           "of it could be made, so it is kept as it is.")
                                .arg(QDir::toNativeSeparators(path_));
        return change;
    }
    try {
        // The day's backup is attempted with the clock's date. A failed backup fills BackupError
        // without stopping the write.
        SaveTextsFile(table_, path_, clock_().date(), &change.BackupError);
    } catch (const TableError& error) {
        unwritten_ = true;
        change.WriteError = QString::fromUtf8(error.what());
        return change;
    }
    // After a successful write nothing is pending, and the new stamp keeps this program's own
    // write from being taken for an outside change.
    unwritten_ = false;
    unwrittenChanges_.clear();
    known_ = StampOf(path_);
    return change;
}

std::vector<TextsBackup> TextCollection::Backups() const { return ListBackups(path_); }

CollectionChange TextCollection::Restore(const QString& backupPath)
{
    CollectionChange change;
    // The copy is checked on a scratch table before the collection or its file is touched.
    const QByteArray bytes = ReadWholeFile(backupPath);
    QString damage;
    try {
        TMemoryTable check;
        LoadTableBytes(check, bytes);
        if (!HasTextsFields(check))
            damage = QStringLiteral("it holds no texts");
    } catch (const TableError& error) {
        damage = QString::fromUtf8(error.what());
    }
    if (!damage.isEmpty()) {
        change.WriteError = QStringLiteral("The backup \"%1\" cannot be read (%2). The collection is unchanged.")
                                .arg(QDir::toNativeSeparators(backupPath), damage);
        return change;
    }
    // The file replaced is kept first: a restore must never lose a collection.
    if (QFile::exists(path_)) {
        // BackUpNow returns a problem only on failure; in that case texts.dat is left as it was.
        if (const std::optional<QString> problem = BackUpNow(path_, clock_())) {
            change.WriteError = QStringLiteral("The collection was not replaced, as no backup of it could be "
                                               "made: %1")
                                    .arg(*problem);
            return change;
        }
    }
    // The copy's bytes are written as they are, in the copy's own order.
    if (const std::optional<QString> reason = WriteWholeFile(path_, bytes)) {
        change.WriteError = QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path_), *reason);
        return change;
    }
    const QString sort = table_.IndexFieldNames();
    LoadTableBytes(table_, bytes);  // read once above, so it reads again
    table_.SetActive(true);
    protected_ = false;
    unwritten_ = false;
    unwrittenChanges_.clear();  // the learner chose the copy over them
    // The stamp is taken after the write, so the restored file is not seen as an outside change.
    known_ = StampOf(path_);
    if (!sort.isEmpty()) {
        table_.SetIndexFieldNames(sort);
        unwritten_ = true;  // the file holds the copy's order
    }
    return change;
}

} // namespace versewell
