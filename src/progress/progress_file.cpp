// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_file.h"

#include "progress/machine_progress.h"
#include "progress/progress_file_name.h"
#include "storage/byte_text.h"
#include "storage/data_folder.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/unreadable_copy.h"

#include <QDir>

namespace versewell {

namespace {


// The progress fields of a loaded table, found by name once per file rather
// than once per value.
struct ProgressFields {
    // Each field is looked up by name once per load, not once per value.
    explicit ProgressFields(const TMemoryTable& table)
        : Title(table.FieldNamed("title")), Hash(table.FieldNamed("hash")), When(table.FieldNamed("when")),
          Drill(table.FieldNamed("drill")), Mode(table.FieldNamed("mode")), Amount(table.FieldNamed("amount")),
          Words(table.FieldNamed("words")), Recalled(table.FieldNamed("recalled")), Wrong(table.FieldNamed("wrong")),
          Prompted(table.FieldNamed("prompted")), Seconds(table.FieldNamed("seconds")),
          Lines(table.FieldNamed("lines")), PromptedLines(table.FieldNamed("prompted lines")),
          WrongWords(table.FieldNamed("wrong words")), PromptedWords(table.FieldNamed("prompted words")),
          Part(table.FieldNamed("part")), Numbering(table.FieldNamed("numbering")),
          Grading(table.FieldNamed("grading")), NotReached(table.FieldNamed("not reached")),
          Hidden(table.FieldNamed("hidden")), LineMap(table.FieldNamed("line map")),
          WordRule(table.FieldNamed("word rule"))
    {
    }
    TField Title, Hash, When, Drill, Mode, Amount, Words, Recalled, Wrong, Prompted, Seconds, Lines, PromptedLines,
        WrongWords, PromptedWords, Part, Numbering, Grading, NotReached, Hidden, LineMap, WordRule;
};

// Reads the table's current record. Any field the file lacks reads through its TField as found by
// name.
ProgressRecord ReadRecord(const TMemoryTable& table, const ProgressFields& f)
{
    ProgressRecord r;
    r.Title = TextOf(table.StringValue(f.Title));
    r.Hash = TextOf(table.StringValue(f.Hash));
    r.When = TextOf(table.StringValue(f.When));
    r.Drill = TextOf(table.StringValue(f.Drill));
    r.Mode = table.IntegerValue(f.Mode);
    r.Amount = table.IntegerValue(f.Amount);
    r.Words = table.IntegerValue(f.Words);
    r.Recalled = table.IntegerValue(f.Recalled);
    r.Wrong = table.IntegerValue(f.Wrong);
    r.Prompted = table.IntegerValue(f.Prompted);
    r.Seconds = table.IntegerValue(f.Seconds);
    r.Lines = TextOf(table.StringValue(f.Lines));
    r.PromptedLines = TextOf(table.StringValue(f.PromptedLines));
    r.WrongWords = TextOf(table.StringValue(f.WrongWords));
    r.PromptedWords = TextOf(table.StringValue(f.PromptedWords));
    r.Part = TextOf(table.StringValue(f.Part));
    r.Numbering = table.IntegerValue(f.Numbering);
    r.Grading = table.IntegerValue(f.Grading);
    r.NotReached = table.IntegerValue(f.NotReached);
    r.Hidden = table.IntegerValue(f.Hidden);
    r.LineMap = TextOf(table.StringValue(f.LineMap));
    r.WordRule = table.IntegerValue(f.WordRule);
    return r;
}

// Unlike reading, each field is looked up by name once for each value written.
void WriteRecord(TMemoryTable& table, const ProgressRecord& r)
{
    table.SetStringValue(table.FieldNamed("title"), BytesOf(r.Title));
    table.SetStringValue(table.FieldNamed("hash"), BytesOf(r.Hash));
    table.SetStringValue(table.FieldNamed("when"), BytesOf(r.When));
    table.SetStringValue(table.FieldNamed("drill"), BytesOf(r.Drill));
    table.SetIntegerValue(table.FieldNamed("mode"), r.Mode);
    table.SetIntegerValue(table.FieldNamed("amount"), r.Amount);
    table.SetIntegerValue(table.FieldNamed("words"), r.Words);
    table.SetIntegerValue(table.FieldNamed("recalled"), r.Recalled);
    table.SetIntegerValue(table.FieldNamed("wrong"), r.Wrong);
    table.SetIntegerValue(table.FieldNamed("prompted"), r.Prompted);
    table.SetIntegerValue(table.FieldNamed("seconds"), r.Seconds);
    table.SetStringValue(table.FieldNamed("lines"), BytesOf(r.Lines));
    table.SetStringValue(table.FieldNamed("prompted lines"), BytesOf(r.PromptedLines));
    table.SetStringValue(table.FieldNamed("wrong words"), BytesOf(r.WrongWords));
    table.SetStringValue(table.FieldNamed("prompted words"), BytesOf(r.PromptedWords));
    table.SetStringValue(table.FieldNamed("part"), BytesOf(r.Part));
    table.SetIntegerValue(table.FieldNamed("numbering"), r.Numbering);
    table.SetIntegerValue(table.FieldNamed("grading"), r.Grading);
    table.SetIntegerValue(table.FieldNamed("not reached"), r.NotReached);
    table.SetIntegerValue(table.FieldNamed("hidden"), r.Hidden);
    table.SetStringValue(table.FieldNamed("line map"), BytesOf(r.LineMap));
    table.SetIntegerValue(table.FieldNamed("word rule"), r.WordRule);
}

// Appends one table record per progress record, in the given order.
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
    // The fields are defined before activation so the table has the progress layout. The damage
    // text of LoadTableFileIfPresent is returned unchanged.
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

// Field names must match those ProgressFields and WriteRecord look up.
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
    table.AddFieldDefinition("word rule", ftInteger);
}

QString ProgressPath() { return QDir(DataFolder()).filePath(QStringLiteral("progress.dat")); }

QString MachineProgressPath()
{
    // A fresh MachineProgress has no file yet, so this is the path of the file for PracticeNow()'s
    // month.
    return MachineProgress(DataFolder(), ThisMachineProgressFileName()).Path();
}

// Builds a table holding only `records` and saves it over `path`. A TableError becomes the
// returned message, and success returns empty.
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

ProgressRead ProgressFile::Read() const
{
    ProgressRead read;
    read.Problem = ReadEach([&read](ProgressRecord&& record) { read.Records.push_back(std::move(record)); });
    return read;
}

QString ProgressFile::ReadEach(const std::function<void(ProgressRecord&&)>& take) const
{
    TMemoryTable table;
    const QString damage = Load(table, path_);
    // Rows loaded before any damage are still passed on. The damage is reported after them.
    const int total = table.RecordTotal();
    if (total > 0) {
        const ProgressFields fields(table);
        // Table record numbers run from 1.
        for (int r = 1; r <= total; ++r) {
            table.SetCurrentRecordNumber(r);
            take(ReadRecord(table, fields));
        }
    }
    return damage.isEmpty() ? QString() : DamageMessage(path_, damage);
}

ProgressAppend ProgressFile::Append(const ProgressRecord& record)
{
    return Append(std::vector<ProgressRecord>{record});
}

ProgressAppend ProgressFile::Append(const std::vector<ProgressRecord>& records)
{
    ProgressAppend result;
    TMemoryTable table;
    // An append loads the whole file, adds the rows and saves it all again. This is why a file per
    // month keeps appends small.
    const QString damage = Load(table, path_);
    if (!damage.isEmpty()) {
        // An empty copy path means no copy could be made.
        const QString copy = KeepUnreadableCopy(path_);
        // damageTold_ lets this object report the damage once; later appends to it stay silent
        // about it.
        const bool tell = !damageTold_;
        damageTold_ = true;
        // Without a copy, nothing is written, so the damaged file is not replaced by its readable
        // part.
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
    EnsureDataFolder();
    try {
        table.SetActive(true);  // a failed read may leave it closed
        AppendRows(table, records);
        // The save writes the rows read before the damage, followed by the new ones.
        SaveTableFile(table, path_);
    } catch (const TableError& error) {
        // A failed save is a WriteError; the damage Problem set above may come with it.
        result.WriteError = QString::fromUtf8(error.what());
    }
    return result;
}

} // namespace versewell
