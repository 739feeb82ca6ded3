// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "storage/text_record.h"  // DefineTextsFields, HasTextsFields

#include <QStringList>

#include <string>

namespace versewell {

class TMemoryTable;

// The titles of all records in table order, one list item per record: item i
// stands for record i + 1. Leaves the table on its last record.
QStringList CollectionTitles(TMemoryTable& table);

struct TextEntry {
    std::u16string Title;
    std::u16string Text;
};

// Moves the table to `recordNumber` (1-based) and reads its title and body.
// A record whose fields hold no value reads as empty strings.
TextEntry ReadEntry(TMemoryTable& table, int recordNumber);

} // namespace versewell

namespace versewell {

// The text as the view may show it: the characters the view takes as style
// marks (1, 2, 3, 4 and 21) become blanks, so a pasted text cannot restyle
// the view. The stored text keeps them.
//   u"a\x03" u"b" -> u"a b"
std::u16string WithoutStyleMarks(std::u16string text);

} // namespace versewell
