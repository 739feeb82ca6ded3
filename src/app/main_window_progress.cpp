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
#include "progress/drill_record.h"
#include "progress/practice_clock.h"
#include "progress/progress_figures.h"
#include "progress/retention_option.h"
#include "progress/review_book.h"
#include "storage/data_folder.h"
#include "widgets/rich_memo.h"

#include <QTimer>

namespace versewell {

void MainWindow::ConnectProgressPage()
{
    ProgressPanel* page = panelHost_->Progress();
    connect(page, &ProgressPanel::Closed, this, [this] { view_->setFocus(); });
    connect(page, &ProgressPanel::RetentionChanged, this, &MainWindow::ChangeDesiredRetention);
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
    FollowRetentionOnDisk();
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
    ReviewBook& book = Reviews();
    ProgressPanel* page = panelHost_->Progress();
    page->SetRetention(book.DesiredRetention());
    if (withText)
        page->SetText(titleStrip_->LoadedTitle(), state_.PlainLines, ShownTextLines());
    page->SetFigures(FiguresOf(book, TextHash(state_.CurrentText), state_.CurrentText, PracticeToday()));
}

void MainWindow::ChangeDesiredRetention(double retention)
{
    if (!retentionOnDisk_)
        retentionOnDisk_ = Reviews().DesiredRetention();
    Reviews().SetDesiredRetention(retention);
    const QString problem = WriteDesiredRetention(DataFolder(), Reviews().DesiredRetention());
    if (problem.isEmpty())
        retentionOnDisk_ = Reviews().DesiredRetention();
    if (panelHost_ && panelHost_->Progress()->isVisible())
        FillProgressPage(false);
    if (!problem.isEmpty()) {
        progressMessage_ = problem;
        QTimer::singleShot(0, this, [this, problem] { ShowMessageBox(problem, QStringLiteral("Ok")); });
    }
}

} // namespace versewell
