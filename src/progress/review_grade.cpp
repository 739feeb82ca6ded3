// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/review_grade.h"

namespace versewell {

int GradingOf(bool wholeText, int hiddenWords, int words) {
  if (!wholeText || words <= 0)  // a text without words tells nothing
    return kPractice;
  return static_cast<long long>(hiddenWords) * 5 >= static_cast<long long>(words) * 4 ? kGraded : kPractice;
}

bool MayGrade(const ProgressRecord& record) {
  if (!record.Part.empty())
    return false;
  return record.Grading == kGraded || record.Grading == kGradingUnmarked;
}

Grade GradeOf(const ProgressRecord& record) {
  if (static_cast<long long>(record.Recalled) * 5 < static_cast<long long>(record.Words) * 4)
    return Grade::Again;
  if (record.Wrong > 0 || record.Prompted > 0 || record.NotReached > 0 || record.Recalled < record.Words)
    return Grade::Hard;
  // A write-out shows nothing of the text, whatever the view behind it;
  // those of earlier versions keep the grade their view's mode gave them.
  const bool writtenFromMemory = record.Drill == kDrillWriteOut && record.Grading != kGradingUnmarked;
  const bool wholeTextHidden =
      writtenFromMemory ||
      ((record.Mode == kModeCoverText || record.Mode == kModeBlanks) && record.Amount == kWholeTextHidden);
  return wholeTextHidden ? Grade::Easy : Grade::Good;
}

const char* GradeName(Grade grade) {
  switch (grade) {
  case Grade::Again:
    return "Again";
  case Grade::Hard:
    return "Hard";
  case Grade::Good:
    return "Good";
  case Grade::Easy:
    return "Easy";
  }
  return "Again";
}

bool IsDrill(const ProgressRecord& record) {
  return record.Drill == kDrillFirstLetters || record.Drill == kDrillWriteOut;
}

} // namespace versewell
