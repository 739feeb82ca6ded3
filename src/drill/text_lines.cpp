// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/text_lines.h"

#include "engine/utf.h"

namespace versewell {

std::vector<std::string> TextLinesOf(std::u16string_view text)
{
    std::vector<std::string> lines;
    TextLinesOf(text, lines);
    return lines;
}

void TextLinesOf(std::u16string_view text, std::vector<std::string>& lines)
{
    // count is the number of lines filled so far; strings already in `lines` are cleared and
    // reused, and the resize at the end drops any left over from a longer earlier call.
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            end = text.size();
        if (count == lines.size())
            lines.emplace_back();
        std::string& line = lines[count++];
        line.clear();
        AppendUtf8(line, text.substr(start, end - start));
        // A CR directly followed by LF is one break, so the LF is stepped over too and "a\r\nb"
        // gives two lines with no empty one between.
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    lines.resize(count);
}

} // namespace versewell
