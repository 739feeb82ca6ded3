// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "export/practice_sheet.h"

class QPdfWriter;

namespace versewell {

// Lays the sheet out on the writer's pages, without a window.
//
// Every page: the title at the left and the date at the right of a header
// with a rule under it; then rows of the sheet's font, each line's number
// right-aligned in a margin column left of its first row. Rows are drawn as
// the text view draws them (widgets/memo_painter.h: digits in blue), except
// that a covered stretch is its grey box alone, with no letters under it.
// Lines wrap at the page's width by the text view's rules; a page breaks
// between lines, never inside one (only a line longer than a whole page runs
// on). The shown lines
// come first; the answer key starts on a new page under the heading
// "Answer key".
//
// Pages are the sheet's page size with 15 mm margins; the writer's fonts
// are embedded and its letters stay text a reader can select.
void BuildPracticeSheet(QPdfWriter& writer, const PracticeSheet& sheet);

} // namespace versewell
