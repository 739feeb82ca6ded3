// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/text_continuation.h"
#include "progress/record_time.h"

#include "drill_records.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

ProgressRecord Edit(const std::string& from, const std::string& to, const std::string& when) {
  return ContinuationRecord("Ode", from, to, *UtcSecondsOf(when));
}

// "hash@text" for each drill, oldest first.
std::vector<std::string> Followed(const std::vector<ProgressRecord>& file) {
  std::vector<std::string> drills;
  for (const TimedRecord& drill : FollowEdits(MergeByTime({file})))
    drills.push_back(drill.Record.Hash + "@" + drill.TextHash);
  return drills;
}

TEST(ContinuationRecord, IsARowOfTheProgressTable) {
  const ProgressRecord edit = Edit("old", "new", "2026-12-15T21:39:36Z");
  EXPECT_EQ(edit.Title, "Ode");
  EXPECT_EQ(edit.Hash, "new");
  EXPECT_EQ(edit.When, "2026-12-15T21:39:36Z");
  EXPECT_EQ(edit.Drill, "edit");
  EXPECT_EQ(edit.Lines, "old");
  EXPECT_EQ(edit.Words, 0);
  EXPECT_TRUE(IsContinuation(edit));
  EXPECT_FALSE(IsContinuation(DrillRecord("a", "2026-12-15T21:39:36Z")));
}

TEST(FollowEdits, AnEditKeepsTheHistory) {
  EXPECT_EQ(Followed({DrillRecord("a", "2026-12-01T09:00:00Z"),
                      DrillRecord("a", "2026-12-02T09:00:00Z"),
                      Edit("a", "b", "2026-12-03T09:00:00Z"),
                      DrillRecord("b", "2026-12-04T09:00:00Z")}),
            (std::vector<std::string>{"a@b", "a@b", "b@b"}));
}

TEST(FollowEdits, ResolvesChainsByTime) {
  // a -> b -> c: the first drill follows both edits.
  EXPECT_EQ(Followed({DrillRecord("a", "2026-12-01T09:00:00Z"), Edit("a", "b", "2026-12-02T09:00:00Z"),
                      DrillRecord("b", "2026-12-03T09:00:00Z"), Edit("b", "c", "2026-12-04T09:00:00Z")}),
            (std::vector<std::string>{"a@c", "b@c"}));
  // Edited back: a -> b -> a. Everything belongs to a; no endless chain.
  EXPECT_EQ(Followed({DrillRecord("a", "2026-12-01T09:00:00Z"), Edit("a", "b", "2026-12-02T09:00:00Z"),
                      DrillRecord("b", "2026-12-03T09:00:00Z"), Edit("b", "a", "2026-12-04T09:00:00Z"),
                      DrillRecord("a", "2026-12-05T09:00:00Z")}),
            (std::vector<std::string>{"a@a", "b@a", "a@a"}));
  // An edit only moves the drills before it: a later drill on a new text
  // that happens to have the old body stays with it.
  EXPECT_EQ(Followed({Edit("a", "b", "2026-12-02T09:00:00Z"), DrillRecord("a", "2026-12-03T09:00:00Z")}),
            (std::vector<std::string>{"a@a"}));
  // Two texts edited into the same body share their history from then on.
  EXPECT_EQ(Followed({DrillRecord("a", "2026-12-01T09:00:00Z"), DrillRecord("x", "2026-12-01T10:00:00Z"),
                      Edit("a", "b", "2026-12-02T09:00:00Z"), Edit("x", "b", "2026-12-02T10:00:00Z")}),
            (std::vector<std::string>{"a@b", "x@b"}));
}

TEST(FollowEdits, IgnoresRowsThatContinueNothing) {
  ProgressRecord empty = Edit("", "b", "2026-12-02T09:00:00Z");
  ProgressRecord unknown = DrillRecord("a", "2026-12-02T10:00:00Z");
  unknown.Drill = "read aloud";  // a kind a later version may write
  EXPECT_EQ(Followed({DrillRecord("a", "2026-12-01T09:00:00Z"), empty, unknown,
                      Edit("a", "a", "2026-12-03T09:00:00Z")}),
            (std::vector<std::string>{"a@a"}));
}

} // namespace
} // namespace versewell
