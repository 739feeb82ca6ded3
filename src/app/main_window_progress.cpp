// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page of the loaded text (P, or "Progress" in the recall
// image's menu) and the desired retention it sets.
#include "app/main_window.h"
#include "app/panel_host.h"
#include "app/title_strip.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "practice_panels/drill_session.h"
#include "practice_panels/progress_panel.h"
#include "widgets/rich_memo.h"

namespace versewell {

void MainWindow::ConnectProgressPage()
{
    ProgressPanel* page = panelHost_->Progress();
    connect(page, &ProgressPanel::Closed, this, [this] { view_->setFocus(); });
    connect(page, &ProgressPanel::RetentionChanged, this, [this, page](double retention) {
        reviewRoom_->ChangeDesiredRetention(retention);
        if (page->isVisible())
            FillProgressPage(false);
    });
    // The part the buttons choose shows at once, the page closed over it.
    connect(page, &ProgressPanel::PractiseWeakLines, this, [this, page] {
        if (!PractiseWeakLines()) {
            ShowMessageBox(QStringLiteral("This text has no weak lines in its last drills."), QStringLiteral("Ok"));
            return;
        }
        page->hide();
        view_->setFocus();
    });
    connect(page, &ProgressPanel::BuildUp, this, [this, page] {
        page->hide();
        view_->setFocus();
        StartBuildUp();
    });
}

void MainWindow::OpenProgressPage()
{
    if (drillSession_->Running() || !panelHost_ || panelHost_->Editor()->isVisible() || panelHost_->Collection()->isVisible())
        return;
    ClosePracticePanel();
    HideRevealBox();
    PlacePracticePanels();
    reviewRoom_->FollowRetentionOnDisk();
    FillProgressPage(true);
    panelHost_->Progress()->Open();
}

void MainWindow::ProgressRecomposed()
{
    // Another text, or the same one wrapped anew: the page follows the view.
    if (panelHost_ && panelHost_->Progress()->isVisible())
        FillProgressPage(true);
}

void MainWindow::FillProgressPage(bool withText)
{
    ProgressPanel* page = panelHost_->Progress();
    if (withText)
        page->SetText(titleStrip_->LoadedTitle(), state_.PlainLines, ShownTextLines());
    reviewRoom_->FillProgressPage(*page, state_.CurrentText);
}

} // namespace versewell
