// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/spoken_words.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

TEST(SpokenSpelling, KeepsLettersAndInnerApostrophes)
{
    // Each row pairs a raw token with its spelling: quotes and apostrophes at the edges go, inner
    // apostrophes stay and the curly one is written straight, accents drop to the bare letter, a
    // dash inside a token becomes a space, a dash alone leaves nothing, and digits are kept.
    const struct {
        std::u16string Token;
        std::string Spelling;
    } rows[] = {
        {u"'Tis", "tis"},         {u"Dimm\u2019d,", "dimm'd"}, {u"\u00c9clair", "eclair"},
        {u"wing\u00e8d", "winged"}, {u"ever\u2014more", "ever more"}, {u"\u2014", ""},
        {u"\"Two", "two"},        {u"Lee;", "lee"},          {u"o'er ", "o'er"},
        {u"3rd", "3rd"},          {u"kings'", "kings"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SpokenSpelling(row.Token), row.Spelling);
}

TEST(SpokenWords, NumberedAsTheDrillsNumberWords)
{
    // A dash alone and "&" are no words; a line without words takes no place.
    const std::vector<std::string> lines = {"It was many \xe2\x80\x94 and", "", "What dread hand? & what-dread feet?"};
    // The numbers are per line: the empty second line takes 8 yet gives no words, so the third
    // line's words start at {9, 1}; Line keeps the index into lines, and "what-dread" counts as
    // two words, 4 and 5.
    const std::vector<SpokenWord> words = SpokenWordsOf(lines, {7, 8, 9});
    const struct {
        int Line;
        WordPlace Place;
        std::string Spelling;
    } expected[] = {
        {0, {7, 1}, "it"}, {0, {7, 2}, "was"}, {0, {7, 3}, "many"}, {0, {7, 4}, "and"},
        {2, {9, 1}, "what"}, {2, {9, 2}, "dread"}, {2, {9, 3}, "hand"}, {2, {9, 4}, "what"},
        {2, {9, 5}, "dread"}, {2, {9, 6}, "feet"},
    };
    ASSERT_EQ(words.size(), std::size(expected));
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].Line, expected[i].Line) << i;
        EXPECT_EQ(words[i].Place, expected[i].Place) << i;
        EXPECT_EQ(words[i].Spelling, expected[i].Spelling) << i;
    }
    // Without numbers the lines count from 1.
    EXPECT_EQ(SpokenWordsOf(lines).back().Place, (WordPlace{3, 6}));
}

} // namespace
} // namespace versewell
