// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace versewell {

// The two values of ProgressRecord::Drill.
extern const char* const kDrillFirstLetters;  // "first letters"
extern const char* const kDrillWriteOut;      // "write out"

// One finished or ended drill, as a row of a progress file. Text fields are
// UTF-8. Example:
//   {"Ode", "9f86d0...", "2026-12-15T21:39:36Z", "first letters",
//    5, 10, 240, 230, 2, 8, 312, "3,17"}
struct ProgressRecord {
  std::string Title;   // the text's title when the drill ran
  std::string Hash;    // hex SHA-256 (lower case) of the text's UTF-8 bytes
  std::string When;    // UTC, ISO 8601 with seconds: "2026-12-15T21:39:36Z"
  std::string Drill;   // "first letters" or "write out"
  int Mode = 1;        // display mode number 1-8 as shown when it started
  int Amount = 1;      // amount 1-10 as shown when it started
  int Words = 0;       // words scored (tokens with a letter or digit)
  int Recalled = 0;    // hidden when reached, right, never revealed
  int Wrong = 0;       // wrong or missed
  int Prompted = 0;    // right, but visible or revealed before it was reached
  int Seconds = 0;     // time taken
  std::string Lines;   // the gutter's line numbers with a wrong or missed
                       // word, ascending, comma-separated: "3,17"
  std::string PromptedLines;  // the same for the lines with a prompted word
  // The words wrong or missed, and those prompted, each as line.word: the
  // gutter's line number and the word's place among the scored words of
  // that line, from 1; in text order, comma-separated: "3.2,17.1". Empty in
  // the records of earlier versions, which kept only Lines.
  std::string WrongWords;
  std::string PromptedWords;
  // The part of the text drilled, as the gutter numbers its lines: "9-16",
  // "2-3,17"; empty when the whole text was shown. Such a drill tells which
  // lines hold, not whether the text does: it leaves the schedule alone.
  std::string Part;
};

} // namespace versewell
