// SPDX-License-Identifier: GPL-3.0-or-later
// The information panel: help text, its bar, and the folder button.
#include "url_catcher.h"

#include "settings_panels/help_text.h"
#include "settings_panels/information_panel.h"
#include "storage/data_folder.h"
#include "widgets/flat_button.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/rich_memo.h"

#include <QDesktopServices>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QApplication>
#include <QUrl>

#include <gtest/gtest.h>

namespace versewell {

namespace {
// Each test gets a fresh empty XDG_DATA_HOME, so data-folder lookups land in a temporary directory
// that starts without the application's folder; the panel starts without a parent until OpenOver
// places it over the window.
class InformationPanelTest : public ::testing::Test {
protected:
    InformationPanelTest()
    {
        // The previous value is kept so the destructor can put it back for the tests that run
        // after this one.
        savedData_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
        window_.resize(800, 600);
        // The window is shown first, because a child widget reports isVisible only while its
        // ancestors are visible.
        window_.show();
    }
    ~InformationPanelTest() override
    {
        // The destructor body runs before the members are destroyed, so the panel is detached here
        // and the window's child list never holds a member object.
        panel_.setParent(nullptr);
        qputenv("XDG_DATA_HOME", savedData_);
    }

    // Declared first, so it is destroyed last, after the environment has been restored.
    QTemporaryDir home_;
    QByteArray savedData_;
    QWidget window_;
    // Declared after window_, so it is destroyed before the window.
    InformationPanel panel_;
};
} // namespace

TEST(HelpText, HasItsLinesAndListsEveryKey)
{
    const QStringList lines = HelpTextLines();
    ASSERT_EQ(lines.size(), 57);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("Memorize faster by Practicing Recalling instead of Repeating"));
    const qsizetype words = lines[3].split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    EXPECT_GT(words, 150);
    EXPECT_LT(words, 200);
    EXPECT_EQ(lines[6], QStringLiteral(" "));
    EXPECT_EQ(lines[8], QStringLiteral("-      Memorize: song lyrics, jokes and one liners... "));
    EXPECT_EQ(lines[16], QStringLiteral("First letter & blanks  [ F ]    Scramble words  [ S ]"));
    EXPECT_EQ(lines[21], QStringLiteral("Cycle trough modes     [ Up,Down ]"));
    EXPECT_EQ(lines[25], QStringLiteral("Increase/Decrease font [ + - ]"));
    EXPECT_EQ(lines[26], QStringLiteral("Normal font size       [ Ctrl+0 ]"));
    EXPECT_EQ(lines[32], QStringLiteral("Reveal on click/hover  [ H ]"));
    // The drills' keys, the progress page, then the keys of a part close the
    // list of keys.
    EXPECT_EQ(lines[34], QStringLiteral("Type the first letters [ T ]"));
    EXPECT_EQ(lines[35], QStringLiteral("Stop the drill         [ Esc ]"));
    EXPECT_EQ(lines[36], QStringLiteral("Write it out           [ R ]"));
    EXPECT_EQ(lines[37], QStringLiteral("Progress               [ P ]"));
    EXPECT_EQ(lines[39], QStringLiteral("Part: the next lines   [ ] ]"));
    EXPECT_EQ(lines[41], QStringLiteral("Whole text             [ \\ ]"));
    EXPECT_EQ(lines[42], QStringLiteral("Build up from line 1   [ U ]"));
    // The grading rule closes the text.
    EXPECT_EQ(lines[46], QStringLiteral("Review schedule:"));
    EXPECT_EQ(lines[50], QStringLiteral("-      Again: less than 80% of the words recalled"));
    EXPECT_EQ(lines[53], QStringLiteral("-      Easy:  every word recalled with the whole text hidden"));
    EXPECT_EQ(lines[54], QStringLiteral("              (amount 10 in \"Cover text\" or \"Blanks\")"));
    // Which drills grade, in the learner's words.
    EXPECT_TRUE(lines[48].contains(QStringLiteral("whole text with at least 80% of its words hidden")));
    EXPECT_TRUE(lines[56].contains(QStringLiteral("never uses up the day's review")));
    // Each grade's words start in one column.
    for (int i : {50, 51, 52, 53, 54}) {
        EXPECT_EQ(lines[i][13], QLatin1Char(' ')) << i;
        EXPECT_NE(lines[i][14], QLatin1Char(' ')) << i;
    }
    // The shortcut columns line up in the fixed-width font.
    for (int i : {14, 15, 16, 17, 19, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 39, 40, 41, 42, 43, 44})
        EXPECT_EQ(lines[i].indexOf(QLatin1Char('[')), 23) << i;
}

TEST_F(InformationPanelTest, OpensOverTheViewAreaWithItsBarAndButtons)
{
    // The folder button is right-aligned: 700 - 3 - 121 = 576. The viewer starts below the
    // 41-pixel bar and leaves 26 pixels for the scroll bar, which gives 674 x 459.
    const QRect viewArea(12, 40, 700, 500);
    panel_.OpenOver(&window_, viewArea);
    EXPECT_TRUE(panel_.isVisible());
    EXPECT_EQ(panel_.parentWidget(), &window_);
    EXPECT_EQ(panel_.geometry(), viewArea);
    EXPECT_EQ(panel_.CloseButton()->geometry(), QRect(3, 5, 74, 25));
    EXPECT_EQ(panel_.AboutButton()->geometry(), QRect(83, 5, 74, 25));
    EXPECT_EQ(panel_.FolderButton()->geometry(), QRect(700 - 3 - 121, 5, 121, 25));
    EXPECT_EQ(panel_.FolderButton()->text(), QStringLiteral("Open Application Folder"));
    EXPECT_EQ(panel_.Viewer()->geometry(), QRect(0, 41, 700 - 26, 500 - 41));
    EXPECT_EQ(panel_.ScrollBar()->geometry(), QRect(700 - 26, 41, 26, 500 - 41));

    const RichMemo* viewer = panel_.Viewer();
    EXPECT_EQ(viewer->Text().split(QStringLiteral("\r\n")).size(), HelpTextLines().size());
    // LineCount counts wrapped rows, so it exceeds the 57 logical lines.
    EXPECT_GT(viewer->LineCount(), HelpTextLines().size());  // the paragraphs wrap
    EXPECT_TRUE(panel_.ScrollBar()->isVisible());
    // With, say, 120 rows and 30 visible, the maximum is 120 - 30 + 1 = 91.
    EXPECT_EQ(panel_.ScrollBar()->Maximum(), viewer->LineCount() - viewer->VisibleLineCount() + 1);

    // The layout pass follows a new view area and fits the bar again.
    panel_.FollowViewArea(&window_, QRect(12, 40, 700, 300));
    EXPECT_EQ(panel_.ScrollBar()->Maximum(), viewer->LineCount() - viewer->VisibleLineCount() + 1);

    QTest::mouseClick(panel_.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(panel_.isVisible());
}

TEST_F(InformationPanelTest, TheBarAndTheViewerFollowEachOther)
{
    panel_.OpenOver(&window_, QRect(0, 0, 600, 300));
    RichMemo* viewer = panel_.Viewer();
    // The bar and the viewer are tied both ways: setting either one moves the other.
    EXPECT_EQ(panel_.ScrollBar()->Position(), 0) << "the thumb stands at the top with the text";
    panel_.ScrollBar()->SetPosition(5);
    EXPECT_EQ(viewer->FirstVisibleLine(), 5);
    viewer->SetFirstVisibleLine(9);
    EXPECT_EQ(panel_.ScrollBar()->Position(), 9);
    // The wheel scrolls the text and the bar follows it.
    QWheelEvent wheel(QPointF(50, 50), viewer->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer, &wheel);
    EXPECT_LT(viewer->FirstVisibleLine(), 9);
    EXPECT_EQ(panel_.ScrollBar()->Position(), viewer->FirstVisibleLine());
    // Moving the bar still scrolls the text afterwards.
    panel_.ScrollBar()->SetPosition(2);
    EXPECT_EQ(viewer->FirstVisibleLine(), 2);
    // The viewer is read-only.
    const QString text = viewer->Text();
    QTest::keyClicks(viewer, QStringLiteral("abc"));
    QTest::keyClick(viewer, Qt::Key_Delete);
    EXPECT_EQ(viewer->Text(), text);
    // The place is kept between openings.
    panel_.hide();
    panel_.OpenOver(&window_, QRect(0, 0, 600, 300));
    EXPECT_EQ(viewer->FirstVisibleLine(), 2);
    EXPECT_EQ(panel_.ScrollBar()->Position(), 2);
}

// Every overlay comes to the front as it opens, also over one placed later.
TEST_F(InformationPanelTest, OpensInFrontOfTheOtherOverlays)
{
    panel_.OpenOver(&window_, QRect(0, 0, 600, 300));
    panel_.hide();
    QWidget later(&window_);
    later.setGeometry(0, 0, 600, 300);
    later.show();
    later.raise();
    panel_.OpenOver(&window_, QRect(0, 0, 600, 300));
    // raise reorders the parent's child list, so the last child is the topmost one; the panel must
    // end up after the later widget.
    EXPECT_EQ(window_.children().constLast(), &panel_);
}

TEST_F(InformationPanelTest, OpensTheDataFolderOnlyWhenItIsThere)
{
    // Collects the file URLs the folder button asks the desktop to open, so no real file manager
    // starts.
    UrlCatcher catcher(QStringLiteral("file"));
    QTest::mouseClick(panel_.FolderButton(), Qt::LeftButton);
    // The temporary home is empty, so the data folder does not exist yet and nothing is opened.
    EXPECT_TRUE(catcher.Opened.isEmpty());  // no folder yet

    ASSERT_TRUE(EnsureDataFolder());
    QTest::mouseClick(panel_.FolderButton(), Qt::LeftButton);
    ASSERT_EQ(catcher.Opened.size(), 1);
    // Comparing QDir objects compares the directory paths, so the URL must resolve to DataFolder
    // itself.
    EXPECT_EQ(QDir(catcher.Opened[0].toLocalFile()), QDir(DataFolder()));
}

TEST_F(InformationPanelTest, AboutAsksTheMainWindow)
{
    // The panel only emits the request; the test counts emissions instead of opening an about box.
    QSignalSpy about(&panel_, &InformationPanel::AboutRequested);
    QTest::mouseClick(panel_.AboutButton(), Qt::LeftButton);
    EXPECT_EQ(about.count(), 1);
}

} // namespace versewell
