// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/record_merge.h"
#include "progress/record_time.h"

#include "drill_records.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

// Only the form YYYY-MM-DDTHH:MM:SSZ is accepted, with uppercase T and Z: no offset, no space, no
// hour 24, no minute or second 60, and the day is checked against its month.
TEST(UtcSecondsOf, ReadsOnlyTheRecordLayout) {
  EXPECT_EQ(UtcSecondsOf("1970-01-01T00:00:00Z"), 0);
  EXPECT_EQ(UtcSecondsOf("2026-12-15T21:39:36Z"), 1797370776);
  // 2028 is a leap year, so its 02-29 parses while 2026-02-30 below does not.
  EXPECT_EQ(UtcSecondsOf("2028-02-29T23:59:59Z"), 1835481599);  // leap day
  for (const char* bad : {"", "2026-12-15", "2026-12-15T21:39:36", "2026-12-15T21:39:36+01:00",
                          "2026-12-15 21:39:36Z", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z",
                          "2026-12-15T24:00:00Z", "2026-12-15T23:60:00Z", "2026-12-15T23:59:60Z",
                          "2026-1a-15T21:39:36Z", "2026-12-15T21:39:36z", " 2026-12-15T21:39:36Z"})
    EXPECT_FALSE(UtcSecondsOf(bad).has_value()) << bad;
  // UtcText turns the seconds back into the same text, so each valid time round-trips unchanged.
  for (const char* when : {"1970-01-01T00:00:00Z", "2026-12-15T21:39:36Z", "2028-02-29T23:59:59Z"})
    EXPECT_EQ(UtcText(*UtcSecondsOf(when)), when);
}

TEST(LocalDateOf, TakesTheDateInTheLearnersZone) {
  const QTimeZone berlin("Europe/Berlin");
  ASSERT_TRUE(berlin.isValid());
  // Berlin is UTC+1 in winter, UTC+2 in summer.
  EXPECT_EQ(LocalDateOf(*UtcSecondsOf("2026-12-15T22:59:59Z"), berlin), QDate(2026, 12, 15));
  // At 23:00 UTC it is midnight in Berlin, so the local date is already the 16th.
  EXPECT_EQ(LocalDateOf(*UtcSecondsOf("2026-12-15T23:00:00Z"), berlin), QDate(2026, 12, 16));
  // With the summer offset of two hours, 22:00 UTC is midnight of the next day.
  EXPECT_EQ(LocalDateOf(*UtcSecondsOf("2026-07-15T22:00:00Z"), berlin), QDate(2026, 7, 16));
  EXPECT_EQ(LocalDateOf(*UtcSecondsOf("2026-12-15T23:00:00Z"), QTimeZone::utc()), QDate(2026, 12, 15));
}

TEST(LocalDates, AgreesWithLocalDateOfAcrossTheZonesTransitions) {
  // The zones include half-hour offsets (St Johns, Kolkata), Lord Howe's half-hour daylight shift,
  // and UTC with no change at all.
  for (const char* id : {"Europe/Berlin", "Australia/Lord_Howe", "America/St_Johns", "Asia/Kolkata", "UTC"}) {
    const QTimeZone zone(id);
    ASSERT_TRUE(zone.isValid()) << id;
    LocalDates dates(zone);
    const qint64 start = *UtcSecondsOf("2026-01-01T00:00:00Z");
    int checked = 0;
    // Steps of 901 seconds over 366 days make about 35,097 checks, which the count check below
    // requires to exceed 35,000, and each one is compared with LocalDateOf.
    for (qint64 t = start; t < start + 366 * 86400; t += 15 * 60 + 1, ++checked)
      if (dates(t) != LocalDateOf(t, zone))
        FAIL() << id << " at " << UtcText(t);
    // Going back in time asks the zone again.
    const qint64 summer = *UtcSecondsOf("2026-07-01T21:59:59Z");
    // This asks for a time earlier than the last one asked, and it must still give the right date.
    EXPECT_EQ(dates(summer), LocalDateOf(summer, zone)) << id;
    EXPECT_GT(checked, 35000);
  }
}

// Pairs each time with its hash so ties within one second show which text is which.
std::vector<std::string> TimesOf(const std::vector<TimedRecord>& records) {
  std::vector<std::string> times;
  for (const TimedRecord& r : records)
    times.push_back(r.Record.When + " " + r.TextHash);
  return times;
}

TEST(MergeByTime, InterleavesTwoMachinesFiles) {
  // Machine A's clock was set back between its two drills: its rows are
  // appended out of time order.
  const std::vector<ProgressRecord> machineA = {DrillRecord("a", "2026-12-10T09:00:00Z"),
                                                DrillRecord("b", "2026-12-08T09:00:00Z")};
  const std::vector<ProgressRecord> machineB = {DrillRecord("a", "2026-12-09T20:00:00Z"),
                                                DrillRecord("c", "2026-12-10T09:00:00Z")};
  // Records from both files are sorted by UTC, including machine A's pair that was appended out of
  // order.
  const auto merged = MergeByTime({machineA, machineB});
  EXPECT_EQ(TimesOf(merged),
            (std::vector<std::string>{"2026-12-08T09:00:00Z b", "2026-12-09T20:00:00Z a",
                                      "2026-12-10T09:00:00Z a", "2026-12-10T09:00:00Z c"}));
  // Each merged record carries its parsed seconds in Utc.
  EXPECT_EQ(merged[1].Utc, *UtcSecondsOf("2026-12-09T20:00:00Z"));
}

TEST(MergeByTime, CountsACopiedRecordOnceAndLeavesOutUnreadableTimes) {
  const ProgressRecord drill = DrillRecord("a", "2026-12-10T09:00:00Z");
  ProgressRecord sameSecondOtherText = DrillRecord("b", "2026-12-10T09:00:00Z");
  ProgressRecord sameSecondOtherScore = DrillRecord("a", "2026-12-10T09:00:00Z", 9, 1);
  const ProgressRecord unreadable = DrillRecord("a", "10.12.2026 09:00");
  // A sync tool's conflict copy repeats the whole file.
  const auto merged = MergeByTime({{drill, sameSecondOtherText, unreadable},
                                   {drill, sameSecondOtherScore, sameSecondOtherText}});
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_EQ(merged[0].Record.Hash, "a");
  EXPECT_EQ(merged[1].Record.Hash, "b");
  EXPECT_EQ(merged[2].Record.Recalled, 9);
  // No files, or only unreadable times, give an empty list.
  EXPECT_TRUE(MergeByTime({}).empty());
  EXPECT_TRUE(MergeByTime({{unreadable}}).empty());
}

} // namespace
} // namespace versewell
