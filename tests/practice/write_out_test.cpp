// SPDX-License-Identifier: GPL-3.0-or-later
// "Write it out" without a window: the text's own lines, the alignment of a
// written attempt (against a plain table of the longest common subsequence),
// the lines and words it records and the result as shown.
#include "drill/common_subsequence.h"
#include "drill/text_lines.h"
#include "drill/word_alignment.h"
#include "drill/write_out.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace versewell {

namespace {

// Kinds of the steps, one letter each: R right, W wrong, M missing, X extra.
std::string Kinds(const WriteOutCheck& check)
{
    std::string out;
    // The string literal is indexed by the step's kind, so AlignKind's values must run 0 to 3 as
    // Right, Wrong, Missing, Extra; a Missing step, value 2, adds 'M'.
    for (const AlignStep& s : check.Steps)
        out += "RWMX"[static_cast<int>(s.Kind)];
    return out;
}

// The length of a longest common subsequence, by the whole table.
int OracleLength(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    // Two rows of the table are kept, built from the ends of both lists: row[j] holds the length
    // for a from i+1 on against b from j on, and the extra last entry stays 0 for an empty rest of
    // b. For a = {1, 2} and b = {2, 1} the rows end as {1, 0, 0}, then {1, 1, 0}, giving 1.
    std::vector<int> row(b.size() + 1, 0), next(b.size() + 1, 0);
    // Counts i down from a.size() - 1 to 0 without wrapping the unsigned index; an empty a skips
    // the loop and the result is 0.
    for (std::size_t i = a.size(); i-- > 0;) {
        // A match extends the diagonal from the row below; otherwise the better of dropping a[i]
        // or dropping b[j] is taken. next[j + 1] already holds this row's value because j also
        // runs downward.
        for (std::size_t j = b.size(); j-- > 0;)
            next[j] = a[i] == b[j] ? row[j + 1] + 1 : std::max(row[j], next[j + 1]);
        // After the swap row is the finished row for i; next keeps stale values that the following
        // pass overwrites, all but its last entry, which stays 0.
        std::swap(row, next);
    }
    return row[0];
}

TEST(TextLines, CutsAtEveryKindOfLineBreak)
{
    const struct {
        std::u16string Text;
        std::vector<std::string> Lines;
    } cases[] = {
        {u"It was\r\nmany\n\nand", {"It was", "many", "", "and"}},
        {u"a\rb\r\n", {"a", "b"}},  // no line after the last break, as the view shows it
        {u"a\r\n\r\n", {"a", ""}},
        {u"", {}},
        {u"\u00e9t\u00e9", {"\xc3\xa9t\xc3\xa9"}},
    };
    // The lines come back as UTF-8, so the UTF-16 accented case expects two bytes for each
    // accented letter.
    for (const auto& c : cases)
        EXPECT_EQ(TextLinesOf(c.Text), c.Lines);
}

TEST(WriteOut, MarksTheMostWordsRightAndKeepsATypedLineOnOneTextLine)
{
    const struct {
        const char* Name;
        std::vector<std::string> Text;
        QString Attempt;
        int Right;
        int Words;
        std::string Kinds;
        std::string Lines;
        // A null Shown skips the ShowCheck comparison below. Words counts the text's words, not
        // the typed ones: in the psalm case 9 missing and 8 right make 17.
        QString Shown;  // the result's text, when it is checked
    } cases[] = {
        {"only the psalm's second line, perfectly",
         {"He maketh me to lie down in green pastures", "He restoreth my soul and he leadeth me"},
         u"He restoreth my soul and he leadeth me"_qs, 8, 17, std::string(9, 'M') + std::string(8, 'R'), "1",
         u"He maketh me to lie down in green pastures\nHe restoreth my soul and he leadeth me"_qs},
        {"a line left out whose next line starts with the same word",
         {"The sun is up", "The day is long", "The night is dark"}, u"The sun is up\nThe night is dark"_qs, 8, 12,
         "RRRRMMMMRRRR", "2", {}},
        {"two lines swapped", {"Sing to the Lord a new song", "Praise him with the harp"},
         u"Praise him with the harp\nSing to the Lord a new song"_qs, 7, 12, "XXXXXRRRRRRRMMMMM", "2", {}},
        {"a stanza typed twice", {"the cat and the hat", "and the bat"},
         u"the cat and the hat\nand the bat\nthe cat and the hat\nand the bat"_qs, 8, 8,
         std::string(8, 'R') + std::string(8, 'X'), "", {}},
        {"a stanza typed twice on one line each", {"the cat and the hat", "and the bat"},
         u"the cat and the hat and the bat\nthe cat and the hat and the bat"_qs, 8, 8,
         std::string(8, 'R') + std::string(8, 'X'), "", {}},
        {"a text of five distinct words, typed backwards", {"one two three four five"},
         u"five four three two one"_qs, 1, 5, "XXXXRMMMM", "1", u"five four three two one two three four five"_qs},
        {"Hebrew typed without points against the pointed text",
         {"\xd7\x91\xd6\xb0\xd6\xbc\xd7\xa8\xd6\xb5\xd7\x90\xd7\xa9\xd7\x81\xd6\xb4\xd7\x99\xd7\xaa "
          "\xd7\x91\xd6\xbc\xd6\xb8\xd7\xa8\xd6\xb8\xd7\x90 \xd7\x90\xd6\xb1\xd7\x9c\xd6\xb9\xd7\x94\xd6\xb4\xd7\x99\xd7\x9d"},
         QString::fromUtf8("\xd7\x91\xd7\xa8\xd7\x90\xd7\xa9\xd7\x99\xd7\xaa \xd7\x91\xd7\xa8\xd7\x90 "
                           "\xd7\x90\xd7\x9c\xd7\x94\xd7\x99\xd7\x9d"),
         3, 3, "RRR", "", {}},
        {"a line left out", {"It was many and many a year ago,", "In a kingdom by the sea,", "That a maiden there lived"},
         u"It was many and many a year ago\nThat a maiden there lived"_qs, 13, 19, "RRRRRRRRMMMMMMRRRRR", "2", {}},
        {"two words swapped", {"It was many and many a year ago,", "In a kingdom by the sea,", "That a maiden there lived"},
         u"It many was and many a year ago In a kingdom by the sea That a maiden there lived"_qs, 18, 19,
         "RXRM" + std::string(16, 'R'), "1", {}},
        {"a word misspelt, an extra word", {"It was many and many a year ago,"},
         u"It was many and many many a yeer ago"_qs, 7, 8, "RRRRRXRWR", "1", {}},
        {"punctuation, case and accents", {"It was many and many a year ago,"},
         u"IT, w\u00e1s MANY; and many a year ago!!"_qs, 8, 8, std::string(8, 'R'), "", {}},
        {"quotation marks as typed", {"\"Come,\" she said,", "\"come away.\" \xe2\x80\x94"},
         u"\"Come,\" she said,\n\"come away.\" \u2014"_qs, 5, 5, "RRRRR", "",
         u"\"Come,\" she said,\n\"come away.\" \u2014"_qs},
        {"nothing typed", {"It was many", "", "a year ago"}, QString(), 0, 6, "MMMMMM", "1,3", {}},
        {"words the text joins stay joined", {"So that her high-born kinsmen came"},
         u"So that her high born kinsmen came"_qs, 7, 7, std::string(7, 'R'), "",
         u"So that her high-born kinsmen came"_qs},
    };
    for (const auto& c : cases) {
        const WriteOutCheck check = CheckWrittenAttempt(c.Text, {}, c.Attempt);
        EXPECT_EQ(check.Right, c.Right) << c.Name;
        EXPECT_EQ(check.Words(), c.Words) << c.Name;
        EXPECT_EQ(Kinds(check), c.Kinds) << c.Name;
        EXPECT_EQ(check.Lines, c.Lines) << c.Name;
        EXPECT_TRUE(check.Exact) << c.Name;
        if (!c.Shown.isNull()) {
            EXPECT_EQ(ShowCheck(check).Text, c.Shown) << c.Name;
        }
    }
}

TEST(WriteOut, CutsTheWordsOfEveryScriptAsTheViewDoes)
{
    const std::string quatrain1 = "\u5E8A\u524D\u660E\u6708\u5149\uFF0C\u7591\u662F\u5730\u4E0A\u971C\u3002";
    const std::string quatrain2 = "\u8209\u982D\u671B\u660E\u6708\uFF0C\u4F4E\u982D\u601D\u6545\u9109\u3002";
    const struct {
        const char* Name;
        std::vector<std::string> Text;
        std::u16string Attempt;
        int Right;
        int Words;
        std::string Kinds;
        std::vector<WordPlace> Missed;
        // When true, ShowCheck's text must equal the text's lines joined by '\n', so the result
        // keeps the text's own punctuation, points and dashes rather than what was typed.
        bool ShownAsText;  // the result shows the text as it stands
    } cases[] = {
        {"a Chinese quatrain typed without its punctuation", {quatrain1, quatrain2},
         u"\u5E8A\u524D\u660E\u6708\u5149\u7591\u662F\u5730\u4E0A\u971C\n"
         u"\u8209\u982D\u671B\u660E\u6708\u4F4E\u982D\u601D\u6545\u9109",
         20, 20, std::string(20, 'R'), {}, true},
        {"a character left out", {quatrain1},
         u"\u5E8A\u524D\u6708\u5149\uFF0C\u7591\u662F\u5730\u4E0A\u971C\u3002", 9, 10, "RRMRRRRRRR", {{1, 3}}, false},
        {"a mixed line typed with blanks", {"\u6211\u7231 Paris"}, u"\u6211 \u7231 paris", 3, 3, "RRR", {}, false},
        {"a dash between two words", {"word\u2014word \u201CHope\u201D"}, u"word word hope", 3, 3, "RRR", {}, true},
        {"the maqaf, typed without points", {"\u05E2\u05B7\u05DC\u05BE\u05E4\u05BC\u05B0\u05E0\u05B5\u05D9 \u05D4\u05B7\u05DE\u05BC\u05B8\u05D9\u05B4\u05DD"},
         u"\u05E2\u05DC \u05E4\u05E0\u05D9 \u05D4\u05DE\u05D9\u05DD", 3, 3, "RRR", {}, true},
        {"Thai typed with a blank between its words", {"\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E07\u0E48\u0E32\u0E22"},
         u"\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22 \u0E07\u0E48\u0E32\u0E22", 3, 3, "RRR", {}, true},
        {"an ideographic space and a no-break space", {"one\u3000two\u00A0three"}, u"one two three", 3, 3, "RRR", {}, false},
    };
    for (const auto& c : cases) {
        const WriteOutCheck check = CheckWrittenAttempt(c.Text, {}, QString::fromStdU16String(c.Attempt));
        EXPECT_EQ(check.Right, c.Right) << c.Name;
        EXPECT_EQ(check.Words(), c.Words) << c.Name;
        EXPECT_EQ(Kinds(check), c.Kinds) << c.Name;
        // MissedWords holds line.word places counted from 1; cases with every word right expect it
        // empty.
        EXPECT_EQ(check.MissedWords, c.Missed) << c.Name;
        if (c.ShownAsText) {
            std::string text;
            for (const std::string& line : c.Text) text += (text.empty() ? "" : "\n") + line;
            EXPECT_EQ(ShowCheck(check).Text, QString::fromStdString(text)) << c.Name;
        }
    }
}

TEST(WriteOut, ShowsTheTypedLineOfThePsalmWithoutMarks)
{
    const WriteOutCheck check = CheckWrittenAttempt(
        {"He maketh me to lie down in green pastures", "He restoreth my soul and he leadeth me"}, {},
        u"He restoreth my soul and he leadeth me"_qs);
    const ShownCheck shown = ShowCheck(check);
    // The offset just after the first newline; every mark must end before it, so only the untyped
    // first line is marked. With no newline, indexOf gives -1 and secondLine 0, and any mark
    // fails.
    const int secondLine = static_cast<int>(shown.Text.indexOf(u'\n')) + 1;
    ASSERT_FALSE(shown.Marks.empty());
    for (const ShownMark& mark : shown.Marks) {
        EXPECT_FALSE(mark.Struck);
        EXPECT_LT(mark.Start + mark.Length, secondLine);
    }
}

TEST(WriteOut, MarksWrongMissingAndExtraWordsWhereTheyStand)
{
    const WriteOutCheck check = CheckWrittenAttempt({"a b c"}, {}, u"a x c d"_qs);
    const ShownCheck shown = ShowCheck(check);
    EXPECT_EQ(shown.Text, u"a b x c d"_qs);
    // Marks are Start, Length and Struck in the shown text "a b x c d": the text's b at 2 is
    // marked unstruck, while the typed x at 4 that stood in its place and the extra d at 8 are
    // struck.
    const std::vector<ShownMark> marks = {{2, 1, false}, {4, 1, true}, {8, 1, true}};
    EXPECT_EQ(shown.Marks, marks);
}

TEST(WriteOut, CountsTheTextsOwnLinesByTheirNumbers)
{
    // Lines 7 and 8 of a longer text: what is missed is kept by those numbers
    // and by the word's place in its line.
    const WriteOutCheck check =
        CheckWrittenAttempt({"He maketh me", "He restoreth my soul"}, {7, 8}, u"He restoreth my soul"_qs);
    EXPECT_EQ(check.Right, 4);
    EXPECT_EQ(check.Lines, "7");
    EXPECT_EQ(FormatWordPlaces(check.MissedWords), "7.1,7.2,7.3");
    const WriteOutCheck wrong = CheckWrittenAttempt({"He maketh me", "He restoreth my soul"}, {7, 8}, u"He maketh me\nHe restoreth thy soul"_qs);
    EXPECT_EQ(FormatWordPlaces(wrong.MissedWords), "8.3");
}

TEST(WriteOut, NothingButBlanksAndPunctuationIsNothingWritten)
{
    for (const QString& attempt : {QString(), u"   "_qs, u" \n\t\r\n "_qs, u" .\n ... ; "_qs, u"\u201C\u2014\u201D"_qs})
        EXPECT_TRUE(NothingWritten(attempt)) << attempt.toStdString();
    // A digit or a lone Hebrew letter is enough to count as something written.
    for (const QString& attempt : {u"a"_qs, u" .3"_qs, u"\u05E9"_qs})
        EXPECT_FALSE(NothingWritten(attempt)) << attempt.toStdString();
}

TEST(WriteOut, ALongTextWithAFewChangesAlignsAroundThem)
{
    // Few distinct words: many equal alignments, one count.
    std::vector<std::string> lines;
    QString typed;
    const char* vocabulary[] = {"sea", "moon", "love", "night", "the", "and", "a", "we"};
    unsigned seed = 1;
    int changed = 0;
    for (int l = 0; l < 400; ++l) {
        std::string line;
        for (int w = 0; w < 10; ++w) {
            // A linear congruential step from a fixed seed, so the text and its changes are the
            // same on every run; bits from 16 up pick the word.
            seed = seed * 1103515245u + 12345u;
            const std::string word = vocabulary[(seed >> 16) % 8];
            line += (w ? " " : "") + word;
            // Bits from 8 up replace about one word in twenty with "zzz", which no line holds, so
            // each change costs exactly one right word.
            const bool change = (seed >> 8) % 20 == 0;
            changed += change;
            // Every typed word is followed by a blank and no line break, so all 4000 are typed as
            // one line against the text's 400.
            typed += QString::fromStdString(change ? "zzz" : word) + QLatin1Char(' ');
        }
        lines.push_back(line);
    }
    const WriteOutCheck check = CheckWrittenAttempt(lines, {}, typed);
    // 400 lines of 10 words give 4000 text words.
    EXPECT_EQ(check.Right, 4000 - changed);
}

// Random words over a few letters, on random lines.
struct Words {
    std::vector<std::uint32_t> Ids;
    std::vector<int> Lines;
};
// Before each word a one-in-five draw moves to the next line, so line numbers never fall and rise
// by one at a time; Ids and Lines stay the same length, both empty when the count drawn is 0.
Words RandomWords(std::mt19937& random, int most, int letters)
{
    Words words;
    const int count = std::uniform_int_distribution<int>(0, most)(random);
    int line = 0;
    for (int k = 0; k < count; ++k) {
        line += std::uniform_int_distribution<int>(0, 4)(random) == 0;
        words.Ids.push_back(static_cast<std::uint32_t>(std::uniform_int_distribution<int>(0, letters - 1)(random)));
        words.Lines.push_back(line);
    }
    return words;
}

TEST(WordAlignment, MarksAsManyRightAsTheLongestCommonSubsequence)
{
    std::mt19937 random(7);
    // memory and steps are reused over all rounds; the checks read steps as holding only the
    // latest call's alignment.
    AlignMemory memory;
    std::vector<AlignStep> steps;
    for (int round = 0; round < 3000; ++round) {
        // Alphabets of 1 to 6 letters in turn; with one letter every pair of words is equal and
        // the right count is the shorter list's length.
        const int letters = 1 + round % 6;
        const Words text = RandomWords(random, 40, letters), typed = RandomWords(random, 40, letters);
        AlignWords({text.Ids, text.Lines}, {typed.Ids, typed.Lines}, steps, memory);
        int right = 0, t = 0, y = 0;
        for (const AlignStep& step : steps) {
            // Every word once, in order; Right only for equal words.
            if (step.TextWord >= 0) {
                // A negative index marks a step with no word on that side, as an extra step has no
                // text word; each present index must be the next one in order.
                ASSERT_EQ(step.TextWord, t++);
            }
            if (step.TypedWord >= 0) {
                ASSERT_EQ(step.TypedWord, y++);
            }
            if (step.Kind == AlignKind::Right) {
                ASSERT_EQ(text.Ids[static_cast<std::size_t>(step.TextWord)], typed.Ids[static_cast<std::size_t>(step.TypedWord)]);
                ++right;
            }
        }
        ASSERT_EQ(t, static_cast<int>(text.Ids.size()));
        ASSERT_EQ(y, static_cast<int>(typed.Ids.size()));
        // No alignment can have more right words than the longest common subsequence, so equality
        // means the most possible were marked.
        ASSERT_EQ(right, OracleLength(text.Ids, typed.Ids)) << "round " << round;
    }
}

TEST(WordAlignment, TheBitParallelSubsequenceIsExactOnLongLists)
{
    // Long enough for several machine words a row, words frequent enough to
    // keep whole bit masks, and each in one pass kept whole or, with little
    // room to keep rows, halved first.
    std::mt19937 random(11);
    SubsequenceMemory memory;
    // Each tuple is text length, typed length, number of distinct words and MostKeptWords; each
    // pair of sizes is tried with a large limit and with a small one.
    for (const auto& [n, m, letters, kept] :
         {std::tuple{700, 900, 3, 1 << 22}, std::tuple{700, 900, 3, 300}, std::tuple{1500, 1200, 40, 1 << 22},
          std::tuple{1500, 1200, 40, 2000}, std::tuple{2000, 300, 1000, 1 << 22}, std::tuple{2000, 300, 1000, 500},
          std::tuple{65, 129, 2, 1 << 22}}) {
        // One memory serves every tuple; only its limit on kept words changes between them.
        memory.MostKeptWords = kept;
        std::vector<std::uint32_t> a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(m));
        for (auto& w : a) w = static_cast<std::uint32_t>(std::uniform_int_distribution<int>(0, letters - 1)(random));
        for (auto& w : b) w = static_cast<std::uint32_t>(std::uniform_int_distribution<int>(0, letters - 1)(random)) * 977u;
        for (auto& w : a) w *= 977u;  // numbers far apart are renumbered
        std::vector<std::pair<int, int>> matches;
        // The bounds 0..n and 0..m hand over the whole of both lists; matches receives index pairs
        // into a and b.
        LongestCommonSubsequence(a, b, 0, n, 0, m, matches, memory);
        // The pairs must number as many as the table's length, each pointing to equal values with
        // both indices rising, which makes them a common subsequence of that length.
        EXPECT_EQ(static_cast<int>(matches.size()), OracleLength(a, b)) << n << "x" << m << " keeping " << kept;
        for (std::size_t k = 0; k < matches.size(); ++k) {
            EXPECT_EQ(a[static_cast<std::size_t>(matches[k].first)], b[static_cast<std::size_t>(matches[k].second)]);
            if (k > 0) {
                EXPECT_LT(matches[k - 1].first, matches[k].first);
                EXPECT_LT(matches[k - 1].second, matches[k].second);
            }
        }
    }
}

} // namespace

} // namespace versewell
