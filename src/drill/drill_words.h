// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/view_state.h"

#include <QString>

#include <string_view>
#include <vector>

namespace versewell {

// One word a drill asks for: a token of Words with a letter or digit. Tokens
// without one (a dash, a lone quote) are no drill words.
struct DrillWord {
    int Line = 0;   // view line, 0-based (the gutter shows Line + 1)
    int Token = 0;  // the token's place in its line, 0-based
    QString Key;    // FirstLetterKey of the token
};

// The drill words of the last composition, in text order.
//   TextLines {"·It·was", "—·a·year."} -> It (0,0) was (0,1) a (1,0) year (1,1)
//   TextLines {"床前，"} -> 床 (0,0) 前 (0,1)
std::vector<DrillWord> CollectDrillWords(const ViewState& state);

// Entry `token` of a per-line list whose entries each end in NUL (PlainLines,
// LetterLines, ...); empty when the line has fewer entries.
//   NthEntry("a·\0b\0", 1) -> "b"
std::string_view NthEntry(std::string_view line, int token);

// True when a token as the view shows it during a drill lets a letter or
// digit be seen: covered stretches (between cover marks) are drawn as solid
// boxes and show nothing.
//   "A·" -> true    "---·" -> false    "\x03Lee\x03;" -> false
bool ShowsLetter(std::string_view shownToken);

// How many drill words of the last composition show no letter or digit
// (ShowsLetter false on the shown line list): the words a drill started on
// it has hidden. "It was" in "Cover text" at 10 -> 2; in "Show all" -> 0.
int HiddenDrillWords(const ViewState& state);
// The same for `words`, CollectDrillWords(state) already made.
int HiddenDrillWords(const ViewState& state, const std::vector<DrillWord>& words);

// The token without the view's cover marks: what a reached word shows.
std::string WithoutCoverMarks(std::string_view token);

} // namespace versewell
