// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "collection/texts_table.h"

#include <QString>

namespace versewell {

class TMemoryTable;

// A change of the collection told by the entries it concerns rather than by
// their rows, so that it can be made again on texts.dat as another program
// left it: an add is its new entry, a removal the title (and the body it
// had, to choose between entries of one title), an update the title and
// body it had together with the new ones.
struct NamedChange {
    enum class Kind { Add, Update, Remove };
    Kind What = Kind::Add;
    TextEntry Before;  // Update, Remove: the entry as this program had it
    TextEntry After;   // Add, Update: the entry as it is to be stored
};

// What was added to the title of an entry that both programs changed:
// "Ode" -> "Ode (this computer)".
// What making a change found.
struct NamedChangeResult {
    int Row = -1;      // the row of the entry stored (-1 after a removal)
    QString Conflict;  // when both programs changed the entry: what was kept, in plain words
};

// Makes `change` on the collection table.
// - Add inserts After (in front of record 1, or at its sorted place).
// - Remove takes out the first entry of Before's title and body. When the
//   title stands with another body (the other program changed it), that
//   version stays and Conflict says so; none of that title: nothing happens.
// - Update stores After over the first entry of Before's title and body.
//   When there is none (the other program changed or deleted it), both are
//   kept: the other program's entry as it is, and After under its title
//   with "(this computer)" added (made unique: "(this computer, 2)"), and
//   Conflict says so. An empty Before
//   (nothing was there to change) adds After as it is.
// Example: table {"Ode": "a"}, Update {"Ode": "b"} -> {"Ode": "c"}
//   -> table {"Ode (this computer)": "c", "Ode": "a"}, Conflict names both.
NamedChangeResult MakeNamedChange(TMemoryTable& table, const NamedChange& change);

// The first row of an entry with this title (and this body when `body` is
// given), -1 when none. Moves the current record.
int FindEntry(TMemoryTable& table, const std::u16string& title, const std::u16string* body);

} // namespace versewell
