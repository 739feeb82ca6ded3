// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/text_lines.h"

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
    std::size_t count = 0, start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\n' && text[i] != u'\r')
            continue;
        if (count == lines.size())
            lines.emplace_back();
        std::string& line = lines[count++];
        line.clear();
        AppendUtf8(line, text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.resize(count);
}

} // namespace versewell
