// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_figures.h"

#include "progress/earlier_word_places.h"
#include "progress/review_book.h"
#include "progress/review_grade.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace versewell {

// Takes the schedule state, status and expected retention from the book. It charts every drill in
// DrillsOf's order and lists up to kPageDrills of them from the end backwards. Weak lines and heat
// come from one fetch of the last drills.
ProgressFigures FiguresOf(const ReviewBook& book, const std::string& textHash, std::u16string_view body,
                          const QDate& today)
{
    ProgressFigures figures;
    figures.State = book.StateOf(textHash);
    figures.Status = StatusOn(figures.State, today);
    figures.Expected = ExpectedRetention(figures.State, today);
    // The CountedDrills check keeps a text with no counted drill from reading as graded today.
    figures.GradedToday = figures.State.CountedDrills > 0 && figures.State.LastDrill == today;
    const std::vector<TimedRecord> drills = book.DrillsOf(textHash);
    figures.Chart.reserve(drills.size());
    for (const TimedRecord& drill : drills) {
        const ProgressRecord& r = drill.Record;
        // A drill with no scored word charts as 0 rather than dividing by zero.
        figures.Chart.push_back({drill.Utc, r.Words > 0 ? double(r.Recalled) / r.Words : 0.0});
    }
    for (auto it = drills.rbegin(); it != drills.rend() && int(figures.LastDrills.size()) < kPageDrills; ++it) {
        const ProgressRecord& r = it->Record;
        // The stored UTC seconds are shown in the book's time zone.
        figures.LastDrills.push_back({QDateTime::fromSecsSinceEpoch(it->Utc, book.Zone()),
                                      QString::fromStdString(r.Drill), r.Words, r.Recalled, r.Wrong,
                                      r.Prompted, r.Seconds, r.NotReached});
    }
    // The last drills numbered on the body now, taken once for both.
    const std::vector<ProgressRecord> last = book.LastDrillsOn(textHash, std::max(kWeakLineDrills, kHeatDrills));
    figures.Weak = WeakLinesOf(last);
    figures.Heat = HeatOf(last, kHeatDrills, EarlierWordPlacesHold(body));
    return figures;
}

QString RowTime(const QDateTime& local)
{
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString StatusLine(const ProgressFigures& figures)
{
    const QString iso = QStringLiteral("yyyy-MM-dd");
    switch (figures.Status) {
    case ReviewStatus::New: return QStringLiteral("New: not drilled yet");
    case ReviewStatus::Due:
        return QStringLiteral("Due since %1").arg(figures.State.NextReview.toString(iso));
    case ReviewStatus::Learned:
        return QStringLiteral("Learned: next review %1").arg(figures.State.NextReview.toString(iso));
    case ReviewStatus::Learning:
        return QStringLiteral("Learning: next review %1").arg(figures.State.NextReview.toString(iso));
    }
    // Reached only by a value outside the four statuses.
    return QString();
}

QString ExpectedLine(const ProgressFigures& figures)
{
    if (figures.Status == ReviewStatus::New)
        return QString();
    // The floor keeps 0.799 from reading 80. The 1e-9 keeps a share like 0.62, stored just below,
    // from reading 61.
    if (figures.GradedToday)
        return QStringLiteral("You recalled %1% of it in today's graded drill.")
            .arg(int(std::floor(figures.State.LastRecalled * 100 + 1e-9)));
    // The model's figure is rounded to the nearest percent.
    return QStringLiteral("The model expects you to recall %1% of it today.")
        .arg(int(std::lround(figures.Expected * 100)));
}

QString DurationText(int seconds)
{
    seconds = std::max(0, seconds);
    // Negative times read as 0:00. The minutes are taken mod 60 and the seconds padded to two
    // digits.
    const QString minutesAndSeconds = QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600)
        return minutesAndSeconds;
    // From an hour on, minutes:seconds is padded to five characters: 3912 gives 1 and "5:12",
    // which becomes "1:05:12".
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds, 5, QLatin1Char('0'));
}

QString DrillRowLine(const DrillRow& row)
{
    // The drill name is padded to 13 characters so that the columns line up.
    QString line = QStringLiteral("%1  %2  %3/%4  %5 wrong  %6 prompted  ")
                       .arg(RowTime(row.Local), row.Drill.leftJustified(13))
                       .arg(row.Recalled)
                       .arg(row.Words)
                       .arg(row.Wrong)
                       .arg(row.Prompted);
    // The "not reached" part appears only for a drill stopped early.
    if (row.NotReached > 0)
        line += QStringLiteral("%1 not reached  ").arg(row.NotReached);
    return line + DurationText(row.Seconds);
}

QString WeakLinesLine(const std::vector<WeakLine>& weak)
{
    if (weak.empty())
        return QStringLiteral("No weak lines in the last drills.");
    QStringList items;
    for (const WeakLine& line : weak)
        items.append(QStringLiteral("%1 (%2)").arg(line.Line).arg(line.Drills));
    return QStringLiteral("Weak lines: ") + items.join(QStringLiteral(", "));
}

} // namespace versewell
