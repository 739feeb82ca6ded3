// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/scroll_bar_fit.h"

#include <cmath>

namespace versewell {

// Works out the scroll bar's range, thumb length and visibility from the line count and the whole
// lines that fit; a line height of zero or less leaves all three at zero and hidden.
ScrollBarFit FitScrollBar(int lineCount, int clientHeight, int lineHeight, int barHeight)
{
    ScrollBarFit fit;
    if (lineHeight <= 0)
        return fit;
    const int visible = clientHeight / lineHeight;
    fit.Maximum = lineCount - visible + 1;
    fit.Visible = visible <= lineCount;
    if (lineCount > 0) {
        // The share counts partial lines: a 135 px view at 13 px over 40 lines gives 0.26, so a 90
        // px bar gets a 23 px thumb.
        const double share = (static_cast<double>(clientHeight) / lineHeight) / lineCount;
        fit.ThumbLength = static_cast<int>(std::nearbyint(barHeight * share));  // half to even
    }
    return fit;
}

} // namespace versewell
