// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/weak_lines.h"
#include "drill/word_places.h"
#include "progress/text_continuation.h"
#include "progress/record_time.h"

#include "drill_records.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

TEST(ParseLineList, ReadsTheLinesField) {
  struct Case {
    std::string Text;
    std::vector<int> Lines;
  };
  const Case cases[] = {
      {"", {}},
      {"3", {3}},
      {"3,17", {3, 17}},
      {" 3 , 17 ", {3, 17}},
      {"3,,17,", {3, 17}},
      {"0,-2,x,4a,5", {5}},
      {"99999999999,7", {7}},  // too long for a line number
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseLineList(c.Text), c.Lines) << '"' << c.Text << '"';
}

TEST(WeakLines, CountsTheLastThreeDrills) {
  const std::vector<DrillLines> drills = {
      {{40}, {}},         // too old to count
      {{3, 17}, {}},
      {{17}, {17, 20}},   // missed and prompted in one drill: once
      {{}, {3}},
  };
  EXPECT_EQ(WeakLines(drills), (std::vector<WeakLine>{{3, 2}, {17, 2}, {20, 1}}));
  EXPECT_EQ(WeakLines(drills, 1), (std::vector<WeakLine>{{3, 1}}));
  EXPECT_EQ(WeakLines(drills, 10).front(), (WeakLine{3, 2}));
  EXPECT_TRUE(WeakLines({}).empty());
  EXPECT_TRUE(WeakLines(drills, 0).empty());
}

TEST(WeakLinesOf, TakesTheDrillsOnTheTextsBodyNow) {
  const std::vector<ProgressRecord> file = {
      DrillRecord("a", "2026-12-01T09:00:00Z", 9, 1, 0, "2"),
      DrillRecord("other", "2026-12-02T09:00:00Z", 9, 1, 0, "9"),
      ContinuationRecord("Ode", "a", "b", *UtcSecondsOf("2026-12-03T09:00:00Z")),
      DrillRecord("b", "2026-12-04T09:00:00Z", 8, 2, 0, "5,6"),
      DrillRecord("b", "2026-12-05T09:00:00Z", 9, 1, 0, "6"),
  };
  const auto rows = MergeByTime({file});
  // The edit row has no line map: line 2 of the body before it is carried
  // nowhere.
  EXPECT_EQ(WeakLinesOf(rows, "b"), (std::vector<WeakLine>{{5, 1}, {6, 2}}));
  EXPECT_EQ(WeakLinesOf(rows, "other"), (std::vector<WeakLine>{{9, 1}}));
  EXPECT_TRUE(WeakLinesOf(rows, "a").empty());
}

TEST(WeakLinesOf, CountsPromptedLinesOncePerDrillWithTheMissedOnes) {
  auto prompted = [](ProgressRecord record, const std::string& lines) {
    record.PromptedLines = lines;
    return record;
  };
  const std::vector<ProgressRecord> file = {
      prompted(DrillRecord("b", "2026-12-01T09:00:00Z", 9, 1, 0, "1"), "8"),  // older than the last three
      prompted(DrillRecord("b", "2026-12-02T09:00:00Z", 8, 1, 1, "2"), "2,4"),
      prompted(DrillRecord("b", "2026-12-03T09:00:00Z", 9, 0, 1), "4"),  // an earlier version's record
      DrillRecord("b", "2026-12-04T09:00:00Z", 9, 1, 0, "5"),
  };
  // Line 2 both missed and prompted in one drill counts once; line 4
  // prompted in two drills counts twice.
  EXPECT_EQ(WeakLinesOf(MergeByTime({file}), "b"), (std::vector<WeakLine>{{2, 1}, {4, 2}, {5, 1}}));
}

} // namespace
} // namespace versewell

namespace versewell {
namespace {

TEST(WordPlacesTest, RoundTripAndDamagedItemsSkipped)
{
    const std::vector<WordPlace> places = {{3, 2}, {17, 1}, {3, 12}};
    EXPECT_EQ(FormatWordPlaces(places), "3.2,17.1,3.12");
    EXPECT_EQ(ParseWordPlaces("3.2,17.1,3.12"), places);
    EXPECT_EQ(FormatWordPlaces({}), "");
    EXPECT_TRUE(ParseWordPlaces("").empty());
    EXPECT_EQ(ParseWordPlaces(" 3.2 ,x,4,0.1,5.-1,2.3.4,, 6.1"), (std::vector<WordPlace>{{3, 2}, {6, 1}}));
}

TEST(WordPlacesTest, WordsCountFromOneOnEachGutterLine)
{
    // View lines 0-based in text order; an empty line between carries no word.
    EXPECT_EQ(PlacesOfWords({0, 0, 2, 2, 2, 3}),
              (std::vector<WordPlace>{{1, 1}, {1, 2}, {3, 1}, {3, 2}, {3, 3}, {4, 1}}));
    EXPECT_TRUE(PlacesOfWords({}).empty());
    EXPECT_EQ(LineListOf({{17, 1}, {3, 2}, {3, 4}, {9, 1}}), "3,9,17");
    EXPECT_EQ(LineListOf({}), "");
}

} // namespace
} // namespace versewell
