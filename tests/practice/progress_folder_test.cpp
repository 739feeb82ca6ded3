// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_file.h"
#include "progress/progress_folder.h"

#include "drill_records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

// Lists the When text of each merged record in the folder's order, so one comparison checks both
// the sort and that duplicates were dropped.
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
        // Writes through ProgressFile, so each file has the layout the loader reads; every drill
        // is on text hash "h", so records differ only by time and file.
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
    // The same record with the same time is already in progress-3fa0.dat, and the merged list
    // keeps a single 2026-12-05 entry.
    Append("progress-b7.dat", "2026-12-05T08:00:00Z");  // the same drill synced twice counts once
    // A copy of drills that could not be written, saved at close under its
    // offered name and put back by the learner.
    Append("progress-unsaved-20261216-070509.dat", "2026-12-04T12:00:00Z");
    // This name does not match the progress file names, so its 2026-12-06 drill must be absent
    // from the result.
    Append("other.dat", "2026-12-06T08:00:00Z");       // not a progress file

    const ProgressFolder folder = LoadProgressFolder(dir_.path());
    EXPECT_TRUE(folder.Problems.isEmpty());
    // The six distinct times are sorted ascending across the plain file, both machine files and
    // the restored unsaved copy.
    EXPECT_EQ(WhensOf(folder), (std::vector<std::string>{"2026-12-01T08:00:00Z", "2026-12-02T08:00:00Z",
                                                         "2026-12-03T08:00:00Z", "2026-12-04T08:00:00Z",
                                                         "2026-12-04T12:00:00Z", "2026-12-05T08:00:00Z"}));
}

TEST_F(ProgressFolderTest, ADamagedFileCountsWithWhatWasReadAndIsKeptAsideAtOnce)
{
    Append("progress.dat", "2026-12-01T08:00:00Z");
    Append("progress-3fa0.dat", "2026-12-02T08:00:00Z");
    Append("progress-3fa0.dat", "2026-12-03T08:00:00Z");
    Append("progress-3fa0.dat", "2026-12-04T08:00:00Z");
    const QString path = dir_.filePath(QStringLiteral("progress-3fa0.dat"));
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // Cutting five bytes damages only the third record, so the first two still read.
    damaged.resize(damaged.size() - 5);  // the last record cut short
    damaged.close();
    // The damaged bytes are read before loading, so the kept copy can later be compared with them
    // byte for byte.
    const QByteArray damagedBytes = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Copies kept aside of earlier damage, of the plain file and of a
    // machine's file, are not read again.
    ASSERT_TRUE(damaged.copy(dir_.filePath(QStringLiteral("progress-unreadable-20261201-080000.dat"))));
    // Names carrying -unreadable- after the plain or machine part are skipped by the loader; if
    // they were read, their damage would be reported and copied aside again, and the single
    // problem checked below would not hold.
    ASSERT_TRUE(damaged.copy(dir_.filePath(QStringLiteral("progress-b7-unreadable-20261201-080000.dat"))));

    const ProgressFolder folder = LoadProgressFolder(dir_.path());
    // Three in all: the plain file's one record and the two that progress-3fa0.dat held before the
    // damage.
    EXPECT_EQ(WhensOf(folder), (std::vector<std::string>{"2026-12-01T08:00:00Z", "2026-12-02T08:00:00Z",
                                                         "2026-12-03T08:00:00Z"}));
    const QStringList kept = QDir(dir_.path()).entryList({QStringLiteral("progress-3fa0-unreadable-*.dat")});
    // Exactly one copy is made, named after the damaged file with -unreadable- and a suffix.
    ASSERT_EQ(kept.size(), 1);
    QFile copy(dir_.filePath(kept[0]));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damagedBytes);
    // A single problem text gives the damaged file's native path, the count of records used and
    // the native path of the kept copy.
    ASSERT_EQ(folder.Problems.size(), 1);
    const QString told = folder.Problems[0];
    EXPECT_TRUE(told.startsWith(QStringLiteral("The progress file \"%1\" could not be read completely (")
                                    .arg(QDir::toNativeSeparators(path))))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("). The 2 records read before the damage are used; the file as it "
                                             "was is kept in \"%1\".")
                                  .arg(QDir::toNativeSeparators(dir_.filePath(kept[0])))))
        << told.toStdString();

    // A second read (the next start) keeps no second copy.
    EXPECT_EQ(LoadProgressFolder(dir_.path()).Records.size(), 3u);
    // After the second load there is still one copy, and the same three records are read.
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("progress-3fa0-unreadable-*.dat")}).size(), 1);
}

TEST_F(ProgressFolderTest, NoFilesOrNoFolderGiveNothing)
{
    // An existing empty folder and a path that does not exist both give no records and no
    // problems.
    for (const QString& path : {dir_.path(), dir_.filePath(QStringLiteral("missing"))}) {
        const ProgressFolder folder = LoadProgressFolder(path);
        EXPECT_TRUE(folder.Records.empty()) << path.toStdString();
        EXPECT_TRUE(folder.Problems.isEmpty()) << path.toStdString();
    }
}

} // namespace
} // namespace versewell
