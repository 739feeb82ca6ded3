// SPDX-License-Identifier: GPL-3.0-or-later
// The collection panel, the editor and the message box in the main window,
// driven with real mouse and key events over a data folder of their own.
#include "app_fixture.h"

#include "app/frame_image.h"
#include "app/message_dialog.h"
#include "app/title_strip.h"
#include "collection/collection_list.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"
#include "collection/editor_body.h"
#include "collection/editor_panel.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"
#include "widgets/flat_button.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/rich_memo.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace versewell {
namespace {

const QString AnnabelLee = QStringLiteral("Annabel Lee");
const QString MaryLamb = QStringLiteral("Mary had a little lamb");

class CollectionAppTest : public AppFixture {
protected:
    ~CollectionAppTest() override
    {
        delete poll_;
        messageDialog_.reset();  // before the main window, its parent
        mainWindow_.reset();
    }

    // As the program starts: the four windows, then the main window shown.
    void StartProgram()
    {
        mainWindow_ = std::make_unique<MainWindow>();
        panelHost_ = std::make_unique<PanelHost>();
        messageDialog_ = std::make_unique<MessageDialog>(mainWindow_.get());
        mainWindow_->SetPanelHost(panelHost_.get());
        mainWindow_->SetDialogs(messageDialog_.get(), nullptr);
        mainWindow_->resize(800, 600);
        mainWindow_->show();
        QApplication::setActiveWindow(mainWindow_.get());
        QApplication::processEvents();
    }

    // Answers the next message box to open with a key, and notes its
    // message; several calls answer the boxes in turn.
    void AnswerNextBox(Qt::Key key)
    {
        answers_.append(key);
        if (poll_)
            return;
        poll_ = new QTimer;
        QObject::connect(poll_, &QTimer::timeout, poll_, [this] {
            if (answers_.isEmpty() || !messageDialog_ || QApplication::activeModalWidget() != messageDialog_.get())
                return;
            messages_.append(messageDialog_->Message());
            QTest::keyClick(messageDialog_.get(), answers_.takeFirst());
        });
        poll_->start(5);
    }

    CollectionPanel* Panel() const { return panelHost_->Collection(); }
    CollectionList* List() const { return Panel()->List(); }
    EditorPanel* Editor() const { return panelHost_->Editor(); }

    QStringList ListTitles() const
    {
        QStringList titles;
        for (int i = 0; i < List()->count(); ++i)
            titles.append(List()->item(i)->text());
        return titles;
    }
    QList<int> SelectedRows() const
    {
        QList<int> rows;
        for (int i = 0; i < List()->count(); ++i) {
            if (List()->item(i)->isSelected())
                rows.append(i);
        }
        return rows;
    }
    QStringList StoredTitles() const
    {
        TMemoryTable table;
        LoadTableFile(table, TextsFile());
        table.SetActive(true);
        QStringList titles;
        for (int r = 1; r <= table.RecordTotal(); ++r) {
            table.SetCurrentRecordNumber(r);
            titles.append(QString::fromUtf8(table.StringValue("title")));
        }
        return titles;
    }
    QByteArray StoredText(int row) const
    {
        TMemoryTable table;
        LoadTableFile(table, TextsFile());
        table.SetActive(true);
        table.SetCurrentRecordNumber(row + 1);
        return table.StringValue("text");
    }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers,
                          List()->visualItemRect(List()->item(row)).center());
    }
    void DoubleClickRow(int row)
    {
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           List()->visualItemRect(List()->item(row)).center());
    }
    void Key(Qt::Key key)
    {
        // The window system gives the main window back its activation once a
        // message box closes; offscreen, the test does.
        QApplication::setActiveWindow(mainWindow_.get());
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key);
    }
    QString Caption() const { return mainWindow_->Title()->Caption(); }
    void WaitForLoadTimer() { QTest::qWait(200); }

    // A right button on item `row` opens the list's menu, whose entry
    // `entry` (1: A-Z, 2: Z-A) is chosen by the keyboard. With `release`
    // false the menu takes the button's release, as it does under X11.
    void ChooseFromListMenu(int row, int entry, bool release)
    {
        auto* poll = new QTimer(mainWindow_.get());
        QObject::connect(poll, &QTimer::timeout, mainWindow_.get(), [poll, entry] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            poll->stop();
            for (int i = 0; i < entry; ++i)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        poll->start(5);
        const QPoint at = List()->visualItemRect(List()->item(row)).center();
        if (release)
            QTest::mouseClick(List()->viewport(), Qt::RightButton, Qt::NoModifier, at);
        else
            QTest::mousePress(List()->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, List()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(List()->viewport(), &menuEvent);
        delete poll;
    }

    void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

    std::unique_ptr<MessageDialog> messageDialog_;
    QStringList messages_;
    QList<Qt::Key> answers_;
    QTimer* poll_ = nullptr;
};

TEST_F(CollectionAppTest, PlainClickLoadsAfterTheTimerAndClosesThePanel)
{
    StartProgram();
    ASSERT_EQ(Caption(), QStringLiteral(" ") + AnnabelLee);
    mainWindow_->ShowCollection();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_EQ(SelectedRows(), QList<int>({0}));  // the loaded entry
    EXPECT_EQ(QApplication::focusWidget(), List());

    ClickRow(1);
    EXPECT_TRUE(Panel()->isVisible());  // not before the timer
    WaitForLoadTimer();
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral(" ") + MaryLamb);
    EXPECT_EQ(mainWindow_->TextsTable().CurrentRecordNumber(), 2);

    // A plain click on the entry that is already selected loads it too.
    mainWindow_->ShowCollection();
    EXPECT_EQ(SelectedRows(), QList<int>({1}));
    ClickRow(1);
    WaitForLoadTimer();
    EXPECT_FALSE(Panel()->isVisible());
}

TEST_F(CollectionAppTest, ModifierClicksAndArrowsOnlySelectEnterLoads)
{
    StartProgram();
    mainWindow_->ShowCollection();
    ClickRow(1, Qt::ControlModifier);
    EXPECT_EQ(SelectedRows(), QList<int>({0, 1}));
    ClickRow(0, Qt::ControlModifier);
    ClickRow(0, Qt::ShiftModifier);
    Key(Qt::Key_Down);
    WaitForLoadTimer();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral(" ") + AnnabelLee);

    Key(Qt::Key_Return);
    WaitForLoadTimer();
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral(" ") + MaryLamb);
}

TEST_F(CollectionAppTest, CloseAndEscapeHideThePanelAndChangeNothing)
{
    StartProgram();
    const QByteArray before = QFile(TextsFile()).exists() ? StoredText(0) : QByteArray();
    mainWindow_->ShowCollection();
    QTest::mouseClick(Panel()->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(Panel()->isVisible());
    mainWindow_->ShowCollection();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral(" ") + AnnabelLee);
    EXPECT_EQ(StoredText(0), before);
}

TEST_F(CollectionAppTest, TheFilterSelectsMatchingTitlesByAsciiLetters)
{
    StartProgram();
    mainWindow_->ShowCollection();
    const struct {
        const char* Typed;
        QList<int> Selected;
    } cases[] = {
        {"LA", {1}},    // "Mary had a little lamb", not "Annabel Lee"
        {"lee", {0}},
        {"", {}},
        {"zz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Panel()->Filter()->clear();
        QTest::keyClicks(Panel()->Filter(), QString::fromLatin1(c.Typed));
        EXPECT_EQ(SelectedRows(), c.Selected);
    }
    QTest::keyClicks(Panel()->Filter(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(Panel()->Filter()->text().size(), 25);
    EXPECT_TRUE(Panel()->isVisible());
}

TEST_F(CollectionAppTest, TheFilterFoldsCaseInEveryScript)
{
    WriteCollection({{u"\u041C\u0433\u043D\u043E\u0432\u0435\u043D\u044C\u0435", u"a"},  // Мгновенье
                     {u"\u1F0C\u03BD\u03B4\u03C1\u03B1", u"b"},                          // Ἄνδρα
                     {u"STRASSE und Stra\u00DFe", u"c"},
                     {u"Lamb", u"d"}});
    StartProgram();
    mainWindow_->ShowCollection();
    const struct {
        QString Typed;
        QList<int> Selected;
    } cases[] = {
        {QStringLiteral("\u043C\u0433\u043D\u043E\u0432"), {0}},      // мгнов
        {QStringLiteral("\u041C\u0413\u041D"), {0}},                    // МГН
        {QStringLiteral("\u1F04\u03BD\u03B4\u03C1\u03B1"), {1}},      // ἄνδρα
        {QStringLiteral("\u1F0C\u039D"), {1}},                          // ἌΝ
        {QStringLiteral("strasse"), {2}},
        {QStringLiteral("LAMB"), {3}},
        {QStringLiteral("a"), {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // As typed (QTest types ASCII keys only).
        Panel()->Filter()->setText(c.Typed);
        EXPECT_EQ(SelectedRows(), c.Selected);
    }
}

TEST_F(CollectionAppTest, DeleteAsksFirstAndWritesOnce)
{
    WriteCollection({{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}, {u"d", u"4"}, {u"e", u"5"}});
    StartProgram();
    mainWindow_->ShowCollection();

    // Escape in the confirmation deletes nothing, even after an earlier yes.
    ClickRow(4, Qt::ControlModifier);
    AnswerNextBox(Qt::Key_Escape);
    Key(Qt::Key_Delete);
    EXPECT_EQ(messages_.value(0), QStringLiteral("Delete selected items?"));
    EXPECT_FALSE(messageDialog_->MessageResult());
    EXPECT_EQ(StoredTitles(), QStringList({"a", "b", "c", "d", "e"}));

    // The loaded entry, Ctrl-clicked two more, Delete, then Space.
    ClickRow(4, Qt::ControlModifier);  // off again
    ClickRow(2, Qt::ControlModifier);
    ClickRow(3, Qt::ControlModifier);
    EXPECT_EQ(SelectedRows(), QList<int>({0, 2, 3}));
    const QDateTime before = QFileInfo(TextsFile()).lastModified();
    AnswerNextBox(Qt::Key_Space);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(messageDialog_->MessageResult());
    EXPECT_EQ(StoredTitles(), QStringList({"b", "e"}));
    EXPECT_EQ(ListTitles(), QStringList({"b", "e"}));
    EXPECT_TRUE(SelectedRows().isEmpty());
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral(" a"));  // the view keeps the deleted text
    EXPECT_EQ(mainWindow_->focusWidget(), List());
    (void)before;

    // Nothing selected: the learner is told.
    AnswerNextBox(Qt::Key_Return);
    QTest::mouseClick(Panel()->DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(messages_.value(2), QStringLiteral("Please select something first !"));
}

TEST_F(CollectionAppTest, DeletingEverythingThenReopeningIsRefused)
{
    StartProgram();
    mainWindow_->ShowCollection();
    ClickRow(1, Qt::ShiftModifier);
    AnswerNextBox(Qt::Key_Return);
    Key(Qt::Key_Delete);
    EXPECT_EQ(List()->count(), 0);
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(StoredTitles(), QStringList());
    Key(Qt::Key_Escape);
    EXPECT_EQ(Caption(), QStringLiteral(" ") + AnnabelLee);

    AnswerNextBox(Qt::Key_Return);
    mainWindow_->ShowCollection();
    EXPECT_EQ(messages_.value(1), QStringLiteral("There are no texts in the list."));
    EXPECT_FALSE(Panel()->isVisible());
}

TEST_F(CollectionAppTest, SortFromTheMenuWritesAtCloseBeforeTheSettings)
{
    WriteCollection({{u"b", u"2"}, {u"c", u"3"}, {u"a", u"1"}});
    StartProgram();
    mainWindow_->ShowCollection();
    ChooseFromListMenu(0, 2, true);  // right click, then Z-A

    EXPECT_EQ(ListTitles(), QStringList({"c", "b", "a"}));
    EXPECT_EQ(StoredTitles(), QStringList({"b", "c", "a"}));  // the sort writes nothing
    EXPECT_EQ(Caption(), QStringLiteral(" b"));              // nor changes the view

    // Load "a", close: texts.dat holds the order the stored "item" counts in.
    ClickRow(2);
    WaitForLoadTimer();
    mainWindow_->close();
    EXPECT_EQ(StoredTitles(), QStringList({"c", "b", "a"}));
    EXPECT_LE(QFileInfo(TextsFile()).lastModified(), QFileInfo(SettingsFile()).lastModified());
}

// A press whose release the list never sees (the sort menu takes it, the
// editor opened by a double click covers the list, a load closes the panel
// under a held button) leaves no button down on the list: later changes of
// the selection by code or keys load nothing.
TEST_F(CollectionAppTest, ARightClickSortOrADoubleClickEditLeavesNoLoadPending)
{
    WriteCollection({{u"b", u"2"}, {u"c", u"3"}, {u"a", u"1"}});
    StartProgram();
    mainWindow_->ShowCollection();

    // As the window system does it: the menu opens on the press and takes
    // the release. Its first entry sorts A-Z.
    ChooseFromListMenu(1, 1, false);
    ASSERT_EQ(ListTitles(), QStringList({"a", "b", "c"}));
    WaitForLoadTimer();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral(" b"));

    // The panel opens again and stays open.
    Key(Qt::Key_Escape);
    mainWindow_->ShowCollection();
    WaitForLoadTimer();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral(" b"));

    // A double click edits "c"; accepting keeps the panel open and the view.
    DoubleClickRow(2);
    ASSERT_TRUE(Editor()->isVisible());
    Editor()->TitleBox()->setText(QStringLiteral("c2"));
    QTest::mouseClick(Editor()->AcceptButton(), Qt::LeftButton);
    WaitForLoadTimer();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(SelectedRows(), QList<int>({2}));
    EXPECT_EQ(Caption(), QStringLiteral(" b"));

    // A cancelled edit: the arrow keys still only select.
    DoubleClickRow(0);
    QTest::mouseClick(Editor()->CancelButton(), Qt::LeftButton);
    Key(Qt::Key_Down);
    WaitForLoadTimer();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral(" b"));

    // A button held past the timer: the load closes the panel; it opens
    // again and stays open.
    QTest::mousePress(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualItemRect(List()->item(0)).center());
    WaitForLoadTimer();
    ASSERT_FALSE(Panel()->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral(" a"));
    mainWindow_->ShowCollection();
    WaitForLoadTimer();
    EXPECT_TRUE(Panel()->isVisible());
}

TEST_F(CollectionAppTest, AddNewFromTheClipboardIsStoredLoadedAndSelected)
{
    StartProgram();
    SetClipboardText(QStringLiteral("First line\nSecond line"));
    mainWindow_->AddFromClipboard();
    ASSERT_TRUE(Editor()->isVisible());
    EXPECT_EQ(Editor()->Mode(), EditorMode::NewText);
    EXPECT_EQ(Editor()->TitleBox()->text(), QStringLiteral("Untitled"));
    EXPECT_EQ(QApplication::focusWidget(), Editor()->Body());
    QTest::mouseClick(Editor()->AcceptButton(), Qt::LeftButton);

    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_EQ(StoredTitles(), QStringList({"Untitled", AnnabelLee, MaryLamb}));
    EXPECT_EQ(StoredText(0), QByteArray("First line\r\nSecond line"));
    EXPECT_EQ(Caption(), QStringLiteral(" Untitled"));
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_TRUE(mainWindow_->View()->Text().contains(QStringLiteral("Second")));

    // Without text on the clipboard the body keeps its content, all selected.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    mainWindow_->AddFromClipboard();
    EXPECT_EQ(Editor()->Body()->toPlainText(), QStringLiteral("First line\nSecond line"));
    EXPECT_EQ(Editor()->Body()->textCursor().selectedText().size(), 22);
    QTest::mouseClick(Editor()->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(StoredTitles().size(), 3);  // Cancel stores nothing
}

TEST_F(CollectionAppTest, TitleRules)
{
    StartProgram();
    const struct {
        QString Typed;
        QString Stored;
    } cases[] = {
        {QStringLiteral("   "), QStringLiteral("Untitled")},
        {QStringLiteral(" Ode "), QStringLiteral(" Ode ")},
        {QStringLiteral("<b>x</b>"), QStringLiteral("<b>x</b>")},
        {QStringLiteral("abcdefghijklmnopqrstuvwxyz"), QStringLiteral("abcdefghijklmnopqrstuvwxy")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        SetClipboardText(QStringLiteral("body"));
        mainWindow_->AddFromClipboard();
        Editor()->TitleBox()->clear();
        QTest::keyClicks(Editor()->TitleBox(), c.Typed);
        QTest::mouseClick(Editor()->AcceptButton(), Qt::LeftButton);
        EXPECT_EQ(StoredTitles().value(0), c.Stored);
        EXPECT_EQ(List()->item(0)->text(), c.Stored);
        EXPECT_EQ(Caption(), QStringLiteral(" ") + c.Stored);
    }
}

TEST_F(CollectionAppTest, TheEditorChangesTheEntryItOpenedWith)
{
    StartProgram();
    mainWindow_->ShowCollection();
    DoubleClickRow(1);
    WaitForLoadTimer();
    ASSERT_TRUE(Editor()->isVisible());
    EXPECT_EQ(Editor()->Mode(), EditorMode::ChangeText);
    EXPECT_EQ(Editor()->TitleBox()->text(), MaryLamb);
    EXPECT_EQ(Caption(), QStringLiteral(" ") + AnnabelLee);  // the load was cancelled
    EXPECT_TRUE(Panel()->isVisible());

    // Down and Enter go to the body, not to the list underneath.
    EXPECT_EQ(QApplication::focusWidget(), Editor()->Body());
    QTest::keyClick(List(), Qt::Key_Up);
    QTest::keyClick(List(), Qt::Key_Return);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    WaitForLoadTimer();
    EXPECT_EQ(Caption(), QStringLiteral(" ") + AnnabelLee);

    Editor()->TitleBox()->setText(QStringLiteral("Lamb"));
    QTest::mouseClick(Editor()->AcceptButton(), Qt::LeftButton);
    EXPECT_EQ(StoredTitles(), QStringList({AnnabelLee, "Lamb"}));
    EXPECT_EQ(SelectedRows(), QList<int>({1}));
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Caption(), QStringLiteral(" ") + AnnabelLee);  // the view keeps its text

    // Opening the panel over the editor is refused.
    mainWindow_->EditCurrentText();
    AnswerNextBox(Qt::Key_Escape);
    Panel()->hide();
    mainWindow_->ShowCollection();
    EXPECT_EQ(messages_.value(0), QStringLiteral("Accesible from main screen only"));
    EXPECT_TRUE(Editor()->isVisible());
}

TEST_F(CollectionAppTest, EditingTheLoadedEntryReloadsTheView)
{
    StartProgram();
    const QByteArray body = StoredText(0);
    mainWindow_->EditCurrentText();
    Editor()->TitleBox()->setText(QStringLiteral("Annabel"));
    QTest::mouseClick(Editor()->AcceptButton(), Qt::LeftButton);
    EXPECT_EQ(Caption(), QStringLiteral(" Annabel"));
    EXPECT_EQ(StoredText(0), body);  // the body went through the editor unchanged
}

TEST_F(CollectionAppTest, AddingWithASortInForceSelectsTheSortedPlace)
{
    StartProgram();
    mainWindow_->ShowCollection();
    Panel()->SortTitles(true);
    Key(Qt::Key_Escape);
    SetClipboardText(QStringLiteral("last"));
    mainWindow_->AddFromClipboard();
    Editor()->TitleBox()->setText(QStringLiteral("Zebra"));
    QTest::mouseClick(Editor()->AcceptButton(), Qt::LeftButton);
    EXPECT_EQ(List()->currentRow(), 2);
    EXPECT_EQ(Caption(), QStringLiteral(" Zebra"));
    EXPECT_EQ(StoredTitles(), QStringList({AnnabelLee, MaryLamb, "Zebra"}));
}

TEST_F(CollectionAppTest, AFailedWriteIsShownAndTheListStillFollowsTheTable)
{
    WriteCollection({{u"a", u"text a"}, {u"b", u"text b"}, {u"c", u"text c"}});
    StartProgram();
    QFile::remove(TextsFile());
    ASSERT_TRUE(QDir().mkdir(TextsFile()));  // no file can be written there now

    mainWindow_->ShowCollection();
    AnswerNextBox(Qt::Key_Space);   // yes, delete "a"
    AnswerNextBox(Qt::Key_Return);  // and the failure is shown
    Key(Qt::Key_Delete);
    EXPECT_EQ(messages_.size(), 2);
    EXPECT_TRUE(messages_.value(1).startsWith(QStringLiteral("Cannot create file \"%1\".")
                                                  .arg(QDir::toNativeSeparators(TextsFile()))))
        << messages_.value(1).toStdString();
    EXPECT_EQ(ListTitles(), QStringList({"b", "c"}));

    ClickRow(1);
    WaitForLoadTimer();
    EXPECT_EQ(Caption(), QStringLiteral(" c"));
    EXPECT_EQ(mainWindow_->State().CurrentText, u"text c");

    // Once the file can be written again, the close stores what memory holds.
    ASSERT_TRUE(QDir().rmdir(TextsFile()));
    mainWindow_->close();
    EXPECT_EQ(StoredTitles(), QStringList({"b", "c"}));
}

// Closing the window (the close image here; Alt+F4 and the window manager
// close the same way) with edits in the editor asks first; "Back" keeps the
// window and the edits. An editor holding what it opened with closes at once.
TEST_F(CollectionAppTest, ClosingWithUnsavedEditsAsksFirst)
{
    StartProgram();
    const QStringList stored = StoredTitles();
    QTest::mouseClick(mainWindow_->Tool(ToolSlot::Edit), Qt::LeftButton);
    ASSERT_TRUE(Editor()->isVisible());
    QTest::keyClicks(Editor()->TitleBox(), QStringLiteral("!"));
    QTest::keyClicks(Editor()->Body(), QStringLiteral("new words "));

    AnswerNextBox(Qt::Key_Escape);  // "Back"
    QTest::mouseClick(mainWindow_->Tool(ToolSlot::Close), Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_EQ(messages_[0], QStringLiteral("The text in the editor is not saved. Close anyway?"));
    EXPECT_EQ(messageDialog_->FirstButton()->text(), QStringLiteral("Close"));
    EXPECT_EQ(messageDialog_->SecondButton()->text(), QStringLiteral("Back"));
    EXPECT_TRUE(mainWindow_->isVisible());
    EXPECT_TRUE(Editor()->isVisible());
    EXPECT_EQ(Editor()->TitleBox()->text(), AnnabelLee + "!");
    EXPECT_TRUE(Editor()->Body()->toPlainText().contains(QStringLiteral("new words ")));

    // Typed back to what it opened with: nothing to lose, no question.
    QTest::keyClick(Editor()->TitleBox(), Qt::Key_Backspace);
    Editor()->Body()->setFocus();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(Editor()->Body(), Qt::Key_Backspace);
    QTest::mouseClick(mainWindow_->Tool(ToolSlot::Close), Qt::LeftButton);
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_FALSE(mainWindow_->isVisible());
    EXPECT_EQ(StoredTitles(), stored);
}

TEST_F(CollectionAppTest, CloseAnywayDropsTheEdits)
{
    StartProgram();
    const QStringList stored = StoredTitles();
    SetClipboardText(QStringLiteral("pasted"));
    mainWindow_->AddFromClipboard();
    QTest::keyClicks(Editor()->TitleBox(), QStringLiteral("x"));
    AnswerNextBox(Qt::Key_Return);  // "Close"
    mainWindow_->close();
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_FALSE(mainWindow_->isVisible());
    EXPECT_EQ(StoredTitles(), stored);
}

// texts.dat cannot be written at close: the box names the data folder and
// offers "Save a copy"; the copy holds the whole collection and reads back
// as a collection. A cancelled save dialog brings the offer back.
TEST_F(CollectionAppTest, ACollectionThatCannotBeWrittenAtCloseCanBeSavedAsACopy)
{
    WriteCollection({{u"a", u"text a"}, {u"b", u"text b"}});
    StartProgram();
    QFile::remove(TextsFile());
    ASSERT_TRUE(QDir().mkdir(TextsFile()));  // no file can be written there now
    SetClipboardText(QStringLiteral("new text"));
    mainWindow_->AddFromClipboard();
    AnswerNextBox(Qt::Key_Return);  // the failed write of the new text
    QTest::mouseClick(Editor()->AcceptButton(), Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1);

    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("texts.dat"));
    QStringList asked;
    mainWindow_->CopySaving().AskFileName = [&asked, copy](QWidget*) {
        asked.append(asked.isEmpty() ? QString() : copy);  // first cancelled, then saved
        return asked.last();
    };
    AnswerNextBox(Qt::Key_Return);  // "Save a copy"
    AnswerNextBox(Qt::Key_Space);   // again, after the cancel
    mainWindow_->close();
    EXPECT_FALSE(mainWindow_->isVisible());
    ASSERT_EQ(messages_.size(), 3);
    const QString folder = QDir::toNativeSeparators(DataDir());
    for (const QString& offer : {messages_[1], messages_[2]}) {
        EXPECT_TRUE(offer.startsWith(QStringLiteral("Cannot create file \"%1\".")
                                         .arg(QDir::toNativeSeparators(TextsFile()))))
            << offer.toStdString();
        EXPECT_TRUE(offer.contains(QStringLiteral("\"%1\"").arg(folder))) << offer.toStdString();
    }
    EXPECT_EQ(messageDialog_->FirstButton()->text(), QStringLiteral("Save a copy"));
    EXPECT_GE(messageDialog_->FirstButton()->width(), messageDialog_->FirstButton()->fontMetrics().horizontalAdvance("Save a copy"));
    EXPECT_EQ(messageDialog_->FirstButton()->geometry().right() + 10, messageDialog_->SecondButton()->x());
    EXPECT_EQ(asked.size(), 2);

    // Put back as texts.dat, the copy is the collection the learner had.
    ASSERT_TRUE(QDir().rmdir(TextsFile()));
    ASSERT_TRUE(QFile::copy(copy, TextsFile()));
    EXPECT_EQ(StoredTitles(), QStringList({"Untitled", "a", "b"}));
    EXPECT_EQ(StoredText(0), QByteArray("new text"));
}

// After the loaded text is deleted, the edit image opens it as a new text,
// so that "Accept" puts it back, never the entry now at its place.
TEST_F(CollectionAppTest, EditingADeletedTextAddsItBack)
{
    WriteCollection({{u"a", u"text a"}, {u"b", u"text b"}});
    StartProgram();
    ASSERT_EQ(Caption(), QStringLiteral(" a"));
    mainWindow_->ShowCollection();
    AnswerNextBox(Qt::Key_Return);
    Key(Qt::Key_Delete);  // the loaded "a" is the selected entry
    Key(Qt::Key_Escape);
    ASSERT_EQ(StoredTitles(), QStringList({"b"}));

    QTest::mouseClick(mainWindow_->Tool(ToolSlot::Edit), Qt::LeftButton);
    ASSERT_TRUE(Editor()->isVisible());
    EXPECT_EQ(Editor()->Mode(), EditorMode::NewText);
    EXPECT_EQ(Editor()->TitleBox()->text(), QStringLiteral("a"));
    EXPECT_EQ(Editor()->Body()->toPlainText(), QStringLiteral("text a"));
    QTest::mouseClick(Editor()->AcceptButton(), Qt::LeftButton);
    EXPECT_EQ(StoredTitles(), QStringList({"a", "b"}));
    EXPECT_EQ(Caption(), QStringLiteral(" a"));

    // The loaded text in the collection: the edit image changes it as before.
    QTest::mouseClick(mainWindow_->Tool(ToolSlot::Edit), Qt::LeftButton);
    EXPECT_EQ(Editor()->Mode(), EditorMode::ChangeText);
    EXPECT_EQ(Editor()->TitleBox()->text(), QStringLiteral("a"));
    QTest::mouseClick(Editor()->CancelButton(), Qt::LeftButton);
}

// The view keeps a loaded body once (style marks as blanks); a deleted text
// with style marks comes back with them.
TEST_F(CollectionAppTest, EditingADeletedTextKeepsItsStyleMarks)
{
    WriteCollection({{u"a", u"cover\x03 text a"}, {u"b", u"text b"}});
    StartProgram();
    ASSERT_EQ(Caption(), QStringLiteral(" a"));
    EXPECT_TRUE(mainWindow_->View()->Text().contains(QStringLiteral("cover  text a")));
    mainWindow_->ShowCollection();
    AnswerNextBox(Qt::Key_Return);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Escape);
    ASSERT_EQ(StoredTitles(), QStringList({"b"}));

    QTest::mouseClick(mainWindow_->Tool(ToolSlot::Edit), Qt::LeftButton);
    ASSERT_EQ(Editor()->Mode(), EditorMode::NewText);
    QTest::mouseClick(Editor()->AcceptButton(), Qt::LeftButton);
    ASSERT_EQ(StoredTitles(), QStringList({"a", "b"}));
    EXPECT_EQ(StoredText(0), QByteArray("cover\x03 text a"));
}

TEST_F(CollectionAppTest, StyleMarksOfAPastedTextEnterTheViewAsBlanks)
{
    StartProgram();
    SetClipboardText(QStringLiteral("cover\x03 everything after"));
    mainWindow_->AddFromClipboard();
    QTest::mouseClick(Editor()->AcceptButton(), Qt::LeftButton);
    EXPECT_EQ(StoredText(0), QByteArray("cover\x03 everything after"));
    EXPECT_FALSE(mainWindow_->View()->Text().contains(QChar(3)));
    EXPECT_TRUE(mainWindow_->View()->Text().contains(QStringLiteral("cover  everything")));
}

TEST_F(CollectionAppTest, ADamagedCollectionIsCopiedAsideAndToldInTheBox)
{
    WriteCollection({{u"Ode", u"First line"}, {u"Elegy", u"Second text"}});
    QFile file(TextsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray damaged = file.readAll().chopped(4);
    file.resize(damaged.size());
    file.close();
    // A leftover of a save killed long ago, and one a running copy is making.
    for (const char* name : {"texts.dat.Ab12Cd", "settings.dat.Zz99Yy", "texts.dat.Fresh1"}) {
        QFile leftover(DataDir() + QStringLiteral("/") + QString::fromLatin1(name));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("half");
        leftover.flush();
        if (QByteArray(name) != "texts.dat.Fresh1")
            leftover.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }

    AnswerNextBox(Qt::Key_Return);
    StartProgram();
    QTest::qWait(50);
    ASSERT_EQ(messages_.size(), 1);
    const QString copy = mainWindow_->Collection().UnreadableCopy();
    EXPECT_TRUE(messages_[0].contains(QDir::toNativeSeparators(copy)));
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    EXPECT_EQ(Caption(), QStringLiteral(" Ode"));
    EXPECT_EQ(QDir(DataDir()).entryList({"*.dat.*"}), QStringList({"texts.dat.Fresh1"}));
}

TEST_F(CollectionAppTest, TheMessageBoxLooksAndAnswersAsItShould)
{
    StartProgram();
    const struct {
        Qt::Key Key;
        bool Answer;
    } cases[] = {{Qt::Key_Space, true}, {Qt::Key_Escape, false}, {Qt::Key_Enter, true}, {Qt::Key_Return, true}};
    for (const auto& c : cases) {
        AnswerNextBox(c.Key);
        EXPECT_EQ(mainWindow_->ShowMessageBox(QStringLiteral("Delete selected items?"), QStringLiteral("Yes"),
                                         QStringLiteral("Cancel")),
                  c.Answer);
    }
    EXPECT_EQ(messageDialog_->size(), QSize(198, 104));
    EXPECT_EQ(messageDialog_->FirstButton()->geometry(), QRect(62, 72, 60, 25));
    EXPECT_EQ(messageDialog_->SecondButton()->geometry(), QRect(131, 72, 60, 25));
    const QPoint centre = mainWindow_->frameGeometry().center();
    EXPECT_LE((messageDialog_->geometry().center() - centre).manhattanLength(), 2);

    // A yes answered earlier never answers a box closed by the window system.
    QTimer::singleShot(20, messageDialog_.get(), [this] { messageDialog_->close(); });
    EXPECT_FALSE(mainWindow_->ShowMessageBox(QStringLiteral("Delete selected items?"), QStringLiteral("Yes"),
                                        QStringLiteral("Cancel")));
    EXPECT_FALSE(messageDialog_->MessageResult());

    // A long message makes the box taller; its buttons stay at the foot.
    AnswerNextBox(Qt::Key_Return);
    mainWindow_->ShowMessageBox(QStringLiteral("Cannot create file \"/home/someone/.local/share/versewell/texts.dat\". "
                                          "Permission denied"),
                           QStringLiteral("Ok"));
    EXPECT_EQ(messageDialog_->width(), 198);
    EXPECT_GT(messageDialog_->height(), 104);
    EXPECT_EQ(messageDialog_->FirstButton()->y(), messageDialog_->height() - 32);
    EXPECT_FALSE(messageDialog_->SecondButton()->isVisible());
}

TEST_F(CollectionAppTest, TheBodyAndItsScrollBarFollowEachOther)
{
    StartProgram();
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    SetClipboardText(lines.join(QLatin1Char('\n')));
    mainWindow_->AddFromClipboard();
    FlatScrollBar* bar = Editor()->BodyScrollBar();
    EditorBody* body = Editor()->Body();
    ASSERT_TRUE(bar->isVisible());
    const int visible = body->viewport()->height() / body->fontMetrics().lineSpacing();
    EXPECT_EQ(bar->Maximum(), 200 - visible + 1);

    // The bar's arrow moves the body by a line and gives it the focus.
    mainWindow_->setFocus();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 3));
    EXPECT_EQ(body->FirstVisibleLine(), 1);
    EXPECT_EQ(QApplication::focusWidget(), body);

    // Scrolling the body moves the bar without the bar moving the body back.
    body->SetFirstVisibleLine(40);
    EXPECT_EQ(bar->Position(), 40);
    EXPECT_EQ(body->FirstVisibleLine(), 40);

    // A paste over everything shows the text's end, and the bar stands there
    // too, not at the top.
    body->setFocus();
    QTest::keyClick(body, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(body, Qt::Key_Delete);
    EXPECT_EQ(bar->Position(), 0);
    SetClipboardText(lines.join(QLatin1Char('\n')));
    QTest::keyClick(body, Qt::Key_V, Qt::ControlModifier);
    EXPECT_GT(body->FirstVisibleLine(), 100);
    EXPECT_EQ(bar->Position(), body->FirstVisibleLine());

    // A short text hides the bar.
    SetClipboardText(QStringLiteral("short"));
    mainWindow_->AddFromClipboard();
    EXPECT_FALSE(bar->isVisible());
}

} // namespace
} // namespace versewell
