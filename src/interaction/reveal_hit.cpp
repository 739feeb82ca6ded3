// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/reveal_hit.h"

#include "engine/letters.h"
#include "engine/word_rule.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace versewell {

namespace {

// The decimal widths of one entry of LineWordWidths, empty parts dropped.
std::vector<int> Widths(std::string_view entry)
{
    std::vector<int> widths;
    std::size_t start = 0;
    while (start < entry.size()) {
        std::size_t end = entry.find(',', start);
        if (end == std::string_view::npos)
            end = entry.size();
        if (end > start) {
            int width = 0;
            std::from_chars(entry.data() + start, entry.data() + end, width);
            widths.push_back(width);
        }
        start = end + 1;
    }
    return widths;
}

// Part `index` of an entry of PlainLines split at NUL, empty parts dropped.
std::string_view Token(std::string_view entry, std::size_t index)
{
    std::size_t start = 0;
    while (start < entry.size()) {
        std::size_t end = entry.find('\0', start);
        if (end == std::string_view::npos)
            end = entry.size();
        if (end > start) {
            if (index == 0)
                return entry.substr(start, end - start);
            --index;
        }
        start = end + 1;
    }
    return {};
}

bool IsFormatMark(unsigned char c)
{
    return c == 1 || c == 2 || c == 3 || c == 21;
}

} // namespace

RevealHit RevealAtPoint(const ViewState& state, const RevealGeometry& geometry, int x, int y, bool wholeLine)
{
    RevealHit hit;
    const int h = geometry.LineHeight;
    // A point above the view (a drag that left it) lies on no line.
    if (h <= 0 || y < 0 || y >= h * static_cast<int>(state.PlainLines.size()))
        return hit;
    const int line = geometry.FirstVisibleLine + y / h;
    if (line < 0 || line >= static_cast<int>(state.LineWordWidths.size()))
        return hit;

    const bool rightToLeft = line < static_cast<int>(state.PlainLines.size())
                             && FirstStrongIsRightToLeft(std::string_view(state.PlainLines[line]));
    const int fromStart = rightToLeft ? geometry.LeftMargin + geometry.WrapWidth - x : x - geometry.LeftMargin;
    const int px = wholeLine ? 0 : fromStart;
    const std::vector<int> widths = Widths(state.LineWordWidths[line]);
    int total = 0;
    for (int w : widths)
        total += w;
    if (px >= total || px < 0)
        return hit;

    std::size_t j = 0;
    int offset = 0;
    while (j < widths.size() && offset + widths[j] < px)
        offset += widths[j++];

    if (wholeLine) {
        if (line < static_cast<int>(state.TextLines.size()))
            hit.Text = state.TextLines[line];
        offset = 0;
    } else {
        if (line >= static_cast<int>(state.PlainLines.size()))
            return hit;
        const std::string_view token = Token(state.PlainLines[line], j);
        if (j > 0 && !state.LetterMaskOn) {
            // The formatting marks are separators too.
            hit.Text = WithoutWordSeparators(token);
        } else {
            for (unsigned char c : token)
                if (!IsFormatMark(c))
                    hit.Text.push_back(static_cast<char>(c));
        }
    }
    if (!hit.Text.empty()) {
        hit.Line = line;
        hit.Offset = offset;
        hit.Token = wholeLine ? -1 : static_cast<int>(j);
        hit.RightToLeft = rightToLeft;
    }
    return hit;
}

} // namespace versewell
