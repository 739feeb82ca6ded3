// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace versewell {

// The text's own lines as UTF-8, split at CR LF, LF or CR; a line break at
// the very end gives no extra line, as the view lays the text out.
//   u"It was\r\n\r\na year\r\n" -> {"It was", "", "a year"}
//   u"" -> {}
std::vector<std::string> TextLinesOf(std::u16string_view text);

} // namespace versewell
