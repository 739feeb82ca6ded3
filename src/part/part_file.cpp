// SPDX-License-Identifier: GPL-3.0-or-later
#include "part/part_file.h"

#include "storage/byte_text.h"
#include "storage/data_folder.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/unreadable_copy.h"

#include <QDir>

namespace versewell {

namespace {

// The numbering field: rows of earlier versions have none (0).
constexpr int kPartNumberedByView = 0;
// New rows always get this value; only 0 is read as view numbering, and any other value as the
// text's own numbering.
constexpr int kPartNumberedByText = 1;


// Loads the file into a table of the part fields; the damage, or empty.
QString Load(TMemoryTable& table, const QString& path)
{
    table.AddFieldDefinition("title", ftMemo);
    table.AddFieldDefinition("lines", ftMemo);
    table.AddFieldDefinition("buildup", ftBoolean);
    table.AddFieldDefinition("numbering", ftInteger);
    table.SetActive(true);
    return LoadTableFileIfPresent(table, path);
}

// A row of an earlier version counted the lines of the wrapped view, whose
// first line is an empty one: one less is the text's own line wherever no
// line before the part was wrapped, as in most verse.
TextPart FromViewNumbers(const TextPart& part)
{
    std::vector<int> lines;
    for (const LineRange& range : part.Ranges)
        for (int line = std::max(2, range.First); line <= range.Last; ++line)
            lines.push_back(line - 1);
    return PartOfLines(std::move(lines));
}

StoredPart PartOfRow(const TMemoryTable& table)
{
    const QByteArray lines = table.StringValue("lines");
    const std::optional<TextPart> part = PartFromText(std::string_view(lines.constData(), static_cast<std::size_t>(lines.size())));
    // A row whose lines do not parse, or that holds the whole text, yields the default StoredPart
    // without build-up, which counts as the whole text.
    if (!part || part->Whole())
        return {};
    if (table.IntegerValue("numbering") == kPartNumberedByView)
        return {FromViewNumbers(*part), table.BooleanValue("buildup")};
    return {*part, table.BooleanValue("buildup")};
}

QString DamageMessage(const QString& path, const QString& damage)
{
    return QStringLiteral("The file of the practised parts \"%1\" could not be read completely (%2).")
        .arg(QDir::toNativeSeparators(path), damage);
}

} // namespace

QString PartsPath() { return QDir(DataFolder()).filePath(QStringLiteral("parts.dat")); }

PartFile::PartFile(QString path) : path_(std::move(path)) {}

PartsRead PartFile::Read() const
{
    TMemoryTable table;
    PartsRead read;
    const QString damage = Load(table, path_);
    if (!damage.isEmpty())
        read.Problem = DamageMessage(path_, damage);
    // Records are numbered from 1. Rows read before any damage are still taken, and a title stored
    // twice keeps its later row.
    for (int r = 1; r <= table.RecordTotal(); ++r) {
        table.SetCurrentRecordNumber(r);
        const StoredPart part = PartOfRow(table);
        if (!part.Part.Whole())
            read.Parts[table.StringValue("title").toStdString()] = part;
    }
    return read;
}

StoredPart PartFile::Find(const std::string& title) const
{
    // Each lookup reads and parses the whole file again, so it also sees stores made through
    // another PartFile on the same path.
    const PartsRead read = Read();
    const auto found = read.Parts.find(title);
    return found == read.Parts.end() ? StoredPart{} : found->second;
}

QString PartFile::Store(const std::string& title, const StoredPart& part)
{
    TMemoryTable table;
    const QString damage = Load(table, path_);
    // An empty result from KeepUnreadableCopy means no copy was made; only then is the damaged
    // file left as it is and the store refused.
    if (!damage.isEmpty() && KeepUnreadableCopy(path_).isEmpty())
        return DamageMessage(path_, damage) +
               QStringLiteral(" No copy of it could be made, so it will not be overwritten.");
    EnsureDataFolder();
    try {
        table.SetActive(true);  // a failed read may leave it closed
        const QByteArray key = BytesOf(title);
        // Walking from the last record down means a removal never shifts a record not yet visited;
        // every row with the title goes, duplicates included.
        for (int r = table.RecordTotal(); r >= 1; --r) {
            table.SetCurrentRecordNumber(r);
            if (table.StringValue("title") == key)
                table.RemoveCurrent();
        }
        // A whole text gets no row, so storing the whole part only removes the title's rows.
        if (!part.Part.Whole()) {
            table.StartAppend();
            table.SetStringValue(table.FieldNamed("title"), key);
            table.SetStringValue(table.FieldNamed("lines"), BytesOf(PartToText(part.Part)));
            table.SetBooleanValue(table.FieldNamed("buildup"), part.BuildUp);
            table.SetIntegerValue(table.FieldNamed("numbering"), kPartNumberedByText);
            table.StoreRecord();
        }
        SaveTableFile(table, path_);
    } catch (const TableError& error) {
        // A TableError raised while editing or saving the table becomes the message returned to
        // the caller.
        return QStringLiteral("The part could not be kept in \"%1\" (%2).")
            .arg(QDir::toNativeSeparators(path_), QString::fromUtf8(error.what()));
    }
    return QString();
}

} // namespace versewell
