// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "part/text_part.h"
#include "progress/record_merge.h"

#include <string>
#include <vector>

namespace versewell {

// The lines of a drill where the text did not hold (line numbers as the
// gutter shows them).
struct DrillLines {
  std::vector<int> Missed;    // a word wrong or missed
  std::vector<int> Prompted;  // a word prompted
};

// A weak line: its number and in how many of the drills looked at it had a
// wrong, missed or prompted word (a line both missed and prompted in one
// drill counts once).
struct WeakLine {
  int Line = 0;
  int Drills = 0;
  bool operator==(const WeakLine&) const = default;
};

inline constexpr int kWeakLineDrills = 3;

// "3,17" -> {3, 17}. Items that are not a positive whole number (a damaged
// field) are skipped; spaces around an item are allowed.
std::vector<int> ParseLineList(const std::string& lines);

// The weak lines of the newest lastDrills drills of drillsOldestFirst, by
// line number: {{3,17}, {17}, {17,20}} -> {{3,1}, {17,3}, {20,1}}.
std::vector<WeakLine> WeakLines(const std::vector<DrillLines>& drillsOldestFirst,
                                int lastDrills = kWeakLineDrills);

// The weak lines of a text from the newest lastDrills of its drills, each
// numbered on the body the text has now (LastDrillsOnBody over every row of
// the progress files, oldest first: drills and edit rows). A line added at
// the top moves the marks of the lines below it down by one. Records of
// earlier versions (numbered by the view) take no part.
std::vector<WeakLine> WeakLinesOf(const std::vector<TimedRecord>& rowsOldestFirst,
                                  const std::string& textHash,
                                  int lastDrills = kWeakLineDrills);
// The same from the text's drills as LastDrillsOnBody gives them (the page
// takes them once for the weak lines and the heat).
std::vector<WeakLine> WeakLinesOf(const std::vector<ProgressRecord>& drillsOldestFirst,
                                  int lastDrills = kWeakLineDrills);

// The part that practises the weak lines: each weak line with the line
// before it, within a text of lineCount lines. No weak lines: the whole text.
//   {{3, 2}, {17, 1}} -> {{2, 3}, {16, 17}}
TextPart WeakLinesPart(const std::vector<WeakLine>& weak, int lineCount);

} // namespace versewell
