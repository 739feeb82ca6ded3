#pragma once
#include <QString>

#include <string>
#include <vector>

namespace versewell {

class RichMemo;

// The lines of `text` as `view` lays them out at its current width and font,
// as UTF-8, one per display line, after one empty first line: the view is
// given CR LF + text and every display line is read back. A hard line break
// gives a new line, an empty line an empty line, and a line break at the very
// end no extra line. Leaves the view holding that text.
// Example: "ab cd" in a view two characters wide gives {"", "ab ", "cd"}.
std::vector<std::string> WrapForView(RichMemo& view, const std::u16string& text);

// The lines joined, each followed by CR LF, as the view's text.
QString JoinViewLines(const std::vector<std::string>& lines);

} // namespace versewell
