// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "collection/text_mark.h"
#include "practice/review_schedule.h"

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
// changes, so showing the list again costs a lookup per text.
class ReviewMarks {
public:
    // The collection changed: the bodies are hashed again at the next call.
    void ForgetTexts() { hashes_.reset(); }
    // One mark per collection row. A null `today` (a clock given wrongly)
    // counts as the real date.
    std::vector<TextMark> Marks(TextCollection& collection, const ReviewBook& book, const QDate& today);

private:
    std::optional<std::vector<std::string>> hashes_;
};

} // namespace versewell
