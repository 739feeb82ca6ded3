// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a process in the middle of appending drills to this machine's
// progress files, at many points of a drill's write, and checks that the
// files always read whole and hold the drills appended so far, in order:
// the drill being written is in them whole or not at all. The first 20,000
// drills stand in the single file of earlier versions, which the appends
// read with the month files but never write again.
#include "append_loop_records.h"

#include "progress/progress_file.h"
#include "progress/progress_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace versewell {
namespace {

constexpr int kFirstDrills = 20000;

QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How many drills the folder holds; fails the test when they are not drills
// 0, 1, ... in order or a file does not read whole.
int CheckedDrills(const QString& folder)
{
    const ProgressFolder read = LoadProgressFolder(folder);
    EXPECT_TRUE(read.Problems.isEmpty()) << read.Problems.join(QStringLiteral("\n")).toStdString();
    for (std::size_t n = 0; n < read.Records.size(); ++n) {
        const ProgressRecord expected = test::AppendLoopRecord(static_cast<int>(n));
        const ProgressRecord& record = read.Records[n].Record;
        if (record.When != expected.When || record.Recalled != expected.Recalled || record.LineMap != expected.LineMap) {
            ADD_FAILURE() << "drill " << n << " is not the one appended there: " << record.When;
            break;
        }
    }
    return static_cast<int>(read.Records.size());
}

TEST(KillDuringAppend, TheProgressFilesAlwaysHoldEveryDrillWrittenWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString earlier = dir.filePath(QStringLiteral("progress-3fa0.dat"));
    std::vector<ProgressRecord> first;
    for (int n = 0; n < kFirstDrills; ++n)
        first.push_back(test::AppendLoopRecord(n));
    ASSERT_EQ(WriteProgressFile(earlier, first), QString());
    const QByteArray earlierBytes = BytesOf(earlier);

    // The kills sweep the time from one written drill to well past the next,
    // 25 microseconds apart: every step of a write (reading the month's
    // file, writing the new one, renaming it over the old) is hit.
    constexpr int kKills = 160;
    int drills = kFirstDrills, advanced = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess appender;
        appender.start(QStringLiteral(VERSEWELL_APPEND_LOOP), {dir.path(), QString::number(drills)});
        ASSERT_TRUE(appender.waitForStarted());
        ASSERT_TRUE(appender.waitForReadyRead(10000));  // a drill written: the loop runs
        QThread::usleep(static_cast<unsigned long>(kill) * 25);
        appender.kill();  // SIGKILL: no handler runs, the append stops where it is
        appender.waitForFinished();

        SCOPED_TRACE("kill " + std::to_string(kill));
        const int held = CheckedDrills(dir.path());
        ASSERT_FALSE(HasFailure());
        // Every append reported as written is in the files; at most the one
        // under way when the kill came is there besides.
        int lastWritten = drills - 1;
        for (const QByteArray& line : appender.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                lastWritten = line.toInt();
        EXPECT_GE(held, lastWritten + 1);
        EXPECT_LE(held, lastWritten + 2);
        advanced += held > drills + 1;
        drills = held;

        // A killed write leaves its unfinished new file behind, never under
        // a progress file's name.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            if (!name.endsWith(QStringLiteral(".dat")))
                QFile::remove(dir.filePath(name));
    }
    EXPECT_GT(advanced, 0);
    EXPECT_EQ(BytesOf(earlier), earlierBytes);
    // One file per month past the earlier file, none holding more than a
    // month of drills (about 106 at seven hours apart).
    const QStringList months = QDir(dir.path()).entryList({QStringLiteral("progress-3fa0-*.dat")});
    EXPECT_GE(months.size(), 2);
    for (const QString& name : months)
        EXPECT_LE(ProgressFile(dir.filePath(name)).Read().Records.size(), 107u) << name.toStdString();
    std::printf("%d kills, %d drills appended in %lld month files\n", kKills, drills - kFirstDrills,
                static_cast<long long>(months.size()));
}

} // namespace
} // namespace versewell
