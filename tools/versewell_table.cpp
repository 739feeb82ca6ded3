// SPDX-License-Identifier: GPL-3.0-or-later
// versewell-table dump FILE
// versewell-table import TEXTS FILE...
// versewell-table export TEXTS FOLDER
// versewell-table progress FOLDER
//
// Prints the definitions and records of a table file (texts.dat, settings.dat,
// any older version or an XML recordset) as JSON on stdout:
//   {
//     "fields": [ {"name": "title", "type": "ftMemo", "typeCode": 16, "size": 0, "precision": 0}, ... ],
//     "records": [ ["Annabel Lee", " Annabel Lee\r\n..."], ... ]
//   }
// Each record lists its values in field order: memo and other text as JSON
// strings (memo bytes decoded as the program decodes them), integers as
// numbers, booleans as true/false, null as null, dates and decimals as text,
// bytes as hexadecimal text. A file it cannot read: the table's message on
// stderr and exit status 1. Wrong arguments: usage on stderr, status 2.
//
// import adds each .txt FILE to the collection TEXTS (a texts.dat; made when
// missing) as the program adds a dropped file, and writes TEXTS once, whole,
// after the day's backup copy. One line per text added on stdout:
//   added "Ode" from poems/Ode.txt (UTF-8)
// Files read as Windows-1252 and files refused (not .txt, over 10 MB,
// binary, unreadable) are named on stderr; the others are still added. Exit
// status 0 when every file was added, 1 otherwise.
//
// export writes each text of TEXTS into FOLDER as "<title>.txt" (UTF-8),
// never over a file that is there; one line per file written on stdout.
// Exit status 0 when every text was written, 1 otherwise.
//
// progress prints, for every text of FOLDER/texts.dat in its order, its
// review state from the folder's progress files as CSV:
//   title,drills,last,next,state
//   Ode,2,2026-12-03,2026-12-06,learned
//   Lee,0,,,new
// Dates are local dates; today is the local date now, or the date in the
// environment variable VERSEWELL_TODAY (YYYY-MM-DD). The desired retention
// is the one the program keeps in FOLDER/review.dat (0.90 without it). A
// damaged progress file is named on stderr and left out, a damaged
// review.dat is named and the default taken; the rest is still printed,
// exit status 1.

#ifdef VERSEWELL_TABLE_PROGRESS
#include "progress/drill_record.h"
#include "progress/practice_clock.h"
#include "progress/retention_option.h"
#include "progress/review_book.h"
#include "progress/review_csv.h"
#endif
#include "storage/daily_backup.h"
#include "storage/field_value.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/text_codec.h"
#include "storage/text_file_export.h"
#include "storage/text_file_import.h"
#include "storage/text_record.h"

#include <QDir>
#include <QFileInfo>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstring>

using namespace versewell;

namespace {

QJsonValue ValueJson(const TFieldDef& def, const TableValue& value)
{
    if (!value)
        return QJsonValue::Null;
    const QByteArray& v = *value;
    switch (def.DataType) {
    case ftSmallint: case ftWord: case ftInteger: case ftAutoInc: case ftLargeint:
        return QJsonValue(qint64(*IntegerOf(def.DataType, v)));
    case ftBoolean:
        return QJsonValue(*BooleanOf(def.DataType, v));
    case ftFloat: case ftCurrency:
        return QJsonValue(*FloatOf(def.DataType, v));
    case ftBytes: case ftVarBytes: case ftBlob: case ftBCD:
        return QJsonValue(QString::fromLatin1(v.toHex()));
    default:
        return QJsonValue(DecodeUtf8(TextOf(def.DataType, v)));
    }
}

int Dump(const char* path)
{
    TMemoryTable table;
    try {
        LoadTableFile(table, QString::fromLocal8Bit(path));
    } catch (const TableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    QJsonArray fields;
    for (const TFieldDef& def : table.FieldDefs()) {
        fields.append(QJsonObject{
            {QStringLiteral("name"), DecodeUtf8(def.Name)},
            {QStringLiteral("type"), QString::fromLatin1(FieldTypeName(def.DataType))},
            {QStringLiteral("typeCode"), int(def.DataType)},
            {QStringLiteral("size"), int(def.Size)},
            {QStringLiteral("precision"), def.Precision},
        });
    }
    QJsonArray records;
    for (int r = 0; r < table.StoredRecordCount(); ++r) {
        const TableRecord& record = table.StoredRecord(r);
        QJsonArray values;
        for (std::size_t i = 0; i < table.FieldDefs().size(); ++i)
            values.append(ValueJson(table.FieldDefs()[i], record[i]));
        records.append(values);
    }
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("fields"), fields},
                                                      {QStringLiteral("records"), records}})
                                .toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

void PrintLine(std::FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

// The collection at `path`, open; a missing file gives an empty one. False
// (with the reason on stderr) when the file cannot be read as a collection.
bool OpenCollection(TMemoryTable& table, const QString& path, bool mayBeMissing)
{
    try {
        if (mayBeMissing && !QFileInfo::exists(path))
            DefineTextsFields(table);
        else
            LoadTableFile(table, path);
    } catch (const TableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    if (!HasTextsFields(table)) {
        PrintLine(stderr, QStringLiteral("\"%1\" holds no texts.").arg(path));
        return false;
    }
    table.SetActive(true);
    return true;
}

int Import(const QString& textsPath, const QStringList& files)
{
    TMemoryTable table;
    if (!OpenCollection(table, textsPath, true))
        return 1;
    const TextFilesRead read = ReadTextFiles(files);
    if (!read.Texts.empty()) {
        AddImportedTexts(table, read.Texts);
        QString backupProblem;
        bool written = true;
        try {
            SaveTextsFile(table, textsPath, PracticeToday(), &backupProblem);  // the program's clock
        } catch (const TableError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            written = false;
        }
        if (!backupProblem.isEmpty())
            PrintLine(stderr, QStringLiteral("The daily backup was not made: %1").arg(backupProblem));
        if (!written)
            return 1;
    }
    for (const ImportedText& text : read.Texts) {
        PrintLine(stdout, QStringLiteral("added \"%1\" from %2 (%3)")
                              .arg(QString::fromStdU16String(text.Title), text.Path,
                                   QString::fromLatin1(EncodingName(text.Encoding))));
    }
    for (const QString& note : ImportNotes(read))
        PrintLine(stderr, note);
    return read.Refused.empty() && std::fflush(stdout) == 0 ? 0 : 1;
}

int Export(const QString& textsPath, const QString& folder)
{
    TMemoryTable table;
    if (!OpenCollection(table, textsPath, false))
        return 1;
    const TextsExport result = ExportTexts(table, folder);
    for (const QString& path : result.Written)
        PrintLine(stdout, path);
    for (const QString& problem : result.Problems)
        PrintLine(stderr, problem);
    return result.Problems.isEmpty() && std::fflush(stdout) == 0 ? 0 : 1;
}

#ifdef VERSEWELL_TABLE_PROGRESS
int Progress(const QString& folder)
{
    const QDate today = PracticeToday();
    if (!today.isValid()) {
        std::fprintf(stderr, "VERSEWELL_TODAY is not a date (YYYY-MM-DD).\n");
        return 2;
    }
    TMemoryTable table;
    if (!OpenCollection(table, QDir(folder).filePath(QStringLiteral("texts.dat")), false))
        return 1;
    const RetentionRead option = ReadDesiredRetention(folder);
    if (!option.Problem.isEmpty())
        PrintLine(stderr, option.Problem);
    ReviewBook book;
    book.SetDesiredRetention(option.Retention);
    book.Load(folder);
    for (const QString& problem : book.Problems())
        PrintLine(stderr, problem);
    std::string out = std::string(kProgressCsvHeader) + "\n";
    for (int r = 1; r <= table.RecordTotal(); ++r) {
        table.SetCurrentRecordNumber(r);
        const QString title = DecodeUtf8(table.StringValue("title"));
        const ReviewState state = book.StateOf(StoredTextHash(DecodeUtf8(table.StringValue("text")).toStdU16String()));
        out += ProgressCsvRow(title.toStdString(), state, today) + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return book.Problems().isEmpty() && option.Problem.isEmpty() && std::fflush(stdout) == 0 ? 0 : 1;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "dump") == 0)
        return Dump(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "import") == 0) {
        QStringList files;
        for (int i = 3; i < argc; ++i)
            files.append(QString::fromLocal8Bit(argv[i]));
        return Import(QString::fromLocal8Bit(argv[2]), files);
    }
    if (argc == 4 && std::strcmp(argv[1], "export") == 0)
        return Export(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
#ifdef VERSEWELL_TABLE_PROGRESS
    if (argc == 3 && std::strcmp(argv[1], "progress") == 0)
        return Progress(QString::fromLocal8Bit(argv[2]));
#endif
    std::fprintf(stderr, "usage: versewell-table dump FILE\n"
                         "       versewell-table import TEXTS FILE...\n"
                         "       versewell-table export TEXTS FOLDER\n");
#ifdef VERSEWELL_TABLE_PROGRESS
    std::fprintf(stderr, "       versewell-table progress FOLDER\n"
                         "         (today is the local date, or VERSEWELL_TODAY=YYYY-MM-DD)\n");
#endif
    return 2;
}
