// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/letters.h"

#include "engine/compose.h"
#include "engine/masking.h"
#include "engine/mode_handlers.h"
#include "engine/utf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace versewell {
namespace {

// Decomposed forms: each accent or point a combining mark after its letter.
const std::u16string CafeDecomposed = u"Cafe\u0301";
const std::u16string CafePrecomposed = u"Caf\u00E9";
// Hebrew "shalom" with points: shin + shin dot + qamats, lamed, vav + holam, final mem.
const std::u16string Shalom = u"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD";

std::vector<std::u16string> Letters(std::u16string_view w)
{
    std::vector<std::u16string> letters;
    for (std::size_t i = 0; i < w.size();) {
        const std::size_t end = LetterEnd(w, i);
        letters.emplace_back(w.substr(i, end - i));
        i = end;
    }
    return letters;
}

TEST(Letters, ALetterKeepsTheMarksThatFollowIt)
{
    const struct {
        std::u16string text;
        std::vector<std::u16string> letters;
    } cases[] = {
        {CafeDecomposed, {u"C", u"a", u"f", u"e\u0301"}},
        {CafePrecomposed, {u"C", u"a", u"f", u"\u00E9"}},
        {Shalom, {u"\u05E9\u05C1\u05B8", u"\u05DC", u"\u05D5\u05B9", u"\u05DD"}},
        // Vietnamese with two marks on one letter; an enclosing mark.
        {u"Vie\u0323\u0302t", {u"V", u"i", u"e\u0323\u0302", u"t"}},
        {u"1\u20DD", {u"1\u20DD"}},
        // A mark with nothing in front of it is a letter of its own.
        {u"\u0301a", {u"\u0301", u"a"}},
        // A character beyond U+FFFF stays two letters, as it always counted.
        {u"\U0001D11Ex", {u"\xD834", u"\xDD1E", u"x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Letters(c.text), c.letters) << WideToUtf8(c.text);
    EXPECT_FALSE(HasCombiningMark(CafePrecomposed));
    EXPECT_TRUE(HasCombiningMark(CafeDecomposed));
}

TEST(Letters, MasksCountDecomposedAndPrecomposedWordsAlike)
{
    const struct {
        std::u16string decomposed, precomposed;
        std::u16string firstLetter, firstLetterBlanks, blanks;
    } cases[] = {
        {CafeDecomposed + u" ", CafePrecomposed + u" ", u"C ", u"C--- ", u"---- "},
        {u"e\u0301le\u0300ve,", u"\u00E9l\u00E8ve,", u"", u"", u"-----,"},
        {u"\u0110e\u0302\u0300n", u"\u0110\u1EC1n", u"\u0110", u"\u0110--", u"---"},
    };
    for (const auto& c : cases) {
        for (const std::u16string* form : {&c.decomposed, &c.precomposed}) {
            const std::string token = WideToUtf8(*form);
            const bool decomposed = form == &c.decomposed;
            if (!c.firstLetter.empty())
                EXPECT_EQ(LetterMask(token, false, false, false), WideToUtf8(c.firstLetter)) << token;
            if (!c.firstLetterBlanks.empty())
                EXPECT_EQ(LetterMask(token, true, true, false), WideToUtf8(c.firstLetterBlanks)) << token;
            EXPECT_EQ(LetterMask(token, true, true, true), WideToUtf8(c.blanks)) << token;
            // Cover keeps the whole core, marks included.
            EXPECT_EQ(Utf8ToWide(Cover(token, true)).find(u'\x03'), 0u) << decomposed;
        }
    }
    // The first letter keeps its marks: a decomposed "élève" starts with é.
    EXPECT_EQ(LetterMask(WideToUtf8(u"e\u0301le\u0300ve,"), false, false, false), WideToUtf8(u"e\u0301,"));
    EXPECT_EQ(LetterMask(WideToUtf8(u"e\u0301le\u0300ve,"), true, true, false), WideToUtf8(u"e\u0301----,"));
    // Hebrew with points: the masks count four letters, the first keeps its points.
    EXPECT_EQ(LetterMask(WideToUtf8(Shalom), true, true, false), WideToUtf8(u"\u05E9\u05C1\u05B8---"));
    EXPECT_EQ(LetterMask(WideToUtf8(Shalom), false, false, false), WideToUtf8(u"\u05E9\u05C1\u05B8"));
    EXPECT_EQ(LetterMask(WideToUtf8(Shalom), true, true, true), "----");
}

TEST(Letters, ScramblesNeverSeparateAMarkFromItsLetter)
{
    const std::u16string words[] = {CafeDecomposed, Shalom, u"e\u0301le\u0300ve", u"Vie\u0323\u0302tnam",
                                    u"\u0627\u0644\u0633\u064E\u0651\u0644\u0627\u0645"};
    RandomGenerator random(5);
    for (const std::u16string& word : words) {
        std::vector<std::u16string> before = Letters(word);
        std::sort(before.begin(), before.end());
        bool moved = false;
        for (int draw = 0; draw < 500; ++draw) {
            for (const bool whole : {true, false}) {
                const std::u16string after = Utf8ToWide(Scramble(WideToUtf8(word), whole, true, random));
                std::vector<std::u16string> letters = Letters(after);
                if (!whole && letters.size() >= 4) {
                    EXPECT_EQ(letters.front(), Letters(word).front());
                    EXPECT_EQ(letters.back(), Letters(word).back());
                }
                moved = moved || after != word;
                std::sort(letters.begin(), letters.end());
                ASSERT_EQ(letters, before) << WideToUtf8(word) << " -> " << WideToUtf8(after);
            }
        }
        EXPECT_TRUE(moved) << WideToUtf8(word);
    }
}

TEST(Letters, ScramblesOfWordsWithoutMarksDrawAsBefore)
{
    // A word without marks is shuffled code unit by code unit, as it always
    // was: the same draws give the same result as shuffling the units.
    RandomGenerator a(9), b(9);
    const std::u16string word = u"\u0441\u043B\u043E\u0432\u0430\u0440\u044C";
    for (int draw = 0; draw < 50; ++draw) {
        std::u16string expected = word;
        for (int round = 0; round < 15; ++round) {
            std::uint32_t i, j;
            b.BelowTwice(static_cast<std::uint32_t>(expected.size()), i, j);
            std::swap(expected[i], expected[j]);
        }
        EXPECT_EQ(Utf8ToWide(Scramble(WideToUtf8(word), true, true, a)), expected);
    }
}

TEST(Letters, TheFirstStrongCharacterSetsTheDirection)
{
    const struct {
        std::u16string line;
        bool rightToLeft;
    } cases[] = {
        {u"", false},
        {u"It was", false},
        {u"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD, world", true},  // Hebrew
        {u"  1984, \u0627\u0644\u0633\u0644\u0627\u0645", true},       // Arabic after digits
        {u"\u0710\u0712", true},                                      // Syriac
        {u"\u078A\u0790", true},                                      // Thaana
        {u"\u07CA\u07CB", true},                                      // N'Ko
        {u"\u041C\u0433\u043D\u043E\u0432\u0435\u043D\u044C\u0435", false},  // Cyrillic
        {u"\x03-- \u05D0", true},
        {u"a \u05D0", false},
        {u"\u200F---", true},
        {u"\u200E\u05D0", false},
        {u"\U00010900", true},  // Phoenician, beyond U+FFFF
        {u"123 ...", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstStrongIsRightToLeft(std::u16string_view(c.line)), c.rightToLeft) << WideToUtf8(c.line);
        EXPECT_EQ(FirstStrongIsRightToLeft(std::string_view(WideToUtf8(c.line))), c.rightToLeft)
            << WideToUtf8(c.line);
    }
}

int FixedPitch(std::string_view token) { return 8 * static_cast<int>(Utf8ToWide(token).size()); }

TEST(Letters, AMaskedLineKeepsTheDirectionOfItsPlainLine)
{
    // Blanks hides every letter: the Hebrew line keeps its direction by a
    // leading U+200F; the Latin line that ends in Hebrew needs a U+200E once
    // its Hebrew word is shown and its Latin one hidden. A line whose masked
    // form still starts the same way, and any ASCII line, gets no mark.
    ViewState state;
    state.TextLines = {WideToUtf8(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"),
                       WideToUtf8(u"ab \u05D0\u05D1"), "plain text", WideToUtf8(u"\u00E9t\u00E9 ok")};
    state.Amount = 10;
    RandomGenerator random(3);
    PressModeLabel(state, DisplayMode::Blanks);
    EXPECT_EQ(Compose(state, true, random, FixedPitch, {}),
              u"\u200F---- ----\r\n-- --\r\n----- ----\r\n--- --\r\n");
    ASSERT_EQ(state.Words[4], WideToUtf8(u"\u05D0\u05D1"));
    state.MaskFlags[4] = 0;
    EXPECT_EQ(Compose(state, false, random, FixedPitch, {}),
              u"\u200F---- ----\r\n\u200E-- \u05D0\u05D1\r\n----- ----\r\n--- --\r\n");
    PressModeLabel(state, DisplayMode::FirstLetter);
    EXPECT_EQ(Compose(state, true, random, FixedPitch, {}), u"\u05E9 \u05E2\r\na \u05D0\r\np t\r\n\u00E9 o\r\n");
    PressModeLabel(state, DisplayMode::ShowAll);
    EXPECT_EQ(WideToUtf8(Compose(state, true, random, FixedPitch, {})),
              state.TextLines[0] + "\r\n" + state.TextLines[1] + "\r\nplain text\r\n" + state.TextLines[3] + "\r\n");
}

} // namespace
} // namespace versewell
