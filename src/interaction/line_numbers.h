// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

namespace versewell {

class RichMemo;

// Refills the gutter for the view's first visible line: the view's font in
// silver, and V + 1 numbers, where V is the number of whole lines that fit
// the view. Without `numbers` they count view lines from 1 and go on past
// the end of the text; with them, view line i shows numbers[i] (a part's
// lines keep their numbers in the whole text; 0 shows no number) and the
// gutter is blank past the last. Hides the gutter and stops when `show` is false.
// Example: first visible line 40, 10 lines fit: "41" .. "51".
void UpdateLineNumbers(RichMemo& view, RichMemo& gutter, bool show, const std::vector<int>& numbers = {});

} // namespace versewell
