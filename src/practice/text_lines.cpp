// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/text_lines.h"

#include "engine/utf.h"

namespace versewell {

std::vector<std::string> TextLinesOf(std::u16string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Stops at the first CR or LF; a line without a break runs to the end.
        std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            end = text.size();
        lines.push_back(WideToUtf8(text.substr(start, end - start)));
        // CR LF is one break: its LF is skipped. A break at the end leaves start at size, so the
        // loop ends without an empty last line: "a\r\n" stops with start 3 of 3.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

} // namespace versewell
