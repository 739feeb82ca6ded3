// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/review_schedule.h"
#include "progress/record_time.h"
#include "progress/text_continuation.h"

#include "drill_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace versewell {
namespace {

using test::DrillRecord;

// Local midnight falls at 23:00 UTC, and the day-boundary cases below rely on that.
const QTimeZone kBerlin("Europe/Berlin");  // UTC+1 in December

// The records pass through MergeByTime and FollowEdits before ScheduleOf, which is the same path
// ScheduleAll's case takes with two files.
ReviewState Schedule(const std::vector<ProgressRecord>& file, const QTimeZone& zone = kBerlin,
                     double retention = kDefaultDesiredRetention) {
  return ScheduleOf(FollowEdits(MergeByTime({file})), zone, retention);
}

// Again has five recalled and five wrong words on text "a", which later gives a LastRecalled of
// 0.5; Good uses DrillRecord's own counts.
ProgressRecord Again(const std::string& when) { return DrillRecord("a", when, 5, 5); }
ProgressRecord Good(const std::string& when) { return DrillRecord("a", when); }
// The record as this version marks it: kGraded or kPractice.
ProgressRecord Marked(ProgressRecord record, int grading) {
  record.Grading = grading;
  return record;
}

// Days are rounded to the nearest whole day: stability 2.3065 gives 2 days and 2.6 gives 3, with
// at least 1 day. Retention is held between 0.80 and 0.97, since 0.50 gives the same 33 days as
// 0.80 and 1.00 the same 2 as 0.97. A NaN retention yields the 10-day stability itself, and
// kMaxStability is capped at kMaxReviewIntervalDays.
TEST(ReviewIntervalDays, RoundsToWholeDaysWithinBounds) {
  struct Case {
    double Stability, Retention;
    int Days;
  };
  const double notANumber = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {2.3065, 0.90, 2},   {2.6, 0.90, 3},     {0.212, 0.90, 1},    {kMinStability, 0.97, 1},
      {10, 0.80, 33},      {10, 0.97, 2},      {10, 0.50, 33},      {10, 1.00, 2},
      {10, notANumber, 10}, {kMaxStability, 0.80, kMaxReviewIntervalDays},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReviewIntervalDays(c.Stability, c.Retention), c.Days) << c.Stability << " at " << c.Retention;
}

TEST(ReviewSchedule, TwoDrillsOnTwoDaysAndTheTextDueOnTheRightDay) {
  // One Good gives stability 2.3065, which rounds to 2 days, so the review falls on 12-03. The
  // text stays learned before that day and due on it and on any day after.
  ReviewState state = Schedule({Good("2026-12-01T09:00:00Z")});
  EXPECT_EQ(state.LastDrill, QDate(2026, 12, 1));
  EXPECT_EQ(state.NextReview, QDate(2026, 12, 3));  // S = 2.3065
  EXPECT_EQ(StatusOn(state, QDate(2026, 12, 1)), ReviewStatus::Learned);
  EXPECT_EQ(StatusOn(state, QDate(2026, 12, 2)), ReviewStatus::Learned);
  EXPECT_EQ(StatusOn(state, QDate(2026, 12, 3)), ReviewStatus::Due);
  EXPECT_EQ(StatusOn(state, QDate(2027, 1, 30)), ReviewStatus::Due);

  // A second Good two days later raises stability to about 10.964, which rounds to 11 days after
  // 12-03, so the review falls on 12-14.
  state = Schedule({Good("2026-12-01T09:00:00Z"), Good("2026-12-03T18:00:00Z")});
  EXPECT_EQ(state.Drills, 2);
  EXPECT_EQ(state.CountedDrills, 2);
  EXPECT_NEAR(state.Memory.Stability, 10.96433194, 1e-5);
  EXPECT_EQ(state.NextReview, QDate(2026, 12, 14));
  EXPECT_EQ(StatusOn(state, QDate(2026, 12, 13)), ReviewStatus::Learned);
  EXPECT_EQ(StatusOn(state, QDate(2026, 12, 14)), ReviewStatus::Due);
}

TEST(ReviewSchedule, OnlyTheFirstDrillOfALocalDayCounts) {
  // An Again in the morning stays an Again after a perfect drill at noon.
  const ReviewState sameDay = Schedule({Again("2026-12-01T07:00:00Z"), Good("2026-12-01T11:00:00Z")});
  EXPECT_EQ(sameDay.Drills, 2);
  EXPECT_EQ(sameDay.CountedDrills, 1);
  EXPECT_DOUBLE_EQ(sameDay.Memory.Stability, Fsrs6().Initial(Grade::Again).Stability);
  EXPECT_EQ(sameDay.NextReview, QDate(2026, 12, 2));

  // 23:30 and 00:30 in Berlin are two days there, one day in UTC.
  const std::vector<ProgressRecord> aroundMidnight = {Again("2026-12-01T22:30:00Z"),
                                                      Good("2026-12-01T23:30:00Z")};
  const ReviewState berlin = Schedule(aroundMidnight, kBerlin);
  EXPECT_EQ(berlin.CountedDrills, 2);
  EXPECT_EQ(berlin.LastDrill, QDate(2026, 12, 2));
  const MemoryState twoDays = Fsrs6().Next(Fsrs6().Initial(Grade::Again), 1, Grade::Good);
  EXPECT_DOUBLE_EQ(berlin.Memory.Stability, twoDays.Stability);
  // In UTC both times fall on 12-01, so only the first drill counts and the last drill date stays
  // 12-01.
  const ReviewState utc = Schedule(aroundMidnight, QTimeZone::utc());
  EXPECT_EQ(utc.CountedDrills, 1);
  EXPECT_EQ(utc.LastDrill, QDate(2026, 12, 1));

  // The last second of a local day and the first of the next.
  const ReviewState edge = Schedule({Again("2026-12-01T22:59:59Z"), Good("2026-12-01T23:00:00Z")});
  EXPECT_EQ(edge.CountedDrills, 2);
}

TEST(ReviewSchedule, ADrillOnAPartLeavesTheScheduleAlone) {
  ProgressRecord part = Good("2026-12-03T08:00:00Z");
  part.Part = "9-16";
  // Only drills on parts: still new, though drilled.
  const ReviewState onlyParts = Schedule({part});
  EXPECT_EQ(onlyParts.Drills, 1);
  EXPECT_EQ(StatusOn(onlyParts, QDate(2026, 12, 3)), ReviewStatus::New);
  // After a drill of the whole text, a perfect drill of a part neither
  // moves the date nor counts as that day's drill.
  const ReviewState whole = Schedule({Again("2026-12-01T08:00:00Z")});
  // The part drill at 08:00 and the whole-text Good at 12:00 share 12-03, so had the part used up
  // that day, the Good would not count.
  const ReviewState withPart = Schedule({Again("2026-12-01T08:00:00Z"), part, Good("2026-12-03T12:00:00Z")});
  const ReviewState withoutPart = Schedule({Again("2026-12-01T08:00:00Z"), Good("2026-12-03T12:00:00Z")});
  EXPECT_EQ(Schedule({Again("2026-12-01T08:00:00Z"), part}).NextReview, whole.NextReview);
  EXPECT_EQ(withPart.Drills, 3);
  EXPECT_EQ(withPart.CountedDrills, 2);
  EXPECT_EQ(withPart.NextReview, withoutPart.NextReview);
  EXPECT_DOUBLE_EQ(withPart.Memory.Stability, withoutPart.Memory.Stability);
}

TEST(ReviewSchedule, PracticeNeverChangesTheStateNorUsesUpTheDay) {
  const ReviewState goodThenGood = Schedule({Good("2026-12-01T09:00:00Z"), Good("2026-12-03T18:00:00Z")});
  struct Case {
    const char* Name;
    std::vector<ProgressRecord> Drills;
    int Counted;
    QDate Next;
    double Stability;
  };
  const double againStability = Fsrs6().Initial(Grade::Again).Stability;
  const double goodStability = Fsrs6().Initial(Grade::Good).Stability;
  // A case with no counted drill expects the default state, an invalid date and stability 0. The
  // unmarked Good at 07:00 in the earlier-version case takes 12-01 and its 2.3065 stability, so
  // the graded Again that follows it is ignored and the review falls on 12-03.
  const Case cases[] = {
      {"practice only: still new", {Marked(Good("2026-12-01T09:00:00Z"), kPractice)}, 0, QDate(), 0},
      {"a perfect practice, then a failed graded drill the same day: the graded one counts",
       {Marked(Good("2026-12-01T07:00:00Z"), kPractice), Marked(Again("2026-12-01T11:00:00Z"), kGraded)}, 1,
       QDate(2026, 12, 2), againStability},
      {"a failed practice between two graded days changes nothing",
       {Marked(Good("2026-12-01T09:00:00Z"), kGraded), Marked(Again("2026-12-03T08:00:00Z"), kPractice),
        Marked(Good("2026-12-03T18:00:00Z"), kGraded)},
       2, goodThenGood.NextReview, goodThenGood.Memory.Stability},
      {"practice on a day leaves the day to a graded drill after it",
       {Marked(Good("2026-12-01T09:00:00Z"), kGraded), Marked(Good("2026-12-02T08:00:00Z"), kPractice),
        Marked(Good("2026-12-03T08:00:00Z"), kPractice), Marked(Good("2026-12-03T18:00:00Z"), kGraded)},
       2, goodThenGood.NextReview, goodThenGood.Memory.Stability},
      {"a second graded drill the same day does not count",
       {Marked(Again("2026-12-01T07:00:00Z"), kGraded), Marked(Good("2026-12-01T11:00:00Z"), kGraded)}, 1,
       QDate(2026, 12, 2), againStability},
      {"an earlier version's drill of the whole text still counts, and uses up its day",
       {Good("2026-12-01T07:00:00Z"), Marked(Again("2026-12-01T11:00:00Z"), kGraded)}, 1, QDate(2026, 12, 3),
       goodStability},
      {"a graded mark on a part is not trusted",
       {[] {
         ProgressRecord part = Marked(Good("2026-12-01T07:00:00Z"), kGraded);
         part.Part = "1-2";
         return part;
       }()},
       0, QDate(), 0},
  };
  for (const Case& c : cases) {
    const ReviewState state = Schedule(c.Drills);
    // Every record given is counted in Drills, whether it is practice, a part or a second drill of
    // the day.
    EXPECT_EQ(state.Drills, int(c.Drills.size())) << c.Name;
    EXPECT_EQ(state.CountedDrills, c.Counted) << c.Name;
    EXPECT_EQ(state.NextReview, c.Next) << c.Name;
    EXPECT_DOUBLE_EQ(state.Memory.Stability, c.Stability) << c.Name;
  }
}

TEST(ReviewSchedule, ATextLastGradedAgainIsLearningUntilItIsDue) {
  // CountedUtc holds the Again's own UTC seconds. LastRecalled is 0.5 from its five of ten words.
  ReviewState state = Schedule({Good("2026-12-01T09:00:00Z"), Again("2026-12-03T09:00:00Z")});
  EXPECT_EQ(state.LastGrade, Grade::Again);
  EXPECT_EQ(state.CountedUtc, *UtcSecondsOf("2026-12-03T09:00:00Z"));
  EXPECT_DOUBLE_EQ(state.LastRecalled, 0.5);
  ASSERT_GT(state.NextReview, QDate(2026, 12, 3));
  EXPECT_EQ(StatusOn(state, QDate(2026, 12, 3)), ReviewStatus::Learning);
  // Learning lasts up to the day before the review date and gives way to due on it.
  EXPECT_EQ(StatusOn(state, state.NextReview.addDays(-1)), ReviewStatus::Learning);
  EXPECT_EQ(StatusOn(state, state.NextReview), ReviewStatus::Due);
  EXPECT_EQ(StatusOn(state, QDate(2026, 11, 20)), ReviewStatus::Learning);  // a clock set back

  // Practice the same day leaves it learning; a Good the next day learned.
  state = Schedule({Good("2026-12-01T09:00:00Z"), Again("2026-12-03T09:00:00Z"),
                    Marked(Good("2026-12-03T10:00:00Z"), kPractice)});
  EXPECT_EQ(StatusOn(state, QDate(2026, 12, 3)), ReviewStatus::Learning);
  // A graded Good the next day makes it the last grade, and the text is learned again at once.
  state = Schedule({Good("2026-12-01T09:00:00Z"), Again("2026-12-03T09:00:00Z"), Good("2026-12-04T09:00:00Z")});
  EXPECT_EQ(state.LastGrade, Grade::Good);
  EXPECT_EQ(StatusOn(state, QDate(2026, 12, 4)), ReviewStatus::Learned);
}

TEST(ReviewSchedule, NewTextsAndAClockSetBack) {
  // With no records there is no review date, and the expected retention is 0 rather than 1.
  const ReviewState none = Schedule({});
  EXPECT_EQ(StatusOn(none, QDate(2026, 12, 1)), ReviewStatus::New);
  EXPECT_FALSE(none.NextReview.isValid());
  EXPECT_EQ(ExpectedRetention(none, QDate(2026, 12, 1)), 0.0);
  // Only an edit row: still no drill.
  EXPECT_EQ(StatusOn(Schedule({ContinuationRecord("Ode", "z", "a", 1797370776)}), QDate(2026, 12, 20)),
            ReviewStatus::New);

  // The clock now reads a date before the last drill: not due, and the model
  // expects all of it.
  const ReviewState drilled = Schedule({Good("2026-12-10T09:00:00Z")});
  // On 12-05 the last drill lies five days ahead, yet the text reads learned and not due.
  EXPECT_EQ(StatusOn(drilled, QDate(2026, 12, 5)), ReviewStatus::Learned);
  EXPECT_DOUBLE_EQ(ExpectedRetention(drilled, QDate(2026, 12, 5)), 1.0);
}

TEST(ReviewSchedule, ExpectedRetentionFallsDayByDay) {
  // On the day of the last drill the model gives 1.0, and a day later it gives the FSRS
  // retrievability at one day. On the review date it is only near 0.90, since the interval was
  // rounded to whole days.
  const ReviewState state = Schedule({Good("2026-12-01T09:00:00Z"), Good("2026-12-03T09:00:00Z")});
  EXPECT_DOUBLE_EQ(ExpectedRetention(state, QDate(2026, 12, 3)), 1.0);
  EXPECT_NEAR(ExpectedRetention(state, QDate(2026, 12, 4)), Fsrs6().Retrievability(1, state.Memory.Stability), 1e-15);
  // On the review date the model expects about the desired retention.
  EXPECT_NEAR(ExpectedRetention(state, state.NextReview), 0.90, 0.005);
  EXPECT_LT(ExpectedRetention(state, QDate(2027, 12, 3)), 0.80);
}

TEST(ReviewSchedule, TheDesiredRetentionMovesTheDate) {
  const std::vector<ProgressRecord> drills = {Good("2026-12-01T09:00:00Z"), Good("2026-12-03T09:00:00Z")};
  // The same two drills give 36, 11 and 2 days for 0.80, 0.90 and 0.97; 0.99 matches 0.97 because
  // retention is capped there.
  EXPECT_EQ(Schedule(drills, kBerlin, 0.80).NextReview, QDate(2026, 12, 3).addDays(36));
  EXPECT_EQ(Schedule(drills, kBerlin, 0.90).NextReview, QDate(2026, 12, 3).addDays(11));
  EXPECT_EQ(Schedule(drills, kBerlin, 0.97).NextReview, QDate(2026, 12, 3).addDays(2));
  EXPECT_EQ(Schedule(drills, kBerlin, 0.99).NextReview, Schedule(drills, kBerlin, 0.97).NextReview);
}

TEST(ScheduleAll, TwoMachinesAndAnEditGiveEachTextItsState) {
  // Machine A drilled "a" and then edited it into "b"; machine B drilled "a"
  // before the edit reached it, and "c" on another day.
  const std::vector<ProgressRecord> machineA = {Good("2026-12-01T09:00:00Z"),
                                                ContinuationRecord("Ode", "a", "b", *UtcSecondsOf("2026-12-03T09:00:00Z")),
                                                DrillRecord("b", "2026-12-05T09:00:00Z")};
  const std::vector<ProgressRecord> machineB = {Good("2026-12-03T08:00:00Z"),
                                                DrillRecord("c", "2026-12-04T09:00:00Z", 5, 5)};
  // The edit at 12-03 09:00 moves both earlier "a" drills, including machine B's at 08:00, onto
  // "b". With b's own drill on 12-05 that makes three drills on three local days, all counted. No
  // "a" drill follows the edit, so "a" gets no state. "c" has a single Again on 12-04 and is due
  // the next day.
  const auto states = ScheduleAll(FollowEdits(MergeByTime({machineA, machineB})), kBerlin, 0.90);
  ASSERT_EQ(states.size(), 2u);
  const ReviewState& b = states.at("b");
  EXPECT_EQ(b.Drills, 3);
  EXPECT_EQ(b.CountedDrills, 3);
  EXPECT_EQ(b.LastDrill, QDate(2026, 12, 5));
  const ReviewState& c = states.at("c");
  EXPECT_EQ(c.NextReview, QDate(2026, 12, 5));
  EXPECT_EQ(states.count("a"), 0u);
}

} // namespace
} // namespace versewell
