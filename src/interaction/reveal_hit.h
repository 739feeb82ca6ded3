// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/compose.h"
#include "engine/view_state.h"

#include <string>

namespace versewell {

// What the view's geometry tells the hit test: every line is LineHeight
// pixels high, line FirstVisibleLine is drawn at y = 0, text starts
// LeftMargin pixels from the view's left edge.
struct RevealGeometry {
    int LineHeight = 0;
    int FirstVisibleLine = 0;
    int LeftMargin = 10;
    int WrapWidth = 0;  // from the left margin to the right one, where right-to-left lines start
    // The view's measure of a token (the composition's): a line that holds
    // right-to-left letters is ordered as the view orders it, and the
    // separators whose level differs from their word's are measured apart.
    // Empty: such a line is taken as a line of its base direction alone.
    TokenWidth Measure;
};

// The unmasked text under a point of the view and where the box goes.
// Text is UTF-8 and empty when nothing is under the point; then Line and
// Offset mean nothing.
struct RevealHit {
    std::string Text;
    int Line = -1;   // view line d, counted from the top of the text
    int Offset = 0;  // pixels from the line's start edge to the start of the token
    int Token = -1;  // the token's place in its line, from 0; -1 for a whole line
    // The line runs right to left: it starts at the right margin, and Offset
    // counts leftwards from there.
    bool RightToLeft = false;
};

// The word (or with wholeLine the whole line) under the point (x, y) of the
// view, read only from the per-line lists of the last composition
// (LineWordWidths, PlainLines, TextLines, LetterMaskOn); it never measures.
//
// - Line d = first visible line + y / LineHeight; a point above the text, on
//   no line or right of the line's last token reveals nothing.
// - x - LeftMargin is found in the running sums of the line's widths; a
//   point exactly on the boundary of two tokens belongs to the left one.
// - The token loses the view's formatting marks (1, 2, 3, 21). A token after
//   the first also loses its word separators (word_rule.h: control
//   characters, spaces and punctuation of any script, but the apostrophes
//   and the backquote), unless LetterMaskOn: the first token keeps its
//   leading blanks so that it lines up with the view.
// - wholeLine: any point on a line with a token gives TextLines[d] at
//   offset 0, the left margin included.
// - A line whose first strong character runs right to left (a Hebrew or an
//   Arabic line) ends at the right margin (LeftMargin + WrapWidth); a point
//   on the boundary of two of its tokens belongs to the right one.
//   wholeLine starts the box at the right margin.
// - A line that holds right-to-left letters stands in the order of the
//   bidirectional algorithm (engine/line_order.h), as the view draws it: the
//   token is the one drawn under the point ("New" of "שלום New York" when
//   the point is on it), and the box starts at its word's left edge when the
//   word runs left to right (RightToLeft false, Offset from the left margin),
//   at its right edge when it runs right to left (RightToLeft true, Offset
//   from the right margin).
// Example (8-pixel characters, margin 10): PlainLines[0] = "It·\0was·\0",
// widths "24,32,"; x = 34 is the right edge of "It·" and gives "It·" at
// offset 0; x = 35 gives "was" at offset 24.
RevealHit RevealAtPoint(const ViewState& state, const RevealGeometry& geometry, int x, int y, bool wholeLine);

} // namespace versewell
