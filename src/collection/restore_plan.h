// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "collection/texts_table.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace versewell {

// The texts of a backup copy in table order; nothing when the copy cannot be
// read as a collection.
std::optional<std::vector<TextEntry>> BackupEntries(const QString& path);

// What restoring a whole backup changes, matched by title (the first text of
// a title with the first of the same title in the other list):
//   now {Ode: a, Lee: b}, backup {Ode: c, Lamb: d}
//     -> Going {Lee}, ComingBack {Lamb}, Changing {Ode}
struct RestoreChanges {
    int TextsNow = 0;
    int TextsInBackup = 0;
    QStringList Going;       // titles now that the backup lacks
    QStringList ComingBack;  // titles of the backup that are not there now
    QStringList Changing;    // titles in both whose bodies differ
    bool None() const { return Going.isEmpty() && ComingBack.isEmpty() && Changing.isEmpty(); }
};
RestoreChanges CompareForRestore(const std::vector<TextEntry>& now, const std::vector<TextEntry>& backup);

// Titles quoted and joined, at most `shown` of them, the rest counted:
//   {"A", "B", "C"}, 2 -> "\"A\", \"B\" and 1 more"
QString ShortTitleList(const QStringList& titles, int shown = 5);

// The question "Restore all" asks before a whole backup replaces the
// collection, the backup named by its day:
//   Restore the backup of 2026-12-14?
//   Now 15 texts, in the backup 12.
//   These would go: "Lee".
//   These would come back: "Lamb".
//   These would change: "Ode".
//   The collection as it is now is kept as a backup first.
QString RestoreQuestion(const RestoreChanges& changes, const QString& day);

// The second question a backup without texts asks: "Restore all" would
// empty the collection.
QString EmptyingQuestion(int textsNow);

// The title a text brought back from a backup gets when the collection has
// a text of its title already: the day added, numbered when that is taken
// too.
//   ("Ode", 2026-12-14, {"Ode"}) -> "Ode (restored 2026-12-14)"
//   ("Ode", 2026-12-14, {"Ode", "Ode (restored 2026-12-14)"})
//     -> "Ode (restored 2026-12-14, 2)"
std::u16string RestoredTitle(const std::u16string& title, QDate day, const QStringList& titles);

} // namespace versewell
