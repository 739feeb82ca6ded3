// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/word_rule.h"

#include "engine/compose.h"
#include "engine/letters.h"
#include "engine/mask_counts.h"
#include "engine/masking.h"
#include "engine/mode_handlers.h"
#include "engine/split_text.h"
#include "engine/token_core.h"
#include "engine/utf.h"
#include "test_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace versewell {
namespace {

using test::Spaced;

// The words of a line joined by "|".
std::string Words(std::string_view line)
{
    std::vector<WordSpan> spans;
    FindWords(line, spans);
    std::string out;
    for (const WordSpan& span : spans) {
        if (!out.empty()) out += "|";
        out += line.substr(span.Begin, span.End - span.Begin);
    }
    return out;
}

TEST(WordRule, FindsTheWordsOfEveryScript)
{
    const struct {
        std::string line;
        std::string words;
    } cases[] = {
        // Quotation marks, dashes, brackets of any script are punctuation.
        {"\u201CHope\u201D", "Hope"},
        {"word\u2014word", "word|word"},
        {"a\u00B7\u2013\u00B7b", "a|b"},
        {"\u00AB\u00B7Bonjour\u00B7\u00BB \u201EHallo\u201C \u00A1Hola! \u00BFQu\u00E9?", "Bonjour|Hallo|Hola|Qu\u00E9"},
        {"\u300C\u3042\u300D\u3010x\u3011", "\u3042|x"},
        // The right single quotation mark acts as the apostrophe does.
        {"don\u2019t \u2019tis", "don\u2019t|\u2019tis"},
        {"don't 'tis", "don't|'tis"},
        // So do the geresh and the gershayim inside a Hebrew word.
        {"\u05E6\u05D4\u05F4\u05DC \u05D2\u05F3\u05D9\u05E8\u05E4\u05D4", "\u05E6\u05D4\u05F4\u05DC|\u05D2\u05F3\u05D9\u05E8\u05E4\u05D4"},
        // The maqaf joins two Hebrew words as a hyphen does: two words.
        {"\u05E2\u05B7\u05DC\u05BE\u05E4\u05BC\u05B0\u05E0\u05B5\u05D9", "\u05E2\u05B7\u05DC|\u05E4\u05BC\u05B0\u05E0\u05B5\u05D9"},
        // The Arabic comma.
        {"\u0643\u062A\u0628\u060C\u0642\u0644\u0645", "\u0643\u062A\u0628|\u0642\u0644\u0645"},
        // Unicode spaces: no-break, thin, ideographic.
        {"a\u00A0b\u2009c\u3000d", "a|b|c|d"},
        // Each Han, Hiragana and Katakana character is a word; punctuation
        // between them is none; the length mark lengthens the kana before it.
        {"\u5E8A\u524D\u660E\u6708\u5149\uFF0C\u7591\u662F\u5730\u4E0A\u971C\u3002",
         "\u5E8A|\u524D|\u660E|\u6708|\u5149|\u7591|\u662F|\u5730|\u4E0A|\u971C"},
        {"\u30E9\u30FC\u30E1\u30F3\u3092\u98DF\u3079\u308B",
         "\u30E9\u30FC|\u30E1|\u30F3|\u3092|\u98DF|\u3079|\u308B"},
        {"\u6211\u7231\u00B7Paris", "\u6211|\u7231|Paris"},
        {"\u6211\u7231Paris2026\u5E74", "\u6211|\u7231|Paris2026|\u5E74"},
        // A Han character beyond U+FFFF, as two sequences or as one.
        {WideToUtf8(u"\U00020000\u4E00"), WideToUtf8(u"\U00020000|\u4E00")},
        {"\xF0\xA0\x80\x80\u4E00", "\xF0\xA0\x80\x80|\u4E00"},
        // Thai and its neighbours: as ICU's dictionary cuts them.
        {"\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E07\u0E48\u0E32\u0E22\u0E19\u0E34\u0E14\u0E40\u0E14\u0E35\u0E22\u0E27",
         "\u0E20\u0E32\u0E29\u0E32|\u0E44\u0E17\u0E22|\u0E07\u0E48\u0E32\u0E22|\u0E19\u0E34\u0E14|\u0E40\u0E14\u0E35\u0E22\u0E27"},
        {"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35\u0E04\u0E23\u0E31\u0E1A ok", "\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35|\u0E04\u0E23\u0E31\u0E1A|ok"},
        // The zero width space separates; a joiner or a direction mark does
        // not, and makes no word of its own.
        {"\u0E44\u0E17\u0E22\u200B\u0E20\u0E32\u0E29\u0E32 a\u200Bb", "\u0E44\u0E17\u0E22|\u0E20\u0E32\u0E29\u0E32|a|b"},
        {"\u200F\u05E9\u05DC\u05D5\u05DD \u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",
         "\u05E9\u05DC\u05D5\u05DD|\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"},
        {"\u200F\u201CHope\u201D \u200E", "Hope"},
        // Letters, marks, digits and symbols beyond ASCII stay word characters.
        {"Cafe\u0301 \u00E9t\u00E9 \u20AC5 x\u2605y", "Cafe\u0301|\u00E9t\u00E9|\u20AC5|x\u2605y"},
    };
    for (const auto& c : cases) EXPECT_EQ(Words(Spaced(c.line)), c.words) << c.line;
}

// Every ASCII line is cut as the byte table cuts it, on either path: the
// words a reference scan of WordSeparators finds, FindCore for every piece,
// and the tokens of SplitText whether or not the line holds a character
// beyond ASCII (a no-break space at its end, where a blank would do the same).
TEST(WordRule, AsciiIsCutAsTheByteTableCutsIt)
{
    std::uint64_t seed = 12345;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>((seed >> 33) % n);
    };
    for (int round = 0; round < 2000; ++round) {
        std::string line;
        const std::uint32_t length = next(150);  // past 64 bytes, where the scan of a line goes on by blocks
        for (std::uint32_t i = 0; i < length; ++i)
            line.push_back(next(3) == 0 ? static_cast<char>(1 + next(127)) : "ab '-.,`\t9"[next(10)]);
        std::string reference;
        for (std::size_t i = 0; i < line.size();) {
            while (i < line.size() && WordSeparators.Contains(line[i])) ++i;
            const std::size_t start = i;
            while (i < line.size() && !WordSeparators.Contains(line[i])) ++i;
            if (i > start) reference += (reference.empty() ? "" : "|") + line.substr(start, i - start);
        }
        ASSERT_EQ(Words(line), reference) << line;

        for (std::size_t from = 0; from <= line.size(); from += 7) {
            const std::string_view piece = std::string_view(line).substr(from, 20);
            const TokenCore fast = FindCore(piece);
            const TokenCore slow = token_core_detail::FindCoreBeyondAscii(piece);
            ASSERT_EQ(slow.begin, fast.begin) << piece;
            ASSERT_EQ(slow.end, fast.end) << piece;
            ASSERT_EQ(slow.single, fast.single) << piece;
            if (fast.Empty()) continue;
            ASSERT_EQ(slow.ascii, fast.ascii) << piece;
            ASSERT_EQ(slow.digit, fast.digit) << piece;
        }

        ViewState blank, noBreak;
        blank.TextLines = {line + " "};
        noBreak.TextLines = {line + "\u00A0"};
        SplitText(blank);
        SplitText(noBreak);
        ASSERT_EQ(blank.Words.size(), noBreak.Words.size()) << line;
        for (std::size_t k = 0; k + 1 < blank.Words.size(); ++k) ASSERT_EQ(blank.Words[k], noBreak.Words[k]) << line;
    }
}

int FixedPitch(std::string_view token) { return 8 * static_cast<int>(Utf8ToWide(token).size()); }

// The text one composition shows, without the trailing CR LF of each line,
// and its counter caption.
struct Shown {
    std::string Text;
    std::string Caption;
};
Shown Show(const std::string& line, DisplayMode mode, int amount)
{
    ViewState state;
    state.TextLines = {Spaced(line)};
    state.Amount = amount;
    PressModeLabel(state, mode);
    RandomGenerator random(5);
    std::string text = WideToUtf8(Compose(state, true, random, FixedPitch, {}));
    text.resize(text.size() - 2);
    return {text, MaskCountsCaption(state)};
}

TEST(WordRule, EveryModeTreatsPunctuationOfEveryScriptAsAscii)
{
    using M = DisplayMode;
    const std::string quatrain = "\u5E8A\u524D\u660E\u6708\u5149\uFF0C\u7591\u662F\u5730\u4E0A\u971C\u3002"
                                 "\u8209\u982D\u671B\u660E\u6708\uFF0C\u4F4E\u982D\u601D\u6545\u9109\u3002";
    const std::string thai = "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E07\u0E48\u0E32\u0E22";
    const std::string maqaf = "\u05E2\u05B7\u05DC\u05BE\u05E4\u05BC\u05B0\u05E0\u05B5\u05D9";
    const struct {
        std::string line;
        M mode;
        int amount;
        std::string shown;
        std::string caption;
    } cases[] = {
        // The quotation marks stay where they are; the word's first letter is its H.
        {"\u201CHope\u201D", M::FirstLetter, 10, "\u201CH\u201D", "1/1 "},
        {"\"Hope\"", M::FirstLetter, 10, "\"H\"", "1/1 "},
        {"\u201CHope\u201D", M::FirstLetterBlanks, 10, "\u201CH---\u201D", "1/1 "},
        {"He\u00B7said\u00B7\u201CHope\u201D\u00B7now", M::FirstLetterBlanks, 10,
         "H-\u00B7s---\u00B7\u201CH---\u201D\u00B7n--", "4/4 "},
        {"\u00ABBonjour\u00BB \u00A1Hola! \u00BFQu\u00E9?", M::FirstLetter, 10, "\u00ABB\u00BB \u00A1H! \u00BFQ?", "3/3 "},
        // A dash between two words separates them; alone it is no word.
        {"word\u2014word", M::FirstLetter, 10, "w\u2014w", "2/2 "},
        {"word\u2014word", M::Blanks, 10, "----\u2014----", "2/2 "},
        {"a\u00B7\u2013\u00B7b", M::CoverText, 10, "\x03" "a\x03\u00B7\u2013\u00B7\x03" "b\x03", "2/2 "},
        {"don\u2019t\u00B7stop", M::FirstLetterBlanks, 10, "d----\u00B7s---", "2/2 "},
        // A direction mark in front of a word is no letter of it.
        {"\u200F\u05E9\u05DC\u05D5\u05DD", M::FirstLetter, 10, "\u200F\u05E9", "1/1 "},
        // The maqaf: two words, each with its first letter and its points.
        {maqaf, M::FirstLetter, 10, "\u05E2\u05B7\u05BE\u05E4\u05BC\u05B0", "2/2 "},
        // Han characters are words of one letter.
        {quatrain, M::FirstLetter, 10, quatrain, "20/20 "},
        {quatrain, M::Blanks, 10, "-----\uFF0C-----\u3002-----\uFF0C-----\u3002", "20/20 "},
        {quatrain.substr(0, 18), M::CoverText, 10,
         "\x03\u5E8A\x03\x03\u524D\x03\x03\u660E\x03\x03\u6708\x03\x03\u5149\x03\uFF0C", "5/5 "},
        {quatrain, M::Blanks, 5, "", "20/10 "},
        {"\u6211\u7231\u00B7Paris", M::FirstLetter, 10, "\u6211\u7231\u00B7P", "3/3 "},
        {"\u6211\u7231\u00B7Paris", M::FirstLetterBlanks, 10, "\u6211\u7231\u00B7P----", "3/3 "},
        // Thai: the dictionary's words, a letter keeping its marks.
        {thai, M::FirstLetter, 10, "\u0E20\u0E44\u0E07\u0E48", "3/3 "},
    };
    for (const auto& c : cases) {
        const Shown shown = Show(c.line, c.mode, c.amount);
        if (!c.shown.empty()) EXPECT_EQ(shown.Text, Spaced(c.shown)) << c.line << " in " << DisplayModeName(static_cast<int>(c.mode));
        EXPECT_EQ(shown.Caption, c.caption) << c.line << " in " << DisplayModeName(static_cast<int>(c.mode));
    }
}

TEST(WordRule, TheMasksDecideOnTheDecodedCharacter)
{
    // A lead byte with a stray follower decodes to a mark, as a well-formed one does.
    EXPECT_EQ(LetterMask("x\xCE" "A", true, true, false), "x\xCE" "A");
    EXPECT_EQ(LetterMask("x\xCD\x81", true, true, false), "x\xCD\x81");
    EXPECT_EQ(LetterMask("x\xCE" "Ay", true, true, false), "x\xCE" "A-");
    // A kept core keeps its bytes.
    RandomGenerator random(7);
    EXPECT_EQ(Scramble("\xF0\x9D\x85\xA5", false, true, random), "\xF0\x9D\x85\xA5");
    EXPECT_EQ(Scramble("\xF0\x9D\x85\xA5" "ab,", false, true, random), "\xF0\x9D\x85\xA5" "ab,");
    // U+0590, class R, written in two bytes below 0xD6: the line keeps its
    // direction once its letter is hidden.
    ViewState state;
    state.TextLines = {"\xD5\xD0"};
    state.Amount = 10;
    PressModeLabel(state, DisplayMode::Blanks);
    EXPECT_EQ(Compose(state, true, random, FixedPitch, {}), u"\u200F-\r\n");
    EXPECT_TRUE(HoldsRightToLeft("\xD5\xD0"));
    EXPECT_FALSE(HoldsRightToLeft("caf\xC3\xA9 \xD0\xB4"));
}

} // namespace
} // namespace versewell
