// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress page is made of: the state and recall lines, the heat of
// each word, and the desired retention kept in review.dat.
#include "practice/progress_figures.h"
#include "practice/record_merge.h"
#include "practice/retention_option.h"
#include "practice/review_book.h"
#include "practice/word_heat.h"

#include "drill_records.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

ProgressRecord WithWords(ProgressRecord record, const std::string& wrong, const std::string& prompted)
{
    record.WrongWords = wrong;
    record.PromptedWords = prompted;
    return record;
}

// The page's two first lines for a text drilled as `drills`, on `today`.
QString StatusText(const std::vector<ProgressRecord>& drills, const QDate& today)
{
    QTemporaryDir empty;
    ReviewBook book;
    book.Load(empty.path());
    for (const ProgressRecord& drill : drills)
        book.Add(drill);
    const ProgressFigures figures = FiguresOf(book, "b", today);
    return StatusLine(figures) + u" | "_qs + ExpectedLine(figures);
}

TEST(ProgressPageLines, NeverClaimAFullRecallOnTheDayOfAFailedDrill)
{
    // Midday in UTC: the same date in the zones the tests run in.
    const ProgressRecord good = DrillRecord("b", "2026-12-01T12:00:00Z");
    const ProgressRecord failed = DrillRecord("b", "2026-12-03T12:00:00Z", 6, 4);
    ProgressRecord practice = DrillRecord("b", "2026-12-03T13:00:00Z");
    practice.Grading = kPractice;
    ProgressRecord nearly = DrillRecord("b", "2026-12-01T12:00:00Z");
    nearly.Words = 1000;
    nearly.Recalled = 799;
    nearly.Wrong = 201;
    const QString learning = u"Learning: next review 2026-12-04"_qs;
    struct Case {
        const char* Name;
        std::vector<ProgressRecord> Drills;
        QDate Today;
        QString Expected;
    };
    const Case cases[] = {
        {"the day of the failed drill", {good, failed}, QDate(2026, 12, 3),
         learning + u" | You recalled 60% of it in today's graded drill."_qs},
        {"a perfect practice after it that day", {good, failed, practice}, QDate(2026, 12, 3),
         learning + u" | You recalled 60% of it in today's graded drill."_qs},
        {"79.9% is not rounded up to 80%", {nearly}, QDate(2026, 12, 1),
         u"Learning: next review 2026-12-02 | You recalled 79% of it in today's graded drill."_qs},
        {"a perfect drill", {good}, QDate(2026, 12, 1),
         u"Learned: next review 2026-12-03 | You recalled 100% of it in today's graded drill."_qs},
        {"the next day, the model's figure", {good}, QDate(2026, 12, 2),
         u"Learned: next review 2026-12-03 | The model expects you to recall 95% of it today."_qs},
        {"practice only", {practice}, QDate(2026, 12, 3), u"New: not drilled yet | "_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatusText(c.Drills, c.Today).toStdString(), c.Expected.toStdString()) << c.Name;
}

TEST(WordHeat, CountsTheLastFiveDrillsOnTheBodyNow)
{
    const std::vector<ProgressRecord> file = {
        // Six drills ago: too old to count.
        WithWords(DrillRecord("b", "2026-12-01T09:00:00Z", 9, 1), "2.1", ""),
        WithWords(DrillRecord("b", "2026-12-02T09:00:00Z", 9, 1), "2.1,3.4", ""),
        WithWords(DrillRecord("b", "2026-12-03T09:00:00Z", 9, 0, 1), "", "2.1"),
        // Wrong and prompted in one drill: once.
        WithWords(DrillRecord("b", "2026-12-04T09:00:00Z", 8, 1, 1), "3.4", "3.4"),
        WithWords(DrillRecord("other", "2026-12-04T10:00:00Z", 9, 1), "2.1", ""),
        WithWords(DrillRecord("b", "2026-12-05T09:00:00Z", 9, 1), "2.1", ""),
        DrillRecord("b", "2026-12-06T09:00:00Z"),
    };
    const WordHeat heat = HeatOf(MergeByTime({file}), "b");
    EXPECT_EQ(heat.Drills, 5);
    EXPECT_EQ(heat.WordCount(2, 1), 3);  // wrong twice, prompted once
    EXPECT_EQ(heat.WordCount(3, 4), 2);
    EXPECT_EQ(heat.WordCount(2, 2), 0);
    EXPECT_TRUE(heat.Lines.empty());
    EXPECT_EQ(HeatOf(MergeByTime({file}), "b", 1).Words.size(), 0u);
}

TEST(WordHeat, AnOlderRecordNamesItsLinesOnly)
{
    ProgressRecord old = DrillRecord("b", "2026-12-01T09:00:00Z", 8, 2, 0, "4,7");
    old.PromptedLines = "7,9";
    const std::vector<ProgressRecord> file = {
        old,
        WithWords(DrillRecord("b", "2026-12-02T09:00:00Z", 9, 1, 0, "4"), "4.2", ""),
    };
    const WordHeat heat = HeatOf(MergeByTime({file}), "b");
    EXPECT_EQ(heat.Lines, (std::map<int, int>{{4, 1}, {7, 1}, {9, 1}}));
    EXPECT_EQ(heat.WordCount(4, 2), 1);
    EXPECT_EQ(heat.LineCount(4), 1);  // the newer drill names the word, not the line
}

class RetentionOptionFile : public ::testing::Test {
protected:
    QString Folder() const { return dir_.path(); }
    void WriteBytes(const QByteArray& bytes)
    {
        QFile file(RetentionOptionPath(Folder()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir dir_;
};

TEST_F(RetentionOptionFile, KeepsTheOptionWithinItsRange)
{
    EXPECT_EQ(ReadDesiredRetention(Folder()).Retention, 0.90);  // no file yet
    EXPECT_TRUE(ReadDesiredRetention(Folder()).Problem.isEmpty());
    const struct {
        double Written;
        double Read;
    } cases[] = {{0.85, 0.85}, {0.80, 0.80}, {0.97, 0.97}, {0.5, 0.80}, {1.2, 0.97}, {0.934, 0.93}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteDesiredRetention(Folder(), c.Written).isEmpty());
        const RetentionRead read = ReadDesiredRetention(Folder());
        EXPECT_DOUBLE_EQ(read.Retention, c.Read) << c.Written;
        EXPECT_TRUE(read.Problem.isEmpty());
    }
}

TEST_F(RetentionOptionFile, ADamagedFileGivesTheDefaultAndSaysSo)
{
    ASSERT_TRUE(WriteDesiredRetention(Folder(), 0.85).isEmpty());
    QFile file(RetentionOptionPath(Folder()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    for (const QByteArray& bytes : {QByteArray("not a table"), whole.left(whole.size() - 3), QByteArray()}) {
        WriteBytes(bytes);
        const RetentionRead read = ReadDesiredRetention(Folder());
        EXPECT_EQ(read.Retention, 0.90) << bytes.size();
        EXPECT_TRUE(read.Problem.contains(u"review.dat"_qs)) << read.Problem.toStdString();
    }
}

TEST_F(RetentionOptionFile, AFolderThatCannotBeWrittenIsNamed)
{
    const QString missing = Folder() + u"/no/such/folder"_qs;
    EXPECT_FALSE(WriteDesiredRetention(missing, 0.85).isEmpty());
}

} // namespace
} // namespace versewell
