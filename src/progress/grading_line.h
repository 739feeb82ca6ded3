// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/progress_record.h"
#include "progress/review_schedule.h"

#include <QDate>
#include <QString>

namespace versewell {

// The line a finished drill's panel shows: whether the drill graded its
// text's schedule, and if not, why. record: the drill as it was recorded (its
// Part in the whole text's line numbers); after: the text's state with the
// record added; today: the local date the drill ended on; textLines: the
// whole text's line count, for naming a part. Dates in English, "d MMM yyyy".
//   the drill that counted      "Graded Good: next review on 23 Dec 2026"
//   too few words hidden        "Practice (31 of 31 words were shown by 'Show all'): not graded"
//   a part                      "Practice (lines 5-12 of 40 only): not graded"
//   a second graded drill today "Practice (this text was graded today already): not graded"
//   one that could not be kept  "Not graded: the drill was not recorded"
QString GradingLine(const ProgressRecord& record, const ReviewState& after, const QDate& today, int textLines);

} // namespace versewell
