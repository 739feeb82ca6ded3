// SPDX-License-Identifier: GPL-3.0-or-later
// The collection model over a temporary folder: what each change returns,
// what reaches texts.dat, and the start-up care for damaged and leftover files.
#include "file_size_limit.h"

#include "collection/collection_model.h"
#include "collection/texts_table.h"
#include "storage/memory_table.h"
#include "storage/save_leftovers.h"
#include "storage/table_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace versewell {
namespace {

// The fixture holds one TextCollection, model_, over texts.dat in a temporary folder. Members are
// initialised in the order they are declared, so dir_ and table_ exist before model_'s initializer
// calls Path().
class CollectionModelTest : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath(QStringLiteral("texts.dat")); }

    // A texts.dat holding these titles (bodies "body of <title>").
    void WriteTitles(const QStringList& titles)
    {
        TMemoryTable table;
        DefineTextsFields(table);
        table.SetActive(true);
        TextCollection writer(table, Path());
        for (auto it = titles.rbegin(); it != titles.rend(); ++it)
            writer.Add({it->toStdU16String(), (QStringLiteral("body of ") + *it).toStdU16String()});
    }

    // The titles texts.dat holds, in file order.
    QStringList StoredTitles() const
    {
        TMemoryTable table;
        LoadTableFile(table, Path());
        table.SetActive(true);
        return CollectionTitles(table);
    }

    // The texts fields are defined on table_ before the model loads. Load returns the problems it
    // found, and an empty list means the file was read whole.
    QStringList Load()
    {
        DefineTextsFields(table_);
        return model_.Load();
    }

    QTemporaryDir dir_;
    TMemoryTable table_;
    TextCollection model_{table_, Path()};
};

// Add selects row 0 and Update keeps its row. Remove({0, 2}) on "new", "b", "d2" leaves only "b".
TEST_F(CollectionModelTest, EachChangeWritesTheFileAndNamesTheRowToSelect)
{
    WriteTitles({"b", "d"});
    ASSERT_TRUE(Load().isEmpty());

    CollectionChange change = model_.Add({u"new", u"x"});
    EXPECT_EQ(change.SelectRow, 0);
    EXPECT_TRUE(change.Written());
    EXPECT_EQ(StoredTitles(), QStringList({"new", "b", "d"}));

    change = model_.Update(2, {u"d2", u"changed"});
    EXPECT_EQ(change.SelectRow, 2);
    EXPECT_EQ(StoredTitles(), QStringList({"new", "b", "d2"}));
    EXPECT_EQ(model_.Entry(2).Text, u"changed");

    change = model_.Remove({0, 2});
    EXPECT_TRUE(change.Written());
    EXPECT_EQ(StoredTitles(), QStringList({"b"}));
}

// Sort(false) orders the titles in memory from last to first and leaves the file as it was, so
// Unwritten becomes true.
TEST_F(CollectionModelTest, SortWritesNothingUntilTheNextWriteOrTheClose)
{
    WriteTitles({"c", "a", "b"});
    Load();
    model_.Sort(false);
    EXPECT_EQ(model_.Titles(), QStringList({"c", "b", "a"}));
    EXPECT_EQ(StoredTitles(), QStringList({"c", "a", "b"}));
    EXPECT_TRUE(model_.Unwritten());

    // A later addition takes its sorted place and writes the sorted order.
    const CollectionChange change = model_.Add({u"bb", u""});
    EXPECT_EQ(change.SelectRow, 1);
    EXPECT_EQ(StoredTitles(), QStringList({"c", "bb", "b", "a"}));
    EXPECT_FALSE(model_.Unwritten());

    model_.Sort(true);
    // An empty string from WriteIfUnwritten means the write succeeded.
    EXPECT_EQ(model_.WriteIfUnwritten(), QString());
    EXPECT_EQ(StoredTitles(), QStringList({"a", "b", "bb", "c"}));
}

TEST_F(CollectionModelTest, EditingAnEmptyCollectionStoresTheFirstEntry)
{
    WriteTitles({});
    Load();
    // An empty collection still has an entry 0, with an empty title. Update(0) stores it as the
    // first text.
    EXPECT_EQ(model_.Entry(0).Title, u"");
    EXPECT_EQ(model_.Update(0, {u"first", u"t"}).SelectRow, 0);
    EXPECT_EQ(StoredTitles(), QStringList({"first"}));
}

TEST_F(CollectionModelTest, AFailedWriteIsReportedAndTheNextWriteStoresEverything)
{
    WriteTitles({"a"});
    Load();
    QFile::remove(Path());
    // A folder at the file's path makes every write fail until the folder is removed.
    ASSERT_TRUE(QDir().mkdir(Path()));  // a folder where the file should be: no write can succeed
    const CollectionChange change = model_.Add({u"kept", u""});
    EXPECT_FALSE(change.Written());
    EXPECT_TRUE(change.WriteError.startsWith(QStringLiteral("Cannot create file \"%1\".")
                                                 .arg(QDir::toNativeSeparators(Path()))))
        << change.WriteError.toStdString();
    EXPECT_EQ(change.SelectRow, 0);
    EXPECT_EQ(model_.Titles(), QStringList({"kept", "a"}));  // memory keeps the change
    EXPECT_TRUE(model_.Unwritten());

    ASSERT_TRUE(QDir().rmdir(Path()));
    // The later write stores everything held in memory, including the addition whose own write
    // failed.
    EXPECT_EQ(model_.WriteIfUnwritten(), QString());
    EXPECT_EQ(StoredTitles(), QStringList({"kept", "a"}));
}

QByteArray FileBytes(const QString& path)
{
    // On a failed open, FileBytes returns empty bytes, so any comparison then fails.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(CollectionModelTest, AFullDiskKeepsTheOldFileAndTheNextWriteStoresEverything)
{
    WriteTitles({"a", "b"});
    const QByteArray before = FileBytes(Path());
    Load();
    // An entry of 200 K characters, far larger than the limit set below.
    const std::u16string large(200 * 1024, u'x');
    {
        const FileSizeLimit full(rlim_t(before.size() / 2));  // room for less than the smallest collection
        // A braced list evaluates its elements from left to right. Add makes the rows "large",
        // "a", "b", Update(2) changes "b", and Remove({0}) takes "large" away again.
        for (const CollectionChange& change :
             {model_.Add({u"large", large}), model_.Update(2, {u"b", u"changed"}), model_.Remove({0})}) {
            EXPECT_TRUE(change.WriteError.startsWith(
                QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(Path()))))
                << change.WriteError.toStdString();
            // The message has to be longer than its prefix, which shows that a reason follows
            // "Cannot create file".
            EXPECT_GT(change.WriteError.size(), QStringLiteral("Cannot create file \"%1\". ").arg(Path()).size())
                << "no reason given";
        }
        model_.Add({u"large", large});  // removed above with row 0; back for the final check
        // The rows become "a", "b", "large", which the final checks after the block expect.
        model_.Sort(true);
        EXPECT_FALSE(model_.WriteIfUnwritten().isEmpty());
    }
    // Once the block has closed, the file is exactly as it was before, so no failed write touched
    // it.
    EXPECT_EQ(FileBytes(Path()), before);  // the old file is whole and loads
    EXPECT_EQ(StoredTitles(), QStringList({"a", "b"}));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"texts.dat"}));  // no half-written leftover

    // Memory still holds the changes made under the limit. One write now stores all of them.
    EXPECT_TRUE(model_.Unwritten());
    EXPECT_EQ(model_.WriteIfUnwritten(), QString());
    EXPECT_EQ(StoredTitles(), QStringList({"a", "b", "large"}));
    EXPECT_EQ(model_.Entry(1).Text, u"changed");
    EXPECT_EQ(model_.Entry(2).Text, large);
}

TEST_F(CollectionModelTest, AnUnreadableFileIsCopiedAsideOnceBeforeAnythingOverwritesIt)
{
    WriteTitles({"Ode", "Elegy"});
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Cutting the last 4 bytes makes the file fail to read partway, after its first entry.
    const QByteArray damaged = file.readAll().chopped(4);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged);
    file.close();

    const QStringList problems = Load();
    ASSERT_EQ(problems.size(), 1);
    const QString copy = model_.UnreadableCopy();
    EXPECT_TRUE(QFileInfo(copy).fileName().contains(
        QRegularExpression(QStringLiteral("^texts-unreadable-\\d{8}-\\d{6}\\.dat$"))))
        << copy.toStdString();
    EXPECT_TRUE(problems[0].contains(QDir::toNativeSeparators(copy)));
    EXPECT_TRUE(problems[0].contains(QStringLiteral("Stream read error")));
    // The entry read before the damage, "Ode", is kept in memory.
    EXPECT_EQ(model_.Titles(), QStringList({"Ode"}));  // what could be read

    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);

    // The same damaged file at the next start reuses that copy.
    TMemoryTable again;
    DefineTextsFields(again);
    TextCollection second(again, Path());
    second.Load();
    EXPECT_EQ(second.UnreadableCopy(), copy);
    // One copy only, as the second Load reused the first copy instead of writing another.
    EXPECT_EQ(QDir(dir_.path()).entryList({"texts-unreadable-*"}).size(), 1);
}

TEST_F(CollectionModelTest, AFileOfOtherFieldsCountsAsUnreadable)
{
    TMemoryTable other;
    // A table with only a "width" field, which lacks the texts fields.
    other.AddFieldDefinition("width", ftInteger);
    SaveTableFile(other, Path());
    const QStringList problems = Load();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_FALSE(model_.UnreadableCopy().isEmpty());
    EXPECT_EQ(model_.Count(), 0);
    // A copy of the old file exists, so replacing texts.dat is allowed.
    EXPECT_TRUE(model_.Add({u"a", u""}).Written());  // the copy is safe, so the file may be replaced
}

// The copy saved when texts.dat cannot be written: the whole collection,
// never over texts.dat itself, and texts.dat still counts as unwritten.
// RowOf finds an entry by title and text and leaves the current record.
TEST_F(CollectionModelTest, ACopyHoldsTheCollectionAndRowOfFindsEntries)
{
    WriteTitles({"a", "b"});
    ASSERT_TRUE(Load().isEmpty());
    // Sorting leaves the collection unwritten, so the copy can be told apart from texts.dat.
    model_.Sort(false);
    ASSERT_TRUE(model_.Unwritten());
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("copy.dat"));
    // The copy holds the memory order, "b" then "a", yet Unwritten stays true and texts.dat keeps
    // "a", "b".
    EXPECT_EQ(model_.WriteCopy(copy), QString());
    TMemoryTable read;
    LoadTableFile(read, copy);
    read.SetActive(true);
    EXPECT_EQ(CollectionTitles(read), QStringList({"b", "a"}));
    EXPECT_TRUE(model_.Unwritten());
    EXPECT_EQ(StoredTitles(), QStringList({"a", "b"}));
    EXPECT_FALSE(model_.WriteCopy(Path()).isEmpty());
    // A path that names texts.dat by another spelling is refused as well, so the check compares
    // the file itself and not only the string.
    EXPECT_FALSE(model_.WriteCopy(dir_.path() + QStringLiteral("/./texts.dat")).isEmpty());
    EXPECT_EQ(StoredTitles(), QStringList({"a", "b"}));

    // Entry(1) makes row 1 current. The check below shows that RowOf, which has to match both
    // title and text, leaves it there.
    model_.Entry(1);
    EXPECT_EQ(model_.RowOf({u"a", u"body of a"}), 1);
    EXPECT_EQ(model_.RowOf({u"b", u"body of b"}), 0);
    EXPECT_EQ(model_.RowOf({u"a", u"another body"}), -1);
    EXPECT_EQ(model_.CurrentRow(), 1);
}

TEST_F(CollectionModelTest, WithoutACopyTheUnreadableFileIsNeverOverwritten)
{
    WriteTitles({"a"});
    // With every permission removed, the file can be neither read nor copied, unless the test runs
    // with rights that read any file.
    QFile::setPermissions(Path(), QFileDevice::Permissions());  // cannot be read, nor copied
    QFile probe(Path());
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    const QStringList problems = Load();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(model_.UnreadableCopy().isEmpty());
    const CollectionChange change = model_.Add({u"b", u""});
    EXPECT_FALSE(change.Written());
    // Permissions are given back so that StoredTitles can read the file and the temporary folder
    // can be removed.
    QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(StoredTitles(), QStringList({"a"}));
}

// Runs as root as well, where a file without permissions is still read.
TEST_F(CollectionModelTest, OnAFullDiskTheUnreadableFileIsNeitherCopiedNorOverwritten)
{
    WriteTitles({"Ode", "Elegy"});
    const QByteArray damaged = FileBytes(Path()).chopped(4);
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
    }
    {
        // A limit of 16 bytes leaves no room for a copy of the damaged file.
        const FileSizeLimit full(16);
        const QStringList problems = Load();
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].contains(QStringLiteral("no copy of it could be made"))) << problems[0].toStdString();
        EXPECT_TRUE(model_.UnreadableCopy().isEmpty());
        // The failed copy leaves no partial file behind.
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"texts.dat"}));  // no half copy
    }
    // Room again later in the run: the file is still kept as it is.
    EXPECT_FALSE(model_.Add({u"b", u""}).Written());
    EXPECT_EQ(model_.Titles(), QStringList({"b", "Ode"}));
    EXPECT_EQ(FileBytes(Path()), damaged);
}

TEST(SaveLeftovers, OnlyOldLeftoversOfTheNamedFileGo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.dat"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Case {
        const char* Name;
        int AgeSeconds;
        bool Removed;
    };
    // Only names of the form texts.dat plus six letters or digits, old enough, are removed. The
    // two removed cases are 3600 and 121 seconds old, and 10 seconds is young enough to stay. Five
    // or seven characters, a hyphen, another file's name and texts.dat itself all stay.
    const Case cases[] = {
        {"texts.dat.aB3xY9", 3600, true},
        {"texts.dat.000000", 61 + 60, true},
        {"texts.dat.aB3xY8", 10, false},     // a second copy may be saving now
        {"texts.dat.bak", 3600, false},
        {"texts.dat.aB3xY", 3600, false},
        {"texts.dat.aB3xY90", 3600, false},
        {"texts.dat.aB-xY9", 3600, false},
        {"settings.dat.aB3xY9", 3600, false},  // another file's leftovers: its own call
        {"texts.dat", 3600, false},
    };
    for (const Case& c : cases) {
        QFile file(dir.filePath(QString::fromLatin1(c.Name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        // Flushing before setting the time means no buffered write reaches the file afterwards.
        file.flush();
        file.setFileTime(now.addSecs(-c.AgeSeconds), QFileDevice::FileModificationTime);
    }
    QDir().mkdir(dir.filePath(QStringLiteral("texts.dat.folder")));

    // The count is 2, for the first two cases.
    EXPECT_EQ(RemoveSaveLeftovers(path, now), 2);
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(QString::fromLatin1(c.Name))), !c.Removed) << c.Name;
}

TEST(SaveLeftovers, TheNameOfARealSaveMatches)
{
    // What a save killed midway leaves behind has the form removed at start.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.dat"));
    // While QSaveFile is writing, its new file sits in the folder under a name of its own until
    // commit. That is the form a killed save leaves behind.
    QSaveFile save(path);
    ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    save.write("half");
    const QStringList pending = QDir(dir.path()).entryList(QDir::Files);
    if (pending.isEmpty())
        GTEST_SKIP() << "this file system takes a save's new file without a name";
    ASSERT_EQ(pending.size(), 1);
    // A "now" two minutes ahead makes the fresh file old enough to be removed.
    EXPECT_EQ(RemoveSaveLeftovers(path, QDateTime::currentDateTimeUtc().addSecs(120)), 1);
    // Cancelling ends the save without replacing texts.dat.
    save.cancelWriting();
}

TEST(StyleMarks, BecomeBlanksWhereATextEntersTheView)
{
    // Each of the marks \x01 to \x04 and \x15 becomes a blank, while \x05 is kept.
    EXPECT_EQ(WithoutStyleMarks(u"a\x01" u"b\x02" u"c\x03" u"d\x04" u"e\x15" u"f\x05"),
              u"a b c d e f\x05");
}

} // namespace
} // namespace versewell
