// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/fsrs.h"
#include "progress/progress_record.h"

namespace versewell {

// Display modes whose amount 10 hides the whole text.
inline constexpr int kModeBlanks = 4;     // "Blanks"
inline constexpr int kModeCoverText = 5;  // "Cover text"
inline constexpr int kWholeTextHidden = 10;

// Whether a drill grades the schedule (kGraded) or is practice (kPractice):
// it grades only when it covers the whole text and at least 80% of its words
// were hidden when it started (hidden * 5 >= words * 4, in whole numbers).
// A write-out of the whole text hides all of it (hidden = words).
//   GradingOf(true, 8, 10) -> kGraded     GradingOf(true, 7, 10) -> kPractice
//   GradingOf(false, 10, 10) -> kPractice (a part)
// A text of no words is practice: a drill of it tells nothing.
int GradingOf(bool wholeText, int hiddenWords, int words);

// Whether the record may change its text's memory state: a drill marked
// kGraded, or an unmarked one of an earlier version drilled on the whole text
// (those grading as they always did). Practice, a drill on a part, and a
// Grading value this version does not know never do. Whether it does on its
// day is the schedule's business (the first of a local day counts).
bool MayGrade(const ProgressRecord& record);

// How a drill went, for the memory model:
//   Again  fewer than 80% of the words recalled;
//   Hard   otherwise, when a word was wrong, prompted or not reached (a
//          stopped drill's NotReached words are part of Words, never
//          recalled);
//   Easy   every word recalled with the whole text hidden (amount 10 in
//          "Cover text" or "Blanks", or a write-out marked with its
//          Grading: it shows nothing);
//   Good   every word recalled otherwise.
// 80% is exact: 8 recalled of 10 is Hard, 7 of 10 is Again. A drill of no
// words recalled every one of them.
Grade GradeOf(const ProgressRecord& record);

// "Again", "Hard", "Good", "Easy".
const char* GradeName(Grade grade);

// Whether the record is a drill ("first letters" or "write out"); other rows
// of a progress file (an edit's continuation) are not graded.
bool IsDrill(const ProgressRecord& record);

} // namespace versewell
