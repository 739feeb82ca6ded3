// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "practice/record_merge.h"

#include <QtGlobal>
#include <string>
#include <vector>

namespace versewell {

// When a text is edited, its history follows it: a row in the progress file,
// in the drills' own table format, records that the new body continues the
// old one. Its fields:
//   title   the text's title after the edit
//   hash    the new body's hash
//   when    the time of the edit
//   drill   "edit"
//   lines   the old body's hash
//   mode, amount, words, recalled, wrong, prompted, seconds: 0
// A row whose lines is empty or equal to its hash continues nothing.
extern const char* const kDrillEdit;  // "edit"

ProgressRecord ContinuationRecord(const std::string& title, const std::string& oldHash,
                                  const std::string& newHash, qint64 utcSeconds);

bool IsContinuation(const ProgressRecord& record);

// The drills among mergedOldestFirst (edit rows and rows of unknown kinds
// dropped), each with TextHash the body its text has after every edit
// recorded later than the drill (or in the same second, after it). The chain
// may return to an earlier body: drills on a, edit a->b, edit b->a gives a
// again; drills on b between the two edits also belong to a.
// Takes the records by value: move them in to spare a copy.
std::vector<TimedRecord> FollowEdits(std::vector<TimedRecord> mergedOldestFirst);

} // namespace versewell
