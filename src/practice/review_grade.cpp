// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/review_grade.h"

namespace versewell {

Grade GradeOf(const ProgressRecord& record) {
  // Compares Recalled/Words with 4/5 without dividing, in long long so large counts cannot
  // overflow: 7 of 10 gives 35 < 40, Again; 8 of 10 gives 40 < 40, false, so it goes on. With no
  // words, 0 < 0 is false too.
  if (static_cast<long long>(record.Recalled) * 5 < static_cast<long long>(record.Words) * 4)
    return Grade::Again;
  if (record.Wrong > 0 || record.Prompted > 0 || record.Recalled < record.Words)
    return Grade::Hard;
  const bool wholeTextHidden =
      (record.Mode == kModeCoverText || record.Mode == kModeBlanks) &&
      record.Amount == kWholeTextHidden;
  return wholeTextHidden ? Grade::Easy : Grade::Good;
}

int GradingOf(bool wholeText, int hiddenWords, int words) {
  // Same 80% test, inclusive: 25 hidden of 31 gives 125 >= 124, mostly hidden; 24 of 31 gives 120,
  // not.
  const bool mostlyHidden = static_cast<long long>(hiddenWords) * 5 >= static_cast<long long>(words) * 4;
  return wholeText && mostlyHidden ? kGraded : kPractice;
}

bool IsDrill(const ProgressRecord& record) {
  return record.Drill == kDrillFirstLetters || record.Drill == kDrillWriteOut;
}

} // namespace versewell
