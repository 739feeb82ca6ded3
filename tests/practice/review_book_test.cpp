// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/line_map.h"
#include "progress/practice_clock.h"
#include "progress/progress_file.h"
#include "progress/review_book.h"
#include "progress/text_continuation.h"
#include "progress/record_time.h"

#include "drill_records.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

void ExpectSameStates(const ReviewBook& a, const ReviewBook& b)
{
    ASSERT_EQ(a.States().size(), b.States().size());
    for (const auto& [hash, state] : a.States()) {
        const ReviewState other = b.StateOf(hash);
        EXPECT_EQ(state.Drills, other.Drills) << hash;
        EXPECT_EQ(state.CountedDrills, other.CountedDrills) << hash;
        EXPECT_EQ(state.LastDrill, other.LastDrill) << hash;
        EXPECT_EQ(state.NextReview, other.NextReview) << hash;
        EXPECT_DOUBLE_EQ(state.Memory.Stability, other.Memory.Stability) << hash;
        EXPECT_EQ(state.CountedUtc, other.CountedUtc) << hash;
        EXPECT_EQ(state.LastGrade, other.LastGrade) << hash;
    }
    ASSERT_EQ(a.Drills().size(), b.Drills().size());
    for (size_t i = 0; i < a.Drills().size(); ++i)
        EXPECT_EQ(a.Drills()[i].TextHash, b.Drills()[i].TextHash) << i;
    // The last drills of each text, carried through the edits read or added.
    for (const auto& [hash, state] : a.States()) {
        std::vector<std::string> fromA, fromB;
        for (const ProgressRecord& r : a.LastDrillsOn(hash, 5))
            fromA.push_back(r.When + " " + r.Lines);
        for (const ProgressRecord& r : b.LastDrillsOn(hash, 5))
            fromB.push_back(r.When + " " + r.Lines);
        EXPECT_EQ(fromA, fromB) << hash;
    }
}

// What the book learns record by record is what a fresh read of the files
// finds: drills in order, one out of order (another machine's, synced
// late) and an edit that moves a text's history to its new body.
TEST(ReviewBookTest, AddingRecordsGivesWhatReadingTheFilesGives)
{
    QTemporaryDir dir;
    const std::vector<ProgressRecord> rows = {
        DrillRecord("a", "2026-12-01T08:00:00Z"),
        DrillRecord("b", "2026-12-01T09:00:00Z", 5, 5, 0, "1,2"),
        DrillRecord("a", "2026-12-03T08:00:00Z", 9, 1, 0, "3"),
        DrillRecord("b", "2026-12-02T08:00:00Z"),  // late
        ContinuationRecord("Ode", "a", "c", *UtcSecondsOf("2026-12-04T08:00:00Z"), ParseLineMap("1-9>2")),
        DrillRecord("c", "2026-12-06T08:00:00Z"),
        DrillRecord("b", "2026-12-09T08:00:00Z", 10, 0, 2),
        [] {  // practice: kept, never graded
            ProgressRecord practice = DrillRecord("c", "2026-12-09T09:00:00Z", 2, 8);
            practice.Grading = kPractice;
            return practice;
        }(),
    };
    ReviewBook added;
    added.Load(dir.path());
    ProgressFile file(dir.filePath(QStringLiteral("progress-3fa0.dat")));
    for (const ProgressRecord& row : rows) {
        ASSERT_TRUE(file.Append(row).Written());
        added.Add(row);
        ReviewBook read;
        read.Load(dir.path());
        ExpectSameStates(added, read);
    }
    EXPECT_EQ(added.StateOf("c").Drills, 4);  // two on a, one on c, the practice
    EXPECT_EQ(added.StateOf("c").CountedDrills, 3);
    EXPECT_EQ(added.StateOf("a").Drills, 0);
    EXPECT_EQ(added.DrillsOf("b").size(), 3u);
    ASSERT_EQ(added.LastDrillsOn("b", 5).size(), 3u);
    EXPECT_EQ(added.LastDrillsOn("b", 5)[0].Lines, "1,2");
    ASSERT_EQ(added.LastDrillsOn("c", 5).size(), 4u);  // practice shows which lines hold too
    EXPECT_EQ(added.LastDrillsOn("c", 5)[1].Lines, "4");  // line 3 of a

    ReviewBook stricter;
    stricter.Load(dir.path());
    stricter.SetDesiredRetention(0.97);
    EXPECT_LT(stricter.StateOf("b").NextReview, added.StateOf("b").NextReview);

    // The rows of a restore: several in one write, followed once.
    const std::vector<ProgressRecord> restore = {
        ContinuationRecord("Ode", "c", "d", *UtcSecondsOf("2026-12-10T08:00:00Z")),
        ContinuationRecord("Lee", "b", "e", *UtcSecondsOf("2026-12-10T08:00:00Z")),
    };
    ASSERT_TRUE(file.Append(restore).Written());
    added.Add(restore);
    ReviewBook read;
    read.Load(dir.path());
    ExpectSameStates(added, read);
    EXPECT_EQ(added.Rows().size(), read.Rows().size());
    EXPECT_EQ(added.StateOf("d").Drills, 4);  // the practice among them
    EXPECT_EQ(added.StateOf("e").Drills, 3);
}

// A damaged progress file counts with the drills read before the damage
// from the first read on: the schedule is the one the next drill's rewrite
// of the file (which keeps just those) will give.
TEST(ReviewBookTest, TheDrillsBeforeTheDamageCountFromTheFirstRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress-3fa0.dat"));
    ProgressFile file(path);
    for (const char* when : {"2026-12-01T08:00:00Z", "2026-12-03T08:00:00Z", "2026-12-07T08:00:00Z"})
        ASSERT_TRUE(file.Append(DrillRecord("a", when)).Written());
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.resize(damaged.size() - 5);  // the last drill cut short
    damaged.close();

    ReviewBook book;
    book.Load(dir.path());
    EXPECT_EQ(book.StateOf("a").Drills, 2);
    ASSERT_EQ(book.Problems().size(), 1);
    EXPECT_TRUE(book.Problems()[0].contains(QStringLiteral("The 2 records read before the damage are used")))
        << book.Problems()[0].toStdString();

    ASSERT_TRUE(file.Append(DrillRecord("b", "2026-12-08T08:00:00Z")).Written());
    ReviewBook after;
    after.Load(dir.path());
    EXPECT_TRUE(after.Problems().isEmpty());
    EXPECT_EQ(after.StateOf("a").Drills, 2);
    EXPECT_EQ(after.StateOf("a").NextReview, book.StateOf("a").NextReview);
}

TEST(PracticeClockTest, TheVariableSetsTheDateAndKeepsTheTimeOfDay)
{
    const QDate realToday(2026, 12, 15);
    EXPECT_EQ(TodayFrom("", realToday), realToday);
    EXPECT_EQ(TodayFrom("2027-01-02", realToday), QDate(2027, 1, 2));
    EXPECT_FALSE(TodayFrom("tomorrow", realToday).isValid());

    const QDateTime realNow = QDateTime(realToday, QTime(21, 39, 36));
    const QDateTime moved = NowFrom("2027-01-02", realNow);
    EXPECT_EQ(moved.timeSpec(), Qt::UTC);
    EXPECT_EQ(moved.toLocalTime().date(), QDate(2027, 1, 2));
    EXPECT_EQ(moved.toLocalTime().time(), QTime(21, 39, 36));
    EXPECT_EQ(NowFrom("", realNow), realNow.toUTC());
    EXPECT_EQ(NowFrom("not a date", realNow), realNow.toUTC());
}

} // namespace
} // namespace versewell
