// SPDX-License-Identifier: GPL-3.0-or-later
// The collection model's backups and texts from files, over a temporary
// folder and a clock the test moves from day to day.
#include "collection/collection_model.h"
#include "collection/texts_table.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace versewell {
namespace {

class CollectionBackupTest : public ::testing::Test {
protected:
    CollectionBackupTest()
    {
        DefineTextsFields(table_);
        model_.SetClock([this] { return now_; });
    }
    QString Path() const { return dir_.filePath(QStringLiteral("texts.dat")); }
    QStringList StoredTitles(const QString& path) const
    {
        TMemoryTable table;
        LoadTableFile(table, path);
        table.SetActive(true);
        return CollectionTitles(table);
    }
    void NextDay() { now_ = now_.addDays(1); }

    QTemporaryDir dir_;
    TMemoryTable table_;
    TextCollection model_{table_, Path()};
    QDateTime now_{QDate(2026, 12, 14), QTime(9, 0)};
};

TEST_F(CollectionBackupTest, EveryKindOfWriteBacksUpTheDayOnceAndARestoreBringsADayBack)
{
    ASSERT_TRUE(model_.Load().isEmpty());
    ASSERT_TRUE(model_.Add({u"a", u"1"}).Report().isEmpty());  // day 1: the first file, nothing to copy
    model_.Add({u"b", u"2"});                                   // day 1: copy of [a]
    NextDay();
    model_.Update(0, {u"b2", u"2"});                            // day 2: copy of [b, a]
    model_.Remove({1});
    NextDay();
    model_.Sort(true);
    model_.WriteIfUnwritten();                                  // day 3: copy of [b2]
    ImportedText text;
    text.Title = u"c";
    EXPECT_EQ(model_.AddImported({text}).SelectRow, 1);         // sorted place
    EXPECT_EQ(StoredTitles(Path()), QStringList({"b2", "c"}));

    std::vector<TextsBackup> copies = model_.Backups();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(StoredTitles(copies[0].Path), QStringList({"b2"}));
    EXPECT_EQ(StoredTitles(copies[1].Path), QStringList({"b", "a"}));
    EXPECT_EQ(StoredTitles(copies[2].Path), QStringList({"a"}));

    // Restoring day 2's copy keeps the file it replaces, as day 3 has its
    // copy already, under the time; the sort in force orders the texts.
    now_.setTime(QTime(18, 5, 7));
    const CollectionChange change = model_.Restore(copies[1].Path);
    EXPECT_TRUE(change.Report().isEmpty()) << change.Report().toStdString();
    EXPECT_EQ(model_.Titles(), QStringList({"a", "b"}));
    EXPECT_EQ(StoredTitles(Path()), QStringList({"b", "a"}));  // the copy, byte for byte
    EXPECT_TRUE(model_.Unwritten());
    copies = model_.Backups();
    ASSERT_EQ(copies.size(), 4u);
    EXPECT_TRUE(copies[0].HasTime);
    EXPECT_EQ(QFileInfo(copies[0].Path).fileName(), QStringLiteral("texts-2026-12-16-180507.dat"));
    EXPECT_EQ(StoredTitles(copies[0].Path), QStringList({"b2", "c"}));
}

// Without a clock of its own the collection goes by the program's, which
// VERSEWELL_TODAY sets as it does for the drills.
TEST(CollectionBackupClock, TheDailyCopyIsNamedByTheProgramsDate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.dat"));
    qputenv("VERSEWELL_TODAY", "2031-03-04");
    {
        TMemoryTable table;
        DefineTextsFields(table);
        TextCollection model(table, path);
        ASSERT_TRUE(model.Load().isEmpty());
        model.Add({u"a", u"1"});
        model.Add({u"b", u"2"});  // the day's first write over a file: its copy
    }
    qunsetenv("VERSEWELL_TODAY");
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("backups"))).entryList(QDir::Files),
              QStringList{QStringLiteral("texts-2031-03-04.dat")});
}

TEST_F(CollectionBackupTest, ARestoreThatCannotKeepTheCurrentFileOrReadTheCopyChangesNothing)
{
    ASSERT_TRUE(model_.Load().isEmpty());
    model_.Add({u"a", u"1"});
    NextDay();
    model_.Add({u"b", u"2"});
    const QString copy = model_.Backups().at(0).Path;
    const QByteArray current = [this] {
        QFile f(Path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // A damaged copy is not restored.
    const QString damaged = QDir(dir_.filePath(QStringLiteral("backups"))).filePath(QStringLiteral("texts-2026-12-01.dat"));
    QFile bad(damaged);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\x03\x00\x01", 3);
    bad.close();
    CollectionChange change = model_.Restore(damaged);
    EXPECT_FALSE(change.Written());
    EXPECT_TRUE(change.WriteError.contains(QStringLiteral("cannot be read (Stream read error)"))) << change.WriteError.toStdString();

    // When the current file cannot be kept first (a plain file stands where
    // the backups folder goes), nothing is restored.
    const QString elsewhere = dir_.filePath(QStringLiteral("copy.dat"));
    ASSERT_TRUE(QFile::copy(copy, elsewhere));
    ASSERT_TRUE(QDir(dir_.filePath(QStringLiteral("backups"))).removeRecursively());
    QFile blocker(dir_.filePath(QStringLiteral("backups")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    change = model_.Restore(elsewhere);
    EXPECT_TRUE(change.WriteError.startsWith(QStringLiteral("The collection was not replaced"))) << change.WriteError.toStdString();

    QFile after(Path());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), current);
    EXPECT_EQ(model_.Titles(), QStringList({"b", "a"}));
}

TEST_F(CollectionBackupTest, AFailedBackupIsReportedWithTheWriteDoneAllTheSame)
{
    ASSERT_TRUE(model_.Load().isEmpty());
    model_.Add({u"a", u"1"});
    QFile blocker(dir_.filePath(QStringLiteral("backups")));  // a file where the folder goes
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const CollectionChange change = model_.Add({u"b", u"2"});
    EXPECT_TRUE(change.Written());
    EXPECT_TRUE(change.Report().startsWith(QStringLiteral("The daily backup was not made: Cannot create folder")))
        << change.Report().toStdString();
    EXPECT_EQ(StoredTitles(Path()), QStringList({"b", "a"}));
}

} // namespace
} // namespace versewell
