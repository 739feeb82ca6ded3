// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace versewell {

// Old lines OldFirst..OldLast (from 1, both included) carried to new lines
// NewFirst..NewFirst + (OldLast - OldFirst).
struct LineRun {
    int OldFirst = 1;
    int OldLast = 1;
    int NewFirst = 1;
    bool operator==(const LineRun&) const = default;
};

// Which lines of a text's old body are carried to which lines of its new
// body when the body is changed (an edit row's ProgressRecord::LineMap).
// Runs are ascending by OldFirst and do not overlap, nor do their new lines;
// an old line in no run is dropped (its marks are lost with it).
//
// The text form, as an edit row keeps it: the runs in ascending order of
// their old lines, comma-separated, each "OLDFIRST-OLDLAST>NEWFIRST", or
// "OLD>NEW" for a run of one line. Example: a line added at the top of a
// text of 40 lines whose line 13 was also changed:
//   "1-12>2,14-40>15"  old 1-12 go to 2-13, old 13 is dropped, 14-40 go to
//                      15-41
// Moved lines need no order of their new lines: two lines swapped are
// "1>2,2>1". A body whose lines all changed has the empty map "".
struct LineMap {
    std::vector<LineRun> Runs;
    bool operator==(const LineMap&) const = default;

    // The new line of an old one; nothing when it is dropped.
    //   {{1, 12, 2}}: NewLineOf(5) == 6, NewLineOf(13) == nullopt
    std::optional<int> NewLineOf(int oldLine) const;
};

// {{1, 12, 2}, {14, 40, 15}} -> "1-12>2,14-40>15";  {{7, 7, 9}} -> "7>9"
std::string FormatLineMap(const LineMap& map);

// Reads FormatLineMap's form back. A damaged field (an item that is not of
// the form, numbers below 1 or of more than nine digits, runs out of order
// or overlapping, two old lines sent to one new line) reads as the empty
// map: it carries nothing rather than marks to the wrong lines. Spaces
// around an item are allowed.
//   "1-12>2, 14-40>15" -> {{1, 12, 2}, {14, 40, 15}};  "1-12>2,x" -> {}
LineMap ParseLineMap(const std::string& text);

// The map of the given pairs of old and new lines (each old line once, in
// any order), joined into runs: {{1,2},{2,3},{3,4},{5,5}} -> "1-3>2,5>5".
LineMap LineMapOfPairs(std::vector<std::pair<int, int>> oldToNew);

} // namespace versewell
