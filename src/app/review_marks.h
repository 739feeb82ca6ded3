// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "collection/text_mark.h"
#include "progress/review_schedule.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

namespace versewell {

class ReviewBook;
class TextCollection;

// The list's mark of a text in `state` on the local date `today`.
TextMark MarkOf(const ReviewState& state, const QDate& today);

// "3 texts due for review", "1 text due for review"; empty for none.
QString DueNotice(int dueCount);

// The marks of every text of the collection, from the review book. The
// hash of each body is worked out once and kept until the collection
// changes, and the marks are kept until the collection, the book or the
// date changes, so showing the list again costs next to nothing.
class ReviewMarks {
public:
    // The collection changed: the bodies are hashed again at the next call.
    void ForgetTexts()
    {
        hashes_.reset();
        marks_.reset();
    }
    // A record was added to the book.
    void ForgetStates() { marks_.reset(); }
    // One mark per collection row. A null `today` (a clock given wrongly)
    // counts as the real date.
    std::vector<TextMark> Marks(TextCollection& collection, const ReviewBook& book, const QDate& today);

private:
    std::optional<std::vector<std::string>> hashes_;
    // The marks last given and what they were worked out from.
    std::optional<std::vector<TextMark>> marks_;
    QDate marksDay_;
    size_t marksDrills_ = 0;
    double marksRetention_ = 0;
};

} // namespace versewell
