// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/text_mark.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

namespace versewell {

namespace {
// English month names whatever the system's language, as every caption.
QString Day(const QDate& date, const QString& format) { return QLocale::c().toString(date, format); }

// The sort key of DueOrder is due 0, then learned and learning sharing 1, then new 2, then None 3,
// which also covers any value outside the switch.
int Rank(TextMarkKind kind)
{
    switch (kind) {
    case TextMarkKind::Due: return 0;
    case TextMarkKind::Learned:
    case TextMarkKind::Learning: return 1;
    case TextMarkKind::New: return 2;
    case TextMarkKind::None: break;
    }
    return 3;
}
} // namespace

// Learned and learning texts show only the day and short month, such as "20 Dec", while the hint
// adds the year. None gives an empty label.
QString TextMarkLabel(const TextMark& mark)
{
    switch (mark.Kind) {
    case TextMarkKind::New: return QStringLiteral("new");
    case TextMarkKind::Due: return QStringLiteral("due");
    case TextMarkKind::Learned:
    case TextMarkKind::Learning: return Day(mark.Date, QStringLiteral("d MMM"));
    case TextMarkKind::None: break;
    }
    return {};
}

QString TextMarkHint(const TextMark& mark)
{
    switch (mark.Kind) {
    case TextMarkKind::New: return QStringLiteral("New: not practised yet");
    case TextMarkKind::Due: return QStringLiteral("Due since ") + Day(mark.Date, QStringLiteral("d MMM yyyy"));
    case TextMarkKind::Learned: return QStringLiteral("Next review ") + Day(mark.Date, QStringLiteral("d MMM yyyy"));
    case TextMarkKind::Learning:
        return QStringLiteral("Learning: next review ") + Day(mark.Date, QStringLiteral("d MMM yyyy"));
    case TextMarkKind::None: break;
    }
    return {};
}

int DueCount(const std::vector<TextMark>& marks)
{
    return static_cast<int>(std::count_if(marks.begin(), marks.end(),
                                          [](const TextMark& mark) { return mark.Kind == TextMarkKind::Due; }));
}

// Starts from row indexes 0..n-1 and sorts them instead of the marks, so the result maps display
// position to collection row.
std::vector<int> DueOrder(const std::vector<TextMark>& marks)
{
    std::vector<int> rows(marks.size());
    std::iota(rows.begin(), rows.end(), 0);
    // A stable sort keeps collection order for every pair the comparator calls equal.
    std::stable_sort(rows.begin(), rows.end(), [&marks](int a, int b) {
        const TextMark& x = marks[static_cast<size_t>(a)];
        const TextMark& y = marks[static_cast<size_t>(b)];
        if (Rank(x.Kind) != Rank(y.Kind))
            return Rank(x.Kind) < Rank(y.Kind);
        // Dates are compared only for ranks 0 and 1. For due marks, an earlier date means longer
        // overdue and comes first. New and unmarked rows compare equal among themselves and keep
        // their order.
        const bool dated = Rank(x.Kind) <= 1;
        return dated && x.Date < y.Date;
    });
    return rows;
}

} // namespace versewell
