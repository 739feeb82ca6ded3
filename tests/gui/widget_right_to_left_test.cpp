// SPDX-License-Identifier: GPL-3.0-or-later
// Letters with combining marks and right-to-left lines in the text view,
// checked from the layout against the widths the engine measured.
#include "engine/compose.h"
#include "engine/line_order.h"
#include "engine/mode_handlers.h"
#include "engine/utf.h"
#include "widgets/right_to_left_layout.h"
#include "widgets/rich_memo.h"

#include <gtest/gtest.h>

#include <charconv>

namespace versewell {
namespace {

QStringView View(const std::u16string& s) { return QStringView(s.data(), static_cast<qsizetype>(s.size())); }

TEST(TextMetricsOfLetters, MarksTakeNoWidthSoADecomposedWordIsAsWideAsItsLetters)
{
    const TextMetrics metrics(RichMemo::DefaultFont());
    EXPECT_EQ(metrics.Width(u"Cafe\u0301"), metrics.Width(u"Caf\u00E9"));
    EXPECT_EQ(metrics.Width(u"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD"), metrics.Width(u"\u05E9\u05DC\u05D5\u05DD"));
    EXPECT_EQ(metrics.Width(u"\u200F--"), metrics.Width(u"--"));
}

// The tokens of each line as the engine composed them: the code units each
// token takes in the shown line, and its measured width.
struct ShownToken {
    int start = 0;
    int length = 0;
    int width = 0;
};

std::vector<std::vector<ShownToken>> ShownTokens(const ViewState& state, const std::u16string& shown)
{
    const std::vector<std::string>& entries = state.ScrambleOn     ? state.ScrambleLines
                                              : state.LetterMaskOn ? state.LetterLines
                                              : state.BeginningsOn ? state.BeginningLines
                                                                   : state.PlainLines;
    std::vector<std::vector<ShownToken>> lines;
    std::size_t lineStart = 0;
    for (std::size_t line = 0; line < entries.size(); ++line) {
        // A direction mark in front of the line is no token's.
        int pos = (shown[lineStart] == u'\u200F' || shown[lineStart] == u'\u200E') ? 1 : 0;
        std::vector<ShownToken> tokens;
        const std::string& widths = state.LineWordWidths[line];
        std::size_t w = 0;
        std::size_t start = 0;
        const std::string& entry = entries[line];
        while (start < entry.size()) {
            const std::size_t end = entry.find('\0', start);
            ShownToken token;
            token.start = pos;
            token.length = static_cast<int>(Utf8ToWide(std::string_view(entry).substr(start, end - start)).size());
            const std::size_t comma = widths.find(',', w);
            std::from_chars(widths.data() + w, widths.data() + comma, token.width);
            w = comma + 1;
            pos += token.length;
            tokens.push_back(token);
            start = end + 1;
        }
        lines.push_back(tokens);
        lineStart = shown.find(u"\r\n", lineStart) + 2;
    }
    return lines;
}

// Where each code unit of a line is drawn in the given order, as the left
// and right edges of the piece's text up to it: a right-to-left piece filled
// from its right edge (as the shaper draws a run of right-to-left letters and
// neutral characters, joined letters measured as they join), a left-to-right
// one from its left edge.
std::vector<std::pair<int, int>> Cells(QStringView line, const TextMetrics& metrics, const LineOrder& order)
{
    std::vector<std::pair<int, int>> cells(static_cast<std::size_t>(line.size()), {-1, -1});
    for (const LinePiece& piece : LayOutLine(line, metrics, false, order)) {
        for (int i = piece.start; i < piece.start + piece.length; ++i) {
            const int before = metrics.Width(line.mid(piece.start, i - piece.start));
            const int upTo = metrics.Width(line.mid(piece.start, i + 1 - piece.start));
            cells[static_cast<std::size_t>(i)] = piece.rightToLeft
                                                     ? std::pair{piece.x + piece.width - upTo, piece.x + piece.width - before}
                                                     : std::pair{piece.x + before, piece.x + upTo};
        }
    }
    return cells;
}

std::vector<int> CellLefts(QStringView line, const TextMetrics& metrics, const LineOrder& order)
{
    std::vector<int> lefts;
    for (const auto& cell : Cells(line, metrics, order))
        lefts.push_back(cell.first);
    return lefts;
}

TEST(RightToLeftLayout, EveryTokenStandsInThePlaceOfItsMeasuredWidthInEveryMode)
{
    // Hebrew with points and an Arabic line, each word at the place the widths
    // give it counting from the right edge, in every mode, and in the same
    // order as in "Show all": the first token rightmost.
    const TextMetrics metrics(RichMemo::DefaultFont());
    ViewState state;
    state.TextLines = {
        WideToUtf8(u"  \u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u05D9\u05EA \u05D1\u05B8\u05BC\u05E8\u05B8\u05D0, "
                   u"\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u05D9\u05DD 1984."),
        WideToUtf8(u"\u0628\u0650\u0633\u0652\u0645\u0650 don't \u0627\u0644\u0644\u0651\u064E\u0647\u0650"),
    };
    state.Amount = 10;
    RandomGenerator random(11);
    const TokenWidth width = [&metrics](std::string_view token) {
        const std::u16string wide = Utf8ToWide(token);
        return metrics.Width(View(wide));
    };
    for (int mode = 1; mode <= DisplayModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        PressModeLabel(state, static_cast<DisplayMode>(mode));
        const std::u16string shown = Compose(state, true, random, width, {});
        const auto tokens = ShownTokens(state, shown);
        std::vector<std::vector<std::uint8_t>> levels = ShownLevels(state);
        std::size_t lineStart = 0;
        for (std::size_t line = 0; line < tokens.size(); ++line) {
            const std::size_t lineEnd = shown.find(u"\r\n", lineStart);
            const QStringView text = View(shown).mid(static_cast<qsizetype>(lineStart),
                                                     static_cast<qsizetype>(lineEnd - lineStart));
            ASSERT_TRUE(IsRightToLeftLine(text)) << "line " << line;
            const int lineWidth = metrics.Width(text);
            // The levels of a line do not count the direction mark in front of it.
            if (text[0] == u'\u200F' || text[0] == u'\u200E')
                levels[line].insert(levels[line].begin(), 1);
            const auto cells = Cells(text, metrics, {true, levels[line]});
            int right = lineWidth;
            for (const ShownToken& token : tokens[line]) {
                const int left = right - token.width;
                for (int i = token.start; i < token.start + token.length; ++i) {
                    if (cells[i].first == cells[i].second)
                        continue;
                    EXPECT_GE(cells[i].first, left) << "line " << line << " unit " << i;
                    EXPECT_LE(cells[i].second, right) << "line " << line << " unit " << i;
                }
                right = left;
            }
            EXPECT_EQ(right, 0) << "line " << line;
            lineStart = lineEnd + 2;
        }
    }
}

TEST(RightToLeftLayout, LeftToRightRunsKeepTheirOrderInsideTheLine)
{
    // "אב, don't 12": "don't 12" is one run read left to right at the left
    // end, "אב, " right of it.
    const TextMetrics metrics(RichMemo::DefaultFont());
    const int c = metrics.Width(u"M");
    const std::u16string line = u"\u05D0\u05D1, don't 12";
    const std::vector<LinePiece> pieces = LayOutLine(View(line), metrics, false, OrderOf(View(line)));
    struct Expected {
        int start, length, x;
        bool rightToLeft;
    };
    const Expected expected[] = {
        {4, 8, 0, false},     // "don't 12"
        {0, 4, 8 * c, true},  // "אב, "
    };
    ASSERT_EQ(pieces.size(), std::size(expected));
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ(pieces[k].start, expected[k].start) << k;
        EXPECT_EQ(pieces[k].length, expected[k].length) << k;
        EXPECT_EQ(pieces[k].x, expected[k].x) << k;
        EXPECT_EQ(pieces[k].rightToLeft, expected[k].rightToLeft) << k;
    }
}

TEST(RightToLeftLayout, AMaskedLeftToRightWordKeepsItsFirstLetterAtItsLeft)
{
    // "אב hello גדה" in "First letter & blanks": "h----" stands where "hello"
    // does, its "h" leftmost; the Hebrew words' dashes run leftwards.
    const TextMetrics metrics(RichMemo::DefaultFont());
    const TokenWidth width = [&metrics](std::string_view token) {
        const std::u16string wide = Utf8ToWide(token);
        return metrics.Width(View(wide));
    };
    ViewState state;
    state.TextLines = {WideToUtf8(u"\u05D0\u05D1 hello \u05D2\u05D3\u05D4")};
    state.Amount = 10;
    RandomGenerator random(3);
    PressModeLabel(state, DisplayMode::FirstLetterBlanks);
    std::u16string shown = Compose(state, true, random, width, {});
    shown.resize(shown.find(u"\r\n"));
    ASSERT_EQ(shown, u"\u05D0- h---- \u05D2--");
    const std::vector<std::vector<std::uint8_t>> levels = ShownLevels(state);
    const std::vector<int> cells = CellLefts(View(shown), metrics, {true, levels[0]});
    // From the left: "ג--" (its letter rightmost), the blank, "h----", "א- ".
    const int alef = metrics.Width(u"\u05D0"), gimel = metrics.Width(u"\u05D2");
    const int dash = metrics.Width(u"-"), blank = metrics.Width(u" "), h = metrics.Width(u"h");
    const int gimelWord = gimel + 2 * dash;
    const int latin = gimelWord + blank;
    const int total = metrics.Width(View(shown));
    const std::vector<int> expected = {total - alef, total - alef - dash, total - alef - dash - blank,
                                       latin, latin + h, latin + h + dash, latin + h + 2 * dash, latin + h + 3 * dash,
                                       gimelWord, 2 * dash, dash, 0};
    EXPECT_EQ(cells, expected);
}

TEST(RightToLeftLayout, TheViewStartsARightToLeftLineAtTheRightMargin)
{
    RichMemo memo;
    memo.resize(memo.LeftMargin() + 300 + memo.RightMargin(), 10 * memo.LineHeight());
    memo.SetText(QString::fromStdU16String(u"ab\r\n\u05D0\u05D1\r\n\u200F--\r\n12 \u05D0"));
    const int twoWide = memo.TextWidth(u"ab");
    EXPECT_EQ(memo.LineOrigin(0).x(), memo.LeftMargin());
    EXPECT_EQ(memo.LineOrigin(1).x(), memo.LeftMargin() + 300 - memo.TextWidth(u"\u05D0\u05D1"));
    EXPECT_EQ(memo.LineOrigin(2).x(), memo.LeftMargin() + 300 - twoWide);
    EXPECT_EQ(memo.LineOrigin(3).x(), memo.LeftMargin() + 300 - memo.TextWidth(u"12 \u05D0"));
}

} // namespace
} // namespace versewell
