// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/masking.h"

#include "engine/utf.h"
#include "test_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace versewell {
namespace {

using test::Spaced;

// With blanks off only the first letter and the separators stay, selected or not; with blanks on
// an unselected word is unchanged, and hideFirst dashes the first letter as well. Every character
// of the core is dashed, the apostrophe of "don't" and the digits of "1984" included, while a
// dash-only core has nothing left to change.
TEST(LetterMask, KeepsSeparatorsAndMasksTheCore)
{
    const struct {
        std::string token;
        bool blanks, selected, hideFirst;
        std::string result;
    } cases[] = {
        // FirstLetter: every word, selected or not.
        {"Annabel·", false, false, false, "A·"},
        {"Lee;", false, false, false, "L;"},
        {"ago,", false, true, false, "a,"},
        {"a", false, false, false, "a"},
        {"·It·", false, false, false, "·I·"},
        {"\u00E9t\u00E9", false, false, false, "\u00E9"},
        // FirstLetterBlanks: selected words only, first letter kept.
        {"ago,", true, true, false, "a--,"},
        {"ago,", true, false, false, "ago,"},
        {"a", true, true, false, "a"},
        {"is·", true, true, false, "i-·"},
        {"\u00E9t\u00E9", true, true, false, "\u00E9--"},
        // Blanks: one dash per code unit; digits are letters too.
        {"ago,", true, true, true, "---,"},
        {"a", true, true, true, "-"},
        {"1984,", true, true, true, "----,"},
        {"don't", true, true, true, "-----"},
        // Nothing left to mask.
        {"---,", true, true, true, "---,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LetterMask(Spaced(c.token), c.blanks, c.selected, c.hideFirst), Spaced(c.result))
            << c.token << " blanks " << c.blanks << " selected " << c.selected;
}

// The clef takes two UTF-16 units, so with the x it gives three dashes; when the first letter is
// kept, the clef stays whole and only the x is dashed.
TEST(LetterMask, CountsCodeUnitsNotCharacters)
{
    // U+1D11E is two UTF-16 code units, so two dashes.
    const std::string clef = WideToUtf8(u"\U0001D11Ex,");
    EXPECT_EQ(LetterMask(clef, true, true, true), "---,");
    // The first letter is shown whole, never as half a character.
    EXPECT_EQ(LetterMask(clef, false, false, false), WideToUtf8(u"\U0001D11E,"));
    EXPECT_EQ(LetterMask(clef, true, true, false), WideToUtf8(u"\U0001D11E-,"));
    // The four-byte form counts the same.
    EXPECT_EQ(LetterMask("\xF0\x9D\x84\x9Ex", true, true, true), "---");
}

// DashLettersInPlace returns true only when it could write the blanks mask over the same bytes;
// when it returns false the buffer must be left exactly as it was.
TEST(DashLettersInPlace, WritesTheBlanksMaskWhenItKeepsTheLength)
{
    const struct {
        std::string token;
        bool hideFirst;
        bool done;
    } cases[] = {
        {"ago,", true, true},
        {"ago,", false, true},
        {"·(Hi)·", true, true},
        {"1984", true, true},
        {"---,", true, true},
        {"", true, true},
        // Not ASCII, or more than one word: the length may change.
        {"\u00E9t\u00E9", true, false},
        {"a-b", false, false},
    };
    for (const auto& c : cases) {
        std::string token = Spaced(c.token);
        const bool done = DashLettersInPlace(token.data(), token.size(), c.hideFirst);
        EXPECT_EQ(done, c.done) << c.token;
        // A true result must match LetterMask in FirstLetterBlanks or Blanks form; a false one
        // must leave the spaced token untouched.
        EXPECT_EQ(token, done ? LetterMask(Spaced(c.token), true, true, c.hideFirst) : Spaced(c.token))
            << c.token << " hideFirst " << c.hideFirst;
    }
}

// The core sits between two \x03 bytes with its separators outside; an unselected token or one
// whose core is only dashes comes back unchanged.
TEST(Cover, MarksSelectedCoresOnly)
{
    EXPECT_EQ(Cover("ago,", true), "\x03" "ago\x03,");
    EXPECT_EQ(Cover("ago,", false), "ago,");
    EXPECT_EQ(Cover(Spaced("·It·"), true), Spaced("·\x03It\x03·"));
    EXPECT_EQ(Cover("--,", true), "--,");
}

// Sorting the code units lets a shuffle be checked as a permutation of the original.
std::u16string Sorted(std::u16string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// Each result must keep its length and trailing separator, and its core must hold the same units;
// anyChanged across 50 rounds makes a shuffle that never moves anything fail.
TEST(Scramble, ShufflesWholeCoresKeepingSeparators)
{
    RandomGenerator random(7);
    const struct {
        std::u16string core, trail;
    } words[] = {{u"Annabel", u" "}, {u"kingdom", u","}, {u"\u00C6r\u00F8sk\u00F8bing", u""}, {u"ab", u""}};
    bool anyChanged = false;
    for (int round = 0; round < 50; ++round) {
        for (const auto& w : words) {
            const std::u16string after =
                Utf8ToWide(Scramble(WideToUtf8(w.core + w.trail), true, true, random));
            ASSERT_EQ(after.size(), w.core.size() + w.trail.size());
            EXPECT_EQ(after.substr(w.core.size()), w.trail);
            EXPECT_EQ(Sorted(after.substr(0, w.core.size())), Sorted(w.core));
            anyChanged |= after.substr(0, w.core.size()) != w.core;
        }
    }
    EXPECT_TRUE(anyChanged);
}

// In UTF-16 the word is seven units, é,t,o,i,l,e and the comma, so units 1 to 4 are the shuffled
// "toil" and the last two must stay "e,".
TEST(Scramble, InsideKeepsFirstAndLastLetter)
{
    RandomGenerator random(11);
    bool anyChanged = false;
    for (int round = 0; round < 50; ++round) {
        const std::u16string after = Utf8ToWide(Scramble("\xC3\xA9toile,", false, true, random));
        ASSERT_EQ(after.size(), 7u);
        EXPECT_EQ(after.front(), u'\u00E9');
        EXPECT_EQ(after.substr(5), u"e,");
        EXPECT_EQ(Sorted(after.substr(1, 4)), Sorted(u"toil"));
        anyChanged |= after != u"\u00E9toile,";
    }
    EXPECT_TRUE(anyChanged);
}

// Kept tokens: any with a digit, inside scrambles of three letters or fewer, a single letter, and
// an unselected word; each must come back unchanged in all twenty rounds.
TEST(Scramble, LeavesWhatMustNotChange)
{
    RandomGenerator random(3);
    const struct {
        std::string token;
        bool whole, selected;
    } kept[] = {
        {"3rd", true, true},  {"1984,", true, true}, {"a2b4c6", false, true}, // digits
        {"abc", false, true}, {"ab", false, true},    {"a", false, true},     // too short inside
        {"x,", true, true},                                                    // one letter
        {"Annabel", true, false},                                              // not selected
    };
    for (int round = 0; round < 20; ++round)
        for (const auto& c : kept) EXPECT_EQ(Scramble(c.token, c.whole, c.selected, random), c.token);
}

// Fifteen pairs on the seven letters of "kingdom" must use the generator exactly as thirty single
// draws below 7 do, and the kept "abc" must draw nothing, or the next draws differ.
TEST(Scramble, DrawsFifteenPairsPerScrambledWord)
{
    RandomGenerator used(5), reference(5);
    Scramble("kingdom", true, true, used);
    Scramble("abc", false, true, used); // kept: no draws
    for (int i = 0; i < 30; ++i) reference.Below(7);
    EXPECT_EQ(used.Below(1000000), reference.Below(1000000));
}

} // namespace
} // namespace versewell
