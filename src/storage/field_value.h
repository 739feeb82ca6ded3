// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "storage/field_type.h"

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace versewell {

// The byte form each type keeps in a value slot and in the file (little-endian):
//   ftMemo, ftBlob, ftVarBytes    the bytes themselves         "Ode" -> 4F 64 65
//   ftString, ftFixedChar         the bytes before the first zero byte; ""
//                                 is one zero byte             ""    -> 00
//   ftWideString                  UTF-16LE; "" is two zero bytes
//   ftSmallint / ftWord           i16 / u16
//   ftInteger, ftAutoInc          i32                          -2    -> FE FF FF FF
//   ftBoolean                     u16, 1 or 0 (any nonzero reads true)
//   ftLargeint                    i64
//   ftFloat, ftCurrency           IEEE double
//   ftDate                        i32 day number (0001-01-01 is day 1), 4 zero bytes
//   ftTime                        i32 milliseconds since midnight, 4 zero bytes
//   ftDateTime                    double milliseconds, day number * 86,400,000 + time
//   ftBytes                       exactly the declared size
//   ftGuid                        the 38 characters "{...}" and a zero byte
//   ftFMTBcd                      precision byte, sign/places byte (0x80 negative),
//                                 32 bytes of packed decimal digits, two per byte
//   ftVariant                     the value bytes, then the u16 sub-type code
//                                 (3 integer, 8 UTF-16LE text, 11 boolean, 256 byte text...)

// Reading a slot as text, integer or boolean. Returns nullopt when the type
// has no such reading (a blob as an integer); text that is no number gives
// nullopt for IntegerOf.
QByteArray TextOf(TFieldType type, const QByteArray& value);
std::optional<std::int64_t> IntegerOf(TFieldType type, const QByteArray& value);
std::optional<bool> BooleanOf(TFieldType type, const QByteArray& value);
std::optional<double> FloatOf(TFieldType type, const QByteArray& value);

// Making a slot from text, integer or boolean; nullopt when the value does
// not fit the type (text that is no number for ftInteger, 70000 for ftSmallint).
std::optional<QByteArray> ValueFromText(TFieldType type, std::uint16_t size, const QByteArray& text);
std::optional<QByteArray> ValueFromInteger(TFieldType type, std::int64_t value);
std::optional<QByteArray> ValueFromBoolean(TFieldType type, bool value);

// A value written in an XML recordset: integers as decimal digits, floats
// with ".", booleans as true/false or a number, dates YYYY-MM-DD, times
// hh:mm:ss, date-times YYYY-MM-DDThh:mm:ss, bytes as hexadecimal digits that
// tabs, line feeds, carriage returns (and the blanks XML makes of them) may
// break; text types take the UTF-8 bytes unchanged. nullopt for text that breaks these rules.
//   (ftInteger, "42") -> 2A 00 00 00      (ftBytes size 2, "0a\nFF") -> 0A FF
std::optional<QByteArray> ValueFromXmlText(TFieldType type, std::uint16_t size, const QByteArray& text);

} // namespace versewell
