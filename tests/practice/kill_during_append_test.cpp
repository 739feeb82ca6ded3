// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a process in the middle of appending drills to a progress file of
// 20,000 drills, many times at random moments, and checks that the file
// always reads whole and holds the drills appended so far, in order: the
// drill being written is in it whole or not at all.
#include "append_loop_records.h"

#include "practice/progress_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <random>

namespace versewell {
namespace {

constexpr int kFirstDrills = 20000;

// How many drills the file holds; fails the test when they are not drills
// 0, 1, ... in order or the file does not read whole.
int CheckedDrills(const QString& path)
{
    const ProgressRead read = ProgressFile(path).Read();
    EXPECT_TRUE(read.Problem.isEmpty()) << read.Problem.toStdString();
    for (std::size_t n = 0; n < read.Records.size(); ++n) {
        const ProgressRecord expected = test::AppendLoopRecord(static_cast<int>(n));
        const ProgressRecord& record = read.Records[n];
        if (record.When != expected.When || record.Recalled != expected.Recalled || record.LineMap != expected.LineMap) {
            ADD_FAILURE() << "drill " << n << " is not the one appended there: " << record.When;
            break;
        }
    }
    return static_cast<int>(read.Records.size());
}

TEST(KillDuringAppend, TheProgressFileAlwaysHoldsEveryDrillWrittenWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("progress-3fa0.dat"));
    std::vector<ProgressRecord> first;
    for (int n = 0; n < kFirstDrills; ++n)
        first.push_back(test::AppendLoopRecord(n));
    ASSERT_EQ(WriteProgressFile(path, first), QString());

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    int drills = kFirstDrills, kills = 0, advanced = 0;
    while (kills < 40) {
        QProcess appender;
        appender.start(QStringLiteral(VERSEWELL_APPEND_LOOP), {path, QString::number(drills)});
        ASSERT_TRUE(appender.waitForStarted());
        QThread::msleep(std::uniform_int_distribution<unsigned>(0, 300)(random));
        appender.kill();  // SIGKILL: no handler runs, the append stops where it is
        appender.waitForFinished();
        ++kills;

        const int held = CheckedDrills(path);
        ASSERT_FALSE(HasFailure()) << "after kill " << kills;
        // Every append reported as written is in the file; at most the one
        // under way when the kill came is there besides.
        int lastWritten = drills - 1;
        for (const QByteArray& line : appender.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                lastWritten = line.toInt();
        EXPECT_GE(held, lastWritten + 1);
        EXPECT_LE(held, lastWritten + 2);
        advanced += held > drills;
        drills = held;

        // A killed write leaves its unfinished new file behind; the file is whole.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            if (name != QStringLiteral("progress-3fa0.dat"))
                QFile::remove(dir.filePath(name));
    }
    EXPECT_GT(advanced, 0);
    std::printf("%d kills, %d drills appended\n", kills, drills - kFirstDrills);
}

} // namespace
} // namespace versewell
