// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/scroll_sync.h"

#include "widgets/flat_scroll_bar.h"
#include "widgets/rich_memo.h"


namespace versewell {

namespace {
constexpr int EchoMark = 1;
}

void SyncScrollBar(RichMemo& view, FlatScrollBar& bar)
{
    const ScrollBarFit fit =
        FitScrollBar(view.LineCount(), view.ClientHeight(), view.LineHeight(), bar.height());
    bar.SetMinimum(0);
    bar.SetMaximum(fit.Maximum);  // the bar refuses a maximum below its minimum
    bar.SetThumbLength(fit.ThumbLength);
    bar.setVisible(fit.Visible);
    bar.SetTag(0);
}

ScrollLink::ScrollLink(RichMemo& view, FlatScrollBar& bar, Options options)
    : view_(view), bar_(bar), options_(std::move(options))
{
    if (options_.BarFollowsView)
        QObject::connect(&view_, &RichMemo::VerticalScroll, &view_, [this] { ViewScrolled(); });
    QObject::connect(&bar_, &FlatScrollBar::Scrolled, &bar_, [this](int pos) { BarScrolled(pos); });
}

void ScrollLink::ViewScrolled()
{
    if (options_.BeforeBarFollows)
        options_.BeforeBarFollows();
    bar_.SetTag(EchoMark);
    view_.SetFirstVisibleLine(view_.FirstVisibleLine());
    const int before = bar_.Position();
    bar_.SetPosition(view_.FirstVisibleLine());
    // A move that left the bar where it was produced no notification to
    // consume the mark; drop it so the user's next move scrolls the view.
    if (bar_.Position() == before)
        bar_.SetTag(0);
}

void ScrollLink::BarScrolled(int position)
{
    if (!options_.UseEchoMark) {
        view_.SetFirstVisibleLine(position);
        return;
    }
    if (bar_.Tag() == EchoMark) {
        bar_.SetTag(0);
        view_.setFocus();
        return;
    }
    view_.SetFirstVisibleLine(position);
    view_.setFocus();
}

} // namespace versewell
