// SPDX-License-Identifier: GPL-3.0-or-later
// An edit row's line map: its text form, and the map of two bodies.
#include "progress/body_line_map.h"
#include "progress/line_map.h"

#include <QString>

#include <gtest/gtest.h>

namespace versewell {
namespace {

TEST(LineMapText, RoundTripsAndReadsADamagedFieldAsCarryingNothing)
{
    const struct {
        std::string Text;
        std::vector<LineRun> Runs;  // empty: carries nothing
    } cases[] = {
        {"1-12>2,14-40>15", {{1, 12, 2}, {14, 40, 15}}},
        {"7>9", {{7, 7, 9}}},
        {"1>2,2>1", {{1, 1, 2}, {2, 2, 1}}},   // swapped lines
        {" 1-12>2 , 14-40>15 ", {{1, 12, 2}, {14, 40, 15}}},
        {"", {}},
        {"1-12>2,x", {}},                       // one bad item spoils the field
        {"12-1>2", {}},                         // a run backwards
        {"0>1", {}},
        {"1>0", {}},
        {"5>1,3>2", {}},                        // out of order
        {"1-5>1,4-6>9", {}},                    // overlapping old lines
        {"1>3,2-4>2", {}},                      // two old lines to new line 3
        {"1-2>999999999", {}},                  // runs past the largest line
        {"1234567890>1", {}},
        {"1->2", {}},
        {"1-2", {}},
        {",", {}},
        {"1>2,,3>4", {}},
    };
    for (const auto& c : cases) {
        const LineMap map = ParseLineMap(c.Text);
        EXPECT_EQ(map.Runs, c.Runs) << '"' << c.Text << '"';
        if (!c.Runs.empty())
            EXPECT_EQ(ParseLineMap(FormatLineMap(map)), map) << c.Text;
    }
    EXPECT_EQ(FormatLineMap(ParseLineMap("1-12>2,14-40>15")), "1-12>2,14-40>15");
    EXPECT_EQ(FormatLineMap(LineMapOfPairs({{5, 5}, {2, 3}, {1, 2}, {3, 4}})), "1-3>2,5>5");
}

TEST(LineMapText, TellsTheNewLineOfAnOldOne)
{
    const LineMap map = ParseLineMap("1-12>2,14-40>15,41>1");
    const struct {
        int Old;
        std::optional<int> New;
    } cases[] = {{1, 2}, {12, 13}, {13, std::nullopt}, {14, 15}, {40, 41}, {41, 1}, {42, std::nullopt},
                 {0, std::nullopt}, {-3, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(map.NewLineOf(c.Old), c.New) << c.Old;
    EXPECT_EQ(LineMap{}.NewLineOf(1), std::nullopt);
}

TEST(LineMapOfBodies, CarriesTheLinesWhoseWordsStay)
{
    const struct {
        const char16_t* Old;
        const char16_t* New;
        const char* Map;
    } cases[] = {
        // A line added at the top moves every line down by one.
        {u"It was many\r\nand many a year ago\r\nin a kingdom",
         u"Annabel Lee\r\nIt was many\r\nand many a year ago\r\nin a kingdom", "1-3>2"},
        // A line removed: the lines after it move up.
        {u"one two\r\nthree four\r\nfive six\r\nseven", u"one two\r\nfive six\r\nseven", "1>1,3-4>2"},
        // A changed line loses its own marks only: a word changed, one added,
        // one removed.
        {u"a b\nc d\ne f", u"a b\nc x\ne f", "1>1,3>3"},
        {u"a b\nc d\ne f", u"a b\nc d g\ne f", "1>1,3>3"},
        {u"a b\nc d\ne f", u"a b\nc\ne f", "1>1,3>3"},
        // A word moved to the next line changes both lines.
        {u"a b c\nd e\nf", u"a b\nc d e\nf", "3>3"},
        // Swapped lines keep their marks.
        {u"sea and sky\nland and air\nfire", u"land and air\nsea and sky\nfire", "1>2,2>1,3>3"},
        // Case, accents and punctuation are no change; nor are the line ends.
        {u"Déjà vu, mon ami!\r\nEncore", u"deja VU mon ami\rencore.", "1-2>1"},
        {u"a\r\nb\nc\rd", u"a\nb\nc\nd", "1-4>1"},
        // Lines without words follow the lines around them.
        {u"\r\nIt was\r\n\r\n* * *\r\nmany", u"Title\r\n\r\nIt was\r\n\r\n* * *\r\nmany", "1-5>2"},
        {u"a\n\nb", u"a\n\n\nb", "1-2>1,3>4"},
        // A wholly new body carries nothing.
        {u"one\ntwo", u"three\nfour", ""},
        {u"", u"one", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatLineMap(LineMapOfBodies(c.Old, c.New)), c.Map)
            << QString::fromStdU16String(c.Old).toStdString() << " -> "
            << QString::fromStdU16String(c.New).toStdString();
}

TEST(LineMapOfBodies, RepeatedLinesPairInOrder)
{
    // A refrain twice; the first verse line changed, the refrains stay.
    EXPECT_EQ(FormatLineMap(LineMapOfBodies(u"verse one\nla la\nverse two\nla la", u"verse 1\nla la\nverse two\nla la")),
              "2-4>2");
    // A refrain line moved to the top: every line is carried, each to a line
    // of its own words.
    const LineMap moved = LineMapOfBodies(u"x y\nla la\nla la", u"la la\nx y\nla la");
    EXPECT_EQ(moved.NewLineOf(1), 2);
    const std::optional<int> second = moved.NewLineOf(2), third = moved.NewLineOf(3);
    ASSERT_TRUE(second && third);
    EXPECT_NE(*second, 2);
    EXPECT_NE(*third, 2);
    EXPECT_NE(*second, *third);
}

} // namespace
} // namespace versewell
