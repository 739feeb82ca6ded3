// SPDX-License-Identifier: GPL-3.0-or-later
// Real pointer events through the window, as the hint band watches them.
#define QTEST_QPA_MOUSE_HANDLING
#include "app_fixture.h"

#include "app/frame_image.h"
#include "app/mode_bar.h"
#include "app/title_strip.h"
#include "collection/collection_panel.h"
#include "interaction/hint_box.h"
#include "settings_panels/information_panel.h"
#include "widgets/check_label.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace versewell {

namespace {
// Each test starts the application on a collection with one entry named "Short" that holds the
// text "one two three".
class HintTest : public AppFixture {
protected:
    void SetUp() override
    {
        WriteCollection({{u"Short", u"one two three"}});
        Start();
    }
    // The band is reached through the panel host, although the first test expects its parent
    // widget to be the main window.
    HintBox* Band() const { return panelHost_->Hints(); }
    QString BandText() const { return Band()->Label()->text(); }
    // Moves onto `control` and waits for the band; false when none comes.
    bool HintShownOver(QWidget* control, QPoint at = QPoint(5, 5))
    {
        QTest::mouseMove(control, at);
        // The 500 ms limit is well above the 150 ms show delay that the first test checks.
        // qWaitFor returns false if the band is still hidden when the limit runs out.
        return QTest::qWaitFor([this] { return Band()->isVisible(); }, 500);
    }
};
} // namespace

TEST_F(HintTest, TheBandNamesTheControlUnderThePointerAfterAShortDelay)
{
    // The move only arms the band's show timer. The band waits 150 ms before it appears, so right
    // after the move it is still hidden.
    QTest::mouseMove(mainWindow_->Tool(ToolSlot::IncreaseFont), QPoint(5, 5));
    EXPECT_FALSE(Band()->isVisible());  // not at once
    EXPECT_TRUE(Band()->ShowTimer()->isActive());
    EXPECT_EQ(Band()->ShowTimer()->interval(), 150);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Band()->isVisible(); }, 500));
    EXPECT_EQ(BandText(), QStringLiteral("Increase font    [ + ]"));
    EXPECT_EQ(Band()->parentWidget(), mainWindow_.get());

    // Moving onto a control with no hint hides the band and also stops the timer, so a show that
    // was still pending cannot fire later.
    QTest::mouseMove(mainWindow_->View(), QPoint(50, 50));  // no hint there
    EXPECT_FALSE(Band()->isVisible());
    EXPECT_FALSE(Band()->ShowTimer()->isActive());
}

TEST_F(HintTest, LeavingTheWindowHidesTheBand)
{
    ASSERT_TRUE(HintShownOver(mainWindow_->Tool(ToolSlot::Close)));
    // The pointer goes off the window, as the window system tells it.
    QEvent leave(QEvent::Leave);
    // The Leave event goes to the window's QWindow handle, not to a widget, so it reaches the band
    // the same way a real pointer leaving the window would.
    QApplication::sendEvent(mainWindow_->windowHandle(), &leave);
    EXPECT_FALSE(Band()->isVisible());
    EXPECT_FALSE(Band()->ShowTimer()->isActive());
    // Back on the same control, the band comes again.
    EXPECT_TRUE(HintShownOver(mainWindow_->Tool(ToolSlot::Close), QPoint(6, 6)));
    EXPECT_EQ(BandText(), QStringLiteral("Close the application"));
}

TEST_F(HintTest, AControlThatAppearsUnderTheRestingPointerGivesItsHint)
{
    // The spot is worked out in window coordinates before the mode bar is hidden. While the bar is
    // gone, the same pixel lies over the view.
    QWidget* label = mainWindow_->Modes()->ModeLabel(DisplayMode::CoverText);
    const QPoint spot = label->mapTo(mainWindow_.get(), QPoint(5, 5));
    mainWindow_->ToggleModeBar();  // the mode bar goes
    QTest::mouseMove(mainWindow_.get(), spot);
    // 300 ms is twice the show delay, so a false result means that no show was ever scheduled for
    // the view.
    EXPECT_FALSE(QTest::qWaitFor([this] { return Band()->isVisible(); }, 300)) << "the view has no hint";

    mainWindow_->ToggleModeBar();  // and comes back under the pointer
    // No pointer move comes before this wait: the band has to appear only because the label
    // reappeared under the resting pointer.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Band()->isVisible(); }, 500));
    EXPECT_EQ(BandText(), QStringLiteral("Cover some words [ C ]"));

    mainWindow_->ToggleModeBar();  // it goes again: the view under the pointer has no hint
    QTest::qWait(300);
    EXPECT_FALSE(Band()->isVisible());
    QTest::mouseMove(mainWindow_.get(), QPoint(1, 1));  // the next test starts elsewhere
}

TEST_F(HintTest, ModeLabelsTheAmountBarTheCounterAndTheDisabledGripHaveHints)
{
    struct Case {
        QWidget* Control;
        const char* Hint;
    };
    const Case cases[] = {
        {mainWindow_->Modes()->ModeLabel(DisplayMode::CoverText), "Cover some words [ C ]"},
        {mainWindow_->Modes()->AmountBar(), "Amount of the effect  [ Left, Right ]"},
        {mainWindow_->Counter(), "Number of words in the text / number of masked words"},
        {mainWindow_->Grip(), "Drag to resize the window"},
        {mainWindow_->Tool(ToolSlot::QuickReveal), "Quickly reveal the text while the mouse is down   [Space]"},
    };
    // Each HintShownOver call moves from the previous control's spot to the next control. So every
    // case also checks that the band takes up the new control's text, not only that it appears.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hint);
        EXPECT_TRUE(HintShownOver(c.Control));
        EXPECT_EQ(BandText(), QString::fromUtf8(c.Hint));
    }
}

TEST_F(HintTest, TheBandSitsAboveTheModeBarOrAtTheBottomOfTheViewArea)
{
    QWidget* area = mainWindow_->ViewArea();
    ASSERT_TRUE(HintShownOver(mainWindow_->Modes()->ModeLabel(DisplayMode::Blanks)));
    // Every expected edge is taken in the main window's coordinates, because the band's parent is
    // the main window.
    const QRect band = Band()->geometry();
    EXPECT_EQ(band.left(), area->x());
    // The band is one pixel wider than the view area.
    EXPECT_EQ(band.width(), area->width() + 1);
    EXPECT_EQ(band.height(), mainWindow_->View()->LineHeight());
    // The view's bottom-left corner is in view-area coordinates, so it is mapped into the window
    // before its y is compared with the band's bottom edge.
    EXPECT_EQ(band.bottom(), area->mapTo(mainWindow_.get(), mainWindow_->View()->geometry().bottomLeft()).y());

    mainWindow_->ToggleModeBar();  // the mode bar goes
    // Hiding the mode bar hides a band that is showing, even though the pointer has not moved.
    EXPECT_FALSE(Band()->isVisible());
    ASSERT_TRUE(HintShownOver(mainWindow_->Tool(ToolSlot::Options)));
    EXPECT_EQ(Band()->geometry().bottom(), area->geometry().bottom());
}

TEST_F(HintTest, AHintWiderThanTheViewAreaGetsMoreLines)
{
    QWidget* area = mainWindow_->ViewArea();
    const QFontMetrics metrics(Band()->font());
    const int perChar = metrics.horizontalAdvance(QLatin1Char('x'));
    // The hint is set through the control's status tip. It has enough 'x' characters to fill about
    // one and a half widths of the area. For example, a 600 px area with an 8 px 'x' gives 600 * 3
    // / 2 / 8 = 112 characters, which needs a second line.
    mainWindow_->Tool(ToolSlot::Edit)->setStatusTip(QString(area->width() * 3 / 2 / perChar, QLatin1Char('x')));
    ASSERT_TRUE(HintShownOver(mainWindow_->Tool(ToolSlot::Edit)));
    EXPECT_EQ(Band()->height(), 2 * mainWindow_->View()->LineHeight());
    EXPECT_TRUE(Band()->Label()->wordWrap());
}

TEST_F(HintTest, NoBandWhenHintsAreOffOrAPanelCoversTheView)
{
    // With ShowHints off, the band stays hidden even after the show delay has passed.
    mainWindow_->State().ShowHints = false;
    EXPECT_FALSE(HintShownOver(mainWindow_->Tool(ToolSlot::IncreaseFont)));

    mainWindow_->State().ShowHints = true;
    ASSERT_TRUE(HintShownOver(mainWindow_->Tool(ToolSlot::DecreaseFont)));
    // HideHintBox hides a band that is already shown, so switching the setting off does not leave
    // a stale band behind.
    mainWindow_->HideHintBox();  // as "Show hints" switched off does
    EXPECT_FALSE(Band()->isVisible());

    QWidget* collection = panelHost_->Collection();
    // The collection panel is taken from the host and laid over the view area, the way opening it
    // places it.
    collection->setParent(mainWindow_.get());
    collection->setGeometry(mainWindow_->ViewArea()->geometry());
    collection->show();
    EXPECT_FALSE(HintShownOver(mainWindow_->Tool(ToolSlot::IncreaseFont)));
}

TEST_F(HintTest, APanelOpenedFromUnderTheRestingPointerHidesTheBand)
{
    FrameImage* info = mainWindow_->Tool(ToolSlot::Info);
    ASSERT_TRUE(HintShownOver(info));
    EXPECT_EQ(BandText(), QStringLiteral("Info and keyboard shortcuts"));
    // Clicking the control opens the information panel while the pointer stays where the band was
    // showing.
    QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(panelHost_->Information()->isVisible());
    EXPECT_FALSE(Band()->isVisible());
    // The wait is longer than the show delay, so a band that was re-armed by the resting pointer
    // would have appeared by now.
    QTest::qWait(300);  // the pointer still rests on the same control
    EXPECT_FALSE(Band()->isVisible());
    // The panel is closed and the pointer moved to the corner so that later tests start from a
    // plain window.
    mainWindow_->HideInformationPanel();
    QTest::mouseMove(mainWindow_.get(), QPoint(1, 1));
}

TEST_F(HintTest, NoToolTipEverAppears)
{
    // No widget in the main window carries a tool tip of its own.
    for (QWidget* widget : mainWindow_->findChildren<QWidget*>())
        EXPECT_TRUE(widget->toolTip().isEmpty()) << widget->metaObject()->className();
    // Even a control that asks for a tool tip gets none.
    QWidget* image = mainWindow_->Tool(ToolSlot::Info);
    image->setToolTip(QStringLiteral("tip"));
    // The help event is built by hand, with both the local and the global position, as Qt would
    // deliver it for a pointer resting at (5, 5).
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), image->mapToGlobal(QPoint(5, 5)));
    // sendEvent returns the handler's result, so true means that something consumed the ToolTip
    // event.
    EXPECT_TRUE(QApplication::sendEvent(image, &help));
    QApplication::processEvents();
    // QTipLabel is the widget class Qt uses to show tool tips. None of them may be visible once
    // pending events have been processed.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->inherits("QTipLabel") && top->isVisible());
}

} // namespace versewell
