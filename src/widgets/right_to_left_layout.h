// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringView>

#include <cstdint>
#include <span>
#include <vector>

namespace versewell {

class TextMetrics;

// Whether a display line runs right to left: its first strong character is
// Hebrew, Arabic, Syriac, Thaana, N'Ko or of another right-to-left script
// (engine/letters.h). Cover marks and digits do not decide.
bool IsRightToLeftLine(QStringView line);

// How a line is ordered: its base direction and, when the text alone cannot
// tell (a masked line: its words' places come from its plain line), the
// levels of its code units (engine/line_order.h). Empty levels: those of the
// line's own text.
struct LineOrder {
    bool RightToLeft = false;
    std::span<const std::uint8_t> Levels;
};

// The order of a line by its own text: its first strong character decides.
LineOrder OrderOf(QStringView line);

// Whether the line is drawn as it is stored, character after character from
// the left: it runs left to right, nothing in it can turn (no code unit of
// U+0580 or above) and its levels, when given, are all 0. A masked line of
// dashes whose levels come from Hebrew words is not: "-- ----" with levels
// 0 0 0 1 1 1 1 is reordered.
bool DrawnAsStored(QStringView line, const LineOrder& order);

// One piece of a line as it is drawn: characters of one level and one cover
// style; a right-to-left piece holds one word at most.
struct LinePiece {
    int start = 0;            // first code unit in the line
    int length = 0;           // code units
    int x = 0;                // left edge, pixels from the line's left edge
    int width = 0;            // the metrics' width of the piece
    bool rightToLeft = true;  // its characters run right to left
    bool covered = false;     // drawn in the cover style
};

// A line laid out as the view draws it, in the order of the bidirectional
// algorithm, pieces from left to right. The line is as wide as
// metrics.Width(line); each piece takes the place of its width. A letter
// keeps its combining marks; cover marks take no room and switch the style
// (`covered` is the style at the start of the line). A right-to-left piece
// ends after the separators that follow a word, so that each word of a
// right-to-left run is drawn in its own measured place.
//   "שלום New York עולם" (8 px a character), right to left:
//     "עולם" at 0..32, " " at 32..40, "New York" at 40..104 left to right,
//     "שלום " at 104..144
std::vector<LinePiece> LayOutLine(QStringView line, const TextMetrics& metrics, bool covered, const LineOrder& order);

} // namespace versewell
