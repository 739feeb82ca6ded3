// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/review_marks.h"

#include "collection/collection_model.h"
#include "progress/drill_record.h"
#include "progress/review_book.h"

namespace versewell {

TextMark MarkOf(const ReviewState& state, const QDate& today)
{
    // Each status maps to the mark kind of the same name. A New text carries no date; the others
    // carry NextReview.
    switch (StatusOn(state, today)) {
    case ReviewStatus::New: return {TextMarkKind::New, {}};
    case ReviewStatus::Due: return {TextMarkKind::Due, state.NextReview};
    case ReviewStatus::Learned: return {TextMarkKind::Learned, state.NextReview};
    case ReviewStatus::Learning: return {TextMarkKind::Learning, state.NextReview};
    }
    // This default mark is reached only by a status value outside the four cases.
    return {};
}

QString DueNotice(int dueCount)
{
    // Zero or a negative count gives the empty string; 3 gives "3 texts due for review".
    if (dueCount <= 0)
        return {};
    if (dueCount == 1)
        return QStringLiteral("1 text due for review");
    return QStringLiteral("%1 texts due for review").arg(dueCount);
}

std::vector<TextMark> ReviewMarks::Marks(TextCollection& collection, const ReviewBook& book, const QDate& today)
{
    // Hashes are rebuilt when there are none yet or when the row count differs. An edit that keeps
    // the count is signalled through ForgetTexts.
    if (!hashes_ || static_cast<int>(hashes_->size()) != collection.Count()) {
        // The cached marks follow the rows, so they go with the hashes.
        marks_.reset();
        hashes_.emplace();
        for (const std::u16string& text : collection.Texts())
            hashes_->push_back(StoredTextHash(text));
    }
    const QDate day = today.isValid() ? today : QDate::currentDate();
    // The cached marks are reused only when the day, the drill count and the retention all match
    // the last run. Other changes to the book reach here through ForgetStates.
    if (marks_ && marksDay_ == day && marksDrills_ == book.Drills().size()
        && marksRetention_ == book.DesiredRetention())
        return *marks_;
    std::vector<TextMark> marks;
    marks.reserve(hashes_->size());
    for (const std::string& hash : *hashes_)
        marks.push_back(MarkOf(book.StateOf(hash), day));
    marks_ = marks;
    marksDay_ = day;
    marksDrills_ = book.Drills().size();
    marksRetention_ = book.DesiredRetention();
    return marks;
}

} // namespace versewell
