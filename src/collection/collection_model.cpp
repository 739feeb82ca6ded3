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

TextCollection::TextCollection(TMemoryTable& table, QString path) : table_(table), path_(std::move(path)) {}

QStringList TextCollection::Load()
{
    QStringList problems;
    if (QFile::exists(path_)) {
        QString damage;
        try {
            LoadTableFile(table_, path_);
            if (!HasTextsFields(table_))
                damage = QStringLiteral("it holds no texts");
        } catch (const TableError& error) {
            damage = QString::fromUtf8(error.what());
        }
        if (!damage.isEmpty()) {
            if (!HasTextsFields(table_)) {
                table_.ReplaceDefinitions({});
                DefineTextsFields(table_);
            }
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
    table_.SetActive(true);
    return problems;
}

int TextCollection::Count() const { return table_.RecordTotal(); }

QStringList TextCollection::Titles() { return CollectionTitles(table_); }

std::vector<std::u16string> TextCollection::Texts()
{
    const int current = table_.CurrentRecordNumber();
    std::vector<std::u16string> texts;
    texts.reserve(static_cast<size_t>(Count()));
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
    if (Count() == 0)
        return TextEntry{};
    return ReadEntry(table_, row + 1);
}

int TextCollection::CurrentRow() const { return table_.CurrentRecordNumber() - 1; }

int TextCollection::RowOf(const TextEntry& entry)
{
    const int current = table_.CurrentRecordNumber();
    int found = -1;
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
    QStringList problems;
    if (!WriteError.isEmpty())
        problems.append(WriteError);
    if (!BackupError.isEmpty())
        problems.append(QStringLiteral("The daily backup was not made: %1").arg(BackupError));
    return problems.join(QStringLiteral("\n\n"));
}

void TextCollection::Store(const TextEntry& entry)
{
    StoreTextRecord(table_, entry.Title, entry.Text);
}

CollectionChange TextCollection::Add(const TextEntry& entry)
{
    InsertTextRecord(table_, entry.Title, entry.Text);
    const int row = CurrentRow();
    CollectionChange change = Write();
    change.SelectRow = row;
    return change;
}

CollectionChange TextCollection::Update(int row, const TextEntry& entry)
{
    table_.SetCurrentRecordNumber(row + 1);
    table_.StartEdit();  // on an empty collection this inserts the first entry
    Store(entry);
    const int stored = CurrentRow();
    CollectionChange change = Write();
    change.SelectRow = stored;
    return change;
}

CollectionChange TextCollection::AddImported(const std::vector<ImportedText>& texts)
{
    if (texts.empty())
        return CollectionChange{};
    const int row = AddImportedTexts(table_, texts) - 1;
    CollectionChange change = Write();
    change.SelectRow = row;
    return change;
}

CollectionChange TextCollection::Remove(std::vector<int> rows)
{
    // From the last down, so the rows not yet visited keep their records.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        if (row < 0 || row >= Count())
            continue;
        table_.SetCurrentRecordNumber(row + 1);
        table_.StartEdit();
        table_.RemoveCurrent();
    }
    return Write();
}

void TextCollection::Sort(bool ascending)
{
    table_.SetIndexFieldNames(ascending ? QStringLiteral("title ASC") : QStringLiteral("title DESC"));
    unwritten_ = true;
}

QString TextCollection::WriteIfUnwritten()
{
    return unwritten_ ? Write().Report() : QString();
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
    if (protected_) {
        unwritten_ = true;
        change.WriteError = QStringLiteral("Cannot create file \"%1\". It could not be read at start and no copy "
                                           "of it could be made, so it is kept as it is.")
                                .arg(QDir::toNativeSeparators(path_));
        return change;
    }
    try {
        SaveTextsFile(table_, path_, clock_().date(), &change.BackupError);
    } catch (const TableError& error) {
        unwritten_ = true;
        change.WriteError = QString::fromUtf8(error.what());
        return change;
    }
    unwritten_ = false;
    return change;
}

std::vector<TextsBackup> TextCollection::Backups() const { return ListBackups(path_); }

CollectionChange TextCollection::Restore(const QString& backupPath)
{
    CollectionChange change;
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
        if (const std::optional<QString> problem = BackUpNow(path_, clock_())) {
            change.WriteError = QStringLiteral("The collection was not replaced, as no backup of it could be "
                                               "made: %1")
                                    .arg(*problem);
            return change;
        }
    }
    if (const std::optional<QString> reason = WriteWholeFile(path_, bytes)) {
        change.WriteError = QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path_), *reason);
        return change;
    }
    const QString sort = table_.IndexFieldNames();
    LoadTableBytes(table_, bytes);  // read once above, so it reads again
    table_.SetActive(true);
    protected_ = false;
    unwritten_ = false;
    if (!sort.isEmpty()) {
        table_.SetIndexFieldNames(sort);
        unwritten_ = true;  // the file holds the copy's order
    }
    return change;
}

} // namespace versewell
