// SPDX-License-Identifier: GPL-3.0-or-later
// The review marks of the collection list and the count of due texts that
// the title strip names at start.
#include "app/main_window.h"
#include "app/panel_host.h"
#include "app/title_strip.h"
#include "collection/collection_panel.h"
#include "progress/practice_clock.h"
#include "progress/review_book.h"

namespace versewell {

void MainWindow::ConnectReviewMarks()
{
    // Until the progress files are read the list has no marks (they follow
    // with the count of due texts); the list asks no wait of the window.
    panelHost_->Collection()->MarksSource = [this] {
        if (!reviews_) {
            StartReviewRead();
            return std::vector<TextMark>();
        }
        return reviewMarks_.Marks(*collection_, *reviews_, PracticeToday());
    };
}

void MainWindow::ShowDueCount()
{
    if (!panelHost_)
        return;
    CollectionPanel* panel = panelHost_->Collection();
    panel->RefreshMarks();
    titleStrip_->SetNotice(DueNotice(DueCount(panel->Marks())));
    emit DueCountShown();
}

} // namespace versewell
