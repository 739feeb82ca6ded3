// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/review_csv.h"
#include "progress/text_continuation.h"

#include "drill_records.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

// The header is pinned first; each row then gives the drill count, the last drill date, the next
// review date and a state that turns from learned or learning to due on the review date itself,
// not the day after.
TEST(ProgressCsvRow, OneLinePerText) {
  EXPECT_STREQ(kProgressCsvHeader, "title,drills,last,next,state");
  // Three drills, the last two on the same UTC day, give a count of 3 while only two count for the
  // schedule; the next review falls 11 days after 2026-12-03, on 2026-12-14.
  const ReviewState learned = ScheduleOf(
      FollowEdits(MergeByTime({{DrillRecord("a", "2026-12-01T09:00:00Z"), DrillRecord("a", "2026-12-03T09:00:00Z"),
                                DrillRecord("a", "2026-12-03T10:00:00Z")}})),
      QTimeZone::utc(), kDefaultDesiredRetention);
  EXPECT_EQ(ProgressCsvRow("Ode", learned, QDate(2026, 12, 13)), "Ode,3,2026-12-03,2026-12-14,learned");
  EXPECT_EQ(ProgressCsvRow("Ode", learned, QDate(2026, 12, 14)), "Ode,3,2026-12-03,2026-12-14,due");
  // Five recalled and five wrong makes this an Again, so the review falls on the next day and the
  // state reads learning until then.
  const ReviewState learning = ScheduleOf(
      FollowEdits(MergeByTime({{DrillRecord("a", "2026-12-01T09:00:00Z", 5, 5)}})), QTimeZone::utc(),
      kDefaultDesiredRetention);
  EXPECT_EQ(ProgressCsvRow("Ode", learning, QDate(2026, 12, 1)), "Ode,1,2026-12-01,2026-12-02,learning");
  EXPECT_EQ(ProgressCsvRow("Ode", learning, QDate(2026, 12, 2)), "Ode,1,2026-12-01,2026-12-02,due");
  struct Case {
    std::string Title, Row;
  };
  // A title is quoted when it holds a comma, a quote or a newline, and each inner quote is
  // doubled; an empty title gives an empty first field. A default ReviewState writes 0 drills, two
  // empty dates and new.
  const Case titles[] = {
      {"Hope, the thing", "\"Hope, the thing\",0,,,new"},
      {"\"Tis", "\"\"\"Tis\",0,,,new"},
      {"two\nlines", "\"two\nlines\",0,,,new"},
      {"Ночь, улица", "\"Ночь, улица\",0,,,new"},
      {"", ",0,,,new"},
  };
  for (const Case& c : titles)
    EXPECT_EQ(ProgressCsvRow(c.Title, ReviewState(), QDate(2026, 12, 14)), c.Row);
}

} // namespace
} // namespace versewell
