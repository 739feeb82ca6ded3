// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace versewell {

// The text as the view may show it: the characters the view takes as style
// marks (1, 2, 3, 4 and 21) become blanks, so a pasted text cannot restyle
// the view. The stored text keeps them.
//   u"a\x03" u"b" -> u"a b"
std::u16string WithoutStyleMarks(std::u16string text);

} // namespace versewell
