// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "practice/record_merge.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace versewell {

// How many of the newest drills the heat map looks at.
inline constexpr int kHeatDrills = 5;

// Where a text did not hold in its last drills: for each word (by the
// gutter's line number and its place among the scored words of the line,
// both from 1) in how many of those drills it was wrong, missed or
// prompted (once a drill). Records of earlier versions name only the lines
// with a wrong word; such a drill counts in Lines instead, for its lines,
// and the page tints those lines lightly.
struct WordHeat {
    std::map<std::pair<int, int>, int> Words;  // {line, word} -> drills
    std::map<int, int> Lines;                  // line -> drills of old records
    int Drills = 0;                            // the drills looked at

    int WordCount(int line, int word) const;
    int LineCount(int line) const;
};

// The heat of the newest lastDrills drills of the text with textHash, each
// numbered on the body the text has now (LastDrillsOnBody over every row of
// the progress files, oldest first: drills and edit rows).
//   wrong "2.1" in three drills, prompted "2.1" in one, of the last five
//   -> WordCount(2, 1) == 4
WordHeat HeatOf(const std::vector<TimedRecord>& rowsOldestFirst, const std::string& textHash,
                int lastDrills = kHeatDrills);
// The same from the text's drills as LastDrillsOnBody gives them.
WordHeat HeatOf(const std::vector<ProgressRecord>& drillsOldestFirst, int lastDrills = kHeatDrills);

} // namespace versewell
