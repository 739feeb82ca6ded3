// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal box over the view and quick reveal through the tool image and
// the Space key.
#include "app/main_window.h"
#include "app/title_strip.h"
#include "collection/wrap.h"
#include "engine/mask_counts.h"
#include "interaction/quick_reveal.h"
#include "interaction/reveal_box.h"
#include "interaction/view_caret.h"
#include "practice_panels/drill_session.h"
#include "widgets/rich_memo.h"

#include <QLabel>

namespace versewell {

void MainWindow::ViewMouseMove(QPoint pos)
{
    UpdateLineNumbers();
    revealBox_->ViewMouseMove(pos);
    DrillRevealed(pos);
}

void MainWindow::ViewMousePress(QPoint pos)
{
    revealBox_->ViewMouseDown(pos);
    DrillRevealed(pos);
}

void MainWindow::ViewMouseRelease() { revealBox_->ViewMouseUp(); }

void MainWindow::HideRevealBox() { revealBox_->hide(); }

void MainWindow::PostHideViewCaret() { caretGuard_->Post(); }

void MainWindow::StartQuickReveal()
{
    if (!versewell::StartQuickReveal(state_, *view_, JoinViewLines(state_.TextLines)))
        return;
    titleStrip_->Counter()->setText(QString::fromStdString(QuickRevealCounter(state_)));
    // A drill counts every word not reached yet as prompted.
    Drill().RevealedAll();
    view_->SetLineOverlaysShown(false);
}

// Ends a reveal whatever is shown over the view: a Space release while the
// editor is open must not leave the plain text behind it.
void MainWindow::EndQuickReveal()
{
    if (!versewell::EndQuickReveal(state_, *view_))
        return;
    titleStrip_->SetCount(CountsCaption());
    view_->SetLineOverlaysShown(true);
    ShowDrillCaption();
}

void MainWindow::QuickRevealRecomposed()
{
    if (!state_.QuickRevealActive)
        return;
    KeepQuickRevealOver(state_, *view_, JoinViewLines(state_.TextLines));
    titleStrip_->Counter()->setText(QString::fromStdString(QuickRevealCounter(state_)));
}

} // namespace versewell
