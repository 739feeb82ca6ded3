// SPDX-License-Identifier: GPL-3.0-or-later
// The mode bar's handlers and ApplyDisplayMode, the shell around the engine.
#include "app/mode_bar.h"
#include "app/main_window.h"
#include "app/title_strip.h"
#include "engine/compose.h"
#include "engine/line_order.h"
#include "engine/mask_counts.h"
#include "engine/mode_handlers.h"
#include "engine/random.h"
#include "engine/utf.h"
#include "widgets/scroll_sync.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QLabel>

namespace versewell {

void MainWindow::ApplyDisplayMode(bool newSelection)
{
    if (state_.RenderSuspended)
        return;
    if (wrapPending_)
        RewrapCurrentText();
    RichMemo& view = *view_;
    view.BeginUpdate();
    const int top = view.FirstVisibleLine();
    state_.ViewComposed = false;
    // The engine needs only TextLines; the view gets the composed text below,
    // inside the same update bracket, so the plain text is never shown.
    // Most tokens are ASCII and are measured from their bytes; the rest are
    // decoded as the shown text will be, into one reused buffer.
    std::u16string wide;
    const auto width = [&view, &wide](std::string_view token) {
        if (IsAscii(token)) return view.TextWidthLatin1(token);
        wide.clear();
        AppendWide(wide, token);
        return view.TextWidth(QStringView(wide.data(), static_cast<qsizetype>(wide.size())));
    };
    const auto setAmountMax = [this](int maximum) {
        // May clamp the amount and so run a nested composition right here.
        state_.AmountMax = maximum;
        modeBar_->AmountBar()->SetRange(1, maximum);
    };
    // The composed lines are the wrapped lines of TextLines: the view shows
    // them one to a line and does not wrap them again.
    view.SetWrappedText(Compose(state_, newSelection, ProgramRandom(), width, setAmountMax));
    // Each word of a line that holds right-to-left letters keeps the place
    // "Show all" gives it, whatever the mode made of its letters.
    view.SetLineLevels(ShownLevels(state_));
    state_.ViewComposed = true;
    view.SetFirstVisibleLine(top);
    view.EndUpdate();
    SyncScrollBar(view, *scrollBar_);
    view.setFocus();
    titleStrip_->SetCount(CountsCaption());
    ++compositions_;
    QuickRevealRecomposed();
    DrillRecomposed();
    ProgressRecomposed();
}

void MainWindow::ChooseMode(DisplayMode mode)
{
    versewell::PressModeLabel(state_, mode);
    modeBar_->CheckMode(mode);
    ApplyDisplayMode(true);
}

void MainWindow::SelectModeByIndex(int index)
{
    if (!IsDisplayModeIndex(index))
        index = static_cast<int>(DisplayMode::ShowAll);
    ChooseMode(static_cast<DisplayMode>(index));  // as a press on the mode's label
}

void MainWindow::ToggleSpreadEvenly()
{
    state_.SpreadEvenly = !state_.SpreadEvenly;
    modeBar_->CheckSpreadEvenly(state_.SpreadEvenly);
    ApplyDisplayMode(true);
}

void MainWindow::ChangeAmount(int position)
{
    state_.Amount = position;
    ApplyDisplayMode(true);
}

} // namespace versewell
