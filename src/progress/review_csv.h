// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/review_schedule.h"

#include <QDate>
#include <string>

namespace versewell {

// The lines `versewell-table progress` prints, one per text, for a
// spreadsheet.
extern const char* const kProgressCsvHeader;  // "title,drills,last,next,state"

// "new", "due", "learned" or "learning".
const char* StatusName(ReviewStatus status);

// One line without its line end. The title is quoted when it holds a comma,
// a quote, or a line break (a quote doubled); dates are YYYY-MM-DD local
// dates, empty for a new text:
//   Ode,2,2026-12-03,2026-12-14,learned
//   "Hope, the thing",0,,,new
std::string ProgressCsvRow(const std::string& title, const ReviewState& state, const QDate& today);

} // namespace versewell
