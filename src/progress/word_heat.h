// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/record_merge.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace versewell {

// How many of the newest drills the heat map looks at.
inline constexpr int kHeatDrills = 5;

// In how many of the drills looked at a word (or a line) did not hold. A
// drill counts once: as Wrong when the word was wrong or missed in it, else
// as Prompted. Wrong wins across drills too: a word wrong in any drill is
// shown as wrong, as strongly as Drills() says.
//   wrong in two drills, prompted in one -> {Wrong 2, Prompted 1}, Drills() 3
struct HeatCount {
    int Wrong = 0;
    int Prompted = 0;
    int Drills() const { return Wrong + Prompted; }
    bool operator==(const HeatCount&) const = default;
};

// Where a text did not hold in its last drills: for each word (by the
// gutter's line number and its place among the scored words of the line,
// both from 1) how often it was wrong or missed, and prompted. Records of
// earlier versions name only the lines (Lines with a wrong word,
// PromptedLines with a prompted one); such a drill counts in Lines
// instead, for its lines, and the page tints those lines lightly.
struct WordHeat {
    std::map<std::pair<int, int>, HeatCount> Words;  // {line, word} -> drills
    std::map<int, HeatCount> Lines;                  // line -> drills of old records
    int Drills = 0;                                  // the drills looked at

    HeatCount WordCount(int line, int word) const;
    HeatCount LineCount(int line) const;
};

// The heat of the drills given, in any order (a pure count). A drill whose
// words were cut by the earlier rule of words (ProgressRecord::WordRule 0)
// counts by its words only when earlierWordsHold (EarlierWordPlacesHold of
// the body), else by its lines, as the records that name no words do.
//   drill 1 wrong "2.1", drill 2 wrong "2.1", drill 3 wrong "3.4" and
//   prompted "2.1,3.4" -> WordCount(2, 1) == {2, 1}, WordCount(3, 4) == {1, 0}
WordHeat CountHeat(const std::vector<const ProgressRecord*>& drills, bool earlierWordsHold = true);

// The heat of the newest lastDrills drills of the text with textHash, each
// numbered on the body the text has now (LastDrillsOnBody over every row of
// the progress files, oldest first: drills and edit rows).
WordHeat HeatOf(const std::vector<TimedRecord>& rowsOldestFirst, const std::string& textHash,
                int lastDrills = kHeatDrills);
// The same from the text's drills as LastDrillsOnBody gives them.
WordHeat HeatOf(const std::vector<ProgressRecord>& drillsOldestFirst, int lastDrills = kHeatDrills,
                bool earlierWordsHold = true);

} // namespace versewell
