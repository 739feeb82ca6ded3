// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/string_manager.h"

#include "test_text.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using namespace std::string_literals;
using test::Spaced;
using Tokens = std::vector<std::string>;

TEST(WordSeparators, HoldsControlsBlankAndAsciiPunctuationButApostropheAndBackquote)
{
    // All 256 byte values are checked, so any byte added to or dropped from the set fails with its
    // number.
    for (int b = 0; b < 256; ++b) {
        // The ranges leave out NUL, 39 (the apostrophe), the digits, both letter ranges, 96 (the
        // backquote) and 127 and above.
        const bool expected = (b >= 1 && b <= 38) || (b >= 40 && b <= 47) || (b >= 58 && b <= 64) ||
                              (b >= 91 && b <= 95) || (b >= 123 && b <= 126);
        EXPECT_EQ(WordSeparators.Contains(static_cast<unsigned char>(b)), expected) << "byte " << b;
    }
}

// Leading separators are dropped and each later run of separators sticks to the word before it:
// with the digit set, "a1b2c" gives "a1", "b2", "c".
TEST(TStringManager, SplitWordsAttachesTrailingSeparatorsAndDropsLeadingOnes)
{
    const struct {
        std::string text;
        ByteSet set;
        Tokens tokens;
    } cases[] = {
        {Spaced("·It·was·many,"), WordSeparators, {Spaced("It·"), Spaced("was·"), "many,"}},
        {"", WordSeparators, {}},
        {Spaced("·*·*·"), WordSeparators, {}},
        // The apostrophe is taken out of any set given.
        {Spaced("don't·stop"), WordSeparators | ByteSet::Of("'"), {Spaced("don't·"), "stop"}},
        {"a1b2c", ByteSet::Of("0123456789"), {"a1", "b2", "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(TStringManager::SplitWords(c.text, c.set), c.tokens) << c.text;
}

TEST(TStringManager, SplitByDropsSeparatorsAndEmptyItems)
{
    // The s suffix keeps the NUL inside the string; a bare literal would end before it.
    const ByteSet nul = ByteSet::Of("\0"s);
    EXPECT_EQ(TStringManager::SplitBy("\0a\0\0bc\0"s, nul), (Tokens{"a", "bc"}));
    EXPECT_EQ(TStringManager::SplitBy("\0\0"s, nul), Tokens{});
    EXPECT_EQ(TStringManager::SplitBy("a,b", ByteSet::Of(",")), (Tokens{"a", "b"}));
}

TEST(TStringManager, ByteCountingHelpers)
{
    EXPECT_EQ(TStringManager::StripChars(Spaced("·ago,·"), WordSeparators), "ago");
    // The em dash's bytes are all above 0x7F and so outside WordSeparators, which leaves nothing
    // to strip here.
    EXPECT_EQ(TStringManager::StripChars("\xE2\x80\x94x", WordSeparators), "\xE2\x80\x94x");
    EXPECT_TRUE(TStringManager::HasDigit("3rd"));
    EXPECT_FALSE(TStringManager::HasDigit("third"));
    EXPECT_EQ(TStringManager::CountChars("a\0b\0\0"s, ByteSet::Of("\0"s)), 3u);
}

// Positions count from 1, and 0 means not found; a start at or below 1 searches from the first
// byte. In "xabab", start 3 skips the match at 2 for the one at 4, start 5 finds none, and
// TextBefore then returns the whole text.
TEST(TStringManager, PosFromAndTextBefore)
{
    const struct {
        std::string pattern, text;
        long long start;
        std::size_t pos;
        std::string before;
    } cases[] = {
        {"ab", "xabab", 1, 2, "x"},     {"ab", "xabab", 3, 4, "xab"},
        {"ab", "xabab", 0, 2, "x"},     {"ab", "xabab", -7, 2, "x"},
        {"ab", "xabab", 5, 0, "xabab"}, {"ab", "xabab", 6, 0, "xabab"},
        {"zz", "xabab", 1, 0, "xabab"}, {"", "xabab", 1, 0, "xabab"},
        {"It", Spaced("··It·"), 1, 3, Spaced("··")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TStringManager::PosFrom(c.pattern, c.text, c.start), c.pos) << c.pattern << " @" << c.start;
        EXPECT_EQ(TStringManager::TextBefore(c.pattern, c.text, c.start), c.before);
    }
}

// Matches are taken left to right without overlap and the inserted text is never rescanned, so
// "aaaa" shrinks to "aa" and "aaa" grows to six bytes; matching is case sensitive.
TEST(TStringManager, ReplaceAllNeverSearchesWhatItInserted)
{
    const struct {
        std::string text, find, replacement, result;
    } cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"abcabc", "bc", "X", "aXaX"},
        {"Abc", "a", "x", "Abc"},
        {"aaaa", "aa", "a", "aa"},
        {"abc", "", "X", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TStringManager::ReplaceAll(c.text, c.find, c.replacement), c.result) << c.text;
}

} // namespace
} // namespace versewell
