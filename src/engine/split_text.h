// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/view_state.h"

namespace versewell {

// Rebuilds Words and LineMarkers from TextLines and fits MaskFlags to the new
// entries. The flags follow the words, not the positions: the n-th token keeps
// the flag of the n-th token before and the n-th line marker that of the n-th
// marker, so a text wrapped anew keeps the same words masked; entries beyond
// the old ones are 0. With an unchanged line structure nothing moves.
//
// A token is a word (by the rule of words, word_rule.h) with what follows it
// up to the next word: the separators after it, or nothing where the next
// word follows at once (Han characters, Thai words). The first token of a
// line also carries the separators the line begins with, so the tokens of a
// line concatenate to the line. A line without any word character gives no
// token. The entry "#return#" (with LineMarkers 1) stands between the tokens
// of two lines; none follows the last.
//   {"·It·was·many,", "* * *", "Yes!-·that"}
//     -> {"·It·", "was·", "many,", "#return#", "#return#", "Yes!-·", "that"}
//   {"\u201CHope\u201D\u2014no", "\u6211\u7231·Paris"}
//     -> {"\u201CHope\u201D\u2014", "no", "#return#", "\u6211", "\u7231·", "Paris"}
void SplitText(ViewState& state);

} // namespace versewell
