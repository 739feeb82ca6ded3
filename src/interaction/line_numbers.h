// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace versewell {

class RichMemo;

// Refills the gutter for the view's first visible line: the view's font in
// silver, and V + 1 numbers counting view lines from 1, where V is the number
// of whole lines that fit the view. The numbers go on past the end of the
// text. Hides the gutter and stops when `show` is false.
// Example: first visible line 40, 10 lines fit: "41" .. "51".
void UpdateLineNumbers(RichMemo& view, RichMemo& gutter, bool show);

} // namespace versewell
