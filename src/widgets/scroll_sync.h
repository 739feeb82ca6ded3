#pragma once
#include <functional>

namespace versewell {

class RichMemo;
class FlatScrollBar;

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
        bool BarFollowsView = true;  // the information text's bar does not
        bool UseEchoMark = true;     // and it scrolls without echo mark or focus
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
