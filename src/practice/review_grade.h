// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "practice/fsrs.h"
#include "practice/progress_record.h"

namespace versewell {

// Display modes whose amount 10 hides the whole text.
inline constexpr int kModeBlanks = 4;     // "Blanks"
inline constexpr int kModeCoverText = 5;  // "Cover text"
inline constexpr int kWholeTextHidden = 10;

// How a drill went, for the memory model:
//   Again  fewer than 80% of the words recalled;
//   Hard   otherwise, when a word was wrong or prompted (or not recalled);
//   Easy   every word recalled with the whole text hidden (amount 10 in
//          "Cover text" or "Blanks");
//   Good   every word recalled otherwise.
// 80% is exact: 8 recalled of 10 is Hard, 7 of 10 is Again. A drill of no
// words recalled every one of them.
Grade GradeOf(const ProgressRecord& record);

// Whether a drill grades the schedule: kGraded when it covers the whole text
// and at least 80% of its words were hidden when it started, else kPractice.
//   true, 31, 31 -> kGraded;  true, 0, 31 -> kPractice;  false, 8, 8 -> kPractice
int GradingOf(bool wholeText, int hiddenWords, int words);

// Whether the record is a drill ("first letters" or "write out"); other rows
// of a progress file (an edit's continuation) are not graded.
bool IsDrill(const ProgressRecord& record);

} // namespace versewell
