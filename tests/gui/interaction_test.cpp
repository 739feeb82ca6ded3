// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/font_size.h"
#include "widgets/scroll_sync.h"
#include "interaction/window_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versewell {

// Each row gives line count, client height, line height and bar height. The rows fit a maximum of
// lines minus whole visible lines plus one: 150 / 15 = 10 visible, so 20 lines give 11, 5 give -4
// and 0 give -9, and 155 / 15 still counts 10, so 40 give 31. The thumb scales the bar height by
// visible over total lines, and the bar shows once the maximum reaches 1.
TEST(FitScrollBar, RangeThumbAndVisibilityFollowTheText)
{
    struct Case {
        int Lines, ClientHeight, LineHeight, BarHeight;
        ScrollBarFit Expected;
    };
    const Case cases[] = {
        {5, 150, 15, 100, {-4, 200, false}},  // shorter than the view: hidden
        {10, 150, 15, 100, {1, 100, true}},   // exactly as long: full thumb, range 0..1
        {20, 150, 15, 100, {11, 50, true}},   // longer
        {40, 155, 15, 100, {31, 26, true}},   // 100 x 10.33 / 40 = 25.8
        {8, 150, 15, 100, {-1, 125, false}},  // 100 x 10 / 8 = 125
        {0, 150, 15, 100, {-9, 0, false}},    // no lines: an empty range
    };
    for (const Case& c : cases) {
        // Every row has its own line count, so the trace names the failing row.
        SCOPED_TRACE(c.Lines);
        const ScrollBarFit fit = FitScrollBar(c.Lines, c.ClientHeight, c.LineHeight, c.BarHeight);
        EXPECT_EQ(fit.Maximum, c.Expected.Maximum);
        EXPECT_EQ(fit.ThumbLength, c.Expected.ThumbLength);
        EXPECT_EQ(fit.Visible, c.Expected.Visible);
    }
    // Halves go to the even neighbour: 10 x 5 / 4 = 12.5 -> 12; 10 x 7 / 4 = 17.5 -> 18.
    EXPECT_EQ(FitScrollBar(4, 75, 15, 10).ThumbLength, 12);
    EXPECT_EQ(FitScrollBar(4, 105, 15, 10).ThumbLength, 18);
}

// Larger and smaller step by one and stop at 20 and 5. Reset gives 12 from any size, and key 65,
// which has no font action, leaves the size unchanged.
TEST(FontSize, KeysStepWithinFiveToTwentyAndStarResets)
{
    struct Case {
        int Key, Current, Expected;
    };
    const Case cases[] = {
        {KeyFontLarger, 10, 11}, {KeyFontLarger, 20, 20}, {KeyFontSmaller, 10, 9},
        {KeyFontSmaller, 5, 5},  {KeyFontReset, 7, 12},   {65, 9, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextFontSize(c.Key, c.Current), c.Expected) << c.Key << " at " << c.Current;
}

TEST(FontSize, FirstVisibleWordMapsBackToItsLine)
{
    using namespace std::string_literals;
    // The s literals keep the embedded NUL bytes, where a plain literal would end at the first
    // one.
    const std::vector<std::string> lines{""s, "a\0b\0"s, ""s, "c\0"s, "d\0e\0f\0"s, ""s};
    EXPECT_EQ(FirstVisibleWordIndex(lines, 0), 1);
    EXPECT_EQ(FirstVisibleWordIndex(lines, 2), 3);
    EXPECT_EQ(FirstVisibleWordIndex(lines, 4), 4);
    EXPECT_EQ(FirstVisibleWordIndex(lines, 6), 7);  // only empty lines after the last word
    EXPECT_EQ(LineOfWordIndex(lines, 1), 1);
    EXPECT_EQ(LineOfWordIndex(lines, 3), 3);
    EXPECT_EQ(LineOfWordIndex(lines, 5), 4);
    EXPECT_EQ(LineOfWordIndex(lines, 7), 6);  // the line after the last one
}

// At 800 by 600 the outer frame reaches one pixel past the view area on every side, and the inner
// frame one pixel past it to the right and bottom. Growing by 200 and 100 widens the view area by
// the same amounts and moves the top tool right by 200. The toolbar toggle moves by half the added
// width and the full added height.
TEST(WindowFrame, ControlsKeepTheirPlacesAsTheWindowGrows)
{
    const FrameLayout design = ComputeFrameLayout({800, 600});
    EXPECT_EQ(design.ViewArea, QRect(46, 43, 706, 509));
    EXPECT_EQ(design.OuterFrame, QRect(45, 42, 708, 511));
    EXPECT_EQ(design.InnerFrame, QRect(46, 43, 707, 510));
    EXPECT_EQ(design.Logo, QPoint(313, 16));
    EXPECT_EQ(design.ToolbarToggle, QPoint(384, 560));
    EXPECT_EQ(design.Grip, QPoint(765, 566));
    EXPECT_EQ(design.Tools[0], QPoint(759, 40));
    EXPECT_EQ(design.Tools[8], QPoint(757, 517));

    const FrameLayout grown = ComputeFrameLayout({1000, 700});
    EXPECT_EQ(grown.ViewArea, QRect(46, 43, 906, 609));
    EXPECT_EQ(grown.Tools[0], QPoint(959, 40));
    EXPECT_EQ(grown.ToolbarToggle, QPoint(484, 660));
    EXPECT_EQ(grown.Grip, QPoint(965, 662));  // centre stays at 574 / 600 of the height
}

TEST(WindowFrame, PressesRightOfTheMiddleBelowTheTitleResize)
{
    EXPECT_TRUE(PressStartsResize({780, 300}, 43, 800));   // between the tool images
    EXPECT_TRUE(PressStartsResize({770, 575}, 43, 800));   // the grip
    EXPECT_FALSE(PressStartsResize({780, 20}, 43, 800));   // the top strip moves
    EXPECT_FALSE(PressStartsResize({20, 575}, 43, 800));   // the left half moves
    EXPECT_FALSE(PressStartsResize({400, 575}, 43, 800));  // the middle itself moves
}

// Edges within reach land on the work area: left 7 goes to 0, and a right edge at 1275 goes to
// 1280, giving x 480. A bottom edge at 992 goes to 1000, giving y 400. A left edge 11 away stays
// put, so the reach covers 9 but not 11.
TEST(WindowFrame, MovedWindowsSnapToTheWorkAreaEdges)
{
    const QRect work(0, 0, 1280, 1000);
    EXPECT_EQ(SnapToEdges(QRect(7, 300, 800, 600), work), QPoint(0, 300));
    EXPECT_EQ(SnapToEdges(QRect(475, -9, 800, 600), work), QPoint(480, 0));
    EXPECT_EQ(SnapToEdges(QRect(300, 392, 800, 600), work), QPoint(300, 400));
    EXPECT_EQ(SnapToEdges(QRect(11, 300, 800, 600), work), QPoint(11, 300));
}

// With 50 the corner pixels are cut while the top edge's middle and a point 25 in from a corner
// remain; with 0 the full rectangle remains, corners included.
TEST(WindowFrame, ShapeIsRoundedOnlyInTheNormalState)
{
    const QRegion rounded = RoundedWindowRegion({800, 600}, 50);
    EXPECT_FALSE(rounded.contains(QPoint(0, 0)));
    EXPECT_FALSE(rounded.contains(QPoint(799, 599)));
    EXPECT_TRUE(rounded.contains(QPoint(400, 0)));
    EXPECT_TRUE(rounded.contains(QPoint(25, 25)));
    const QRegion square = RoundedWindowRegion({800, 600}, 0);
    EXPECT_TRUE(square.contains(QPoint(0, 0)));
    EXPECT_TRUE(square.contains(QPoint(799, 599)));
}

} // namespace versewell
