// SPDX-License-Identifier: GPL-3.0-or-later
// texts.dat changed by another program under the collection model: the next
// write of this program makes its own change on top of the other program's,
// and an entry both changed is kept twice.
#include "file_size_limit.h"

#include "collection/collection_model.h"
#include "collection/texts_table.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"
#include "storage/text_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace versewell {
namespace {

// The file as "title|body" items, in file order.
QStringList Stored(const QString& path)
{
    TMemoryTable table;
    LoadTableFile(table, path);
    table.SetActive(true);
    QStringList items;
    for (int r = 1; r <= table.RecordTotal(); ++r) {
        const TextEntry entry = ReadEntry(table, r);
        items.append(QString::fromStdU16String(entry.Title) + "|" + QString::fromStdU16String(entry.Text));
    }
    return items;
}

class OutsideChangeTest : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath(QStringLiteral("texts.dat")); }

    // texts.dat holding A|a, B|b, C|c, loaded by the model.
    void SetUp() override
    {
        TMemoryTable table;
        DefineTextsFields(table);
        table.SetActive(true);
        for (const char16_t* title : {u"C", u"B", u"A"}) {
            const std::u16string t(title);
            InsertTextRecord(table, t, std::u16string(1, char16_t(t[0] - u'A' + u'a')));
        }
        SaveTableFile(table, Path());
        DefineTextsFields(table_);
        ASSERT_TRUE(model_.Load().isEmpty());
    }

    // Another program reads texts.dat, changes it and writes a new file
    // that it renames over the old one, as the table tool does.
    void OtherProgram(const std::function<void(TMemoryTable&)>& change)
    {
        TMemoryTable table;
        LoadTableFile(table, Path());
        table.SetActive(true);
        change(table);
        SaveTableFile(table, Path());
    }

    QTemporaryDir dir_;
    TMemoryTable table_;
    TextCollection model_{table_, Path()};
};

using TableChange = std::function<void(TMemoryTable&)>;
using ModelChange = std::function<void(TextCollection&)>;

const TableChange OtherAddsX = [](TMemoryTable& t) { InsertTextRecord(t, u"X", u"x"); };
const TableChange OtherDeletesB = [](TMemoryTable& t) {
    t.SetCurrentRecordNumber(2);
    t.StartEdit();
    t.RemoveCurrent();
};
const TableChange OtherChangesC = [](TMemoryTable& t) {
    t.SetCurrentRecordNumber(3);
    t.StartEdit();
    StoreTextRecord(t, u"C", u"c from elsewhere");
};
const TableChange OtherSortsDown = [](TMemoryTable& t) {
    TMemoryTable sorted;
    DefineTextsFields(sorted);
    sorted.SetActive(true);
    for (int r = 1; r <= t.RecordTotal(); ++r) {  // each in front: the order turns round
        const TextEntry e = ReadEntry(t, r);
        InsertTextRecord(sorted, e.Title, e.Text);
    }
    LoadTableBytes(t, SaveTableBytes(sorted));
    t.SetActive(true);
};

const ModelChange WeAddN = [](TextCollection& m) { EXPECT_TRUE(m.Add({u"N", u"n"}).Written()); };
const ModelChange WeUpdateA = [](TextCollection& m) { EXPECT_TRUE(m.Update(0, {u"A2", u"a2"}).Written()); };
const ModelChange WeUpdateB = [](TextCollection& m) { EXPECT_TRUE(m.Update(1, {u"B", u"b2"}).Written()); };
const ModelChange WeDeleteA = [](TextCollection& m) { EXPECT_TRUE(m.Remove({0}).Written()); };
const ModelChange WeDeleteB = [](TextCollection& m) { EXPECT_TRUE(m.Remove({1}).Written()); };
const ModelChange WeSortDown = [](TextCollection& m) {
    m.Sort(false);
    EXPECT_EQ(m.WriteIfUnwritten(), QString());
};

TEST_F(OutsideChangeTest, TheOtherProgramsChangeIsKeptUnderEveryChangeOfOurs)
{
    const struct {
        const char* Name;
        TableChange Other;
        ModelChange Ours;
        QStringList Expected;
    } cases[] = {
        {"other adds, we add", OtherAddsX, WeAddN, {"N|n", "X|x", "A|a", "B|b", "C|c"}},
        {"other adds, we update", OtherAddsX, WeUpdateA, {"X|x", "A2|a2", "B|b", "C|c"}},
        {"other adds, we delete", OtherAddsX, WeDeleteB, {"X|x", "A|a", "C|c"}},
        {"other adds, we sort", OtherAddsX, WeSortDown, {"X|x", "C|c", "B|b", "A|a"}},
        {"other deletes, we add", OtherDeletesB, WeAddN, {"N|n", "A|a", "C|c"}},
        {"other deletes, we update another", OtherDeletesB, WeUpdateA, {"A2|a2", "C|c"}},
        {"other deletes, we delete another", OtherDeletesB, WeDeleteA, {"C|c"}},
        {"other deletes, we delete the same", OtherDeletesB, WeDeleteB, {"A|a", "C|c"}},
        {"other changes, we update another", OtherChangesC, WeUpdateB, {"A|a", "B|b2", "C|c from elsewhere"}},
        {"other changes, we delete another", OtherChangesC, WeDeleteA, {"B|b", "C|c from elsewhere"}},
        // The version deleted here is not the one on disk: the other's stays.
        {"other changes, we delete the same", OtherChangesC, [](TextCollection& m) { EXPECT_TRUE(m.Remove({2}).Written()); },
         {"A|a", "B|b", "C|c from elsewhere"}},
        {"other sorts, we update", OtherSortsDown, WeUpdateA, {"C|c", "B|b", "A2|a2"}},
        {"other sorts, we add", OtherSortsDown, WeAddN, {"N|n", "C|c", "B|b", "A|a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("texts.dat"));
        ASSERT_TRUE(QFile::copy(Path(), path));
        TMemoryTable table;
        DefineTextsFields(table);
        TextCollection model(table, path);
        ASSERT_TRUE(model.Load().isEmpty());
        // The other program writes after this one loaded.
        TMemoryTable other;
        LoadTableFile(other, path);
        other.SetActive(true);
        c.Other(other);
        SaveTableFile(other, path);

        c.Ours(model);
        EXPECT_EQ(Stored(path), c.Expected);
        // The table is what the file holds, in the sort's order where one is in force.
        QStringList shown;
        for (const TextEntry& e : model.Entries())
            shown.append(QString::fromStdU16String(e.Title) + "|" + QString::fromStdU16String(e.Text));
        EXPECT_EQ(shown, c.Expected);
    }
}

TEST_F(OutsideChangeTest, AnEntryBothChangedIsKeptTwiceAndTheNoteNamesBoth)
{
    // The other program changed A's body; this program changes A as well.
    OtherProgram([](TMemoryTable& t) {
        t.SetCurrentRecordNumber(1);
        t.StartEdit();
        StoreTextRecord(t, u"A", u"a from elsewhere");
    });
    CollectionChange change = model_.Update(0, {u"A", u"a from here"});
    EXPECT_TRUE(change.Written());
    EXPECT_EQ(Stored(Path()), QStringList({"A (this computer)|a from here", "A|a from elsewhere", "B|b", "C|c"}));
    EXPECT_EQ(change.SelectRow, 0);
    ASSERT_EQ(change.Notes.size(), 2);
    EXPECT_TRUE(change.Notes[0].contains("changed by another program"));
    EXPECT_TRUE(change.Notes[1].contains("\"A\"") && change.Notes[1].contains("\"A (this computer)\""))
        << change.Notes[1].toStdString();

    // The other program deletes B, which this program changes: this
    // computer's version is kept; the first note is not told again.
    OtherProgram([](TMemoryTable& t) {
        t.SetCurrentRecordNumber(3);
        t.StartEdit();
        t.RemoveCurrent();
    });
    change = model_.Update(TextEntry{u"B", u"b"}, {u"B", u"b from here"});
    EXPECT_EQ(Stored(Path()), QStringList({"B (this computer)|b from here", "A (this computer)|a from here",
                                           "A|a from elsewhere", "C|c"}));
    ASSERT_EQ(change.Notes.size(), 1);
    EXPECT_TRUE(change.Notes[0].contains("deleted \"B\"")) << change.Notes[0].toStdString();
    EXPECT_TRUE(change.Report().startsWith(change.Notes[0]));
    // A second clash over A: this computer's new version takes a name of its own.
    OtherProgram([](TMemoryTable& t) {
        t.SetCurrentRecordNumber(3);
        t.StartEdit();
        StoreTextRecord(t, u"A", u"a from elsewhere again");
    });
    change = model_.Update(TextEntry{u"A", u"a from elsewhere"}, {u"A", u"a from here again"});
    EXPECT_EQ(Stored(Path()).first(), "A (this computer, 2)|a from here again");
    EXPECT_EQ(Stored(Path()).filter("A (this computer)|").size(), 1);
}

TEST_F(OutsideChangeTest, ARenameOverOfEqualSizeAndTimeIsStillSeen)
{
    // A sync tool that keeps the other computer's modification time, with a
    // body of the same length: only the bytes tell.
    const QDateTime time = QFileInfo(Path()).lastModified();
    OtherProgram([](TMemoryTable& t) {
        t.SetCurrentRecordNumber(2);
        t.StartEdit();
        StoreTextRecord(t, u"B", u"q");
    });
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(model_.Add({u"N", u"n"}).Written());
    EXPECT_EQ(Stored(Path()), QStringList({"N|n", "A|a", "B|q", "C|c"}));
}

TEST_F(OutsideChangeTest, FollowingTheDiskKeepsTheCurrentEntryAndWritesNothing)
{
    model_.Entry(2);  // C is the loaded text
    OtherProgram([](TMemoryTable& t) {
        InsertTextRecord(t, u"X", u"x");
        InsertTextRecord(t, u"Y", u"y");
    });
    const QByteArray before = [&] {
        QFile f(Path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QStringList notes;
    EXPECT_TRUE(model_.FollowDisk(&notes));
    EXPECT_EQ(model_.CurrentRow(), 4);
    EXPECT_EQ(model_.Titles(), QStringList({"Y", "X", "A", "B", "C"}));
    EXPECT_EQ(notes.size(), 1);
    // Nothing new on disk: nothing to follow.
    notes.clear();
    EXPECT_FALSE(model_.FollowDisk(&notes));
    EXPECT_TRUE(notes.isEmpty());
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(OutsideChangeTest, CurrentEntryFollowsItsTitle)
{
    model_.Entry(1);  // B
    OtherProgram([](TMemoryTable& t) { InsertTextRecord(t, u"X", u"x"); });
    QStringList notes;
    ASSERT_TRUE(model_.FollowDisk(&notes));
    EXPECT_EQ(model_.CurrentRow(), 2);
    EXPECT_EQ(model_.Entry(model_.CurrentRow()).Title, u"B");
}

TEST_F(OutsideChangeTest, AChangeNotWrittenIsMadeAgainOnTheOtherProgramsFile)
{
    // This program's write fails (a full disk), then another program adds a
    // text; the next write holds both changes.
    {
        const FileSizeLimit full(rlim_t(20));
        ASSERT_FALSE(model_.Update(0, {u"A", u"a changed"}).Written());
    }
    OtherProgram([](TMemoryTable& t) { InsertTextRecord(t, u"X", u"x"); });
    QStringList notes;
    ASSERT_TRUE(model_.FollowDisk(&notes));
    EXPECT_EQ(model_.Titles(), QStringList({"X", "A", "B", "C"}));
    EXPECT_EQ(model_.Entry(1).Text, u"a changed");
    EXPECT_TRUE(model_.Unwritten());
    ASSERT_TRUE(model_.Add({u"N", u"n"}).Written());
    EXPECT_EQ(Stored(Path()), QStringList({"N|n", "X|x", "A|a changed", "B|b", "C|c"}));
}

TEST_F(OutsideChangeTest, AFileTheOtherProgramLeftUnreadableIsCopiedAsideBeforeTheWrite)
{
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\x03\x00garbage", 9);
    }
    QStringList notes;
    EXPECT_FALSE(model_.FollowDisk(&notes));  // perhaps still being written: wait
    EXPECT_EQ(model_.Count(), 3);
    const CollectionChange change = model_.Add({u"N", u"n"});
    EXPECT_TRUE(change.Written());
    EXPECT_EQ(Stored(Path()), QStringList({"N|n", "A|a", "B|b", "C|c"}));
    const QStringList copies = QDir(dir_.path()).entryList({"texts-unreadable-*.dat"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(change.Report().contains(copies[0]));
}

} // namespace
} // namespace versewell
