// SPDX-License-Identifier: GPL-3.0-or-later
// The review marks of the collection list, its due filter and due order, and
// the count of due texts in the title strip, over a data folder with a
// progress file of its own and the date given as VERSEWELL_TODAY.
#include "app_fixture.h"

#include "app/message_dialog.h"
#include "app/frame_image.h"
#include "app/review_reader.h"
#include "app/review_marks.h"
#include "app/title_strip.h"
#include "collection/collection_list.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "collection/title_mark_delegate.h"
#include "progress/drill_record.h"
#include "practice_panels/drill_result_panel.h"
#include "practice_panels/drill_session.h"
#include "progress/progress_file.h"
#include "practice_panels/progress_panel.h"
#include "progress/progress_folder.h"
#include "progress/review_book.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"
#include "widgets/flat_button.h"
#include "widgets/rich_memo.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSemaphore>
#include <QTest>
#include <QTimer>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace versewell {
namespace {

// Stored in this order. One drill with every word recalled ("Good") gives a
// next review two days on: Owed drilled on 10 Dec is due from 12 Dec, Known
// drilled on 11 Dec from 13 Dec; Fresh was never practised.
const StoredText Fresh{u"Fresh", u"fresh words here"};
const StoredText Known{u"Known", u"known text well"};
const StoredText Owed{u"Owed", u"owed lines now"};

ProgressRecord GoodDrill(const StoredText& text, const char* when)
{
    ProgressRecord record;
    record.Title = QString::fromStdU16String(text.Title).toStdString();
    record.Hash = TextHash(text.Text);
    record.When = when;
    record.Drill = kDrillFirstLetters;
    record.Words = 3;
    record.Recalled = 3;
    return record;
}

class ReviewMarksApp : public AppFixture {
protected:
    ReviewMarksApp() { savedToday_ = qgetenv("VERSEWELL_TODAY"); }
    ~ReviewMarksApp() override
    {
        readHeld_.release(1000);  // a read held by a failed test ends
        Stop();
        qputenv("VERSEWELL_TODAY", savedToday_);
    }

    // The collection and the drills on disk, then the program started on
    // `today` and left until the progress files are read.
    void StartOn(const char* today)
    {
        qputenv("VERSEWELL_TODAY", today);
        if (!QFile::exists(TextsFile())) {
            WriteCollection({Fresh, Known, Owed});
            ProgressFile progress(QDir(DataDir()).filePath(QStringLiteral("progress.dat")));
            ASSERT_TRUE(progress.Append(GoodDrill(Owed, "2026-12-10T12:00:00Z")).Written());
            ASSERT_TRUE(progress.Append(GoodDrill(Known, "2026-12-11T12:00:00Z")).Written());
        }
        mainWindow_ = std::make_unique<MainWindow>();
        panelHost_ = std::make_unique<PanelHost>();
        messageDialog_ = std::make_unique<MessageDialog>(mainWindow_.get());
        mainWindow_->SetPanelHost(panelHost_.get());
        mainWindow_->SetDialogs(messageDialog_.get(), nullptr);
        mainWindow_->resize(800, 600);
        mainWindow_->show();
        QApplication::setActiveWindow(mainWindow_.get());
        ASSERT_TRUE(QTest::qWaitFor([this] { return Panel()->Marks().size() == 3; }, 2000));
    }
    // The same, but the read of the progress files is held on its thread
    // once it has read them, before it hands them back, until the window
    // waits for it (a drill finished, the progress page opened) or
    // ReleaseRead(); the window stands and takes input meanwhile.
    void StartHeld(const char* today)
    {
        qputenv("VERSEWELL_TODAY", today);
        WriteCollection({Fresh, Known, Owed});
        ProgressFile progress(QDir(DataDir()).filePath(QStringLiteral("progress.dat")));
        ASSERT_TRUE(progress.Append(GoodDrill(Owed, "2026-12-10T12:00:00Z")).Written());
        ASSERT_TRUE(progress.Append(GoodDrill(Known, "2026-12-11T12:00:00Z")).Written());
        ReviewReader::HooksOfNewReaders() = {[this] {
                                                  readDone_.release();
                                                  readHeld_.acquire();
                                              },
                                              [this] { ReleaseRead(); }};
        mainWindow_ = std::make_unique<MainWindow>();
        ReviewReader::HooksOfNewReaders() = {};
        panelHost_ = std::make_unique<PanelHost>();
        messageDialog_ = std::make_unique<MessageDialog>(mainWindow_.get());
        mainWindow_->SetPanelHost(panelHost_.get());
        mainWindow_->SetDialogs(messageDialog_.get(), nullptr);
        mainWindow_->resize(800, 600);
        mainWindow_->show();
        QApplication::setActiveWindow(mainWindow_.get());
        QApplication::processEvents();
        ASSERT_TRUE(readDone_.tryAcquire(1, 10000));  // read, and held there
    }
    void ReleaseRead() { readHeld_.release(); }
    void Stop()
    {
        delete poll_;
        poll_ = nullptr;
        messageDialog_.reset();
        mainWindow_.reset();
        panelHost_.reset();
    }

    CollectionPanel* Panel() const { return panelHost_->Collection(); }
    CollectionList* List() const { return Panel()->List(); }
    QString Notice() const { return mainWindow_->Title()->Notice(); }
    QString Caption() const { return mainWindow_->Title()->Caption(); }

    void OpenPanel()
    {
        QTest::mouseClick(mainWindow_->Tool(ToolSlot::Collection), Qt::LeftButton);
        ASSERT_TRUE(Panel()->isVisible());
    }
    QStringList Shown(int role = Qt::DisplayRole) const
    {
        QStringList values;
        for (int i = 0; i < List()->count(); ++i)
            values.append(List()->item(i)->data(role).toString());
        return values;
    }
    // Each shown item's state: "new", "due", "learned" or "learning".
    QStringList States() const
    {
        static const char* const names[] = {"", "new", "due", "learned", "learning"};
        QStringList states;
        for (int i = 0; i < List()->count(); ++i)
            states.append(QString::fromLatin1(names[List()->item(i)->data(MarkKindRole).toInt()]));
        return states;
    }
    QPoint At(int item) const { return List()->visualItemRect(List()->item(item)).center(); }
    // The hint line's text with the pointer over `item`.
    // The loaded text hidden whole by the keys: "Cover text" at amount 10.
    void CoverAll()
    {
        QTest::keyClick(mainWindow_->View(), Qt::Key_C);
        for (int step = 0; step < 9; ++step)
            QTest::keyClick(mainWindow_->View(), Qt::Key_Right);
    }
    // A first-letter drill of the loaded text by its keys; the result stays.
    void Drill(const QString& letters)
    {
        QTest::keyClick(mainWindow_->View(), Qt::Key_T);
        QTest::keyClicks(mainWindow_->View(), letters);
        ASSERT_FALSE(mainWindow_->Drill().Running());
    }
    QString GradingLine() const { return panelHost_->DrillResult()->Grading(); }
    QString HintOver(int item) const
    {
        QTest::mouseMove(List()->viewport(), At(item));
        return Panel()->HintLine()->text();
    }
    void ClickItem(int item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, At(item));
    }
    // The list's menu by a right click on item 0, its `action` chosen by
    // the keyboard.
    void Choose(QAction* action)
    {
        const int downs = static_cast<int>(Panel()->SortMenu()->actions().indexOf(action)) + 1
                          - (Panel()->SortMenu()->actions().indexOf(action) > 3 ? 1 : 0);  // the separator
        auto* poll = new QTimer(mainWindow_.get());
        QObject::connect(poll, &QTimer::timeout, mainWindow_.get(), [poll, downs] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            poll->stop();
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        poll->start(5);
        const QPoint at = List()->count() > 0 ? At(0) : QPoint(10, 10);
        QTest::mouseClick(List()->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, List()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(List()->viewport(), &menuEvent);
        delete poll;
    }
    // Answers the next message box with the first button.
    void ConfirmNextBox()
    {
        delete poll_;
        poll_ = new QTimer;
        QObject::connect(poll_, &QTimer::timeout, poll_, [this] {
            if (messageDialog_ && QApplication::activeModalWidget() == messageDialog_.get()) {
                poll_->stop();
                QTest::keyClick(messageDialog_.get(), Qt::Key_Space);
            }
        });
        poll_->start(5);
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
    QByteArray TextsBytes() const
    {
        QFile file(TextsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<MessageDialog> messageDialog_;
    QTimer* poll_ = nullptr;
    QSemaphore readDone_, readHeld_;
    QByteArray savedToday_;
};

TEST(DueNoticeWords, NameTheCountOrNothing)
{
    EXPECT_EQ(DueNotice(0), QString());
    EXPECT_EQ(DueNotice(1), QStringLiteral("1 text due for review"));
    EXPECT_EQ(DueNotice(3), QStringLiteral("3 texts due for review"));
}

TEST_F(ReviewMarksApp, MarksHintsAndTheCountAcrossTheDayBoundary)
{
    struct Case {
        const char* Today;
        QStringList Labels;  // Fresh, Known, Owed
        QStringList Hints;
        QString Notice;
    };
    const QString neverPractised = QStringLiteral("New: not practised yet");
    const Case cases[] = {
        {"2026-12-11", {"new", "13 Dec", "12 Dec"},
         {neverPractised, "Next review 13 Dec 2026", "Next review 12 Dec 2026"}, ""},
        // Owed's next review has come at midnight.
        {"2026-12-12", {"new", "13 Dec", "due"},
         {neverPractised, "Next review 13 Dec 2026", "Due since 12 Dec 2026"}, "1 text due for review"},
        {"2026-12-20", {"new", "due", "due"},
         {neverPractised, "Due since 13 Dec 2026", "Due since 12 Dec 2026"}, "2 texts due for review"},
        // A clock set back before the drills finds nothing due.
        {"2026-12-01", {"new", "13 Dec", "12 Dec"},
         {neverPractised, "Next review 13 Dec 2026", "Next review 12 Dec 2026"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Today);
        StartOn(c.Today);
        EXPECT_EQ(Notice(), c.Notice);
        EXPECT_EQ(Caption(), QStringLiteral(" Fresh"));  // the title stays beside the count
        OpenPanel();
        EXPECT_EQ(Shown(), QStringList({"Fresh", "Known", "Owed"}));
        EXPECT_EQ(Shown(MarkLabelRole), c.Labels);
        for (int item = 0; item < 3; ++item)
            EXPECT_EQ(HintOver(item), c.Hints[item]) << item;
        Stop();
    }
}

TEST_F(ReviewMarksApp, TheCountIsNamedOnceAndTheMarksFollowADrillAndAnEdit)
{
    StartOn("2026-12-12");
    ASSERT_EQ(Notice(), QStringLiteral("1 text due for review"));

    // Owed loaded by a click, then drilled: all three first letters.
    OpenPanel();
    ClickItem(2);
    QTest::qWait(200);
    ASSERT_EQ(Caption(), QStringLiteral(" Owed"));
    EXPECT_EQ(Notice(), QString());  // named once, gone with the next load
    CoverAll();
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    QTest::keyClicks(mainWindow_->View(), QStringLiteral("oln"));
    ASSERT_FALSE(mainWindow_->Drill().Running());
    QTest::keyClick(mainWindow_->View(), Qt::Key_Escape);  // the result
    OpenPanel();
    EXPECT_EQ(States(), QStringList({"new", "learned", "learned"}));
    EXPECT_TRUE(Shown(Qt::StatusTipRole).at(2).startsWith(QStringLiteral("Next review ")));

    // Sorted by title descending, then Fresh renamed to the front: each mark
    // stays with its text.
    Choose(Panel()->SortMenu()->actions().at(1));  // "Sort titles from Z-A"
    ASSERT_EQ(Shown(), QStringList({"Owed", "Known", "Fresh"}));
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, At(2));
    ASSERT_TRUE(panelHost_->Editor()->isVisible());
    panelHost_->Editor()->TitleBox()->setText(QStringLiteral("Zest"));
    QTest::mouseClick(panelHost_->Editor()->AcceptButton(), Qt::LeftButton);
    EXPECT_EQ(Shown(), QStringList({"Zest", "Owed", "Known"}));
    EXPECT_EQ(States(), QStringList({"new", "learned", "learned"}));
    EXPECT_EQ(Shown(MarkLabelRole).at(2), QStringLiteral("13 Dec"));
}

TEST_F(ReviewMarksApp, OnlyADrillOfTheHiddenTextGradesAndTheResultSaysWhich)
{
    StartOn("2026-12-12");
    OpenPanel();
    ClickItem(0);
    QTest::qWait(200);
    ASSERT_EQ(Caption(), QStringLiteral(" Fresh"));

    // Every word in sight: practice, however perfect. The text stays new.
    QTest::keyClick(mainWindow_->View(), Qt::Key_A);  // "Show all"
    Drill(QStringLiteral("fwh"));
    EXPECT_TRUE(panelHost_->DrillResult()->Summary().startsWith(QStringLiteral("0 of 3 recalled")));  // all prompted
    EXPECT_EQ(GradingLine(), QStringLiteral("Practice (3 of 3 words were shown by 'Show all'): not graded"));
    QTest::keyClick(mainWindow_->View(), Qt::Key_Escape);
    OpenPanel();
    EXPECT_EQ(States(), QStringList({"new", "learned", "due"}));
    EXPECT_EQ(HintOver(0), QStringLiteral("New: not practised yet"));

    // The whole text covered: Easy, eight days on, and the mark follows.
    ClickItem(0);
    QTest::qWait(200);
    CoverAll();
    Drill(QStringLiteral("fwh"));
    EXPECT_EQ(GradingLine(), QStringLiteral("Graded Easy: next review on 20 Dec 2026"));
    // Again the same day: the day's grade is given.
    QTest::keyClick(mainWindow_->View(), Qt::Key_Escape);
    Drill(QStringLiteral("xxx"));
    EXPECT_EQ(GradingLine(), QStringLiteral("Practice (this text was graded today already): not graded"));
    QTest::keyClick(mainWindow_->View(), Qt::Key_Escape);
    OpenPanel();
    EXPECT_EQ(States(), QStringList({"learned", "learned", "due"}));
    EXPECT_EQ(Shown(MarkLabelRole).at(0), QStringLiteral("20 Dec"));
    EXPECT_EQ(HintOver(0), QStringLiteral("Next review 20 Dec 2026"));

    // Known comes due on 13 Dec and is failed: learning, not learned.
    Stop();
    StartOn("2026-12-13");
    OpenPanel();
    ClickItem(1);
    QTest::qWait(200);
    ASSERT_EQ(Caption(), QStringLiteral(" Known"));
    CoverAll();
    Drill(QStringLiteral("xxx"));
    EXPECT_EQ(GradingLine(), QStringLiteral("Graded Again: next review on 14 Dec 2026"));
    QTest::keyClick(mainWindow_->View(), Qt::Key_Escape);
    OpenPanel();
    EXPECT_EQ(States(), QStringList({"learned", "learning", "due"}));
    EXPECT_EQ(HintOver(1), QStringLiteral("Learning: next review 14 Dec 2026"));
}

TEST_F(ReviewMarksApp, ShowOnlyTextsDueFiltersAndEveryActionKeepsItsText)
{
    StartOn("2026-12-20");
    OpenPanel();
    QAction* dueOnly = Panel()->DueOnlyAction();
    EXPECT_EQ(dueOnly->text(), QStringLiteral("Show only texts due"));
    Choose(dueOnly);
    ASSERT_TRUE(dueOnly->isChecked());
    EXPECT_EQ(Shown(), QStringList({"Known", "Owed"}));

    // A click on the second shown item loads Owed, the third stored text.
    ClickItem(1);
    QTest::qWait(200);
    EXPECT_EQ(Caption(), QStringLiteral(" Owed"));
    EXPECT_EQ(mainWindow_->TextsTable().CurrentRecordNumber(), 3);

    // A double click edits the text shown, not the one stored at its place.
    OpenPanel();
    EXPECT_EQ(Shown(), QStringList({"Known", "Owed"}));  // the filter holds
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, At(0));
    ASSERT_TRUE(panelHost_->Editor()->isVisible());
    EXPECT_EQ(panelHost_->Editor()->TitleBox()->text(), QStringLiteral("Known"));
    QTest::mouseClick(panelHost_->Editor()->CancelButton(), Qt::LeftButton);

    // Delete acts on the selected item's text.
    ClickItem(1, Qt::ControlModifier);
    ClickItem(0, Qt::ControlModifier);  // Known off again: Owed alone
    ConfirmNextBox();
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(StoredTitles(), QStringList({"Fresh", "Known"}));
    EXPECT_EQ(Shown(), QStringList({"Known"}));

    Choose(dueOnly);
    EXPECT_FALSE(dueOnly->isChecked());
    EXPECT_EQ(Shown(), QStringList({"Fresh", "Known"}));
}

TEST_F(ReviewMarksApp, SortByDueDateIsAShownOrderThatLeavesTheFileAlone)
{
    StartOn("2026-12-12");
    const QByteArray stored = TextsBytes();
    OpenPanel();
    QAction* dueSort = Panel()->DueSortAction();
    EXPECT_EQ(dueSort->text(), QStringLiteral("Sort by due date"));
    Choose(dueSort);
    ASSERT_TRUE(dueSort->isChecked());
    // Due first, then learned by its next date, then new.
    EXPECT_EQ(Shown(), QStringList({"Owed", "Known", "Fresh"}));
    EXPECT_EQ(Shown(MarkLabelRole), QStringList({"due", "13 Dec", "new"}));

    ClickItem(2);
    QTest::qWait(200);
    EXPECT_EQ(Caption(), QStringLiteral(" Fresh"));
    OpenPanel();
    EXPECT_EQ(List()->currentRow(), 2);  // the loaded text's item, in the shown order
    ClickItem(0);
    QTest::qWait(200);
    EXPECT_EQ(Caption(), QStringLiteral(" Owed"));

    mainWindow_->close();  // the close writes only what the learner changed
    EXPECT_EQ(TextsBytes(), stored);

    // A title sort asked for replaces the due order.
    Stop();
    StartOn("2026-12-12");
    OpenPanel();
    Choose(Panel()->DueSortAction());
    Choose(Panel()->SortMenu()->actions().at(0));  // "Sort titles from A-Z"
    EXPECT_FALSE(Panel()->DueSortAction()->isChecked());
    EXPECT_EQ(Shown(), QStringList({"Fresh", "Known", "Owed"}));
}

TEST_F(ReviewMarksApp, ATextStoredWithStyleMarksKeepsTheMarkOfItsDrills)
{
    // The view shows the style mark as a blank; the drill records the text
    // as shown, and the list finds it under the stored text all the same.
    const StoredText styled{u"Styled", u"styled\x02text here"};
    WriteCollection({Fresh, Known, styled});
    StartOn("2026-12-12");
    OpenPanel();
    ClickItem(2);
    QTest::qWait(200);
    ASSERT_EQ(Caption(), QStringLiteral(" Styled"));
    CoverAll();
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    QTest::keyClicks(mainWindow_->View(), QStringLiteral("sth"));
    ASSERT_FALSE(mainWindow_->Drill().Running());
    QTest::keyClick(mainWindow_->View(), Qt::Key_Escape);  // the result
    OpenPanel();
    EXPECT_EQ(States(), QStringList({"new", "new", "learned"}));
    EXPECT_TRUE(Shown(Qt::StatusTipRole).at(2).startsWith(QStringLiteral("Next review ")));
}

} // namespace
} // namespace versewell

namespace versewell {
namespace {

TEST_F(ReviewMarksApp, TheWindowAnswersWhileTheProgressFilesAreReadAndTheMarksFollow)
{
    StartHeld("2026-12-12");
    // A key and a click while the read is held: both are handled at once.
    QTest::keyClick(mainWindow_->View(), Qt::Key_C);
    EXPECT_EQ(mainWindow_->State().CurrentMode, static_cast<int>(DisplayMode::CoverText));
    OpenPanel();
    EXPECT_EQ(Shown(), QStringList({"Fresh", "Known", "Owed"}));
    EXPECT_EQ(States(), QStringList({"", "", ""}));  // no marks yet
    EXPECT_EQ(Notice(), QString());
    EXPECT_FALSE(mainWindow_->ReviewsReady());

    // The read ends: the open list's marks and the count follow.
    ReleaseRead();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Notice().isEmpty(); }, 10000));
    EXPECT_EQ(Notice(), QStringLiteral("1 text due for review"));
    EXPECT_EQ(States(), QStringList({"new", "learned", "due"}));
    EXPECT_EQ(mainWindow_->ProgressMessage(), QString());
}

TEST_F(ReviewMarksApp, ADrillEndedBeforeTheReadEndsWaitsForItAndKeepsEveryOldDrill)
{
    StartHeld("2026-12-12");
    OpenPanel();
    ClickItem(2);
    QTest::qWait(200);
    ASSERT_EQ(Caption(), QStringLiteral(" Owed"));
    CoverAll();
    ASSERT_FALSE(mainWindow_->ReviewsReady());
    // Its last letter ends the drill, which waits for the read (let go
    // only when the window waits for it) and grades on Owed's drill of
    // 10 Dec: a text without drills would be due again on 20 Dec.
    Drill(QStringLiteral("oln"));
    EXPECT_TRUE(GradingLine().startsWith(QStringLiteral("Graded Easy: next review on "))) << GradingLine().toStdString();
    EXPECT_NE(GradingLine(), QStringLiteral("Graded Easy: next review on 20 Dec 2026"));

    // Every drill counted once: in the book and in the files.
    EXPECT_EQ(mainWindow_->Reviews().Drills().size(), 3u);
    EXPECT_EQ(mainWindow_->Reviews().DrillsOf(StoredTextHash(Owed.Text)).size(), 2u);
    EXPECT_EQ(LoadProgressFolder(DataDir()).Records.size(), 3u);
    QTest::keyClick(mainWindow_->View(), Qt::Key_Escape);  // the result
    OpenPanel();
    EXPECT_EQ(States(), QStringList({"new", "learned", "learned"}));
}

TEST_F(ReviewMarksApp, TheProgressPageOpenedBeforeTheReadEndsShowsTheOldDrills)
{
    StartHeld("2026-12-12");
    OpenPanel();
    ClickItem(2);
    QTest::qWait(200);
    ASSERT_EQ(Caption(), QStringLiteral(" Owed"));
    ASSERT_FALSE(mainWindow_->ReviewsReady());
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    ASSERT_TRUE(panelHost_->Progress()->isVisible());
    EXPECT_TRUE(mainWindow_->ReviewsReady());
    // Owed's drill of 10 Dec stands on the page: one line, and the text is due.
    EXPECT_EQ(panelHost_->Progress()->DrillList().count(QLatin1Char('\n')), 0) << panelHost_->Progress()->DrillList().toStdString();
    EXPECT_FALSE(panelHost_->Progress()->DrillList().isEmpty());
    EXPECT_EQ(mainWindow_->Reviews().DrillsOf(StoredTextHash(Owed.Text)).size(), 1u);
}

} // namespace
} // namespace versewell
