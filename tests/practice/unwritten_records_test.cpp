// SPDX-License-Identifier: GPL-3.0-or-later
// Records that wait for a progress file that cannot be written, their copy,
// and the drafts of "Write it out" in drafts.dat.
#include "drill/write_out_drafts.h"
#include "progress/machine_progress.h"
#include "progress/pending_records.h"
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

std::vector<std::string> WhensOf(const std::vector<ProgressRecord>& records)
{
    std::vector<std::string> whens;
    for (const ProgressRecord& r : records)
        whens.push_back(r.When);
    return whens;
}

class UnwrittenTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Makes `path` a place no one can write, root included: a folder where
    // the file should be.
    static void Block(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }
    static void Unblock(const QString& path) { ASSERT_TRUE(QDir().rmdir(path)); }
    QTemporaryDir dir_;
};

TEST_F(UnwrittenTest, PendingRecordsGoFirstWithTheNextWriteAllOrNone)
{
    const QString path = Path("progress-3fa0.dat");
    ProgressFile file(path);
    PendingRecords pending;
    ASSERT_TRUE(pending.Append(file, {DrillRecord("h", "2026-12-01T08:00:00Z")}).Written());
    EXPECT_TRUE(pending.Empty());

    QFile::rename(path, Path("held.dat"));
    Block(path);
    EXPECT_FALSE(pending.Append(file, {DrillRecord("h", "2026-12-02T08:00:00Z")}).Written());
    EXPECT_FALSE(pending.Append(file, {DrillRecord("h", "2026-12-03T08:00:00Z"), DrillRecord("h", "2026-12-04T08:00:00Z")})
                     .Written());
    EXPECT_EQ(WhensOf(pending.Records()), (std::vector<std::string>{"2026-12-02T08:00:00Z", "2026-12-03T08:00:00Z",
                                                                     "2026-12-04T08:00:00Z"}));
    Unblock(path);
    QFile::rename(Path("held.dat"), path);

    // Nothing new: the waiting ones alone, as at close.
    ASSERT_TRUE(pending.Append(file, {}).Written());
    EXPECT_TRUE(pending.Empty());
    ASSERT_TRUE(pending.Append(file, {DrillRecord("h", "2026-12-05T08:00:00Z")}).Written());
    EXPECT_EQ(WhensOf(file.Read().Records),
              (std::vector<std::string>{"2026-12-01T08:00:00Z", "2026-12-02T08:00:00Z", "2026-12-03T08:00:00Z",
                                        "2026-12-04T08:00:00Z", "2026-12-05T08:00:00Z"}));
}

// Each write goes whole to the machine's file of the month of its newest
// record; the earlier single file is read with them and never written.
TEST_F(UnwrittenTest, AppendsGoToTheFileOfTheirMonthAndAreReadWithTheEarlierFile)
{
    ASSERT_EQ(WriteProgressFile(Path("progress-3fa0.dat"), {DrillRecord("h", "2026-10-20T08:00:00Z")}), QString());
    MachineProgress progress(dir_.path(), QStringLiteral("progress-3fa0.dat"));
    PendingRecords pending;
    ASSERT_TRUE(pending.Append(progress, {DrillRecord("h", "2026-11-30T23:59:59Z")}).Written());
    EXPECT_EQ(progress.Path(), Path("progress-3fa0-2026-11.dat"));
    ASSERT_TRUE(pending.Append(progress, {DrillRecord("h", "2026-12-01T00:00:00Z")}).Written());
    EXPECT_EQ(progress.Path(), Path("progress-3fa0-2026-12.dat"));

    // Drills kept while December's file took none go with January's first,
    // in one write to January's file.
    QFile::rename(Path("progress-3fa0-2026-12.dat"), Path("december.dat"));
    Block(Path("progress-3fa0-2026-12.dat"));
    EXPECT_FALSE(pending.Append(progress, {DrillRecord("h", "2026-12-31T22:00:00Z")}).Written());
    ASSERT_TRUE(pending.Append(progress, {DrillRecord("h", "2027-01-01T06:00:00Z")}).Written());
    Unblock(Path("progress-3fa0-2026-12.dat"));
    QFile::rename(Path("december.dat"), Path("progress-3fa0-2026-12.dat"));
    EXPECT_EQ(WhensOf(ProgressFile(Path("progress-3fa0-2027-01.dat")).Read().Records),
              (std::vector<std::string>{"2026-12-31T22:00:00Z", "2027-01-01T06:00:00Z"}));

    // A sync tool's conflicted copy of a month's file counts once.
    ASSERT_TRUE(QFile::copy(Path("progress-3fa0-2026-12.dat"), Path("progress-3fa0-2026-12 (conflicted copy).dat")));
    std::vector<std::string> read;
    for (const TimedRecord& r : LoadProgressFolder(dir_.path()).Records)
        read.push_back(r.Record.When);
    EXPECT_EQ(read, (std::vector<std::string>{"2026-10-20T08:00:00Z", "2026-11-30T23:59:59Z", "2026-12-01T00:00:00Z",
                                              "2026-12-31T22:00:00Z", "2027-01-01T06:00:00Z"}));
    EXPECT_EQ(ProgressFile(Path("progress-3fa0.dat")).Read().Records.size(), 1u);
}

// The copy at close replaces what is at its path, reads as a progress file
// and, under its offered name, is one of the data folder's progress files.
TEST_F(UnwrittenTest, ACopyOfPendingRecordsIsAProgressFileOfItsOwn)
{
    ProgressFile file(Path("progress-3fa0.dat"));
    Block(file.Path());
    PendingRecords pending;
    ASSERT_FALSE(pending.Append(file, {DrillRecord("h", "2026-12-02T08:00:00Z"), DrillRecord("g", "2026-12-03T08:00:00Z")})
                     .Written());
    const QString name = PendingRecords::CopyFileName(QDateTime(QDate(2026, 12, 16), QTime(7, 5, 9)));
    ASSERT_EQ(name, QStringLiteral("progress-unsaved-20261216-070509.dat"));

    // Saved over a file that cannot be written: nothing is lost.
    const QString blocked = Path("blocked/progress-unsaved.dat");
    Block(blocked);
    EXPECT_FALSE(pending.SaveCopy(blocked).isEmpty());
    EXPECT_EQ(pending.Records().size(), 2u);

    QFile old(Path(name.toLatin1().constData()));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("replaced whole");
    old.close();
    EXPECT_EQ(pending.SaveCopy(old.fileName()), QString());
    EXPECT_TRUE(pending.Empty());
    const ProgressRead read = ProgressFile(old.fileName()).Read();
    EXPECT_TRUE(read.Problem.isEmpty()) << read.Problem.toStdString();
    EXPECT_EQ(WhensOf(read.Records), (std::vector<std::string>{"2026-12-02T08:00:00Z", "2026-12-03T08:00:00Z"}));

    Unblock(file.Path());
    ASSERT_TRUE(ProgressFile(file.Path()).Append(DrillRecord("h", "2026-12-01T08:00:00Z")).Written());
    const ProgressFolder folder = LoadProgressFolder(dir_.path());
    EXPECT_TRUE(folder.Problems.isEmpty()) << folder.Problems.join(u'\n').toStdString();
    EXPECT_EQ(folder.Records.size(), 3u);
}

TEST_F(UnwrittenTest, DraftsOutliveTheirObjectAndGoWhenEmptied)
{
    const QString path = Path("drafts.dat");
    {
        WriteOutDrafts drafts(path);
        EXPECT_EQ(drafts.Draft(QStringLiteral("Ode|h|")), QString());
        EXPECT_FALSE(QFile::exists(path));  // nothing to keep, nothing written
        EXPECT_EQ(drafts.Keep(QStringLiteral("Ode|h|"), QStringLiteral("Thou still\nunravish'd")), QString());
        EXPECT_EQ(drafts.Keep(QStringLiteral("Ode|h|1-2"), QStringLiteral("Thou")), QString());
        EXPECT_EQ(drafts.Keep(QStringLiteral("Ωδή|g|"), QStringLiteral("Ἀλλ’ ὦ")), QString());
    }
    WriteOutDrafts again(path);
    EXPECT_EQ(again.Draft(QStringLiteral("Ode|h|")), QStringLiteral("Thou still\nunravish'd"));
    EXPECT_EQ(again.Draft(QStringLiteral("Ode|h|1-2")), QStringLiteral("Thou"));
    EXPECT_EQ(again.Draft(QStringLiteral("Ωδή|g|")), QStringLiteral("Ἀλλ’ ὦ"));
    EXPECT_EQ(again.Remove(QStringLiteral("Ode|h|")), QString());
    EXPECT_EQ(WriteOutDrafts(path).Draft(QStringLiteral("Ode|h|")), QString());
    EXPECT_EQ(WriteOutDrafts(path).Draft(QStringLiteral("Ode|h|1-2")), QStringLiteral("Thou"));

    // Without a path they live in memory only.
    WriteOutDrafts memory;
    EXPECT_EQ(memory.Keep(QStringLiteral("k"), QStringLiteral("a")), QString());
    EXPECT_EQ(memory.Draft(QStringLiteral("k")), QStringLiteral("a"));
}

TEST_F(UnwrittenTest, TwoProgramsKeepingDraftsInOneFileKeepEachOthers)
{
    // Two instances over one data folder (or a sync tool bringing the file).
    const QString path = Path("drafts.dat");
    WriteOutDrafts here(path);
    WriteOutDrafts there(path);
    EXPECT_EQ(here.Keep(QStringLiteral("Ode|h|"), QStringLiteral("from here")), QString());
    EXPECT_EQ(there.Keep(QStringLiteral("Lee|g|"), QStringLiteral("from there")), QString());
    EXPECT_EQ(here.Keep(QStringLiteral("Raven|r|"), QStringLiteral("here again")), QString());
    EXPECT_EQ(here.Draft(QStringLiteral("Lee|g|")), QStringLiteral("from there"));
    EXPECT_EQ(there.Remove(QStringLiteral("Ode|h|")), QString());  // checked over there
    EXPECT_EQ(WriteOutDrafts(path).Draft(QStringLiteral("Ode|h|")), QString());
    EXPECT_EQ(WriteOutDrafts(path).Draft(QStringLiteral("Lee|g|")), QStringLiteral("from there"));
    EXPECT_EQ(WriteOutDrafts(path).Draft(QStringLiteral("Raven|r|")), QStringLiteral("here again"));
}

TEST_F(UnwrittenTest, ADamagedDraftsFileIsCopiedAsideAndAnUnwritableOneKeepsTheDraftForTheRun)
{
    const QString path = Path("drafts.dat");
    ASSERT_EQ(WriteOutDrafts(path).Keep(QStringLiteral("a"), QStringLiteral("first")), QString());
    ASSERT_EQ(WriteOutDrafts(path).Keep(QStringLiteral("b"), QStringLiteral("second")), QString());
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.resize(damaged.size() - 3);  // the last row cut short
    damaged.close();

    WriteOutDrafts drafts(path);
    EXPECT_EQ(drafts.Draft(QStringLiteral("a")), QStringLiteral("first"));
    EXPECT_EQ(drafts.Keep(QStringLiteral("c"), QStringLiteral("third")), QString());
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("drafts-unreadable-*.dat")}).size(), 1);
    EXPECT_EQ(WriteOutDrafts(path).Draft(QStringLiteral("c")), QStringLiteral("third"));

    QFile::remove(path);
    Block(path);
    EXPECT_FALSE(drafts.Keep(QStringLiteral("d"), QStringLiteral("fourth")).isEmpty());
    EXPECT_EQ(drafts.Draft(QStringLiteral("d")), QStringLiteral("fourth"));
    Unblock(path);
    // The next change writes what the failed one could not.
    EXPECT_EQ(drafts.Keep(QStringLiteral("d"), QStringLiteral("fourth")), QString());
    EXPECT_EQ(WriteOutDrafts(path).Draft(QStringLiteral("d")), QStringLiteral("fourth"));
}

} // namespace
} // namespace versewell
