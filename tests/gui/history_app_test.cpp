// SPDX-License-Identifier: GPL-3.0-or-later
// A text's drill history follows its body through the real editor and
// "Restore a backup...": the progress page shows the marks on the lines
// they moved to, and a restored body takes its drills back.
#include "app_fixture.h"

#include "app/message_dialog.h"
#include "app/title_strip.h"
#include "collection/backup_chooser.h"
#include "collection/collection_list.h"
#include "collection/collection_panel.h"
#include "collection/editor_body.h"
#include "collection/editor_panel.h"
#include "practice_panels/heat_map_view.h"
#include "practice_panels/progress_panel.h"
#include "progress/drill_record.h"
#include "progress/progress_file.h"
#include "progress/review_book.h"
#include "progress/text_continuation.h"
#include "widgets/flat_button.h"
#include "widgets/rich_memo.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

namespace versewell {
namespace {

const std::u16string Ode = u"It was many and many a year ago,\r\nIn a kingdom by the sea,\r\nThat a maiden there lived";

// A drill of this version on body, numbered by the text's own lines: the
// third word of line 2 ("kingdom") wrong, the first of line 3 prompted.
ProgressRecord DrillOn(const std::u16string& body, const char* when)
{
    ProgressRecord r;
    r.Title = "Ode";
    r.Hash = StoredTextHash(body);
    r.When = when;
    r.Drill = kDrillFirstLetters;
    r.Words = 18;
    r.Recalled = 16;
    r.Wrong = 1;
    r.Prompted = 1;
    r.Seconds = 40;
    r.Lines = "2";
    r.PromptedLines = "3";
    r.WrongWords = "2.3";
    r.PromptedWords = "3.1";
    r.Numbering = kNumberedByText;
    return r;
}

class HistoryApp : public AppFixture {
protected:
    ~HistoryApp() override
    {
        messageDialog_.reset();  // before the main window, its parent
        mainWindow_.reset();
    }

    // The collection {Ode} and two drills on it, then the windows.
    void StartWithDrilledOde()
    {
        WriteCollection({{u"Ode", Ode}});
        QDir().mkpath(DataDir());
        ProgressFile file(QDir(DataDir()).filePath(u"progress.dat"_qs));
        for (const char* when : {"2026-12-01T12:00:00Z", "2026-12-02T12:00:00Z"})
            ASSERT_TRUE(file.Append(DrillOn(Ode, when)).Written());
        StartWithMessageBox();
        LoadText(Ode);
    }

    // "Annabel Lee" typed as a new first line in the editor, and accepted.
    void AddTitleLineInTheEditor()
    {
        mainWindow_->EditCurrentText();
        EditorPanel* editor = panelHost_->Editor();
        ASSERT_TRUE(editor->isVisible());
        ASSERT_EQ(editor->Body()->BodyText(), Ode);
        QTest::keyClick(editor->Body(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(editor->Body(), u"Annabel Lee"_qs);
        QTest::keyClick(editor->Body(), Qt::Key_Return);
        QTest::mouseClick(editor->AcceptButton(), Qt::LeftButton);
        ASSERT_FALSE(editor->isVisible());
    }

    // Runs `act` and hands each modal window that opens meanwhile to the
    // next of `answers`, each of which must close its window.
    void WithModals(const std::function<void()>& act, const std::vector<std::function<void(QWidget*)>>& answers)
    {
        std::size_t next = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && next < answers.size())
                answers[next++](modal);
        });
        poll.start(5);
        act();
        EXPECT_EQ(next, answers.size());
    }

    std::vector<ProgressRecord> Rows() const { return ProgressFile(MachineProgressPath()).Read().Records; }
    ProgressPanel* OpenPage()
    {
        QTest::keyClick(mainWindow_->View(), Qt::Key_P);
        EXPECT_TRUE(panelHost_->Progress()->isVisible());
        return panelHost_->Progress();
    }

};

TEST_F(HistoryApp, ALineAddedAtTheTopInTheEditorMovesTheMarksDownByOne)
{
    StartWithDrilledOde();
    ProgressPanel* page = OpenPage();
    EXPECT_EQ(page->WeakLinesText(), u"Weak lines: 2 (2), 3 (2)"_qs);
    EXPECT_EQ(page->HeatMap()->Heat().WordCount(2, 3).Drills(), 2);
    QTest::keyClick(page->CloseButton(), Qt::Key_Escape);

    AddTitleLineInTheEditor();
    const std::vector<ProgressRecord> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(IsContinuation(rows[0]));
    EXPECT_EQ(rows[0].Lines, StoredTextHash(Ode));
    EXPECT_EQ(rows[0].LineMap, "1-3>2");
    EXPECT_EQ(rows[0].Numbering, kNumberedByText);
    ASSERT_TRUE(mainWindow_->State().CurrentText.starts_with(u"Annabel Lee"));

    page = OpenPage();
    EXPECT_EQ(page->WeakLinesText(), u"Weak lines: 3 (2), 4 (2)"_qs);
    const WordHeat& heat = page->HeatMap()->Heat();
    EXPECT_EQ(heat.Drills, 2);
    EXPECT_EQ(heat.WordCount(3, 3).Drills(), 2);  // "kingdom", now on line 3
    EXPECT_EQ(heat.WordCount(4, 1).Drills(), 2);
    EXPECT_EQ(heat.WordCount(2, 3).Drills(), 0);
    EXPECT_FALSE(page->StatusText().startsWith(u"New"_qs));
}

TEST_F(HistoryApp, ABackupFromBeforeAnEditGivesTheOldBodyItsHistoryBack)
{
    StartWithDrilledOde();
    // The edit writes texts.dat, after the day's backup of Ode as it was.
    AddTitleLineInTheEditor();
    const std::string before = StoredTextHash(Ode);
    const std::string edited = StoredTextHash(mainWindow_->State().CurrentText);
    ASSERT_NE(edited, before);
    ASSERT_EQ(mainWindow_->Reviews().StateOf(edited).Drills, 2);

    mainWindow_->ShowCollection();
    CollectionPanel* panel = panelHost_->Collection();
    ASSERT_TRUE(panel->isVisible());
    ASSERT_EQ(panel->SortMenu()->actions().at(2)->text(), u"Restore a backup..."_qs);
    WithModals([&] { panel->SortMenu()->actions().at(2)->trigger(); },
               {[&](QWidget* modal) {
                    auto* chooser = qobject_cast<BackupChooser*>(modal);
                    ASSERT_NE(chooser, nullptr);
                    ASSERT_EQ(chooser->List()->count(), 1);
                    QTest::keyClick(chooser->List(), Qt::Key_Return);
                },
                [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }});
    // The restored body continues the edited one, its lines carried back.
    const std::vector<ProgressRecord> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Lines, edited);
    EXPECT_EQ(rows[1].Hash, before);
    EXPECT_EQ(rows[1].LineMap, "2-4>1");
    EXPECT_EQ(mainWindow_->Reviews().StateOf(before).Drills, 2);
    EXPECT_EQ(mainWindow_->Reviews().StateOf(edited).Drills, 0);

    // Loaded from the list, the text is not new and its marks are where
    // they were.
    panel->List()->setCurrentRow(0);
    QTest::keyClick(panel->List(), Qt::Key_Return);
    for (int wait = 0; wait < 100 && panel->isVisible(); ++wait)
        QTest::qWait(20);  // the list loads a text when its double-click time is over
    ASSERT_FALSE(panel->isVisible());
    ASSERT_EQ(mainWindow_->State().CurrentText, Ode);
    ProgressPanel* page = OpenPage();
    EXPECT_FALSE(page->StatusText().startsWith(u"New"_qs)) << page->StatusText().toStdString();
    EXPECT_EQ(page->WeakLinesText(), u"Weak lines: 2 (2), 3 (2)"_qs);
    EXPECT_EQ(page->HeatMap()->Heat().WordCount(2, 3).Drills(), 2);
}

// One text brought back from a backup follows its title's history as a
// whole restore does: Ode, edited and then deleted, comes back with its
// drills.
TEST_F(HistoryApp, OneTextBroughtBackFromABackupTakesItsHistoryBack)
{
    StartWithDrilledOde();
    AddTitleLineInTheEditor();
    const std::string before = StoredTextHash(Ode);
    const std::string edited = StoredTextHash(mainWindow_->State().CurrentText);
    mainWindow_->ShowCollection();
    CollectionPanel* panel = panelHost_->Collection();
    ASSERT_TRUE(panel->isVisible());
    panel->List()->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    WithModals([&] { panel->DeleteSelected(); }, {[](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }});
    ASSERT_EQ(panel->List()->count(), 0);
    WithModals([&] { panel->SortMenu()->actions().at(2)->trigger(); },
               {[&](QWidget* modal) {
                    auto* chooser = qobject_cast<BackupChooser*>(modal);
                    ASSERT_NE(chooser, nullptr);
                    QListWidget* titles = chooser->Titles();
                    ASSERT_EQ(titles->count(), 1);
                    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                                      titles->visualItemRect(titles->item(0)).center());
                    QTest::mouseClick(chooser->RestoreTextButton(), Qt::LeftButton);
                },
                [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }});
    ASSERT_EQ(panel->List()->count(), 1);
    const std::vector<ProgressRecord> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Lines, edited);
    EXPECT_EQ(rows[1].Hash, before);
    EXPECT_EQ(mainWindow_->Reviews().StateOf(before).Drills, 2);
}

} // namespace
} // namespace versewell
