// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <cstdint>

namespace versewell {

// Kind of a field's value. The ordinal is the type code stored in the table
// file, so the numbering is fixed: ftInteger is 3, ftBoolean 5, ftMemo 16.
enum TFieldType : std::uint16_t {
    ftUnknown = 0, ftString = 1, ftSmallint = 2, ftInteger = 3, ftWord = 4,
    ftBoolean = 5, ftFloat = 6, ftCurrency = 7, ftBCD = 8, ftDate = 9,
    ftTime = 10, ftDateTime = 11, ftBytes = 12, ftVarBytes = 13,
    ftAutoInc = 14, ftBlob = 15, ftMemo = 16, ftGraphic = 17, ftFmtMemo = 18,
    ftParadoxOle = 19, ftDBaseOle = 20, ftTypedBinary = 21, ftCursor = 22,
    ftFixedChar = 23, ftWideString = 24, ftLargeint = 25, ftADT = 26,
    ftArray = 27, ftReference = 28, ftDataSet = 29, ftOraBlob = 30,
    ftOraClob = 31, ftVariant = 32, ftInterface = 33, ftIDispatch = 34,
    ftGuid = 35, ftTimeStamp = 36, ftFMTBcd = 37,
};

// One field definition. Names are byte strings; every look-up by name
// ignores ASCII letter case and takes the first match in definition order.
struct TFieldDef {
    QByteArray Name;
    TFieldType DataType = ftUnknown;
    std::uint16_t Size = 0;      // declared length of sized types
    std::int32_t Precision = 0;
    bool Required = false;       // kept in memory only, never in the file
};

// True for the types the table holds: ftString..ftBlob, ftMemo,
// ftWideString, ftLargeint, ftVariant, ftGuid and ftFMTBcd.
bool IsSupportedFieldType(int type);

// "ftMemo" for 16; "ftUnknown" for codes outside the enumeration.
const char* FieldTypeName(int type);

// The only length a non-null value of a fixed-width type may have in the
// file: ftInteger 4, ftBoolean 2, ftFloat 8, ftGuid 39, ftBytes its declared
// size... Returns -1 for types whose length varies (ftMemo, ftString,
// ftVarBytes, ftBlob, ftWideString, ftVariant, ftBCD).
int FixedValueLength(TFieldType type, std::uint16_t size);

// Lengths of the variant sub-types that the file knows: the value bytes of
// sub-type 3 (integer) are 4, of 5 (double) 8; -1 for the text sub-types 8
// (UTF-16LE) and 256 (single-byte text), -2 for an unknown sub-type.
int VariantValueLength(int subType);

// Case-insensitive (ASCII) equality of two field names.
bool SameFieldName(const QByteArray& a, const QByteArray& b);

} // namespace versewell
