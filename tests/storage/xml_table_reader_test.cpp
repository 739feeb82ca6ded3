// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/xml_table_reader.h"
#include "table_error_of.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace versewell {
namespace {

using test::ErrorOf;

// A recordset as ADO persists it, with the usual mix of case in names.
const char kRecordset[] = R"(<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'
  xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'
  xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>
<s:Schema id='RowsetSchema'>
  <s:ElementType name='row' content='eltOnly'>
    <s:AttributeType name='title' rs:number='1'>
      <s:datatype dt:type='string' dt:maxLength='2147483647' rs:long='true'/>
    </s:AttributeType>
    <s:AttributeType name='c1' rs:name='Line Count' rs:number='2'>
      <s:datatype dt:type='int' dt:maxLength='4' rs:precision='10' rs:fixedlength='true' rs:maybenull='false'/>
    </s:AttributeType>
    <S:ATTRIBUTETYPE name='learned'>
      <s:DataType DT:TYPE='Boolean' dt:maxLength='2' rs:fixedlength='true'/>
    </S:ATTRIBUTETYPE>
    <s:AttributeType name='code'>
      <s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='10'/>
    </s:AttributeType>
    <s:AttributeType name='wide'>
      <s:datatype dt:type='string' dt:maxLength='20'/>
    </s:AttributeType>
    <s:AttributeType name='price'>
      <s:datatype dt:type='number' rs:dbtype='currency' dt:maxLength='8'/>
    </s:AttributeType>
    <s:AttributeType name='added'>
      <s:datatype dt:type='dateTime' rs:dbtype='variantdate' dt:maxLength='16'/>
    </s:AttributeType>
    <s:AttributeType name='day'>
      <s:datatype dt:type='date' dt:maxLength='6'/>
    </s:AttributeType>
    <s:AttributeType name='stamp'>
      <s:datatype dt:type='bin.hex' dt:maxLength='4' rs:fixedlength='true'/>
    </s:AttributeType>
    <s:AttributeType name='amount'>
      <s:datatype dt:type='number' rs:dbtype='numeric' dt:maxLength='19' rs:precision='10' rs:scale='2'/>
    </s:AttributeType>
    <s:AttributeType name='id'>
      <s:datatype dt:type='uuid' dt:maxLength='16' rs:fixedlength='true'/>
    </s:AttributeType>
    <s:AttributeType name='big'>
      <s:datatype dt:type='ui4' dt:maxLength='4'/>
    </s:AttributeType>
    <s:extends type='rs:rowbase'/>
  </s:ElementType>
</s:Schema>
<rs:data>
  <z:row title='Ode to a Nightingale' c1='80' learned='true' code='K' wide='&#x3A9;mega'
     price='12.5' added='2004-05-06T07:08:09' day='1819-05-01' stamp='0a0B&#10;0c0d'
     amount='-123.45' id='{6B29FC40-CA47-1067-B31D-00DD010662DA}' big='4294967295'/>
  <Z:ROW TITLE='&#x41E;&#x434;&#x430;' C1='1'/>
  <z:row title='Ode' learned='0'/>
</rs:data>
</xml>
)";

// Each AttributeType becomes one field definition, in document order. The datatype's type,
// rs:dbtype, rs:long and rs:fixedlength together pick the field type and size.
TEST(XmlTableReader, ReadsAnAdoRecordset)
{
    TMemoryTable t;
    LoadTableBytes(t, kRecordset);
    const struct {
        const char* name;
        TFieldType type;
        int size;
    } expected[] = {
        {"title", ftMemo, 0}, {"Line Count", ftInteger, 0}, {"learned", ftBoolean, 0}, {"code", ftString, 10},
        {"wide", ftWideString, 20}, {"price", ftCurrency, 0}, {"added", ftDateTime, 0}, {"day", ftDate, 0},
        {"stamp", ftBytes, 4}, {"amount", ftFMTBcd, 19}, {"id", ftGuid, 38}, {"big", ftLargeint, 0},
    };
    ASSERT_EQ(t.FieldDefs().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(t.FieldDefs()[i].Name, expected[i].name);
        EXPECT_EQ(t.FieldDefs()[i].DataType, expected[i].type) << expected[i].name;
        EXPECT_EQ(t.FieldDefs()[i].Size, expected[i].size) << expected[i].name;
    }
    // rs:maybenull='false' makes the field required, and rs:precision is kept as 10.
    EXPECT_TRUE(t.FieldDefs()[1].Required);
    EXPECT_EQ(t.FieldDefs()[1].Precision, 10);

    t.SetActive(true);
    ASSERT_EQ(t.RecordTotal(), 3);
    EXPECT_EQ(t.StringValue("title"), "Ode to a Nightingale");
    // Field lookup ignores case: "line count" finds the field named "Line Count".
    EXPECT_EQ(t.IntegerValue("line count"), 80);
    EXPECT_TRUE(t.BooleanValue("learned"));
    EXPECT_EQ(t.StringValue("code"), "K");
    // The character reference in the attribute is stored as UTF-8 bytes.
    EXPECT_EQ(t.StringValue("wide"), "\xCE\xA9mega");
    EXPECT_EQ(t.StringValue("price"), "12.5");
    EXPECT_EQ(t.StringValue("added"), "2004-05-06T07:08:09");
    EXPECT_EQ(t.StringValue("day"), "1819-05-01");
    // The hex digits are read regardless of case, and the newline character reference between the
    // digit pairs is skipped, giving 4 bytes.
    EXPECT_EQ(t.StringValue("stamp"), QByteArray::fromHex("0a0b0c0d"));
    EXPECT_EQ(t.StringValue("amount"), "-123.45");
    EXPECT_EQ(t.StringValue("id"), "{6B29FC40-CA47-1067-B31D-00DD010662DA}");
    // Record numbers start at 1. Row 2 is written in upper case and must still be read.
    t.SetCurrentRecordNumber(2);
    // Text stays UTF-8: a Cyrillic title survives unchanged.
    EXPECT_EQ(t.StringValue("title"), "\xD0\x9E\xD0\xB4\xD0\xB0");
    EXPECT_EQ(t.IntegerValue("Line Count"), 1);
    // Row 2 has no 'learned' attribute, so that field is null.
    EXPECT_TRUE(t.IsNull(t.FieldNamed("learned")));
    t.SetCurrentRecordNumber(3);
    // '0' is read as false, a stored value that is not null.
    EXPECT_FALSE(t.BooleanValue("learned"));
    EXPECT_FALSE(t.IsNull(t.FieldNamed("learned")));

    // Saved, it is an ordinary version-3 file with the same values.
    TMemoryTable back;
    // Loading the saved bytes and saving again must give identical bytes, so nothing read from XML
    // is lost on conversion.
    LoadTableBytes(back, SaveTableBytes(t));
    EXPECT_EQ(SaveTableBytes(back), SaveTableBytes(t));
}

TEST(XmlTableReader, RecognisesXmlByItsFirstBytes)
{
    const struct {
        QByteArray bytes;
        bool xml;
    } cases[] = {
        {"<?xml version='1.0'?>", true},
        {"\xEF\xBB\xBF<?xml version='1.0'?>", true},
        {"<XML xmlns:s='x'>", true},
        {"\xEF\xBB\xBF<xMl>", true},
        {"<?XmL", true},
        {"<html>", false},
        {"<??xml", false},
        {" <?xml", false},
        {QByteArray("\x03\x00\x02\x00\x05\x00", 6), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsXmlTableData(c.bytes), c.xml) << c.bytes.toStdString();

    // Input this short, including none at all, is reported as a read error, not as an invalid XML
    // document.
    for (const QByteArray& shortData : {QByteArray("<xml"), QByteArray("\xEF\xBB\xBF<?xm"), QByteArray()}) {
        TMemoryTable t;
        EXPECT_EQ(ErrorOf([&] { LoadTableBytes(t, shortData); }), "Stream read error");
    }
}

TEST(XmlTableReader, WithByteOrderMarkAndProlog)
{
    TMemoryTable t;
    LoadTableBytes(t, QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kRecordset);
    // A byte-order mark and an XML prolog before the recordset still give all three rows;
    // StoredRecordCount is read without activating the table.
    EXPECT_EQ(t.StoredRecordCount(), 3);
}

// Builds a minimal recordset with one field, f, declared by `datatype`, followed by `rows` as its
// data.
QByteArray Recordset(const QByteArray& datatype, const QByteArray& rows)
{
    return "<xml><s:Schema><s:ElementType name='row'><s:AttributeType name='f'>" + datatype
        + "</s:AttributeType></s:ElementType></s:Schema><rs:data>" + rows + "</rs:data></xml>";
}

TEST(XmlTableReader, AnEmptyMemoIsNull)
{
    TMemoryTable t;
    LoadTableBytes(t, Recordset("<s:datatype dt:type='string' dt:maxLength='9' rs:long='true'/>",
                                "<z:row f=''/><z:row f='a'/>"));
    t.SetActive(true);
    ASSERT_EQ(t.RecordTotal(), 2);
    // The empty string in the first row is stored as null for a memo field; 'a' in the second row
    // is not.
    EXPECT_TRUE(t.IsNull(t.FieldNamed("f")));
    t.SetCurrentRecordNumber(2);
    EXPECT_FALSE(t.IsNull(t.FieldNamed("f")));
}

TEST(XmlTableReader, DamagedDocumentsAreRefused)
{
    const QByteArray memo = "<s:datatype dt:type='string' dt:maxLength='9' rs:long='true'/>";
    const QByteArray integer = "<s:datatype dt:type='int' dt:maxLength='4'/>";
    const std::string invalid = "Invalid XML document";
    // Entities that expand to a thousand million letters ("billion laughs").
    QByteArray laughs = "<?xml version='1.0'?><!DOCTYPE xml [<!ENTITY l0 'lololololo'>";
    for (int level = 1; level <= 9; ++level)
        laughs += QByteArray("<!ENTITY l%1 '").replace("%1", QByteArray::number(level))
                  + QByteArray("&l" + QByteArray::number(level - 1) + ";").repeated(10) + "'>";
    laughs += "]>";
    const struct {
        const char* what;
        QByteArray xml;
        std::string message;
        // Shows that rows read before the error stay stored and are not rolled back.
        int records; // kept before the failure
    } cases[] = {
        {"unknown type", Recordset("<s:datatype dt:type='picture' dt:maxLength='4'/>", ""),
         "Data type is not supported", 0},
        {"int without length", Recordset("<s:datatype dt:type='int'/>", ""),
         "Data type is not supported", 0},
        {"no type at all", Recordset("<s:datatype dt:maxLength='4'/>", ""), invalid, 0},
        {"schema ends before the type", Recordset("", "<z:row f='1'/>"), invalid, 0},
        {"row naming no field", Recordset(memo, "<z:row f='a'/><z:row g='b'/><z:row f='c'/>"), invalid, 1},
        {"integer with letters", Recordset(integer, "<z:row f='12'/><z:row f='1x'/>"), invalid, 1},
        {"integer too large", Recordset(integer, "<z:row f='3000000000'/>"), invalid, 0},
        {"bad date", Recordset("<s:datatype dt:type='date' dt:maxLength='6'/>", "<z:row f='2001-02-30'/>"),
         invalid, 0},
        {"odd hex digits", Recordset("<s:datatype dt:type='bin.hex' dt:maxLength='9' rs:long='true'/>",
                                     "<z:row f='abc'/>"), invalid, 0},
        {"not well formed", Recordset(memo, "<z:row f='a'/><z:row f='b'>"), invalid, 1},
        {"no schema", QByteArray("<xml><rs:data><z:row f='a'/></rs:data></xml>"), invalid, 0},
        {"cut off inside the schema", Recordset(memo, "").left(60), invalid, 0},
        {"entities that expand without end", laughs + Recordset(memo, "<z:row f='a'/><z:row f='&l9;'/>"),
         invalid, 1},
    };
    for (const auto& c : cases) {
        TMemoryTable t;
        EXPECT_EQ(ErrorOf([&] { LoadTableBytes(t, c.xml); }), c.message) << c.what;
        // Rows are counted without activating the table, which is left as the failed load left it.
        EXPECT_EQ(t.StoredRecordCount(), c.records) << c.what;
    }
}

} // namespace
} // namespace versewell
