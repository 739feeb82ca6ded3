// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/xml_table_reader.h"

#include "storage/field_value.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"

#include <QXmlStreamReader>
#include <cmath>

namespace versewell {

namespace {

// Both helpers throw TableError and never return, so a caller may use them where a value is
// expected.
[[noreturn]] void Invalid() { throw TableError("Invalid XML document"); }
[[noreturn]] void Unsupported() { throw TableError("Data type is not supported"); }

// Def carries the field's name and type; RowName stays empty unless the schema gave rs:name.
struct XmlField {
    TFieldDef Def;
    QByteArray RowName; // the name rows use, when the schema gave a separate rs:name
};

// Attribute look-up that ignores case, as ADO writers differ in spelling.
std::optional<QString> Attribute(const QXmlStreamAttributes& attributes, QLatin1StringView name)
{
    // The first attribute whose full prefixed name matches wins, since prefixes are not resolved;
    // a missing attribute gives nullopt.
    for (const QXmlStreamAttribute& a : attributes)
        if (a.qualifiedName().compare(name, Qt::CaseInsensitive) == 0)
            return a.value().toString();
    return std::nullopt;
}

// A missing attribute counts as false; only "true", in any case, is true.
bool IsTrue(const std::optional<QString>& v) { return v && v->compare(u"true", Qt::CaseInsensitive) == 0; }

// These are the types whose dt:maxlength becomes the field's Size.
bool CarriesSize(TFieldType t)
{
    switch (t) {
    case ftString: case ftBCD: case ftBytes: case ftVarBytes: case ftBlob: case ftMemo:
    case ftFixedChar: case ftWideString: case ftVariant: case ftGuid: case ftTimeStamp: case ftFMTBcd:
        return true;
    default:
        return false;
    }
}

// The field type of an s:datatype element.
TFieldDef ReadDataType(const QXmlStreamAttributes& a, const QByteArray& name)
{
    const auto dtTypeAttr = Attribute(a, QLatin1StringView("dt:type"));
    auto dbTypeAttr = Attribute(a, QLatin1StringView("rs:dbtype"));
    const auto maxLength = Attribute(a, QLatin1StringView("dt:maxlength"));
    // A datatype with neither dt:type nor rs:dbtype cannot be typed.
    if (!dtTypeAttr && !dbTypeAttr)
        Invalid();
    // Without a length or a db type, the db type defaults to "variant": dt:type='string' alone
    // then gives ftVariant, not ftWideString.
    if (!maxLength && !dbTypeAttr)
        dbTypeAttr = QStringLiteral("variant");
    const QString dt = dtTypeAttr.value_or(QString()).toLower();
    const QString db = dbTypeAttr.value_or(QString()).toLower();
    const bool noDb = db.isEmpty();
    const bool isLong = IsTrue(Attribute(a, QLatin1StringView("rs:long")));
    const bool fixed = IsTrue(Attribute(a, QLatin1StringView("rs:fixedlength")));

    TFieldType type;
    // The first matching pair wins, and any pair not listed is unsupported. For example, dt
    // 'string' with no db type and rs:long='true' gives ftMemo; dt 'i8' with db 'currency' gives
    // ftCurrency.
    if (dt == u"string" && noDb) type = isLong ? ftMemo : ftWideString;
    else if (dt == u"string" && (db == u"str" || db == u"string")) type = isLong ? ftMemo : ftString;
    else if (dt == u"string" && db == u"variant") type = ftVariant;
    else if (dt == u"bin.hex" && noDb) type = isLong ? ftBlob : fixed ? ftBytes : ftVarBytes;
    else if (dt == u"boolean" && noDb) type = ftBoolean;
    else if (dt == u"i8" && noDb) type = ftLargeint;
    else if ((dt == u"i8" || dt == u"number") && db == u"currency") type = ftCurrency;
    else if (dt == u"number" && db == u"decimal") type = ftCurrency;
    else if (dt == u"number" && db == u"numeric") type = ftFMTBcd;
    else if (dt == u"datetime" && (db == u"variantdate" || db == u"timestamp")) type = ftDateTime;
    else if (dt == u"date" && noDb) type = ftDate;
    else if (dt == u"time" && noDb) type = ftTime;
    else if ((dt == u"float" || dt == u"r4") && noDb) type = ftFloat;
    else if (dt == u"uuid" && noDb && fixed) type = ftGuid;
    else if (dt == u"int" && noDb) type = ftInteger;
    else if ((dt == u"i2" || dt == u"i1") && noDb) type = ftSmallint;
    else if ((dt == u"ui8" || dt == u"ui4") && noDb) type = ftLargeint;
    else if ((dt == u"ui2" || dt == u"ui1") && noDb) type = ftWord;
    else Unsupported();

    TFieldDef def;
    def.Name = name;
    def.DataType = type;
    // A long field keeps no size. "4000" gives 4000; "1e6" rounds and clamps to 65535; "-3" gives
    // 0; a non-number leaves Size as it was.
    if (CarriesSize(type) && !isLong && maxLength) {
        bool ok = false;
        const double size = maxLength->toDouble(&ok);
        if (ok && std::isfinite(size))
            def.Size = quint16(std::clamp<double>(std::round(size), 0, 65535));
    }
    // A GUID always gets 38, whatever length the schema gave.
    if (type == ftGuid)
        def.Size = 38;
    if (const auto precision = Attribute(a, QLatin1StringView("rs:precision")))
        def.Precision = precision->toInt();
    if (const auto maybeNull = Attribute(a, QLatin1StringView("rs:maybenull")))
        def.Required = maybeNull->compare(u"false", Qt::CaseInsensitive) == 0;
    return def;
}

bool NameIs(const QXmlStreamReader& xml, QLatin1StringView name)
{
    // The prefix is part of the compared name, so "s:Schema" matches "s:schema" but "x:schema"
    // does not.
    return xml.qualifiedName().compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

void LoadXmlTable(TMemoryTable& table, const QByteArray& bytes, bool replaceDefinitions)
{
    QXmlStreamReader xml(bytes);
    // ADO documents declare their prefixes, but the names are matched as
    // written ("s:Schema", "z:row"), so prefixes are not resolved.
    xml.setNamespaceProcessing(false);

    // The fields are kept in schema order. awaitingType is true between an AttributeType and its
    // datatype. target maps each schema field to a table column once the schema ends. pendingRow
    // holds a row whose end tag has not yet come.
    std::vector<XmlField> fields;
    bool inSchema = false, schemaDone = false, awaitingType = false;
    std::vector<int> target; // table field of each schema field, -1 for none
    std::optional<TableRecord> pendingRow;

    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Only the first schema is read; once schemaDone is set, a later s:Schema is passed
            // over.
            if (!schemaDone && NameIs(xml, QLatin1StringView("s:schema"))) {
                inSchema = true;
            } else if (inSchema && NameIs(xml, QLatin1StringView("s:attributetype"))) {
                // A second AttributeType before the first got its datatype leaves a field without
                // a type.
                if (awaitingType)
                    Invalid();
                const auto a = xml.attributes();
                const auto name = Attribute(a, QLatin1StringView("name"));
                if (!name)
                    Invalid();
                XmlField f;
                // With rs:name, the field takes that name, while rows may still use the name
                // attribute.
                if (const auto rsName = Attribute(a, QLatin1StringView("rs:name"))) {
                    f.Def.Name = rsName->toUtf8();
                    f.RowName = name->toUtf8();
                } else {
                    f.Def.Name = name->toUtf8();
                }
                fields.push_back(f);
                awaitingType = true;
            } else if (inSchema && awaitingType && NameIs(xml, QLatin1StringView("s:datatype"))) {
                // The name read from AttributeType is passed through, because ReadDataType builds
                // a new definition.
                fields.back().Def = ReadDataType(xml.attributes(), fields.back().Def.Name);
                awaitingType = false;
            } else if (NameIs(xml, QLatin1StringView("z:row"))) {
                // A row before the schema has ended, or one nested inside an open row, has no
                // place to go.
                if (!schemaDone || pendingRow)
                    Invalid();
                // The record is sized to the table's fields, which may differ from the schema's
                // when definitions are kept.
                TableRecord record(table.FieldDefs().size());
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    const QByteArray name = a.qualifiedName().toUtf8();
                    int index = -1;
                    // Field names are tried first and row names second, so a field named exactly
                    // as written wins over another field's row name.
                    for (std::size_t i = 0; i < fields.size() && index < 0; ++i)
                        if (SameFieldName(fields[i].Def.Name, name))
                            index = int(i);
                    for (std::size_t i = 0; i < fields.size() && index < 0; ++i)
                        if (!fields[i].RowName.isEmpty() && SameFieldName(fields[i].RowName, name))
                            index = int(i);
                    if (index < 0)
                        Invalid();
                    const TFieldDef& def = fields[std::size_t(index)].Def;
                    // The value is parsed for its schema type even when no column takes it, so a
                    // malformed value still fails the load.
                    auto value = ValueFromXmlText(def.DataType, def.Size, a.value().toUtf8());
                    if (!value)
                        Invalid();
                    // An empty text is null, as in a memo written by the program.
                    if (target[std::size_t(index)] >= 0 && !value->isEmpty())
                        record[std::size_t(target[std::size_t(index)])] = std::move(*value);
                }
                // The row counts once its element ends, so a document cut off
                // inside a row does not add it.
                pendingRow = std::move(record);
            }
        } else if (token == QXmlStreamReader::EndElement && pendingRow && NameIs(xml, QLatin1StringView("z:row"))) {
            // The row is appended only at its end tag.
            table.AppendStoredRecord(std::move(*pendingRow));
            pendingRow.reset();
        } else if (token == QXmlStreamReader::EndElement && inSchema && NameIs(xml, QLatin1StringView("s:schema"))) {
            // A schema that ends while a field still waits for its datatype is refused.
            if (awaitingType)
                Invalid();
            inSchema = false;
            schemaDone = true;
            std::vector<TFieldDef> defs;
            for (const XmlField& f : fields)
                defs.push_back(f.Def);
            // When replacing, schema field i becomes table column i. Otherwise each field goes to
            // the first table column with the same name, and only if the types match; a mismatch
            // leaves -1 and drops that column's values.
            if (replaceDefinitions)
                table.ReplaceDefinitions(defs);
            const auto& tableDefs = table.FieldDefs();
            target.assign(fields.size(), -1);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (replaceDefinitions) {
                    target[i] = int(i);
                    continue;
                }
                for (std::size_t t = 0; t < tableDefs.size(); ++t) {
                    if (SameFieldName(tableDefs[t].Name, fields[i].Def.Name)) {
                        if (tableDefs[t].DataType == fields[i].Def.DataType)
                            target[i] = int(t);
                        break;
                    }
                }
            }
        }
    }
    // Rows appended before a parse error stay in the table; a document without a schema fails even
    // when it held no rows.
    if (xml.hasError() || !schemaDone)
        Invalid();
}

} // namespace versewell
