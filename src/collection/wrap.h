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

// The same lines, each with the line of the text it shows (part of).
// A row that wraps on from a line whose first strong letter runs the other
// way than the row's own is led by the zero-width mark of the line's
// direction (U+200F or U+200E), so that it is ordered and aligned as its
// line: "The teacher said שלום עולם" wrapped before "שלום" gives the row
// "\u200Eשלום עולם".
struct WrappedText {
    std::vector<std::string> Lines;  // as WrapForView gives them
    // Per line of Lines: the text's own line it belongs to, from 1, as the
    // text is stored (a line the view wraps gives several lines of one
    // number); 0 for the view's empty first line.
    //   "ab cd\r\nef" at a width of two characters:
    //   Lines {"", "ab ", "cd", "ef"}, TextLines {0, 1, 1, 2}
    std::vector<int> TextLines;
    int TextLineCount() const { return TextLines.empty() ? 0 : TextLines.back(); }
};
WrappedText WrapTextForView(std::u16string_view text, const TextMetrics& metrics, int wrapWidth);

// The lines joined, each followed by CR LF, as the view's text.
QString JoinViewLines(const std::vector<std::string>& lines);

} // namespace versewell
