// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progress_file.h"

#include "practice/machine_progress.h"
#include "practice/progress_file_name.h"
#include "storage/data_folder.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/unreadable_copy.h"

#include <QDir>

namespace versewell {

namespace {

// Plain byte copies with no encoding conversion, so the record's UTF-8 text goes to and from the
// table unchanged.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
std::string Text(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

// Reads the table's current record. The field names have to match those given in
// DefineProgressFields.
ProgressRecord ReadRecord(const TMemoryTable& table)
{
    ProgressRecord r;
    r.Title = Text(table.StringValue("title"));
    r.Hash = Text(table.StringValue("hash"));
    r.When = Text(table.StringValue("when"));
    r.Drill = Text(table.StringValue("drill"));
    r.Mode = table.IntegerValue("mode");
    r.Amount = table.IntegerValue("amount");
    r.Words = table.IntegerValue("words");
    r.Recalled = table.IntegerValue("recalled");
    r.Wrong = table.IntegerValue("wrong");
    r.Prompted = table.IntegerValue("prompted");
    r.Seconds = table.IntegerValue("seconds");
    r.Lines = Text(table.StringValue("lines"));
    r.PromptedLines = Text(table.StringValue("prompted lines"));
    r.WrongWords = Text(table.StringValue("wrong words"));
    r.PromptedWords = Text(table.StringValue("prompted words"));
    r.Part = Text(table.StringValue("part"));
    r.Numbering = table.IntegerValue("numbering");
    r.Grading = table.IntegerValue("grading");
    r.NotReached = table.IntegerValue("not reached");
    r.Hidden = table.IntegerValue("hidden");
    r.LineMap = Text(table.StringValue("line map"));
    return r;
}

// Fills the record being appended; each field is looked up by the name DefineProgressFields gave
// it.
void WriteRecord(TMemoryTable& table, const ProgressRecord& r)
{
    table.SetStringValue(table.FieldNamed("title"), Bytes(r.Title));
    table.SetStringValue(table.FieldNamed("hash"), Bytes(r.Hash));
    table.SetStringValue(table.FieldNamed("when"), Bytes(r.When));
    table.SetStringValue(table.FieldNamed("drill"), Bytes(r.Drill));
    table.SetIntegerValue(table.FieldNamed("mode"), r.Mode);
    table.SetIntegerValue(table.FieldNamed("amount"), r.Amount);
    table.SetIntegerValue(table.FieldNamed("words"), r.Words);
    table.SetIntegerValue(table.FieldNamed("recalled"), r.Recalled);
    table.SetIntegerValue(table.FieldNamed("wrong"), r.Wrong);
    table.SetIntegerValue(table.FieldNamed("prompted"), r.Prompted);
    table.SetIntegerValue(table.FieldNamed("seconds"), r.Seconds);
    table.SetStringValue(table.FieldNamed("lines"), Bytes(r.Lines));
    table.SetStringValue(table.FieldNamed("prompted lines"), Bytes(r.PromptedLines));
    table.SetStringValue(table.FieldNamed("wrong words"), Bytes(r.WrongWords));
    table.SetStringValue(table.FieldNamed("prompted words"), Bytes(r.PromptedWords));
    table.SetStringValue(table.FieldNamed("part"), Bytes(r.Part));
    table.SetIntegerValue(table.FieldNamed("numbering"), r.Numbering);
    table.SetIntegerValue(table.FieldNamed("grading"), r.Grading);
    table.SetIntegerValue(table.FieldNamed("not reached"), r.NotReached);
    table.SetIntegerValue(table.FieldNamed("hidden"), r.Hidden);
    table.SetStringValue(table.FieldNamed("line map"), Bytes(r.LineMap));
}

// One StartAppend and StoreRecord pair per record, so the rows follow the order of records.
void AppendRows(TMemoryTable& table, const std::vector<ProgressRecord>& records)
{
    for (const ProgressRecord& record : records) {
        table.StartAppend();
        WriteRecord(table, record);
        table.StoreRecord();
    }
}

// Loads the file into a table of the progress fields; the damage, or empty.
QString Load(TMemoryTable& table, const QString& path)
{
    // The fields have to be defined and the table opened before the load, so the file's rows have
    // columns to land in.
    DefineProgressFields(table);
    table.SetActive(true);
    return LoadTableFileIfPresent(table, path);
}

QString DamageMessage(const QString& path, const QString& damage)
{
    return QStringLiteral("The progress file \"%1\" could not be read completely (%2).")
        .arg(QDir::toNativeSeparators(path), damage);
}

} // namespace

// Sets the table's columns in this order and with these types. A new field has to be added here,
// in ReadRecord and in WriteRecord under the same name.
void DefineProgressFields(TMemoryTable& table)
{
    for (const char* name : {"title", "hash", "when", "drill"})
        table.AddFieldDefinition(name, ftMemo);
    for (const char* name : {"mode", "amount", "words", "recalled", "wrong", "prompted", "seconds"})
        table.AddFieldDefinition(name, ftInteger);
    for (const char* name : {"lines", "prompted lines", "wrong words", "prompted words", "part"})
        table.AddFieldDefinition(name, ftMemo);
    for (const char* name : {"numbering", "grading", "not reached", "hidden"})
        table.AddFieldDefinition(name, ftInteger);
    table.AddFieldDefinition("line map", ftMemo);
}

// The plain progress.dat in the data folder, as opposed to this machine's own file from
// MachineProgressPath.
QString ProgressPath() { return QDir(DataFolder()).filePath(QStringLiteral("progress.dat")); }

QString MachineProgressPath()
{
    return MachineProgress(DataFolder(), ThisMachineProgressFileName()).Path();
}

// Writes records into a fresh table and saves it to path. The result is the TableError text on
// failure and empty on success. Unlike Append, it does not call EnsureDataFolder first.
QString WriteProgressFile(const QString& path, const std::vector<ProgressRecord>& records)
{
    TMemoryTable table;
    DefineProgressFields(table);
    try {
        table.SetActive(true);
        AppendRows(table, records);
        SaveTableFile(table, path);
    } catch (const TableError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

ProgressFile::ProgressFile(QString path) : path_(std::move(path)) {}

// Damage goes into Problem, yet the records loaded before it are still returned. Rows are numbered
// from 1 to RecordTotal.
ProgressRead ProgressFile::Read() const
{
    TMemoryTable table;
    ProgressRead read;
    const QString damage = Load(table, path_);
    if (!damage.isEmpty())
        read.Problem = DamageMessage(path_, damage);
    const int total = table.RecordTotal();
    read.Records.reserve(static_cast<std::size_t>(total));
    for (int r = 1; r <= total; ++r) {
        table.SetCurrentRecordNumber(r);
        read.Records.push_back(ReadRecord(table));
    }
    return read;
}

ProgressAppend ProgressFile::Append(const ProgressRecord& record)
{
    return Append(std::vector<ProgressRecord>{record});
}

// Loads the whole file, adds records at the end and saves the whole table back. On damage, a copy
// of the file is kept aside first. If no copy can be made, nothing is written and WriteError is
// set, so the unread rest of the file stays on disk. If a copy is made, the save keeps only the
// rows read before the damage plus the new ones. damageTold_ lets each ProgressFile object give
// the damage message only once.
ProgressAppend ProgressFile::Append(const std::vector<ProgressRecord>& records)
{
    ProgressAppend result;
    TMemoryTable table;
    const QString damage = Load(table, path_);
    if (!damage.isEmpty()) {
        const QString copy = KeepUnreadableCopy(path_);
        const bool tell = !damageTold_;
        damageTold_ = true;
        if (copy.isEmpty()) {
            result.Problem = tell ? DamageMessage(path_, damage) +
                                        QStringLiteral(" No copy of it could be made, so it will not be overwritten.")
                                  : QString();
            result.WriteError = QStringLiteral("The drill could not be added to \"%1\": the file is damaged.")
                                    .arg(QDir::toNativeSeparators(path_));
            return result;
        }
        if (tell)
            result.Problem = DamageMessage(path_, damage) +
                             QStringLiteral(" The drills read before the damage are kept; the file as it was is kept in \"%1\".")
                                 .arg(QDir::toNativeSeparators(copy));
    }
    // Makes sure the data folder exists before the save, so the first drill on a machine can
    // create its file.
    EnsureDataFolder();
    try {
        table.SetActive(true);  // a failed read may leave it closed
        AppendRows(table, records);
        SaveTableFile(table, path_);
    } catch (const TableError& error) {
        result.WriteError = QString::fromUtf8(error.what());
    }
    return result;
}

} // namespace versewell
