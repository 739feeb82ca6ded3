// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace versewell::test {

// Test strings write a blank as "·" so that blanks stay visible.
inline std::string Spaced(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\u00B7") == 0) {
            out.push_back(' ');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

inline std::vector<std::string> Spaced(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(Spaced(line));
    return out;
}

// NUL-joined list entries are easier to read with the NULs written as "|".
inline std::string Piped(std::string_view entry)
{
    std::string out(entry);
    for (char& c : out)
        if (c == '\0') c = '|';
    return out;
}

} // namespace versewell::test
