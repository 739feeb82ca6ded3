// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of mixed directions in every mode: the words stand where "Show all"
// puts them by the bidirectional algorithm, the view draws them there, and
// the reveal hit test finds under each word that word.
#include "engine/compose.h"
#include "engine/line_order.h"
#include "engine/mode_handlers.h"
#include "engine/utf.h"
#include "interaction/reveal_hit.h"
#include "widgets/rich_memo.h"
#include "widgets/right_to_left_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace versewell {
namespace {

// The view does not own the characters, so the u16string must outlive it; the size is cast to Qt's
// signed length type.
QStringView View(const std::u16string& s) { return QStringView(s.data(), static_cast<qsizetype>(s.size())); }

// name becomes the test's suffix. leftToRight lists the visual order that every mode must
// reproduce.
struct OrderCase {
    const char* name;
    std::u16string line;
    std::vector<std::string> leftToRight;  // the words as they stand from left to right
};

// In right-to-left lines the word order is reversed, while a Latin run or number keeps its inner
// order. In the Hebrew case the six words therefore read: last Hebrew word, New, York, City, 2024,
// first Hebrew word.
const OrderCase kCases[] = {
    {"Hebrew with three Latin words and a number",
     u"\u05E9\u05DC\u05D5\u05DD New York City 2024 \u05E2\u05D5\u05DC\u05DD",
     {"\u05E2\u05D5\u05DC\u05DD", "New", "York", "City", "2024", "\u05E9\u05DC\u05D5\u05DD"}},
    {"Arabic with a Latin word and digits",
     u"\u0645\u0631\u062D\u0628\u0627 Qt 123 \u0628\u0627\u0644\u0639\u0627\u0644\u0645",
     {"\u0628\u0627\u0644\u0639\u0627\u0644\u0645", "Qt", "123", "\u0645\u0631\u062D\u0628\u0627"}},
    {"Latin only", u"It was many", {"It", "was", "many"}},
    {"Hebrew only", u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05D8\u05D5\u05D1",
     {"\u05D8\u05D5\u05D1", "\u05E2\u05D5\u05DC\u05DD", "\u05E9\u05DC\u05D5\u05DD"}},
    {"Latin with two Hebrew words", u"Hello \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD world",
     {"Hello", "\u05E2\u05D5\u05DC\u05DD", "\u05E9\u05DC\u05D5\u05DD", "world"}},
};

// The word of each token of a plain line, without its separators.
std::string WordOf(std::string_view token)
{
    // Tokens can carry spaces and \x03 bytes around the word; both are dropped before comparing.
    std::string word;
    for (const char c : token)
        if (c != ' ' && c != '\x03') word.push_back(c);
    return word;
}

class LineOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(LineOrderTest, EveryWordStandsWhereShowAllPutsItInEveryModeAndIsFoundThere)
{
    const OrderCase& c = GetParam();
    // Token widths come from the view's default font: each UTF-8 token is widened to UTF-16 before
    // measuring, so widths match the composed text.
    const TextMetrics metrics(RichMemo::DefaultFont());
    const TokenWidth width = [&metrics](std::string_view token) {
        const std::u16string wide = Utf8ToWide(token);
        return metrics.Width(View(wide));
    };
    ViewState state;
    state.TextLines = {WideToUtf8(c.line)};
    state.Amount = 10;  // every word hidden
    // A fixed seed makes the scrambling modes compose the same line on every run.
    RandomGenerator random(7);
    for (int mode = 1; mode <= DisplayModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        PressModeLabel(state, static_cast<DisplayMode>(mode));
        // Only the first composed line is kept, cut at its line break.
        std::u16string shown = Compose(state, true, random, width, {});
        shown.resize(shown.find(u"\r\n"));
        std::vector<std::vector<std::uint8_t>> levels = ShownLevels(state);
        ASSERT_EQ(levels.size(), 1u);
        // The view's line may start with a direction mark the levels do not count.
        const bool marked = !shown.empty() && (shown[0] == u'\u200E' || shown[0] == u'\u200F');
        // A leading right-to-left mark gets level 1 and a left-to-right mark level 0. This keeps
        // the levels aligned unit by unit with the shown text.
        if (marked && !levels[0].empty())
            levels[0].insert(levels[0].begin(), shown[0] == u'\u200F' ? 1 : 0);
        const LineOrder order{IsRightToLeftLine(View(shown)), levels[0]};
        const std::vector<LinePiece> pieces = LayOutLine(View(shown), metrics, false, order);

        // The left edge of each token's first unit as drawn, token by token.
        const std::string& entry = ShownLineList(state)[0];
        std::vector<std::pair<int, int>> cells;  // left edge, token
        int unit = marked ? 1 : 0;
        int token = 0;
        for (std::size_t start = 0; start < entry.size(); ++token) {
            const std::size_t end = entry.find('\0', start);
            const int units = static_cast<int>(Utf8ToWide(std::string_view(entry).substr(start, end - start)).size());
            // The token's word starts after the blanks it may begin with.
            int first = unit;
            while (first < unit + units - 1 && (shown[first] == u' ' || shown[first] == u'\x03')) ++first;
            // Each piece containing the first unit adds a cell. Left-to-right pieces put its left
            // edge at x plus the width before it. Right-to-left pieces measure from the right end:
            // x + width - before - own.
            for (const LinePiece& piece : pieces) {
                if (first < piece.start || first >= piece.start + piece.length) continue;
                const int before = metrics.Width(View(shown).mid(piece.start, first - piece.start));
                const int own = metrics.Width(View(shown).mid(first, 1));
                cells.push_back({piece.rightToLeft ? piece.x + piece.width - before - own : piece.x + before, token});
            }
            unit += units;
            start = end + 1;
        }
        // Each expected word needs exactly one cell; a first unit inside no piece, or inside two,
        // changes the count.
        ASSERT_EQ(cells.size(), c.leftToRight.size());
        // Sorting by left edge gives the visual order, with the token index as tie-break.
        std::sort(cells.begin(), cells.end());
        // The plain tokens follow the same order as the shown entry's, so a cell's token index
        // selects the matching plain token.
        const std::vector<std::string> plainTokens = [&] {
            std::vector<std::string> tokens;
            const std::string& plain = state.PlainLines[0];
            for (std::size_t start = 0; start < plain.size();) {
                const std::size_t end = plain.find('\0', start);
                tokens.push_back(plain.substr(start, end - start));
                start = end + 1;
            }
            return tokens;
        }();
        const int lineWidth = metrics.Width(View(shown));
        const int wrapWidth = 400;
        // Lines start at x 10. A right-to-left line is pushed right so that it ends at the 400
        // wide wrap edge: 10 + 400 - lineWidth.
        const int lineLeft = 10 + (order.RightToLeft ? wrapWidth - lineWidth : 0);
        // The geometry uses the same left 10 and width 400 as lineLeft, so its hit positions match
        // the computed cells.
        RevealGeometry geometry{metrics.LineHeight(), 0, 10, wrapWidth, width};
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const std::string& token = plainTokens[static_cast<std::size_t>(cells[k].second)];
            EXPECT_EQ(WordOf(token), c.leftToRight[k]) << "place " << k;
            // A point on the word's first letter reveals that word.
            const RevealHit hit = RevealAtPoint(state, geometry, lineLeft + cells[k].first + 2, 3, false);
            EXPECT_EQ(WordOf(hit.Text), c.leftToRight[k]) << "place " << k;
        }
    }
}

// Only letters and digits of each case name are kept, as gtest requires of parameter names: "Latin
// only" becomes "Latinonly".
INSTANTIATE_TEST_SUITE_P(Lines, LineOrderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name.push_back(*p);
                             return name;
                         });

// In a right-to-left paragraph the Hebrew letters and their neighbouring spaces get level 1, and
// the 11 units of "New York 12" at 2 to 12 get level 2. The runs come out left to right: start 13,
// then 2, then 0. A left-to-right line of Latin gets level 0 throughout. Accented Latin needs no
// reordering, but one Hebrew letter may.
TEST(LineOrder, LevelsAndVisualRunsFollowTheBidirectionalAlgorithm)
{
    const std::u16string line = u"\u05E9 New York 12 \u05E2";
    const std::vector<std::uint8_t> levels = BidiLevels(line, true);
    const std::vector<std::uint8_t> expected = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1};
    EXPECT_EQ(levels, expected);
    const std::vector<LevelRun> runs = VisualRuns(levels);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].Start, 13);  // " \u05E2" leftmost
    EXPECT_EQ(runs[1].Start, 2);   // "New York 12" in its own order
    EXPECT_EQ(runs[2].Start, 0);   // "\u05E9 " rightmost
    EXPECT_EQ(BidiLevels(u"It was", false), std::vector<std::uint8_t>(6, 0));
    EXPECT_FALSE(MayNeedReordering(u"It was caf\u00E9", false));
    EXPECT_TRUE(MayNeedReordering(u"It \u05E9", false));
}

} // namespace
} // namespace versewell
