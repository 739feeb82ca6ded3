// SPDX-License-Identifier: GPL-3.0-or-later
// The line that tells the learner whether a drill graded the schedule.
#include "progress/grading_line.h"
#include "progress/record_merge.h"
#include "progress/review_grade.h"

#include "drill_records.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

// A drill of 31 words on "h", ending at `when`, hidden as `hidden`, graded
// by the rule; `part` in the whole text's numbers.
ProgressRecord Drill(const char* when, int mode, int amount, int hidden, const char* part = "", int recalled = 31)
{
    // DrillRecord marks every one of the 31 words as either recalled or wrong, so recalled plus
    // wrong is always 31 and nothing is prompted; the hash "h" and numbering by the text's own
    // lines come from it too.
    ProgressRecord record = DrillRecord("h", when, recalled, 31 - recalled, 0, "", mode, amount);
    record.Words = 31;
    record.Hidden = hidden;
    record.Part = part;
    // The grading is worked out from the very fields the cases vary (whether a part was drilled,
    // how many words were hidden, the word count), so each case's grade follows from its record
    // rather than being set by hand.
    record.Grading = GradingOf(record.Part.empty(), hidden, record.Words);
    return record;
}

// The text's state once `earlier` and `record` are in the book.
ReviewState After(std::vector<ProgressRecord> earlier, const ProgressRecord& record)
{
    earlier.push_back(record);
    // The earlier drills and this one go through the same time merge as a real book, and the
    // schedule is read in UTC at the default retention, so the expected dates do not depend on the
    // machine's time zone.
    return ScheduleOf(MergeByTime({earlier}), QTimeZone::utc(), kDefaultDesiredRetention);
}

TEST(GradingLine, SaysTheGradeAndDateOrWhyNot)
{
    const QDate today(2026, 12, 15);
    // A graded cover-text drill two hours before the others on the same day; two cases put it in
    // the book first.
    const ProgressRecord morning = Drill("2026-12-15T08:00:00Z", 5, 10, 31);
    ProgressRecord firstLetters = Drill("2026-12-15T10:00:00Z", 2, 10, 0);
    ProgressRecord written = Drill("2026-12-15T10:00:00Z", 1, 1, 31);
    written.Drill = kDrillWriteOut;
    ProgressRecord notKept = Drill("2026-12-15T10:00:00Z", 5, 10, 31);
    // Built without Drill, so Grading, Hidden and Part keep their defaults; the line still grades
    // such a record Good.
    ProgressRecord unmarked = DrillRecord("h", "2026-12-15T10:00:00Z");
    // Words and Recalled are overridden after Drill built the record for 31 words, so Grading has
    // to be worked out again for 4 words with 3 hidden; the one word shown gives the singular
    // "was".
    ProgressRecord fourWords = Drill("2026-12-15T10:00:00Z", 4, 7, 3);
    fourWords.Words = 4;
    fourWords.Recalled = 4;
    fourWords.Grading = GradingOf(true, 3, 4);
    struct Case {
        const char* Name;
        ProgressRecord Record;
        std::vector<ProgressRecord> Earlier;  // in the book before it
        const char* Expected;
    };
    // The cover-text cases bracket a threshold: 24 of 31 hidden (77%) stays practice, while 25 of
    // 31 (81%) is graded even with a word wrong.
    const Case cases[] = {
        {"cover text at 10, perfect", Drill("2026-12-15T10:00:00Z", 5, 10, 31), {},
         "Graded Easy: next review on 23 Dec 2026"},
        {"24 of 31 hidden (77%), perfect", Drill("2026-12-15T10:00:00Z", 5, 8, 24), {},
         "Practice (7 of 31 words were shown by 'Cover text'): not graded"},
        {"25 of 31 hidden (81%), one wrong", Drill("2026-12-15T10:00:00Z", 5, 8, 25, "", 30), {},
         "Graded Hard: next review on 16 Dec 2026"},
        {"a failed drill", Drill("2026-12-15T10:00:00Z", 4, 9, 31, "", 20), {},
         "Graded Again: next review on 16 Dec 2026"},
        {"show all", Drill("2026-12-15T10:00:00Z", 1, 1, 0), {},
         "Practice (31 of 31 words were shown by 'Show all'): not graded"},
        {"one word of four shown", fourWords, {}, "Practice (1 of 4 words was shown by 'Blanks'): not graded"},
        {"first letter", firstLetters, {}, "Practice (31 of 31 words were shown by 'First letter'): not graded"},
        {"one word shown", Drill("2026-12-15T10:00:00Z", 8, 1, 30), {},
         "Graded Good: next review on 17 Dec 2026"},
        {"a part", Drill("2026-12-15T10:00:00Z", 5, 10, 31, "5-12"), {},
         "Practice (lines 5-12 of 40 only): not graded"},
        {"two runs of lines", Drill("2026-12-15T10:00:00Z", 5, 10, 31, "2-3,17"), {},
         "Practice (lines 2-3, 17 of 40 only): not graded"},
        {"the second graded drill of the day", Drill("2026-12-15T10:00:00Z", 5, 10, 31), {morning},
         "Practice (this text was graded today already): not graded"},
        {"practice after a graded drill", Drill("2026-12-15T10:00:00Z", 1, 1, 0), {morning},
         "Practice (31 of 31 words were shown by 'Show all'): not graded"},
        {"a write-out of the whole text: nothing shown", written, {}, "Graded Easy: next review on 23 Dec 2026"},
        {"an earlier version's record", unmarked, {}, "Graded Good: next review on 17 Dec 2026"},
        {"stopped before the first word", [] {
             // With recalled at 0, Drill sets Wrong to 31; zeroing it and marking every word as
             // not reached gives a drill with no answer at all, and its Grading is forced to
             // practice.
             ProgressRecord stopped = Drill("2026-12-15T10:00:00Z", 5, 10, 31, "", 0);
             stopped.Wrong = 0;
             stopped.NotReached = stopped.Words;
             stopped.Grading = kPractice;
             return stopped;
         }(), {}, "Practice (stopped before the first word): not graded"},
    };
    QLocale::setDefault(QLocale(QLocale::German));  // the months stay English
    // Each case passes the state that already includes its own record; 40 is the line total that
    // appears in the part cases' text.
    for (const Case& c : cases)
        EXPECT_EQ(GradingLine(c.Record, After(c.Earlier, c.Record), today, 40).toStdString(), c.Expected) << c.Name;
    // A drill the file could not keep is not in the book.
    EXPECT_EQ(GradingLine(notKept, ReviewState(), today, 40).toStdString(), "Not graded: the drill was not recorded");
    // Restoring the C locale keeps the German default from carrying over into later tests in the
    // same process.
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace versewell
