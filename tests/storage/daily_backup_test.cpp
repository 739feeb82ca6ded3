// SPDX-License-Identifier: GPL-3.0-or-later
// The day's backup copy before a write of the collection file, over days
// given by the test.
#include "storage/daily_backup.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"
#include "storage/text_codec.h"
#include "storage/text_record.h"
#include "storage/unreadable_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace versewell {
namespace {

// Each test gets its own temporary folder holding texts.dat and an open table with the texts
// fields, so no file or copy carries over between tests.
class DailyBackup : public ::testing::Test {
protected:
    DailyBackup()
    {
        DefineTextsFields(table_);
        table_.SetActive(true);
    }
    QString Path() const { return dir_.filePath(QStringLiteral("texts.dat")); }
    // Full path of a named file inside the backup folder that BackupFolder derives from the
    // collection path.
    QString Copy(const QString& name) const { return QDir(BackupFolder(Path())).filePath(name); }

    // Adds a text titled `title` and writes the file on `day`.
    std::optional<QString> WriteOn(QDate day, const char16_t* title)
    {
        // The record goes into the same table each time, so every save writes all titles added so
        // far.
        InsertTextRecord(table_, title, u"body");
        QString problem;
        // day stands for today, so the test chooses which day's copy a save may take.
        SaveTextsFile(table_, Path(), day, &problem);
        // An empty problem means success, so a false result reads as a write without trouble.
        return problem.isEmpty() ? std::nullopt : std::optional<QString>(problem);
    }
    static QStringList TitlesIn(const QString& path)
    {
        // A fresh table loads the file, so a copy is read exactly as it sits on disk; record
        // numbers start at 1.
        TMemoryTable table;
        LoadTableFile(table, path);
        table.SetActive(true);
        QStringList titles;
        for (int r = 1; r <= table.RecordTotal(); ++r) {
            table.SetCurrentRecordNumber(r);
            titles.append(DecodeUtf8(table.StringValue("title")));
        }
        return titles;
    }
    // Sorted by name, which for the dated copies is also the order of their days.
    QStringList CopyNames() const { return QDir(BackupFolder(Path())).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir_;
    TMemoryTable table_;
};

TEST_F(DailyBackup, EachDaysCopyHoldsTheFileAsItWasBeforeThatDaysFirstWrite)
{
    const QDate day1(2026, 12, 14);
    EXPECT_FALSE(WriteOn(day1, u"a"));  // no file yet: nothing to copy
    EXPECT_TRUE(CopyNames().isEmpty());
    // The file now exists, so this first write of the day copies it holding "a" alone; the next
    // write that day keeps that copy and does not replace it.
    EXPECT_FALSE(WriteOn(day1, u"b"));
    EXPECT_FALSE(WriteOn(day1, u"c"));
    // The first write of each later day copies the file as the day before left it: three titles,
    // then four.
    EXPECT_FALSE(WriteOn(day1.addDays(1), u"d"));
    EXPECT_FALSE(WriteOn(day1.addDays(2), u"e"));
    EXPECT_FALSE(WriteOn(day1.addDays(2), u"f"));

    EXPECT_EQ(CopyNames(), QStringList({"texts-2026-12-14.dat", "texts-2026-12-15.dat", "texts-2026-12-16.dat"}));
    EXPECT_EQ(TitlesIn(Copy("texts-2026-12-14.dat")), QStringList({"a"}));
    EXPECT_EQ(TitlesIn(Copy("texts-2026-12-15.dat")), QStringList({"c", "b", "a"}));
    EXPECT_EQ(TitlesIn(Copy("texts-2026-12-16.dat")), QStringList({"d", "c", "b", "a"}));
    EXPECT_EQ(TitlesIn(Path()).size(), 6);

    // ListBackups lists newest first: the newest copy has four texts and the oldest one; a daily
    // copy is dated at midnight and has no time of its own.
    const std::vector<TextsBackup> copies = ListBackups(Path());
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0].Taken, QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
    EXPECT_EQ(copies[0].TextCount, 4);
    EXPECT_EQ(copies[2].TextCount, 1);
    EXPECT_FALSE(copies[0].HasTime);
}

TEST_F(DailyBackup, TheCopiesOfTheFourteenNewestDaysAreKept)
{
    QFile(Path()).open(QIODevice::WriteOnly);  // an empty file is copied as it is
    QDir().mkpath(BackupFolder(Path()));
    QFile(Copy("notes.txt")).open(QIODevice::WriteOnly);  // not a copy: left alone
    const QDate first(2026, 11, 1);
    // Sixteen writes on sixteen different days make sixteen copies; only the fourteen newest stay,
    // so the copies of d = 0 and d = 1 are gone.
    for (int d = 0; d < 16; ++d)
        EXPECT_FALSE(WriteOn(first.addDays(d * 2), u"t"));  // every other day
    // "notes.txt" sorts before every "texts-" name, so it leads the list.
    QStringList expected{QStringLiteral("notes.txt")};
    for (int d = 2; d < 16; ++d)
        expected.append(QStringLiteral("texts-%1.dat").arg(first.addDays(d * 2).toString(Qt::ISODate)));
    EXPECT_EQ(CopyNames(), expected);
}

TEST_F(DailyBackup, AFailedCopyIsToldAndTheFileIsWrittenAllTheSame)
{
    ASSERT_FALSE(WriteOn(QDate(2026, 12, 15), u"a"));
    // A plain file where the folder should be: no copy can be made.
    QFile blocker(BackupFolder(Path()));
    // The folder's path is now taken by a file, so creating the folder fails.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::optional<QString> problem = WriteOn(QDate(2026, 12, 16), u"b");
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->startsWith(QStringLiteral("Cannot create folder \""))) << problem->toStdString();
    // The copy failed, yet the save still wrote both titles.
    EXPECT_EQ(TitlesIn(Path()), QStringList({"b", "a"}));
}

TEST_F(DailyBackup, ACopyTakenNowCarriesItsTimeWhenTheDayHasOneAndIsListedFirst)
{
    ASSERT_FALSE(WriteOn(QDate(2026, 12, 15), u"a"));
    const QDateTime now(QDate(2026, 12, 15), QTime(14, 30, 5));
    QString copy;
    // With no copy yet for the day, the first copy takes the plain dated name; the second adds the
    // time as hhmmss, and the third finds that name taken too and adds "-2".
    ASSERT_FALSE(BackUpNow(Path(), now, &copy));
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("texts-2026-12-15.dat"));
    ASSERT_FALSE(BackUpNow(Path(), now, &copy));
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("texts-2026-12-15-143005.dat"));
    ASSERT_FALSE(BackUpNow(Path(), now, &copy));
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("texts-2026-12-15-143005-2.dat"));

    // A copy for an earlier day whose contents cannot be loaded as a table.
    QFile damaged(Copy("texts-2026-12-01.dat"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x03\x00", 2);
    damaged.close();

    // Four copies in all: three from the same day and the damaged one, which is oldest and so
    // last; the plain dated copy counts as midnight, so it comes after the two timed ones.
    const std::vector<TextsBackup> copies = ListBackups(Path());
    ASSERT_EQ(copies.size(), 4u);
    EXPECT_TRUE(copies[0].HasTime);
    EXPECT_EQ(copies[0].Taken, now);
    EXPECT_EQ(copies[2].Path, Copy("texts-2026-12-15.dat"));
    EXPECT_EQ(copies[2].TextCount, 1);
    EXPECT_EQ(copies[3].TextCount, -1);  // listed, but it cannot be read
}

// A copy is named after the file it keeps, whatever that file is called.
TEST(DailyBackupNames, ACopyIsNamedAfterItsFile)
{
    // Each case gives a file name and the one copy name expected: the last suffix is dropped, a
    // name without one is kept whole, and a leading dot does not count as a suffix.
    const struct {
        const char* file;
        const char* copy;
    } cases[] = {
        {"texts.dat", "texts-2026-12-16.dat"},
        {"poems", "poems-2026-12-16.dat"},
        {"texts.old.dat", "texts.old-2026-12-16.dat"},
        {".sync2", ".sync2-2026-12-16.dat"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        EXPECT_FALSE(BackUpBeforeWrite(path, QDate(2026, 12, 16))) << c.file;
        // QDir::Hidden is needed because the ".sync2" copy starts with a dot and would otherwise
        // not be listed.
        EXPECT_EQ(QDir(BackupFolder(path)).entryList(QDir::Files | QDir::Hidden), QStringList({QString::fromLatin1(c.copy)})) << c.file;
        EXPECT_EQ(ListBackups(path).size(), 1u) << c.file;
    }
}

// Every dated file of the data folder follows the program's clock: the day's
// copy and the copy kept of an unreadable file alike.
TEST(DatedFiles, FollowTheProgramsClock)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("damaged");
    file.close();
    // The variable sets the program's day; it is unset right after the call so it reaches nothing
    // else.
    qputenv("VERSEWELL_TODAY", "2027-03-01");
    const QString copy = KeepUnreadableCopy(path);
    qunsetenv("VERSEWELL_TODAY");
    // Here the day appears without dashes, unlike in the daily copies.
    EXPECT_TRUE(QFileInfo(copy).fileName().startsWith(QStringLiteral("texts-unreadable-20270301-"))) << copy.toStdString();
}

} // namespace
} // namespace versewell
