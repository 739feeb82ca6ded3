// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringView>
#include <vector>

namespace versewell {

class TextMetrics;

// Whether a display line runs right to left: its first strong character is
// Hebrew, Arabic, Syriac, Thaana, N'Ko or of another right-to-left script
// (engine/letters.h). Cover marks and digits do not decide.
bool IsRightToLeftLine(QStringView line);

// One piece of a right-to-left line as it is drawn: characters of one
// direction and one cover style, within one token.
struct LinePiece {
    int start = 0;            // first code unit in the line
    int length = 0;           // code units
    int x = 0;                // left edge, pixels from the line's left edge
    int width = 0;            // the metrics' width of the piece
    bool rightToLeft = true;  // its characters run right to left
    bool covered = false;     // drawn in the cover style
};

// A right-to-left line laid out as the view draws it, in the order of the
// text. The line is as wide as metrics.Width(line); its first character
// stands at the right edge. Each token (a word and the separators after it,
// as the engine cuts lines into tokens) takes the place of its width, the
// first token rightmost, so every token stands where the widths the engine
// measured put it, whatever the mode made of its letters. Inside a token,
// right-to-left letters and neutral characters run right to left; runs of
// left-to-right letters and digits (with the apostrophes and other word
// characters between them) keep their order. A letter keeps its combining
// marks; cover marks take no room and switch the style.
//   "אב, 12" (8 px a character): "אב, " at x 16..48, right to left; "12" at 0..16
std::vector<LinePiece> LayOutRightToLeft(QStringView line, const TextMetrics& metrics, bool covered);

} // namespace versewell
