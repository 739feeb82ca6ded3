// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/page_keys.h"

#include <algorithm>

namespace versewell {

int FirstLineAfterPageKey(int key, int firstLine, int visibleLines, int maxFirstLine)
{
    // With 20 visible lines a page is 19; a view showing one line or none still moves by one.
    const int page = std::max(1, visibleLines - 1);
    // A negative maximum counts as 0, so std::clamp never receives an upper bound below its lower
    // one.
    const int last = std::max(0, maxFirstLine);
    switch (key) {
    case KeyPageUp: return std::clamp(firstLine - page, 0, last);
    case KeyPageDown: return std::clamp(firstLine + page, 0, last);
    case KeyHome: return 0;
    case KeyEnd: return last;
    default: return -1;
    }
}

bool IsPageKey(int key)
{
    return key == KeyPageUp || key == KeyPageDown || key == KeyHome || key == KeyEnd;
}

} // namespace versewell
