// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "widgets/scroll_bar_fit.h"

#include <functional>

namespace versewell {

class RichMemo;
class FlatScrollBar;

// FitScrollBar and ScrollBarFit: widgets/scroll_bar_fit.h.

// Fits `bar` to `view` (range, thumb, visibility) and clears the bar's echo
// mark (its tag).
void SyncScrollBar(RichMemo& view, FlatScrollBar& bar);

// Keeps a view and its custom scroll bar following each other.
// The view's scroll moves the bar with the echo mark set, so the bar's own
// notification of that move does not scroll the view back; every move of the
// bar by the user scrolls the view and returns the focus to it.
class ScrollLink {
public:
    struct Options {
        bool BarFollowsView = true;
        // false: the bar scrolls the view without echo mark or focus change
        // (the information text, whose bar following it changes nothing)
        bool UseEchoMark = true;
        std::function<void()> BeforeBarFollows;  // e.g. hide the reveal box, renumber
    };
    ScrollLink(RichMemo& view, FlatScrollBar& bar, Options options);

private:
    void ViewScrolled();
    void BarScrolled(int position);

    RichMemo& view_;
    FlatScrollBar& bar_;
    Options options_;
};

} // namespace versewell
