// SPDX-License-Identifier: GPL-3.0-or-later
// The review marks of the collection list and the count of due texts that
// the title strip names at start.
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/title_strip.h"
#include "collection/collection_panel.h"
#include "practice/practice_clock.h"
#include "practice/review_book.h"

namespace versewell {

void TForm1::ConnectReviewMarks()
{
    // Until the progress files are read the list has no marks (they follow
    // with the count of due texts); the list asks no wait of the window.
    form2_->Collection()->MarksSource = [this] {
        if (!reviews_) {
            StartReviewRead();
            return std::vector<TextMark>();
        }
        return reviewMarks_.Marks(*collection_, *reviews_, PracticeToday());
    };
}

void TForm1::ShowDueCount()
{
    if (!form2_)
        return;
    CollectionPanel* panel = form2_->Collection();
    panel->RefreshMarks();
    widePanel1_->SetNotice(DueNotice(DueCount(panel->Marks())));
    emit DueCountShown();
}

} // namespace versewell
