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
// A token is a word (maximal run of bytes outside WordSeparators) with the
// separators after it; the first token of a line also carries the separators
// the line begins with, so the tokens of a line concatenate to the line. A
// line without any word character gives no token. The entry "#return#" (with
// LineMarkers 1) stands between the tokens of two lines; none follows the last.
//   {"·It·was·many,", "* * *", "Yes!-·that"}
//     -> {"·It·", "was·", "many,", "#return#", "#return#", "Yes!-·", "that"}
void SplitText(ViewState& state);

} // namespace versewell
