// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "practice/line_map.h"
#include "practice/record_merge.h"

#include <optional>
#include <string>
#include <vector>

namespace versewell {

// The record with its Lines, PromptedLines, WrongWords, PromptedWords and
// Part numbered on the body that `map` leads to: each line through the map,
// a dropped line left out with its words (a word keeps its place on a
// carried line: the line holds the same words). Lists stay ascending, in
// text order. Nothing when the drill was on a part none of whose lines is
// carried: it drilled nothing the new body still has.
//   Lines "3,17", WrongWords "3.2,17.1", Part "", map "1-12>2,14-40>15"
//     -> Lines "4,18", WrongWords "4.2,18.1"
std::optional<ProgressRecord> CarriedRecord(const ProgressRecord& record, const LineMap& map);

// The newest lastDrills drills of the text whose body is now textHash, oldest
// first, each numbered on that body, from every row of the progress files
// (rowsOldestFirst as MergeByTime gives them: drills and edit rows). A drill
// belongs to the text as FollowEdits has it; one on an earlier body is
// carried (CarriedRecord) through the line map of each later edit that took
// its body on, and a drill on the body the text has now keeps its numbers,
// even when the body was left and taken back since (a -> b -> a). Left out:
// records numbered by the view (kNumberedByView), whose lines cannot be
// trusted, and drills CarriedRecord gives nothing for. An edit row without a
// line map (of an earlier version, or damaged) carries no lines.
//   drill on a with WrongWords "3.2"; edit a -> b "1-40>2"; drill on b "7.1"
//     -> {"4.2" on b, "7.1" on b}
// Walks the rows back from the newest and stops when it has lastDrills.
std::vector<ProgressRecord> LastDrillsOnBody(const std::vector<TimedRecord>& rowsOldestFirst,
                                             const std::string& textHash, int lastDrills);

} // namespace versewell
