// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/view_state.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace versewell {

// The order in which the characters of one line stand, by the Unicode
// bidirectional algorithm (ICU's ubidi). Every place that draws or hit-tests
// a line (the view, the reveal box, the drill's cues, the practice sheet)
// takes its order from here, so they all agree.
//
// Levels are the algorithm's embedding levels, one per UTF-16 code unit: even
// runs left to right, odd right to left. A line's base level is 1 when its
// first strong character runs right to left (letters.h), else 0.
//   u"\u05E9 New York 12 \u05E2", base 1 -> levels 1 1, eleven 2s, 1 1
//   (the blanks between the Latin words and the number join their run; the
//   blanks that meet a Hebrew letter take the line's level)

// The levels of `line` with the base direction given. Blanks at the end of
// the line take the base level, so they stand at its far end.
std::vector<std::uint8_t> BidiLevels(std::u16string_view line, bool rightToLeft);

// Whether a line may need reordering at all: false when it runs left to right
// and holds no code unit of U+0580 or above (no right-to-left letter, Arabic
// digit or direction mark can be in it). Such a line is drawn as it is stored.
bool MayNeedReordering(std::u16string_view line, bool rightToLeft);

// The order from left to right of consecutive pieces of a line that have
// these levels: indexes into `levels`. Pieces of one level keep their order
// when the level is even and turn it round when it is odd, whatever their size,
// so any cutting of a line into pieces of one level each gives the same picture.
//   levels 1 2 2 1 -> 3 1 2 0
std::vector<int> VisualOrder(std::span<const std::uint8_t> levels);

// A stretch of one level, in the code units of the line.
struct LevelRun {
    int Start = 0;
    int Length = 0;
    std::uint8_t Level = 0;
    bool RightToLeft() const { return (Level & 1) != 0; }
};

// The runs of equal level of a line, in the order they stand from left to
// right (the algorithm's reversal of every run at or above each odd level).
//   levels 1 1 2 2 1 -> runs {4,1,1} {2,2,2} {0,2,1}
std::vector<LevelRun> VisualRuns(std::span<const std::uint8_t> levels);

// The levels of a shown line of the view, taken from its plain line so that
// every word stands where "Show all" puts it whatever the mode made of its
// letters. Both lines are entries of the composition's per-line lists:
// tokens, each followed by NUL, the same tokens in the same order (the
// shown ones masked). A token's separators keep their levels from the plain
// line; a core shown as it is keeps its own; a masked core (its letters
// hidden, dashed or moved) takes the lowest level of its plain core for all
// of its units. The result has one level per UTF-16 unit of the shown line
// without its NULs; lines out of step are ordered from their own text.
//   plain "\u05E9 \0New \0\u05E2\0", shown "\u05E9 \0--- \0\u05E2\0", base 1
//     -> 1 1 2 2 2 1 1   ("---" stands where "New" does)
std::vector<std::uint8_t> ShownLineLevels(std::string_view plainEntry, std::string_view shownEntry, bool rightToLeft);

// ShownLineLevels for every line of the composition in `state` (after
// Compose): empty for a line without right-to-left letters, which keeps its
// stored order.
std::vector<std::vector<std::uint8_t>> ShownLevels(const ViewState& state);

} // namespace versewell
