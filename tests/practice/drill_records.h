// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/progress_record.h"

#include <string>

namespace versewell::test {

// A "first letters" drill on the body with hash at when, 10 words shown in
// "Show all" unless told otherwise, numbered by the text's own lines.
inline ProgressRecord DrillRecord(const std::string& hash, const std::string& when,
                                  int recalled = 10, int wrong = 0, int prompted = 0,
                                  const std::string& lines = "", int mode = 1, int amount = 1) {
  ProgressRecord record;
  record.Title = "Ode";
  record.Hash = hash;
  record.When = when;
  record.Drill = kDrillFirstLetters;
  record.Mode = mode;
  record.Amount = amount;
  record.Words = 10;
  record.Recalled = recalled;
  record.Wrong = wrong;
  record.Prompted = prompted;
  record.Seconds = 60;
  record.Lines = lines;
  record.Numbering = kNumberedByText;
  return record;
}

} // namespace versewell::test
