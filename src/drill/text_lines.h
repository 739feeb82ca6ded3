// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace versewell {

// A text's own lines as UTF-8, cut at its line breaks (CR LF, LF or CR); a
// line break at the very end gives no extra line, as the view lays the text
// out, so the lines are those the view numbers from 1.
//   u"It was\r\nmany\n\nand" -> {"It was", "many", "", "and"}
//   u"It was\r\n\r\na year\r\n" -> {"It was", "", "a year"}
//   u"" -> {}
std::vector<std::string> TextLinesOf(std::u16string_view text);

// The same into `lines`, whose strings keep their memory.
void TextLinesOf(std::u16string_view text, std::vector<std::string>& lines);

} // namespace versewell
