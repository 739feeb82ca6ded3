// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string_view>

namespace versewell {

// Letters of the joining scripts (Arabic, Syriac, N'Ko, Mongolian, Mandaic,
// Adlam...) change their shape and width by their neighbours, so a run of
// them is measured and drawn as one piece, never letter by letter.
//
// A joining run is the longest stretch that starts with a character which
// joins (ICU's joining type dual, right, left or join causing: the letters,
// the tatweel, the zero width joiner) and goes on over the characters that
// join or let joining through (transparent: the marks on the letters, the
// direction marks) and the zero width non-joiner, which belongs to its word;
// it holds at least one letter that joins (dual, right or left), and never
// a word separator (word_rule.h) or a control character, so a run lies
// inside one word. Letters that never join (the Arabic hamza, Hebrew, Latin,
// digits) belong to no run and keep their own advance.
//   u"\u0643\u062A\u0627\u0628 \u0642\u0644\u0645" (two Arabic words):
//     JoiningRunEnd(text, 0) == 4, JoiningRunEnd(text, 4) == 4 (a blank),
//     JoiningRunEnd(text, 5) == 8
//   u"\u05E9\u05DC\u05D5\u05DD": no run at all.

// One past the last code unit of the joining run that starts at `start`, or
// `start` when none starts there (start <= text.size()).
std::size_t JoiningRunEnd(std::u16string_view text, std::size_t start);

// Whether a joining run may start with c: a letter that joins, or one that
// causes joining (the tatweel, the zero width joiner). Whether one does
// depends on what follows (JoiningRunEnd).
//   U'\u0643' -> true    U'\u0640' -> true    U'\u05E9' -> false    U'a' -> false
bool MayStartJoiningRun(char32_t c);

} // namespace versewell
