// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace versewell {

class TMemoryTable;

// The collection's table: two memo fields, "title" and "text", holding
// UTF-8 bytes as WideToUtf8 makes them; bodies have CR LF between lines and
// none after the last.
void DefineTextsFields(TMemoryTable& table);
// True when the table defines both memo fields.
bool HasTextsFields(const TMemoryTable& table);

// Writes the title and body into the record being inserted or edited and
// stores it; with a sort in force the record moves to its place.
void StoreTextRecord(TMemoryTable& table, std::u16string_view title, std::u16string_view text);
// A new record in front of record 1 (or at its sorted place), stored; it
// stays the current record.
void InsertTextRecord(TMemoryTable& table, std::u16string_view title, std::u16string_view text);

} // namespace versewell
