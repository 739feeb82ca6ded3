// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace versewell {

// How a record's line and word numbers count (ProgressRecord::Numbering).
inline constexpr int kNumberedByView = 0;  // earlier versions: lines of the
                                           // wrapped view, its empty first
                                           // line being 1; words of those lines
inline constexpr int kNumberedByText = 1;  // the text's own lines and words

// Whether a drill grades the schedule (ProgressRecord::Grading).
inline constexpr int kGradingUnmarked = 0;  // earlier versions: graded unless
                                            // drilled on a part
inline constexpr int kGraded = 1;           // the whole text, mostly hidden
inline constexpr int kPractice = 2;         // kept and shown, never graded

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
  // How Lines, PromptedLines, WrongWords, PromptedWords and Part count:
  // kNumberedByText, or kNumberedByView in the records of earlier versions,
  // whose numbers depend on the window and font they were made with.
  int Numbering = kNumberedByView;
  int Grading = kGradingUnmarked;  // kGraded, kPractice; unmarked before
  int NotReached = 0;  // words not reached when the drill was stopped early;
                       // not part of Wrong (earlier versions counted them there)
  int Hidden = 0;      // words hidden when the drill started (0 when unknown)
  // An edit row's carrying of the old body's lines to the new body's:
  // empty in drill rows and in the edit rows of earlier versions.
  std::string LineMap;
  // The rule of words (kWordRule, engine/word_rule.h) WrongWords and
  // PromptedWords count words by; 0 in the rows of earlier versions, whose
  // words were cut by the bytes (every byte from 0x80 a letter).
  int WordRule = 0;
};

} // namespace versewell
