// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress page is made of: the heat of each word, and the desired
// retention kept in review.dat.
#include "practice/record_merge.h"
#include "practice/retention_option.h"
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
