#pragma once
#include "engine/view_state.h"

namespace versewell {

// Rebuilds Words and LineMarkers from TextLines and resizes MaskFlags to the
// new number of entries (entries that existed keep their flag, new ones are 0,
// so a composition that keeps its selection keeps the masking of an unchanged
// text).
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
