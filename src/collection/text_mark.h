// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

#include <vector>

namespace versewell {

// Where a text stands in its reviews, as the collection list shows it. The
// list knows nothing of drills: the main window works the marks out and
// hands them over, one per collection row.
enum class TextMarkKind {
    None,     // not known (the drills are not read yet)
    New,      // never practised
    Due,      // to be practised again; Date: since when
    Learned,  // Date: the next review
    Learning, // last graded Again; Date: the next review, still ahead
};

struct TextMark {
    TextMarkKind Kind = TextMarkKind::None;
    QDate Date;
    bool operator==(const TextMark&) const = default;
};

// The short mark at the right of a title: "new", "due", "20 Dec" (learned
// or learning); empty for None.
QString TextMarkLabel(const TextMark& mark);

// The title's hint: "New: not practised yet", "Due since 12 Dec 2026",
// "Next review 20 Dec 2026", "Learning: next review 13 Dec 2026"; empty for
// None.
QString TextMarkHint(const TextMark& mark);

// How many of the marks are due.
int DueCount(const std::vector<TextMark>& marks);

// The rows in due order: due texts first, the longest overdue first, then
// learned and learning texts together by their next review, then new ones, then those without a
// mark; rows of the same rank keep their collection order.
std::vector<int> DueOrder(const std::vector<TextMark>& marks);

} // namespace versewell
