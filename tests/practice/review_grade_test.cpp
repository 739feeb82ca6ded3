// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/review_grade.h"

#include "drill_records.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

TEST(GradeOf, FollowsTheRule) {
  struct Case {
    const char* Name;
    int Words, Recalled, Wrong, Prompted, Mode, Amount;
    Grade Expected;
  };
  const Case cases[] = {
      {"all recalled, text shown", 10, 10, 0, 0, 1, 1, Grade::Good},
      {"all recalled, cover text at 9", 10, 10, 0, 0, 5, 9, Grade::Good},
      {"all recalled, beginnings at 10", 10, 10, 0, 0, 3, 10, Grade::Good},
      {"all recalled, cover text at 10", 10, 10, 0, 0, 5, 10, Grade::Easy},
      {"all recalled, blanks at 10", 10, 10, 0, 0, 4, 10, Grade::Easy},
      {"one prompted", 10, 9, 0, 1, 5, 10, Grade::Hard},
      {"one wrong", 10, 9, 1, 0, 5, 10, Grade::Hard},
      {"exactly 80% recalled", 10, 8, 2, 0, 1, 1, Grade::Hard},
      {"just under 80%", 1000, 799, 201, 0, 1, 1, Grade::Again},
      {"79 of 100 prompted away", 100, 79, 0, 21, 5, 10, Grade::Again},
      {"nothing recalled", 10, 0, 10, 0, 5, 10, Grade::Again},
      {"counts that leave a word unaccounted", 10, 9, 0, 0, 1, 1, Grade::Hard},
      {"a text of no words", 0, 0, 0, 0, 1, 1, Grade::Good},
  };
  for (const Case& c : cases) {
    ProgressRecord record = DrillRecord("h", "2026-12-15T10:00:00Z", c.Recalled, c.Wrong, c.Prompted,
                                        "", c.Mode, c.Amount);
    record.Words = c.Words;
    EXPECT_EQ(GradeOf(record), c.Expected) << c.Name;
  }
}

TEST(IsDrill, KnowsTheTwoDrills) {
  ProgressRecord record = DrillRecord("h", "2026-12-15T10:00:00Z");
  EXPECT_TRUE(IsDrill(record));
  record.Drill = kDrillWriteOut;
  EXPECT_TRUE(IsDrill(record));
  for (const char* other : {"edit", "", "First letters"}) {
    record.Drill = other;
    EXPECT_FALSE(IsDrill(record)) << other;
  }
}

} // namespace
} // namespace versewell
