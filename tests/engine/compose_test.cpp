// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/compose.h"

#include "amount_bar_double.h"
#include "engine/amount_range.h"
#include "engine/mask_counts.h"
#include "engine/masking.h"
#include "engine/mode_handlers.h"
#include "engine/split_text.h"
#include "engine/string_manager.h"
#include "engine/utf.h"
#include "test_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>

namespace versewell {
namespace {

using test::Spaced;
using Lines = std::vector<std::string>;

// 8 px per UTF-16 code unit of the token as the view gets it.
int FixedPitch(std::string_view token) { return 8 * static_cast<int>(Utf8ToWide(token).size()); }

// Applies test::Piped to each entry, so lists of NUL-ended tokens can be compared with literals
// written with '|'.
Lines Piped(const Lines& entries)
{
    Lines out;
    for (const std::string& e : entries) out.push_back(test::Piped(e));
    return out;
}

// Splits the view text at each CR LF. Text after the last CR LF is not returned and fails the
// expectation below. Example: u"a\r\n\r\n" gives {"a", ""}.
Lines ShownLines(const std::u16string& text)
{
    Lines out;
    const std::string bytes = WideToUtf8(text);
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return out;
}

// "w1 w2 ... wn" lines of the given word counts.
Lines Text(std::initializer_list<int> wordsPerLine)
{
    // Words are numbered across all lines, and every seventh number is written as 0, so the text
    // repeats words. Example: Text({2, 1}) is {"w1x w2x", "w3x"}, and both word 7 and word 14 are
    // "w0x".
    Lines lines;
    int word = 0;
    for (int count : wordsPerLine) {
        std::string line;
        for (int i = 0; i < count; ++i) line += (i ? " w" : "w") + std::to_string(++word % 7 == 0 ? 0 : word) + "x";
        lines.push_back(line);
    }
    return lines;
}

class ComposeTest : public ::testing::Test {
protected:
    // Composes through the bar double with a new selection, so a clamp of the amount shows up in
    // NestedRuns. The fixed seed makes each selection the same on every run.
    const std::u16string& Press(DisplayMode mode, int amount)
    {
        state.Amount = amount;
        PressModeLabel(state, mode);
        return bar.Apply(true);
    }

    ViewState state;
    RandomGenerator random{17};
    test::AmountBarDouble bar{state, random, FixedPitch};
};

TEST_F(ComposeTest, FirstLetterListsHoldTheShortenedTokensAndTheirWidths)
{
    // The widths are those of the shortened tokens at 8 px a UTF-16 unit: "A " is 16, "a, " is 24.
    // Four tokens and two line markers make the 6 entries in the caption.
    state.TextLines = Spaced(Lines{"Annabel·Lee;", "", "ago,·a"});
    const std::u16string& shown = Press(DisplayMode::FirstLetter, 1);
    EXPECT_EQ(Piped(state.PlainLines), Spaced(Lines{"Annabel·|Lee;|", "", "ago,·|a|"}));
    EXPECT_EQ(Piped(state.LetterLines), Spaced(Lines{"A·|L;|", "", "a,·|a|"}));
    EXPECT_EQ(state.LineWordWidths, (Lines{"16,16,", "", "24,8,"}));
    EXPECT_EQ(shown, u"A L;\r\n\r\na, a\r\n");
    EXPECT_EQ(MaskCountsCaption(state), "6/6 ");
}

TEST_F(ComposeTest, CoverTextMarksSelectedWordsButMeasuresThemUnmarked)
{
    state.TextLines = Spaced(Lines{"ago,·a", "b"});
    const std::u16string& shown = Press(DisplayMode::CoverText, 10);
    // "ago, " measures 5 units, 40 px, although it is shown with two cover marks; the marks go
    // around the letters only, not the punctuation or the blank.
    EXPECT_EQ(Piped(state.PlainLines), Spaced(Lines{"\x03" "ago\x03,·|\x03" "a\x03|", "\x03" "b\x03|"}));
    EXPECT_EQ(state.LineWordWidths, (Lines{"40,8,", "8,"}));
    EXPECT_EQ(shown, u"\x03" u"ago\x03, \x03" u"a\x03\r\n\x03" u"b\x03\r\n");
    EXPECT_EQ(MaskCountsCaption(state), "4/4 ");
}

TEST(BuildLineLists, WritesAnyWidthInFull)
{
    // Whatever the view measures is written as it is, up to the longest int.
    const int widths[] = {0, 7, 123456789, -5, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // Negative values, zero and both int limits are each written in decimal with a comma after
    // every token.
    for (const int w : widths) {
        ViewState state;
        state.TextLines = Spaced(Lines{"a·b·c", "d"});
        SplitText(state);
        RandomGenerator random(1);
        // Calls BuildLineLists straight after SplitText, without Compose and without a mode.
        BuildLineLists(state, [w](std::string_view) { return w; }, random);
        const std::string one = std::to_string(w) + ",";
        EXPECT_EQ(state.LineWordWidths, (Lines{one + one + one, one}));
        EXPECT_EQ(Piped(state.PlainLines), Spaced(Lines{"a·|b·|c|", "d|"}));
    }
}

TEST_F(ComposeTest, EveryModeShowsTheLineStructureOfTheText)
{
    // A punctuation-only line shows empty, and a line reading like the line
    // marker stays text.
    state.TextLines = Spaced(Lines{"One·two", "*·*·*", "#return#", ""});
    for (int mode = 1; mode <= DisplayModeCount; ++mode) {
        const Lines shown = ShownLines(Press(static_cast<DisplayMode>(mode), 10));
        ASSERT_EQ(shown.size(), 4u) << "mode " << mode;
        EXPECT_EQ(shown[1], "") << "mode " << mode;
        EXPECT_EQ(shown[3], "") << "mode " << mode;
        for (const Lines* list : {&state.PlainLines, &state.LineWordWidths}) {
            ASSERT_EQ(list->size(), 4u);
            EXPECT_EQ((*list)[1], "");
        }
        // The first caption number counts the same entries in every mode.
        EXPECT_EQ(MaskCountsCaption(state).substr(0, 2), "6/");
    }
    Press(DisplayMode::ShowAll, 1);
    EXPECT_EQ(bar.ViewText, u"One two\r\n\r\n#return#\r\n\r\n");
}

TEST_F(ComposeTest, BlanksMasksThirtyPerCentOfTheEntries)
{
    state.TextLines = Text({19, 19, 17}); // 55 tokens and 2 line markers
    Press(DisplayMode::Blanks, 3);
    // 55 tokens and 2 markers make 57 entries; 30 per cent of 57 is 17.1, giving 17 masked.
    EXPECT_EQ(MaskCountsCaption(state), "57/17 ");

    // Each selected token shows as dashes; the others as they are.
    std::size_t line = 0, dashed = 0, selectedTokens = 0;
    Lines expected(state.TextLines.size());
    // Rebuilds the expected lists from the split words. A line marker moves on to the next line
    // and adds no token.
    for (std::size_t k = 0; k < state.Words.size(); ++k) {
        if (state.LineMarkers[k]) {
            ++line;
            continue;
        }
        const std::string word(state.Words[k]);
        selectedTokens += state.MaskFlags[k];
        expected[line] += (state.MaskFlags[k] ? LetterMask(word, true, true, true) : word) + '\0';
    }
    EXPECT_EQ(state.LetterLines, expected);
    for (const std::string& entry : state.LetterLines)
        for (std::size_t p = 0; (p = entry.find("---", p)) != std::string::npos; p = entry.find('\0', p)) ++dashed;
    EXPECT_EQ(dashed, selectedTokens);
}

TEST_F(ComposeTest, KeepingTheSelectionKeepsTheMaskedWords)
{
    state.TextLines = Text({10, 12, 9, 11, 8, 10, 12, 9, 11, 8});
    const std::u16string first = Press(DisplayMode::CoverText, 5);
    const auto flags = state.MaskFlags;
    // Composing without a new selection reuses MaskFlags and gives the same view.
    EXPECT_EQ(bar.Apply(false), first);
    EXPECT_EQ(state.MaskFlags, flags);
    // Pressing the selected mode again draws a new selection.
    Press(DisplayMode::CoverText, 5);
    EXPECT_NE(state.MaskFlags, flags);
}

TEST_F(ComposeTest, ScrambleNeverTouchesWordsWithDigitsAndRedrawsOnEachPress)
{
    state.TextLines = Spaced(Lines{"In·1984·the·3rd·kingdom·was·wonderful·abcdefghij·klmnopqrst"});
    Press(DisplayMode::ScrambleWords, 10);
    const std::string first = state.ScrambleLines[0];
    const Lines tokens = TStringManager::SplitBy(first, ByteSet::Of(std::string(1, '\0')));
    ASSERT_EQ(tokens.size(), 9u);
    EXPECT_EQ(tokens[1], "1984 ");
    EXPECT_EQ(tokens[3], "3rd ");
    bool changed = false;
    // A new scramble can repeat the old order by chance, so up to five more presses are allowed
    // before the test fails.
    for (int press = 0; press < 5 && !changed; ++press) {
        Press(DisplayMode::ScrambleWords, 10);
        changed = state.ScrambleLines[0] != first;
    }
    EXPECT_TRUE(changed);
}

TEST_F(ComposeTest, AmountRangeFollowsTheLongestLineInBeginnings)
{
    // Outside Beginnings the range ends at 10. In Beginnings it ends at the token count of the
    // longest entry, here 3, and never below 1.
    state.PlainLines = {std::string("a\0b\0", 4), "", std::string("c\0d\0e\0", 6)};
    EXPECT_EQ(AmountRangeMax(state), 10);
    state.BeginningsOn = true;
    EXPECT_EQ(AmountRangeMax(state), 3);
    state.PlainLines = {"", ""};
    EXPECT_EQ(AmountRangeMax(state), 1);
}

TEST_F(ComposeTest, EnteringBeginningsAboveTheLongestLineClampsAndComposesOnce)
{
    state.TextLines = Spaced(Lines{"a·b·c·d", "e·f", ""});
    const std::u16string& shown = Press(DisplayMode::Beginnings, 7);
    // An amount of 7 is above the longest line of 4 tokens, so the bar clamps it and runs one
    // nested composition inside the outer one.
    EXPECT_EQ(bar.NestedRuns, 1);
    EXPECT_EQ(state.Amount, 4);
    EXPECT_EQ(state.AmountMax, 4);
    EXPECT_EQ(shown, u"a b c d\r\ne f\r\n\r\n");
    EXPECT_EQ(MaskCountsCaption(state), "8/0 ");

    // The same view as a composition that starts at 4.
    ViewState fresh;
    fresh.TextLines = state.TextLines;
    fresh.Amount = 4;
    PressModeLabel(fresh, DisplayMode::Beginnings);
    EXPECT_EQ(Compose(fresh, true, random, FixedPitch, {}), shown);
    EXPECT_EQ(fresh.BeginningLines, state.BeginningLines);

    // Moving the bar down dashes the later words.
    state.Amount = 1;
    EXPECT_EQ(bar.Apply(true), u"a - - -\r\ne -\r\n\r\n");
    // 6 tokens and 2 markers make 8 entries; at amount 1, b, c, d and f are dashed. The new amount
    // is in range, so no second nested run happens.
    EXPECT_EQ(MaskCountsCaption(state), "8/4 ");
    EXPECT_EQ(bar.NestedRuns, 1);
}

TEST_F(ComposeTest, LeavingBeginningsAboveTenClampsToTen)
{
    state.TextLines = Text({12});
    Press(DisplayMode::Beginnings, 12);
    EXPECT_EQ(state.AmountMax, 12);
    EXPECT_EQ(bar.NestedRuns, 0);

    // Blanks brings the range back to 1..10, so the amount of 12 clamps to 10. At 10 all 12 tokens
    // of the single line are dashed.
    const std::u16string& shown = Press(DisplayMode::Blanks, state.Amount);
    EXPECT_EQ(bar.NestedRuns, 1);
    EXPECT_EQ(state.Amount, 10);
    EXPECT_EQ(state.AmountMax, 10);
    EXPECT_EQ(MaskCountsCaption(state), "12/12 ");
    EXPECT_EQ(WideToUtf8(shown).find_first_not_of("- \r\n"), std::string::npos);
}

TEST_F(ComposeTest, LeavingBeginningsKeepsASmallAmount)
{
    state.TextLines = Text({5, 3});
    Press(DisplayMode::Beginnings, 3);
    EXPECT_EQ(state.AmountMax, 5);
    // An amount of 3 fits both ranges, so leaving Beginnings causes no clamp.
    Press(DisplayMode::ShowAll, 3);
    EXPECT_EQ(state.Amount, 3);
    EXPECT_EQ(state.AmountMax, 10);
    EXPECT_EQ(bar.NestedRuns, 0);
}

TEST_F(ComposeTest, EmptyTextComposesAnEmptyViewInEveryMode)
{
    for (int mode = 1; mode <= DisplayModeCount; ++mode) {
        EXPECT_EQ(Press(static_cast<DisplayMode>(mode), 5), u"");
        EXPECT_TRUE(state.MaskFlags.empty());
        EXPECT_TRUE(state.PlainLines.empty());
        EXPECT_EQ(MaskCountsCaption(state), "0/0 ");
    }
    EXPECT_EQ(state.AmountMax, 10);
}

TEST(ComposeWidths, EveryTokenIsMeasuredAsItIsShownInEveryMode)
{
    // A measure in which the order of the letters counts, as it does for
    // letters that join: a scrambled or dashed word has another width than
    // the plain one. Cover marks take no width.
    const TokenWidth ordered = [](std::string_view token) {
        // Each letter's width depends on its place, so order changes the sum. Example: "ab" is (8
        // + 97 % 5) + (8 + 196 % 5) = 10 + 9 = 19, while "ba" is 11 + 12 = 23.
        int width = 0, place = 0;
        for (const char c : token)
            if (c != '\x03') width += 8 + (++place * static_cast<unsigned char>(c)) % 5;
        return width;
    };
    ViewState state;
    // The second line is made of multi-byte UTF-8 words, so the measure sees bytes other than
    // ASCII.
    state.TextLines = {"Annabel Lee was a maiden", "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8 \xD9\x82\xD9\x84\xD9\x85 "
                                                   "\xD8\xAC\xD9\x85\xD9\x8A\xD9\x84\xD8\xA9"};
    RandomGenerator random(5);
    for (int mode = 1; mode <= DisplayModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        // Beginnings leaves the first word of each line readable and dashes the rest.
        state.Amount = mode == static_cast<int>(DisplayMode::Beginnings) ? 1 : 10;
        PressModeLabel(state, static_cast<DisplayMode>(mode));
        Compose(state, true, random, ordered, {});
        const std::vector<std::string>& shownLines = ShownLineList(state);
        ASSERT_EQ(shownLines.size(), state.LineWordWidths.size());
        // Every shown line needs one width per shown token, in order, as the measure gives it for
        // that token.
        for (std::size_t line = 0; line < shownLines.size(); ++line) {
            std::string expected;
            for (const std::string& token : TStringManager::SplitBy(shownLines[line], ByteSet::Of(std::string_view("\0", 1))))
                expected += std::to_string(ordered(token)) + ",";
            EXPECT_EQ(state.LineWordWidths[line], expected) << "line " << line;
        }
    }
}

} // namespace
} // namespace versewell
