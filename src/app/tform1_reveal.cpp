// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal box over the view and quick reveal through the tool image and
// the Space key.
#include "app/tform1.h"
#include "app/title_strip.h"
#include "collection/wrap.h"
#include "engine/mask_counts.h"
#include "interaction/quick_reveal.h"
#include "interaction/reveal_box.h"
#include "interaction/view_caret.h"
#include "practice/drill_session.h"
#include "widgets/rich_memo.h"

#include <QLabel>

namespace versewell {

void TForm1::RichMemo1MouseMove(QPoint pos)
{
    UpdateLineNumbers();
    borderPanel1_->ViewMouseMove(pos);
    DrillRevealed(pos);
}

void TForm1::RichMemo1MouseDown(QPoint pos)
{
    borderPanel1_->ViewMouseDown(pos);
    DrillRevealed(pos);
}

void TForm1::RichMemo1MouseUp() { borderPanel1_->ViewMouseUp(); }

void TForm1::HideRevealBox() { borderPanel1_->hide(); }

void TForm1::PostHideViewCaret() { caretGuard_->Post(); }

void TForm1::Image10MouseDown()
{
    if (!StartQuickReveal(state_, *richMemo1_, JoinViewLines(state_.TextLines)))
        return;
    widePanel1_->Counter()->setText(QString::fromStdString(QuickRevealCounter(state_)));
    // A drill counts every word not reached yet as prompted.
    Drill().RevealedAll();
    richMemo1_->SetLineOverlaysShown(false);
}

// Ends a reveal whatever is shown over the view: a Space release while the
// editor is open must not leave the plain text behind it.
void TForm1::Image10MouseUp()
{
    if (!EndQuickReveal(state_, *richMemo1_))
        return;
    widePanel1_->SetCount(CountsCaption());
    richMemo1_->SetLineOverlaysShown(true);
    ShowDrillCaption();
}

void TForm1::QuickRevealRecomposed()
{
    if (!state_.QuickRevealActive)
        return;
    KeepQuickRevealOver(state_, *richMemo1_, JoinViewLines(state_.TextLines));
    widePanel1_->Counter()->setText(QString::fromStdString(QuickRevealCounter(state_)));
}

} // namespace versewell
