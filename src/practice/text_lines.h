// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace versewell {

// A text's own lines, cut at its line breaks (CR LF, LF or CR), as UTF-8;
// a text of n line breaks has n + 1 lines.
//   u"It was\r\nmany\n\nand" -> {"It was", "many", "", "and"}
std::vector<std::string> TextLinesOf(std::u16string_view text);

// The same into `lines`, whose strings keep their memory.
void TextLinesOf(std::u16string_view text, std::vector<std::string>& lines);

} // namespace versewell
