// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace versewell {

class TextMetrics;

// The lines of `text` as the text view lays out CR LF + text at `wrapWidth`
// with `metrics` (the wrap rules of MemoLayout), as UTF-8, one per display
// line: one empty first line, then the display lines of the text. A hard line
// break gives a new line, an empty line an empty line, and a line break at the
// very end no extra line. Only the layout rules are used, never a widget, and
// each line is converted once, straight from the text.
// Example: "ab cd" at a width of two characters gives {"", "ab ", "cd"}.
std::vector<std::string> WrapForView(std::u16string_view text, const TextMetrics& metrics, int wrapWidth);

// The lines joined, each followed by CR LF, as the view's text.
QString JoinViewLines(const std::vector<std::string>& lines);

} // namespace versewell
