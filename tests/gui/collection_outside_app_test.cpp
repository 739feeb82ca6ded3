// SPDX-License-Identifier: GPL-3.0-or-later
// texts.dat changed by another program while the main window is open: the
// table tool run as a process of its own, a sync tool's rename over the file,
// and an entry both programs change. The list follows, the loaded text and an
// open editor keep theirs, and the next change of the window keeps the other
// program's.
#include "app_fixture.h"

#include "app/message_dialog.h"
#include "app/title_strip.h"
#include "practice_panels/drill_session.h"
#include "collection/collection_list.h"
#include "collection/collection_panel.h"
#include "collection/editor_body.h"
#include "collection/editor_panel.h"
#include "collection/texts_table.h"
#include "progress/progress_file.h"
#include "progress/text_continuation.h"
#include "storage/memory_table.h"
#include "widgets/rich_memo.h"
#include "storage/table_file.h"
#include "storage/text_record.h"
#include "widgets/flat_button.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace versewell {
namespace {

class OutsideChangeAppTest : public AppFixture {
protected:
    ~OutsideChangeAppTest() override
    {
        delete poll_;
        messageDialog_.reset();  // before the main window, its parent
        mainWindow_.reset();
    }

    void StartProgram()
    {
        WriteCollection({{u"Ode", u"Thou still unravish'd bride"}, {u"Psalm", u"The Lord is my shepherd"}});
        StartWithMessageBox();
        // Every message box is answered and noted.
        poll_ = new QTimer;
        QObject::connect(poll_, &QTimer::timeout, poll_, [this] {
            if (!messageDialog_ || QApplication::activeModalWidget() != messageDialog_.get())
                return;
            messages_.append(messageDialog_->Message());
            QTest::keyClick(messageDialog_.get(), Qt::Key_Return);
        });
        poll_->start(5);
    }

    QStringList ListTitles() const
    {
        const CollectionList* list = panelHost_->Collection()->List();
        QStringList titles;
        for (int i = 0; i < list->count(); ++i)
            titles.append(list->item(i)->text());
        return titles;
    }
    // The file as "title|body" items.
    QStringList Stored() const
    {
        TMemoryTable table;
        LoadTableFile(table, TextsFile());
        table.SetActive(true);
        QStringList items;
        for (int r = 1; r <= table.RecordTotal(); ++r) {
            const TextEntry e = ReadEntry(table, r);
            items.append(QString::fromStdU16String(e.Title) + "|" + QString::fromStdU16String(e.Text));
        }
        return items;
    }
    bool WaitForList(const QStringList& titles)
    {
        return QTest::qWaitFor([&] { return ListTitles() == titles; }, 5000);
    }
    QString Caption() const { return mainWindow_->Title()->Caption(); }

    // `versewell-table import texts.dat <title>.txt`, a process of its own.
    void ImportWithTheTableTool(const QString& title, const QByteArray& body)
    {
        const QString file = home_.filePath(title + ".txt");
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(body);
        text.close();
        QProcess tool;
        tool.start(QStringLiteral(VERSEWELL_TABLE_TOOL), {QStringLiteral("import"), TextsFile(), file});
        ASSERT_TRUE(tool.waitForFinished(20000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        EXPECT_TRUE(tool.readAllStandardOutput().startsWith("added \"" + title.toUtf8() + "\""));
    }

    // A sync tool brings the other computer's texts.dat: a whole new file
    // under a temporary name in the folder, renamed over texts.dat.
    void SyncToolBrings(const std::function<void(TMemoryTable&)>& otherComputer)
    {
        TMemoryTable table;
        LoadTableFile(table, TextsFile());
        table.SetActive(true);
        otherComputer(table);
        const QString temporary = DataDir() + "/.texts.dat.syncing";
        QFile file(temporary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SaveTableBytes(table));
        file.close();
        ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(TextsFile()).constData()), 0);
    }

    QStringList messages_;
    QTimer* poll_ = nullptr;
};

TEST_F(OutsideChangeAppTest, ATextImportedByTheTableToolIsShownAndKeptByTheNextEdit)
{
    StartProgram();
    ASSERT_EQ(Caption(), QStringLiteral(" Ode"));
    ImportWithTheTableTool(QStringLiteral("WhileRunning"), "first line\nsecond line\n");
    ASSERT_TRUE(WaitForList({"WhileRunning", "Ode", "Psalm"})) << ListTitles().join(", ").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.isEmpty(); }, 2000));
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("changed by another program")));
    EXPECT_EQ(Caption(), QStringLiteral(" Ode"));  // the loaded text stays loaded

    // The next edit in the window: the loaded text, through the editor.
    mainWindow_->EditCurrentText();
    EditorPanel* editor = panelHost_->Editor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->TitleBox()->text(), QStringLiteral("Ode"));
    QTest::keyClick(editor->Body(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor->Body(), QStringLiteral("!"));
    QTest::mouseClick(editor->AcceptButton(), Qt::LeftButton);
    EXPECT_EQ(Stored(), QStringList({"WhileRunning|first line\r\nsecond line", "Ode|Thou still unravish'd bride!",
                                     "Psalm|The Lord is my shepherd"}));
    EXPECT_EQ(messages_.size(), 1);  // told once
}

TEST_F(OutsideChangeAppTest, ASyncToolsRenameOverTheFileIsFollowedEveryTime)
{
    StartProgram();
    SyncToolBrings([](TMemoryTable& t) { InsertTextRecord(t, u"Laptop one", u"a"); });
    ASSERT_TRUE(WaitForList({"Laptop one", "Ode", "Psalm"})) << ListTitles().join(", ").toStdString();
    // The file's watch comes back after the rename: the second one is seen too.
    SyncToolBrings([](TMemoryTable& t) { InsertTextRecord(t, u"Laptop two", u"b"); });
    ASSERT_TRUE(WaitForList({"Laptop two", "Laptop one", "Ode", "Psalm"})) << ListTitles().join(", ").toStdString();
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_EQ(Caption(), QStringLiteral(" Ode"));

    // A delete in the window keeps what the sync tool brought.
    mainWindow_->ShowCollection();
    CollectionList* list = panelHost_->Collection()->List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(3)).center());
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(Stored(), QStringList({"Laptop two|b", "Laptop one|a", "Ode|Thou still unravish'd bride"}));
}

// Another program's change seen while the learner types a drill is told
// once the drill ends: no box takes the letters typed meanwhile.
TEST_F(OutsideChangeAppTest, TheChangeIsToldAfterTheDrillNotOverIt)
{
    StartProgram();
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    ASSERT_TRUE(mainWindow_->Drill().Running());
    TypeInView(QStringLiteral("ts"));
    SyncToolBrings([](TMemoryTable& t) { InsertTextRecord(t, u"Laptop one", u"a"); });
    ASSERT_TRUE(WaitForList({"Laptop one", "Ode", "Psalm"})) << ListTitles().join(", ").toStdString();
    QTest::qWait(100);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(" / ").toStdString();
    TypeInView(QStringLiteral("ub"));
    EXPECT_FALSE(mainWindow_->Drill().Running());
    const std::vector<ProgressRecord> rows = ProgressFile(MachineProgressPath()).Read().Records;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Recalled + rows[0].Prompted, 4);
    EXPECT_EQ(rows[0].Wrong, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.isEmpty(); }, 2000));
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("changed by another program")));
}

TEST_F(OutsideChangeAppTest, AnEntryBothChangeIsKeptTwiceAndTheEditorKeepsItsText)
{
    StartProgram();
    mainWindow_->EditCurrentText();  // the editor opens on Ode
    EditorPanel* editor = panelHost_->Editor();
    ASSERT_TRUE(editor->isVisible());
    editor->Body()->SetBodyText(u"Thou still unravish'd bride of quietness");

    // Meanwhile the other computer changed Ode and added a text.
    SyncToolBrings([](TMemoryTable& t) {
        t.SetCurrentRecordNumber(1);
        t.StartEdit();
        StoreTextRecord(t, u"Ode", u"Thou foster-child of silence");
        InsertTextRecord(t, u"Sonnet", u"Shall I compare thee");
    });
    ASSERT_TRUE(WaitForList({"Sonnet", "Ode", "Psalm"})) << ListTitles().join(", ").toStdString();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Body()->BodyText(), u"Thou still unravish'd bride of quietness");

    QTest::mouseClick(editor->AcceptButton(), Qt::LeftButton);
    EXPECT_EQ(Stored(), QStringList({"Ode (this computer)|Thou still unravish'd bride of quietness", "Sonnet|Shall I compare thee",
                                     "Ode|Thou foster-child of silence", "Psalm|The Lord is my shepherd"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages_.size() >= 2; }, 2000));
    EXPECT_TRUE(messages_.last().contains(QStringLiteral("\"Ode (this computer)\""))) << messages_.last().toStdString();
    EXPECT_EQ(ListTitles(), QStringList({"Ode (this computer)", "Sonnet", "Ode", "Psalm"}));
    // The drills of the body opened follow the learner's version, under the
    // title it is stored with.
    const std::vector<ProgressRecord> rows = ProgressFile(MachineProgressPath()).Read().Records;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(IsContinuation(rows[0]));
    EXPECT_EQ(rows[0].Title, "Ode (this computer)");
}

} // namespace
} // namespace versewell
