// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/reveal_hit.h"

#include "engine/letters.h"
#include "engine/line_order.h"
#include "engine/token_core.h"
#include "engine/utf.h"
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
        // Empty parts are skipped, so "24,32," gives {24, 32}. A part without leading digits
        // leaves width at 0.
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
        // Empty parts between NULs are not counted, so `index` follows the same numbering as
        // Widths, which also drops empty parts.
        if (end > start) {
            if (index == 0)
                return entry.substr(start, end - start);
            --index;
        }
        start = end + 1;
    }
    // An index past the last token gives an empty view.
    return {};
}

bool IsFormatMark(unsigned char c)
{
    return c == 1 || c == 2 || c == 3 || c == 21;
}

// A stretch of one level inside one token of a line, as the view orders it.
struct Stretch {
    int Token = 0;
    std::uint8_t Level = 0;
    int Width = 0;
    bool Word = false;  // holds the first unit of the token's word
    int X = 0;          // from the line's left edge, once ordered
};

// The stretches of a line that holds right-to-left letters, in the order
// they stand from left to right. Each token takes its measured width; a
// token of more than one level is cut where its level changes.
std::vector<Stretch> OrderedStretches(const ViewState& state, std::size_t line, const std::vector<int>& widths,
                                      const TokenWidth& measure)
{
    const std::string_view shown = ShownLineList(state)[line];
    const std::string_view plain = state.PlainLines[line];
    // The levels are indexed in UTF-16 units of the shown tokens laid end to end; `at` walks
    // through them token by token.
    const std::vector<std::uint8_t> levels =
        ShownLineLevels(plain, shown, state.LineDirections[line] == LineRunsRightToLeft);
    std::vector<Stretch> stretches;
    std::size_t at = 0;  // the token's first unit in `levels`
    for (std::size_t k = 0; k < widths.size(); ++k) {
        const std::string_view token = Token(shown, k);
        const std::u16string units = Utf8ToWide(token);
        // When the levels run out before the tokens do, the empty result makes RevealAtPoint
        // reveal nothing.
        if (at + units.size() > levels.size())
            return {};
        const std::string_view plainToken = Token(plain, k);
        // wordAt is the unit where the word's core begins, after its leading separators. It is
        // capped at the token's last unit, so a token made only of separators still marks a
        // stretch.
        const std::size_t wordAt =
            std::min(Utf8ToWide(plainToken.substr(0, FindCore(plainToken).begin)).size(),
                     units.empty() ? 0 : units.size() - 1);
        int rest = widths[k];
        std::size_t u = 0;
        // The `u == 0` test lets an empty token still yield one stretch, of level 0, so that it
        // keeps its place in the order.
        while (u < units.size() || u == 0) {
            std::size_t end = u + 1;
            while (end < units.size() && levels[at + end] == levels[at + u]) ++end;
            Stretch stretch;
            stretch.Token = static_cast<int>(k);
            stretch.Level = units.empty() ? 0 : levels[at + u];
            stretch.Word = wordAt >= u && wordAt < end;
            // The token's last stretch takes whatever width is left, so a token's stretches always
            // add up to its entry in `widths`. Example: width 40 with a first stretch measured at
            // 12 leaves 28 for the last.
            if (end >= units.size())
                stretch.Width = rest;
            else
                rest -= stretch.Width = measure(WideToUtf8(std::u16string_view(units).substr(u, end - u)));
            stretches.push_back(stretch);
            u = end;
            if (u >= units.size())
                break;
        }
        at += units.size();
    }
    std::vector<std::uint8_t> stretchLevels;
    for (const Stretch& stretch : stretches)
        stretchLevels.push_back(stretch.Level);
    std::vector<Stretch> ordered;
    int x = 0;
    // VisualOrder lists stretch indices from left to right; the running sum gives each stretch its
    // left edge X.
    for (const int k : VisualOrder(stretchLevels)) {
        Stretch stretch = stretches[static_cast<std::size_t>(k)];
        stretch.X = x;
        x += stretch.Width;
        ordered.push_back(stretch);
    }
    return ordered;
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
    // Only LineWordWidths bounds the line here; PlainLines may be shorter, so it is checked again
    // before it is indexed.
    if (line < 0 || line >= static_cast<int>(state.LineWordWidths.size()))
        return hit;

    const bool rightToLeft = line < static_cast<int>(state.PlainLines.size())
                             && FirstStrongIsRightToLeft(std::string_view(state.PlainLines[line]));
    // Example: margin 10, wrap width 300, a right-to-left line and x = 280 give 30 pixels from the
    // right margin.
    const int fromStart = rightToLeft ? geometry.LeftMargin + geometry.WrapWidth - x : x - geometry.LeftMargin;
    const int px = wholeLine ? 0 : fromStart;
    const std::vector<int> widths = Widths(state.LineWordWidths[line]);
    int total = 0;
    for (int w : widths)
        total += w;
    // A point right of the last token, or before the start edge, reveals nothing; a line whose
    // widths add up to 0 never reveals anything.
    if (px >= total || px < 0)
        return hit;

    std::size_t j = 0;
    int offset = 0;
    bool wordRightToLeft = rightToLeft;
    // Ordering by level applies only to a single-word hit that has a measure, on a line marked as
    // holding right-to-left letters, and when the shown line list is as long as PlainLines.
    const bool reordered = !wholeLine && geometry.Measure && line < static_cast<int>(state.LineDirections.size())
                           && state.LineDirections[line] != LineHoldsNoRightToLeft
                           && ShownLineList(state).size() == state.PlainLines.size();
    if (reordered) {
        // px runs from the line's start edge; the stretches from its left one.
        const int fromLeft = rightToLeft ? total - px : px;
        const std::vector<Stretch> stretches = OrderedStretches(state, static_cast<std::size_t>(line), widths,
                                                                geometry.Measure);
        if (stretches.empty())
            return hit;
        // A point exactly on the start edge falls in no stretch's interval, so it takes the
        // stretch at that edge.
        const Stretch* under = rightToLeft ? &stretches.back() : &stretches.front();
        for (const Stretch& stretch : stretches) {
            const bool inside = rightToLeft ? stretch.X <= fromLeft && fromLeft < stretch.X + stretch.Width
                                            : stretch.X < fromLeft && fromLeft <= stretch.X + stretch.Width;
            if (inside)
                under = &stretch;
        }
        j = static_cast<std::size_t>(under->Token);
        // The stretch marked Word sets the box's direction and offset. When the token has no
        // marked stretch, the offset stays 0 and the line's direction is kept.
        for (const Stretch& stretch : stretches) {
            if (stretch.Token != under->Token || !stretch.Word)
                continue;
            wordRightToLeft = (stretch.Level & 1) != 0;
            // Example: a left-to-right word in a right-to-left line, with total 200, wrap width
            // 300 and stretch X 50, gives 300 - 200 + 50 = 150 from the left margin.
            offset = wordRightToLeft == rightToLeft
                         ? (rightToLeft ? total - stretch.X - stretch.Width : stretch.X)
                         : (rightToLeft ? geometry.WrapWidth - total + stretch.X
                                        : geometry.WrapWidth - stretch.X - stretch.Width);
        }
    } else {
        // The walk stops at the first token whose end reaches px, so a point on a boundary stays
        // with the left token. With widths 24 and 32, px 24 gives token 0 and px 25 gives token 1
        // at offset 24.
        while (j < widths.size() && offset + widths[j] < px)
            offset += widths[j++];
    }

    if (wholeLine) {
        if (line < static_cast<int>(state.TextLines.size()))
            hit.Text = state.TextLines[line];
        offset = 0;
    } else {
        // LineWordWidths may hold more lines than PlainLines, and a line with no plain text
        // reveals nothing.
        if (line >= static_cast<int>(state.PlainLines.size()))
            return hit;
        const std::string_view token = Token(state.PlainLines[line], j);
        // Separators are stripped only from tokens after the first, and only while the letter mask
        // is off. Otherwise every byte is kept except the formatting marks.
        if (j > 0 && !state.LetterMaskOn) {
            // The formatting marks are separators too.
            hit.Text = WithoutWordSeparators(token);
        } else {
            for (unsigned char c : token)
                if (!IsFormatMark(c))
                    hit.Text.push_back(static_cast<char>(c));
        }
    }
    // Line, Offset, Token and the direction are filled in only when the hit has text; an empty hit
    // keeps its defaults.
    if (!hit.Text.empty()) {
        hit.Line = line;
        hit.Offset = offset;
        hit.Token = wholeLine ? -1 : static_cast<int>(j);
        hit.RightToLeft = wordRightToLeft;
    }
    return hit;
}

} // namespace versewell
