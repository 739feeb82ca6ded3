// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/style_marks.h"   // WithoutStyleMarks, for the texts read here
#include "storage/text_record.h"  // DefineTextsFields, HasTextsFields

#include <QStringList>

#include <string>

namespace versewell {

class TMemoryTable;

// The titles of all records in table order, one list item per record: item i
// stands for record i + 1. Leaves the table on its last record.
QStringList CollectionTitles(TMemoryTable& table);

// `title` with `note` in brackets, made unique among `titles`, for a second
// version of a text kept beside the first:
//   u"Ode", "this computer", {}                      -> u"Ode (this computer)"
//   u"Ode", "this computer", {"Ode (this computer)"} -> u"Ode (this computer, 2)"
std::u16string NotedTitle(const std::u16string& title, const QString& note, const QStringList& titles);

struct TextEntry {
    std::u16string Title;
    std::u16string Text;
    bool operator==(const TextEntry&) const = default;
};

// Moves the table to `recordNumber` (1-based) and reads its title and body.
// A record whose fields hold no value reads as empty strings.
TextEntry ReadEntry(TMemoryTable& table, int recordNumber);

} // namespace versewell
