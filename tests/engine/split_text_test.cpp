// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/split_text.h"

#include "test_text.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::Spaced;
using Lines = std::vector<std::string>;

TEST(SplitText, TokensLineMarkersAndInvariants)
{
    const struct {
        Lines lines;
        Lines words;
    } cases[] = {
        {{}, {}},
        {{"·It·was·many·and·many·a·year·ago,"},
         {"·It·", "was·", "many·", "and·", "many·", "a·", "year·", "ago,"}},
        {{"Yes!-·that·was", ""}, {"Yes!-·", "that·", "was", "#return#"}},
        {{"*·*·*", "*·*·*", "*·*·*"}, {"#return#", "#return#"}},
        {{"don't·'tis·love-·1984,·a`b"}, {"don't·", "'tis·", "love-·", "1984,·", "a`b"}},
        // The em dash is punctuation as the hyphen is: it separates two words.
        {{"word\u2014another·end"}, {"word\u2014", "another·", "end"}},
        {{"·(Hi)", "", "x"}, {"·(Hi)", "#return#", "#return#", "x"}},
        // Words of every script: the tokens still concatenate to the line,
        // also where one word follows another at once.
        {{"\u201CHope\u201D\u2014no", "\u6211\u7231·Paris"},
         {"\u201CHope\u201D\u2014", "no", "#return#", "\u6211", "\u7231·", "Paris"}},
        {{"\u3000\u5E8A\u524D\u660E\u6708\u5149\uFF0C\u7591\u662F\u3002"},
         {"\u3000\u5E8A", "\u524D", "\u660E", "\u6708", "\u5149\uFF0C", "\u7591", "\u662F\u3002"}},
        {{"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35\u0E04\u0E23\u0E31\u0E1A·\u2013·ok"},
         {"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35", "\u0E04\u0E23\u0E31\u0E1A·\u2013·", "ok"}},
        {{"\u2013·\u00AB\u00BB", "a\u00A0b"}, {"#return#", "a\u00A0", "b"}},
    };
    for (const auto& c : cases) {
        ViewState state;
        state.TextLines = Spaced(c.lines);
        SplitText(state);
        EXPECT_EQ(state.Words, Spaced(c.words));
        ASSERT_EQ(state.LineMarkers.size(), state.Words.size());
        EXPECT_EQ(state.MaskFlags.size(), state.Words.size());

        // The tokens of each line with a word concatenate to the line.
        std::size_t line = 0;
        std::string joined;
        for (std::size_t k = 0; k <= state.Words.size(); ++k) {
            if (k == state.Words.size() || state.LineMarkers[k]) {
                if (!joined.empty()) {
                    EXPECT_EQ(joined, state.TextLines[line]);
                }
                joined.clear();
                ++line;
                continue;
            }
            EXPECT_FALSE(state.Words[k].empty());
            joined += state.Words[k];
        }
    }
}

TEST(SplitText, LineReadingLikeTheMarkerIsAToken)
{
    ViewState state;
    state.TextLines = {"a", "#return#", "b"};
    SplitText(state);
    EXPECT_EQ(state.Words, (Lines{"a", "#return#", "#return#", "#return#", "b"}));
    EXPECT_EQ(state.LineMarkers, (std::vector<std::uint8_t>{0, 1, 0, 1, 0}));
}

TEST(SplitText, ResizingMaskFlagsKeepsExistingEntries)
{
    ViewState state;
    state.TextLines = {Spaced("a·b·c")};
    SplitText(state);
    state.MaskFlags = {1, 0, 1};
    state.TextLines = {Spaced("a·b·c"), "d"};
    SplitText(state);
    EXPECT_EQ(state.MaskFlags, (std::vector<std::uint8_t>{1, 0, 1, 0, 0}));
    state.TextLines = {"a"};
    SplitText(state);
    EXPECT_EQ(state.Words, Lines{"a"});
    EXPECT_EQ(state.MaskFlags, std::vector<std::uint8_t>{1});
}

TEST(SplitText, FlagsFollowTheWordsWhenTheLinesBreakElsewhere)
{
    ViewState state;
    state.TextLines = {Spaced("a·b·c·d"), "e"};
    SplitText(state);
    state.MaskFlags = {0, 1, 0, 1, 1, 0};  // b, d and the line marker
    // Wrapped narrower: a new marker between b and c takes no flag; the old
    // marker's flag goes to the first marker.
    state.TextLines = {Spaced("a·b·"), Spaced("c·d"), "e"};
    SplitText(state);
    EXPECT_EQ(state.Words, (Lines{Spaced("a·"), Spaced("b·"), "#return#", Spaced("c·"), "d", "#return#", "e"}));
    EXPECT_EQ(state.MaskFlags, (std::vector<std::uint8_t>{0, 1, 1, 0, 1, 0, 0}));
    // Wider again: the same words are masked as before.
    state.TextLines = {Spaced("a·b·c·d"), "e"};
    SplitText(state);
    EXPECT_EQ(state.MaskFlags, (std::vector<std::uint8_t>{0, 1, 0, 1, 1, 0}));
}

TEST(SplitText, ResplittingFindsTokensThatDifferInAnyOneByte)
{
    // The entries of the previous split are reused: a token of the same length
    // that differs in its first, a middle or its last byte must still replace
    // the old one, whatever its length.
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string word(length, 'a');
        for (const std::size_t changed : {std::size_t{0}, length / 2, length - 1}) {
            ViewState state;
            state.TextLines = {word + " " + word};
            SplitText(state);
            std::string other = word;
            other[changed] = 'b';
            state.TextLines = {word + " " + other};
            SplitText(state);
            EXPECT_EQ(state.Words, (Lines{word + " ", other})) << "length " << length << ", byte " << changed;
        }
    }
}

} // namespace
} // namespace versewell
