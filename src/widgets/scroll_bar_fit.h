// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace versewell {

// The scroll-bar range for a view of `lineCount` display lines of which
// `visibleLines` whole lines fit: the maximum is one more than the first
// line that brings the last line into view; the bar shows only while the
// text fills the view at least once; the thumb is the bar's height times
// the visible share, rounded half to even.
// Example: 20 lines, 10 visible, bar 100 px: maximum 11, thumb 50, visible.
struct ScrollBarFit {
    int Maximum = 0;
    int ThumbLength = 0;
    bool Visible = false;
};
ScrollBarFit FitScrollBar(int lineCount, int clientHeight, int lineHeight, int barHeight);

} // namespace versewell
