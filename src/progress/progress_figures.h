// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/record_merge.h"
#include "progress/review_schedule.h"
#include "progress/weak_lines.h"
#include "progress/word_heat.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <vector>

namespace versewell {

class ReviewBook;

// How many drills the page lists, newest first.
inline constexpr int kPageDrills = 10;

// One drill as the progress page lists it.
struct DrillRow {
    QDateTime Local;  // when it ended, in the book's time zone
    QString Drill;    // "first letters" or "write out"
    int Words = 0;
    int Recalled = 0;
    int Wrong = 0;
    int Prompted = 0;
    int Seconds = 0;
    int NotReached = 0;  // a drill stopped early
};

// One point of the chart: the share of the words recalled in a drill.
struct RecallPoint {
    qint64 Utc = 0;
    double Share = 0;  // Recalled / Words, 0 to 1 (0 when no word was scored)
};

// What the progress page shows of one text.
struct ProgressFigures {
    ReviewState State;
    ReviewStatus Status = ReviewStatus::New;
    double Expected = 0;                 // ExpectedRetention today
    // Today is the day of the text's last counted drill. The model then
    // expects all of the text (it was just gone through), even after a failed
    // drill; the page says what that drill found instead.
    bool GradedToday = false;
    std::vector<DrillRow> LastDrills;    // newest first, at most kPageDrills
    std::vector<RecallPoint> Chart;      // every drill, oldest first
    std::vector<WeakLine> Weak;
    WordHeat Heat;
};

// The figures of the text with textHash, whose body is `body`, from the book,
// on the local date today. The body tells whether the word places of drills
// made under the earlier rule of words still hold (EarlierWordPlacesHold).
ProgressFigures FiguresOf(const ReviewBook& book, const std::string& textHash, std::u16string_view body,
                          const QDate& today);

// "2026-12-15 21:39"
QString RowTime(const QDateTime& local);
// "New: not drilled yet", "Due since 2026-12-14", "Learned: next review 2026-12-20",
// "Learning: next review 2026-12-16" (last graded Again)
QString StatusLine(const ProgressFigures& figures);
// "The model expects you to recall 87% of it today." (empty for a new text);
// on the day of its last counted drill "You recalled 62% of it in today's
// graded drill." (rounded down: 79.9% graded Again never reads 80%)
QString ExpectedLine(const ProgressFigures& figures);
// A drill's time, whole: 9 -> "0:09", 750 -> "12:30", 3912 -> "1:05:12".
QString DurationText(int seconds);
// "2026-12-15 21:39  first letters  230/240  2 wrong  8 prompted  5:12"
QString DrillRowLine(const DrillRow& row);
// "Weak lines: 3 (1), 17 (3)", or "No weak lines in the last drills."
QString WeakLinesLine(const std::vector<WeakLine>& weak);

} // namespace versewell
