// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progress_file.h"
#include "practice/progress_folder.h"

#include "drill_records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

std::vector<std::string> WhensOf(const ProgressFolder& folder)
{
    std::vector<std::string> whens;
    for (const TimedRecord& r : folder.Records)
        whens.push_back(r.Record.When);
    return whens;
}

class ProgressFolderTest : public ::testing::Test {
protected:
    void Append(const char* name, const char* when)
    {
        ASSERT_TRUE(ProgressFile(dir_.filePath(QString::fromLatin1(name))).Append(DrillRecord("h", when)).Written());
    }
    QTemporaryDir dir_;
};

TEST_F(ProgressFolderTest, MergesThePlainFileAndEveryMachinesFileByTime)
{
    Append("progress.dat", "2026-12-01T08:00:00Z");
    Append("progress-3fa0.dat", "2026-12-03T08:00:00Z");
    Append("progress-3fa0.dat", "2026-12-05T08:00:00Z");
    Append("progress-b7.dat", "2026-12-02T08:00:00Z");
    Append("progress-b7.dat", "2026-12-04T08:00:00Z");
    Append("progress-b7.dat", "2026-12-05T08:00:00Z");  // the same drill synced twice counts once
    // A copy of drills that could not be written, saved at close under its
    // offered name and put back by the learner.
    Append("progress-unsaved-20261216-070509.dat", "2026-12-04T12:00:00Z");
    Append("other.dat", "2026-12-06T08:00:00Z");       // not a progress file

    const ProgressFolder folder = LoadProgressFolder(dir_.path());
    EXPECT_TRUE(folder.Problems.isEmpty());
    EXPECT_EQ(WhensOf(folder), (std::vector<std::string>{"2026-12-01T08:00:00Z", "2026-12-02T08:00:00Z",
                                                         "2026-12-03T08:00:00Z", "2026-12-04T08:00:00Z",
                                                         "2026-12-04T12:00:00Z", "2026-12-05T08:00:00Z"}));
}

TEST_F(ProgressFolderTest, ADamagedFileIsSkippedAndNamedTheOthersStillRead)
{
    Append("progress.dat", "2026-12-01T08:00:00Z");
    Append("progress-3fa0.dat", "2026-12-02T08:00:00Z");
    Append("progress-3fa0.dat", "2026-12-03T08:00:00Z");
    QFile damaged(dir_.filePath(QStringLiteral("progress-3fa0.dat")));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.resize(damaged.size() - 5);  // the last record cut short
    damaged.close();
    // Copies kept aside of earlier damage, of the plain file and of a
    // machine's file, are not read again.
    ASSERT_TRUE(damaged.copy(dir_.filePath(QStringLiteral("progress-unreadable-20261201-080000.dat"))));
    ASSERT_TRUE(damaged.copy(dir_.filePath(QStringLiteral("progress-3fa0-unreadable-20261201-080000.dat"))));

    const ProgressFolder folder = LoadProgressFolder(dir_.path());
    ASSERT_EQ(folder.Problems.size(), 1);
    EXPECT_TRUE(folder.Problems[0].contains(QStringLiteral("progress-3fa0.dat"))) << folder.Problems[0].toStdString();
    EXPECT_EQ(WhensOf(folder), std::vector<std::string>{"2026-12-01T08:00:00Z"});
}

TEST_F(ProgressFolderTest, NoFilesOrNoFolderGiveNothing)
{
    for (const QString& path : {dir_.path(), dir_.filePath(QStringLiteral("missing"))}) {
        const ProgressFolder folder = LoadProgressFolder(path);
        EXPECT_TRUE(folder.Records.empty()) << path.toStdString();
        EXPECT_TRUE(folder.Problems.isEmpty()) << path.toStdString();
    }
}

} // namespace
} // namespace versewell
