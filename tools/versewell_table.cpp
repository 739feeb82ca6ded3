// versewell-table dump FILE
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

#include "storage/field_value.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/text_codec.h"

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

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "dump") == 0)
        return Dump(argv[2]);
    std::fprintf(stderr, "usage: versewell-table dump FILE\n");
    return 2;
}
