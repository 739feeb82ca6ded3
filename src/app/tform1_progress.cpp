// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page of the loaded text (P, or "Progress" in the recall
// image's menu) and the desired retention it sets.
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/title_strip.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "practice/drill_record.h"
#include "practice/drill_session.h"
#include "practice/practice_clock.h"
#include "practice/progress_figures.h"
#include "practice/progress_panel.h"
#include "practice/retention_option.h"
#include "practice/review_book.h"
#include "storage/data_folder.h"
#include "widgets/rich_memo.h"

#include <QTimer>

namespace versewell {

// Wires the progress page's signals to this window. form2_ is used without a check, so it must be
// set before this runs. Closing the page gives the focus back to the view, and retention changes
// go through ChangeDesiredRetention.
void TForm1::ConnectProgressPage()
{
    ProgressPanel* page = form2_->Progress();
    connect(page, &ProgressPanel::Closed, this, [this] { richMemo1_->setFocus(); });
    connect(page, &ProgressPanel::RetentionChanged, this, &TForm1::ChangeDesiredRetention);
    // The part the buttons choose shows at once, the page closed over it.
    connect(page, &ProgressPanel::PractiseWeakLines, this, [this, page] {
        // PractiseWeakLines fails when no title is loaded or the last drills leave no weak lines.
        // The page then stays open under the message box; only a success hides it.
        if (!PractiseWeakLines()) {
            ShowMessageBox(QStringLiteral("This text has no weak lines in its last drills."), QStringLiteral("Ok"));
            return;
        }
        page->hide();
        richMemo1_->setFocus();
    });
    // The page is hidden before StartBuildUp. If the text yields no start part, the part stays as
    // it was but the page is still closed.
    connect(page, &ProgressPanel::BuildUp, this, [this, page] {
        page->hide();
        richMemo1_->setFocus();
        StartBuildUp();
    });
}

void TForm1::OpenProgressPage()
{
    // The page opens only when no drill runs, form2_ exists, and neither the editor nor the
    // collection panel is visible.
    if (drillSession_->Running() || !form2_ || form2_->Editor()->isVisible() || form2_->Collection()->isVisible())
        return;
    ClosePracticePanel();
    HideRevealBox();
    PlacePracticePanels();
    // The retention is reread from disk before filling, so the page shows the stored value rather
    // than an older one in memory.
    FollowRetentionOnDisk();
    FillProgressPage(true);
    form2_->Progress()->Open();
}

void TForm1::ProgressRecomposed()
{
    // Another text, or the same one wrapped anew: the page follows the view.
    if (form2_ && form2_->Progress()->isVisible())
        FillProgressPage(true);
}

// With withText false, only the retention and the figures are refreshed and the shown text is
// kept. The figures come from the review book for the hash of the current text and today's
// practice day.
void TForm1::FillProgressPage(bool withText)
{
    ReviewBook& book = Reviews();
    ProgressPanel* page = form2_->Progress();
    page->SetRetention(book.DesiredRetention());
    if (withText)
        page->SetText(widePanel1_->LoadedTitle(), state_.PlainLines, shownTextLines_);
    page->SetFigures(FiguresOf(book, TextHash(state_.CurrentText), state_.CurrentText, PracticeToday()));
}

void TForm1::ChangeDesiredRetention(double retention)
{
    // retentionOnDisk_ keeps the value last known to be on disk. The first change records the
    // book's value before it changes, and a failed write leaves the earlier value in place.
    if (!retentionOnDisk_)
        retentionOnDisk_ = Reviews().DesiredRetention();
    Reviews().SetDesiredRetention(retention);
    const QString problem = WriteDesiredRetention(DataFolder(), Reviews().DesiredRetention());
    if (problem.isEmpty())
        retentionOnDisk_ = Reviews().DesiredRetention();
    if (form2_ && form2_->Progress()->isVisible())
        FillProgressPage(false);
    if (!problem.isEmpty()) {
        progressMessage_ = problem;
        // The box is deferred to the event loop, so this slot returns before the modal box opens.
        QTimer::singleShot(0, this, [this, problem] { ShowMessageBox(problem, QStringLiteral("Ok")); });
    }
}

} // namespace versewell
