// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/review_grade.h"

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
  // After the name come the word count, the recalled, wrong and prompted counts, and the mode and
  // amount passed to DrillRecord. Only a full recall at amount 10 with mode 5 or 4 reaches Easy. A
  // recalled share of at least 80% without a full recall gives Hard (8 of 10), and anything below
  // gives Again (799 of 1000). A text of no words grades Good.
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
    // Words is set after DrillRecord, so each case's own word count is the one GradeOf divides by.
    record.Words = c.Words;
    EXPECT_EQ(GradeOf(record), c.Expected) << c.Name;
  }
}

// Words not reached lower the recalled share just as wrong words do: 9 of 10 is 90% and Hard,
// while 7 of 10 is 70% and falls to Again.
TEST(GradeOf, WordsNotReachedWhenStoppedAreNotRecalled) {
  // Stopped after 9 of 10 words, all 9 right: the tenth is neither wrong nor
  // recalled, and the drill is no Good.
  ProgressRecord stopped = DrillRecord("h", "2026-12-15T10:00:00Z", 9, 0, 0, "", 5, 10);
  stopped.NotReached = 1;
  EXPECT_EQ(GradeOf(stopped), Grade::Hard);
  stopped.Recalled = 7;
  stopped.NotReached = 3;
  EXPECT_EQ(GradeOf(stopped), Grade::Again);
}

// With mode 1 and amount 1 a full recall is otherwise only Good; a graded write-out lifts it to
// Easy, but an unmarked one keeps the grade its view would give.
TEST(GradeOf, AWriteOutShowsNothingWhateverTheViewBehindIt) {
  ProgressRecord written = DrillRecord("h", "2026-12-15T10:00:00Z", 10, 0, 0, "", 1, 1);  // "Show all" behind
  written.Drill = kDrillWriteOut;
  written.Grading = kGraded;
  EXPECT_EQ(GradeOf(written), Grade::Easy);
  written.Grading = kGradingUnmarked;  // an earlier version's: graded as it was
  EXPECT_EQ(GradeOf(written), Grade::Good);
}

// A drill grades only when it covers the whole text with at least 80% of its words hidden: 8 of 10
// and 4 of 5 grade, 7 of 10 and 3 of 4 do not, and 800 of 1000 sits exactly on the line. The two
// large cases sit at 90% and 75%, one either side of it.
TEST(GradingOf, OnlyTheWholeTextMostlyHiddenGrades) {
  struct Case {
    bool WholeText;
    int Hidden, Words, Expected;
  };
  const Case cases[] = {
      {true, 10, 10, kGraded},      {true, 8, 10, kGraded},       {true, 7, 10, kPractice},
      {true, 0, 31, kPractice},     {true, 799, 1000, kPractice}, {true, 800, 1000, kGraded},
      {true, 4, 5, kGraded},        {true, 3, 4, kPractice},      {false, 10, 10, kPractice},
      {false, 0, 10, kPractice},    {true, 0, 0, kPractice},  // no words: nothing to grade
      // Counts far beyond a text's size do not overflow.
      {true, 1800000000, 2000000000, kGraded}, {true, 1500000000, 2000000000, kPractice},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GradingOf(c.WholeText, c.Hidden, c.Words), c.Expected)
        << c.WholeText << " " << c.Hidden << "/" << c.Words;
}

// Any part refuses grading, whatever the mark. Unmarked whole-text records are accepted, and a
// grading value outside the known marks (7) is refused.
TEST(MayGrade, GradedAndEarlierWholeTextDrillsOnly) {
  struct Case {
    int Grading;
    const char* Part;
    bool Expected;
  };
  const Case cases[] = {
      {kGraded, "", true},           {kPractice, "", false},         {kGradingUnmarked, "", true},
      {kGradingUnmarked, "9-16", false}, {kGraded, "9-16", false}, {kPractice, "9-16", false},
      {7, "", false},  // a later version's kind of drill
  };
  for (const Case& c : cases) {
    ProgressRecord record = DrillRecord("h", "2026-12-15T10:00:00Z");
    record.Grading = c.Grading;
    record.Part = c.Part;
    EXPECT_EQ(MayGrade(record), c.Expected) << c.Grading << " '" << c.Part << "'";
  }
}

// The drill kind DrillRecord sets and kDrillWriteOut pass; an edit row, an empty kind and any
// other string do not.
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
