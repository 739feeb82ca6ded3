// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/line_map.h"
#include "progress/record_merge.h"

#include <cstddef>
#include <functional>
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

// An edit row of the progress files, placed among the drills: those of
// FollowEdits' list before it number DrillsBefore.
struct EditRow {
    std::size_t DrillsBefore = 0;
    ProgressRecord Record;
};

// The edit rows of mergedOldestFirst (as MergeByTime gives the rows),
// oldest first, each placed among the drills FollowEdits keeps of them.
//   {drill, drill, edit, drill, edit} -> {{2, edit}, {3, edit}}
std::vector<EditRow> EditRowsOf(const std::vector<TimedRecord>& mergedOldestFirst);

// The newest lastDrills drills of the text whose body is now textHash,
// oldest first, each numbered on that body. followedDrills are FollowEdits'
// drills, edits the EditRowsOf the same rows. A drill belongs to the text as
// FollowEdits has it; one on an earlier body is carried (CarriedRecord)
// through the line map of each later edit that took its body on, and a drill
// on the body the text has now keeps its numbers, even when the body was
// left and taken back since (a -> b -> a). Left out: records numbered by the
// view (kNumberedByView), whose lines cannot be trusted, and drills
// CarriedRecord gives nothing for. An edit row without a line map (of an
// earlier version, or damaged) carries no lines. Record.Hash stays the body
// the drill ran on.
//   drill on a with WrongWords "3.2"; edit a -> b "1-40>2"; drill on b "7.1"
//     -> {"4.2", "7.1"}
// Walks the drills and edits back from the newest and stops when it has
// lastDrills: the cost of one text, asked for when its page is filled.
std::vector<ProgressRecord> LastDrillsOnBody(const std::vector<TimedRecord>& followedDrills,
                                             const std::vector<EditRow>& edits, const std::string& textHash,
                                             int lastDrills);

// The same over drills kept in another form: drillCount drills, textHashOf(i)
// the TextHash of drill i, drillAt(i) the drill itself, asked for only when
// it is one of textHash's.
std::vector<ProgressRecord> LastDrillsOnBody(std::size_t drillCount,
                                             const std::function<const std::string&(std::size_t)>& textHashOf,
                                             const std::function<TimedRecord(std::size_t)>& drillAt,
                                             const std::vector<EditRow>& edits, const std::string& textHash,
                                             int lastDrills);

// The same from every row of the progress files (drills and edit rows, as
// MergeByTime gives them), followed here.
std::vector<ProgressRecord> LastDrillsOnBody(const std::vector<TimedRecord>& mergedOldestFirst,
                                             const std::string& textHash, int lastDrills);

} // namespace versewell
