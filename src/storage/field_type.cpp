// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/field_type.h"

namespace versewell {

bool IsSupportedFieldType(int type)
{
    // ftString to ftMemo covers codes 1 to 16, which takes in ftBCD, the date and time types,
    // ftBytes, ftVarBytes and ftAutoInc; the others are single codes.
    return (type >= ftString && type <= ftMemo) || type == ftWideString || type == ftLargeint
        || type == ftVariant || type == ftGuid || type == ftFMTBcd;
}

const char* FieldTypeName(int type)
{
    static const char* const names[] = {
        "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat",
        "ftCurrency", "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes",
        "ftAutoInc", "ftBlob", "ftMemo", "ftGraphic", "ftFmtMemo", "ftParadoxOle", "ftDBaseOle",
        "ftTypedBinary", "ftCursor", "ftFixedChar", "ftWideString", "ftLargeint", "ftADT",
        "ftArray", "ftReference", "ftDataSet", "ftOraBlob", "ftOraClob", "ftVariant",
        "ftInterface", "ftIDispatch", "ftGuid", "ftTimeStamp", "ftFMTBcd",
    };
    // The table has an entry for each code 0 to 37, so any other int, a negative one included,
    // falls back to "ftUnknown".
    if (type < 0 || type >= int(sizeof names / sizeof names[0]))
        return "ftUnknown";
    return names[type];
}

int FixedValueLength(TFieldType type, std::uint16_t size)
{
    switch (type) {
    case ftSmallint: case ftWord: case ftBoolean: return 2;
    case ftInteger: case ftAutoInc: return 4;
    // ftDate and ftTime count 8 here: an i32 followed by four zero bytes, as ValueFromXmlText
    // writes them.
    case ftFloat: case ftCurrency: case ftDate: case ftTime: case ftDateTime: case ftLargeint:
        return 8;
    // ftGuid is the 38 characters and a zero byte; ftFMTBcd is two header bytes and 32 digit
    // bytes.
    case ftGuid: return 39;
    case ftFMTBcd: return 34;
    case ftBytes: return size;
    default: return -1;
    }
}

int VariantValueLength(int subType)
{
    switch (subType) {
    case 2: return 2;    // small integer
    case 3: return 4;    // integer
    case 5: return 8;    // double
    case 6: return 8;    // currency
    case 8: return -1;   // text, UTF-16LE
    case 11: return 2;   // boolean
    // TextOf reads 16 as a signed byte, 17 as an unsigned byte, and 18 to 20 as u16, u32 and i64.
    case 16: case 17: return 1;
    case 18: return 2;
    case 19: return 4;
    case 20: return 8;
    case 256: return -1; // single-byte text
    default: return -2;
    }
}

bool SameFieldName(const QByteArray& a, const QByteArray& b)
{
    // The size test comes first, so names of different length are unequal without a compare.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace versewell
