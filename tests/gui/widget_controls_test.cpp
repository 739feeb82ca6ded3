// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/border_panel.h"
#include "widgets/check_label.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/gradient.h"
#include "widgets/rich_memo.h"
#include "widgets/text_label.h"
#include "widgets/track_bar.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace versewell {
namespace {

// Collects the first argument of each emission the spy recorded, in order, as an int.
QList<int> Positions(const QSignalSpy& spy)
{
    QList<int> positions;
    for (const QList<QVariant>& args : spy)
        positions << args[0].toInt();
    return positions;
}

class FlatScrollBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The height holds both arrows plus 185 pixels of track, in which the 40-pixel thumb moves
        // over positions 0 to 10.
        bar.resize(25, 2 * FlatScrollBar::ArrowSize() + 185);
        bar.SetMaximum(10);
        bar.SetPageStep(4);
        bar.SetThumbLength(40);
    }
    FlatScrollBar bar;
};

TEST_F(FlatScrollBarTest, ProgramMovesClampAndReportOnlyRealChanges)
{
    QSignalSpy scrolled(&bar, &FlatScrollBar::Scrolled);
    QSignalSpy userMoved(&bar, &FlatScrollBar::UserMoved);
    bar.SetPosition(7);
    bar.SetPosition(7);
    bar.SetPosition(25);
    bar.SetPosition(-3);
    // 7 is reported once, since the repeated 7 changes nothing. 25 is clamped to 10 and -3 to 0,
    // and each clamped value is reported.
    EXPECT_EQ(Positions(scrolled), (QList<int>{7, 10, 0}));
    // Moves made by the program emit Scrolled but never UserMoved.
    EXPECT_EQ(userMoved.count(), 0);
}

TEST_F(FlatScrollBarTest, MaximumBelowMinimumIsRefusedAndAShrinkDragsThePosition)
{
    bar.SetPosition(8);
    QSignalSpy scrolled(&bar, &FlatScrollBar::Scrolled);
    QSignalSpy userMoved(&bar, &FlatScrollBar::UserMoved);

    // A maximum below the minimum of 0 is refused: the maximum stays 10 and nothing is emitted.
    bar.SetMaximum(-1);
    EXPECT_EQ(bar.Maximum(), 10);
    EXPECT_EQ(scrolled.count(), 0);

    // Dropping the maximum below the position moves it like the user would,
    // so whoever follows the bar scrolls with it.
    bar.SetMaximum(5);
    EXPECT_EQ(bar.Position(), 5);
    EXPECT_EQ(Positions(scrolled), QList<int>{5});
    EXPECT_EQ(Positions(userMoved), QList<int>{5});

    // 6 is above the new maximum of 5.
    bar.SetMinimum(6);
    EXPECT_EQ(bar.Minimum(), 0) << "a minimum above the maximum is refused as well";
}

TEST_F(FlatScrollBarTest, ArrowsTrackAndThumbMoveItAsTheUser)
{
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy userMoved(&bar, &FlatScrollBar::UserMoved);
    const int x = bar.width() / 2;
    const auto click = [&](int y) { QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); };

    // Each arrow steps by 1 and a click in the track pages by the page step of 4: 0 to 1 with the
    // down arrow, then 1 to 5 in the track, then 5 to 4 with the up arrow.
    click(bar.height() - 3); // down arrow
    EXPECT_EQ(bar.Position(), 1);
    click(bar.height() - FlatScrollBar::ArrowSize() - 5); // the bar below the thumb pages
    EXPECT_EQ(bar.Position(), 5);
    click(3); // up arrow
    EXPECT_EQ(bar.Position(), 4);

    // Dragging the thumb to the far end reaches the maximum.
    const QPoint grip = bar.ThumbRect().center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, grip);
    // The pointer ends 40 pixels below the widget, yet the position is clamped to the maximum.
    QTest::mouseMove(&bar, QPoint(x, bar.height() + 40));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(x, bar.height() + 40));
    EXPECT_EQ(bar.Position(), 10);
    // At the maximum the thumb ends on the last pixel row above the down arrow.
    EXPECT_EQ(bar.ThumbRect().bottom(), bar.height() - FlatScrollBar::ArrowSize() - 1);
    EXPECT_EQ(Positions(userMoved).last(), 10);
    // The three clicks and the drag each report one UserMoved.
    EXPECT_EQ(userMoved.count(), 4);
}

TEST(TrackBarTest, EveryClampThatMovesThePositionReportsIt)
{
    TrackBar bar;
    bar.SetRange(1, 10);
    bar.SetPosition(8);
    QSignalSpy changed(&bar, &TrackBar::PositionChanged);

    bar.SetMaximum(5);  // clamps down
    bar.SetPosition(5); // no change
    bar.SetMinimum(7);  // clamps up, and the maximum follows
    EXPECT_EQ(bar.Maximum(), 7);
    bar.SetRange(1, 10); // position 7 still fits
    bar.SetPosition(99);
    // From 8, SetMaximum(5) clamps to 5, and SetPosition(5) emits nothing. SetMinimum(7) raises
    // the maximum and the position to 7. SetRange(1, 10) leaves 7 in range, so nothing is emitted,
    // and 99 is clamped to 10.
    EXPECT_EQ(Positions(changed), (QList<int>{5, 7, 10}));
}

TEST(TrackBarTest, HandlerSettingTheBarAgainRunsNestedInsideTheSetter)
{
    TrackBar bar;
    bar.SetRange(1, 10);
    bar.SetPosition(9);
    std::vector<int> seen;
    QObject::connect(&bar, &TrackBar::PositionChanged, [&](int position) {
        seen.push_back(position);
        if (position == 6)
            bar.SetMaximum(4); // a composition that narrows the range
    });
    // The position 9 is clamped to 6; the handler sees 6 and narrows the maximum to 4, which
    // clamps and reports again inside the outer call.
    bar.SetMaximum(6);
    // Both changes, the nested one included, happened before SetMaximum returned.
    EXPECT_EQ(seen, (std::vector<int>{6, 4}));
    EXPECT_EQ(bar.Position(), 4);
    EXPECT_EQ(bar.Maximum(), 4);
}

TEST(TrackBarTest, ClickStepsTowardThePointerAndDragFollowsIt)
{
    TrackBar bar;
    bar.resize(151, 20);
    bar.SetRange(1, 10);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // The click lands near the right end, yet the position steps only one, from 1 to 2, toward the
    // pointer.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(140, 8));
    EXPECT_EQ(bar.Position(), 2);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar.PositionX(2), 8));
    // Releasing one pixel past the x of position 7 still settles on 7.
    QTest::mouseMove(&bar, QPoint(bar.PositionX(7) + 1, 8));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar.PositionX(7) + 1, 8));
    EXPECT_EQ(bar.Position(), 7);
}

TEST(BorderPanelTest, FollowsTheSizeOfItsChild)
{
    BorderPanel panel;
    panel.SetPadding(1);
    auto* child = new QWidget;
    child->resize(40, 15);
    panel.SetChild(child);
    // The child sits 2 pixels in: padding 1 plus a border of 1. Raising the border to 3 below adds
    // 2 on each side (104 to 108).
    EXPECT_EQ(child->pos(), QPoint(2, 2));
    // The panel is the child's size plus 2 on each side: 40 + 4 by 15 + 4.
    EXPECT_EQ(panel.size(), QSize(44, 19));
    child->resize(60, 15);
    panel.FitToChild(); // hidden: the child's resize is not reported yet
    EXPECT_EQ(panel.size(), QSize(64, 19));

    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    child->resize(100, 15);
    // Once shown, the panel follows the child's resize without a FitToChild call.
    EXPECT_EQ(panel.size(), QSize(104, 19));
    panel.SetBorderWidth(3);
    EXPECT_EQ(panel.size(), QSize(108, 23));

    panel.SetMouseTransparent(true);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TransparentForMouseEvents));
    // Mouse transparency is set on the child as well as the panel.
    EXPECT_TRUE(child->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(CheckLabelTest, SizesToCaptionAndReportsPresses)
{
    CheckLabel label(QStringLiteral("Show all"));
    const QSize small = label.size();
    label.SetCaption(QStringLiteral("Scramble inside"));
    EXPECT_GT(label.width(), small.width());
    EXPECT_EQ(label.height(), small.height());

    label.SetOpaque(true);
    const QImage image = label.grab().toImage();
    // An opaque label fills its background, so even the corner pixel has the fill colour.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(206, 103, 0));

    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QSignalSpy pressed(&label, &CheckLabel::Pressed);
    QSignalSpy clicked(&label, &CheckLabel::Clicked);
    QTest::mouseClick(&label, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    // The right click still emits Pressed, with its button, but only the left click emits Clicked.
    EXPECT_EQ(clicked.count(), 1) << "only a left click is a click";
}

TEST(GradientTest, RunsFromTopToBottomColourAndLetsThePointerThrough)
{
    Gradient gradient;
    gradient.resize(20, 84);
    gradient.SetColors(QColor(128, 128, 128), QColor(41, 41, 41));
    const QImage image = gradient.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 0), QColor(128, 128, 128));
    // Row 0 has exactly the top colour and the last row, 83 of 84, has exactly the bottom colour.
    EXPECT_EQ(image.pixelColor(5, 83), QColor(41, 41, 41));
    EXPECT_TRUE(gradient.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(TextLabelTest, DrawsTextWhereTheViewDrawsIt)
{
    RichMemo memo;
    memo.resize(300, 40);
    QFont font = memo.ViewFont();
    font.setPixelSize(17);
    memo.SetViewFont(font);
    const QString text = QStringLiteral("Annabel Lee");
    memo.SetText(text);

    TextLabel label;
    label.SetViewFont(font);
    label.SetText(text);
    label.setAutoFillBackground(true);
    label.setPalette(QPalette(Qt::white));
    // The label takes the size the memo gives the same text in the same 17-pixel font: its text
    // width by one line height.
    EXPECT_EQ(label.size(), QSize(memo.TextWidth(text), memo.LineHeight()));

    // Both grabs are converted to one format so that the images compare by pixels alone.
    const QImage fromLabel = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fromMemo = memo.grab().toImage().convertToFormat(QImage::Format_RGB32)
                                .copy(QRect(memo.LineOrigin(0), label.size()));
    EXPECT_EQ(fromLabel, fromMemo);
}

} // namespace
} // namespace versewell
