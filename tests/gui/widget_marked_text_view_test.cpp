// SPDX-License-Identifier: GPL-3.0-or-later
// The marked text view through real events: wrapping, marks as painted,
// right-to-left lines, scrolling, selecting and copying.
#include "widgets/marked_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace versewell {
namespace {

// The colour given to red marks; the tests look for reddish pixels with thresholds, because
// anti-aliased edges are lighter.
const QColor kRed(0xd0, 0x00, 0x00);

class MarkedTextViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        QFont font(QStringLiteral("Courier New"));
        font.setPixelSize(13);
        view.SetViewFont(font);
        charWidth = view.Metrics().Width(u"M");
        ASSERT_GT(charWidth, 0);
        // With a fixed-pitch font, column times charWidth gives the x of any character, which
        // every position helper here relies on.
        ASSERT_EQ(view.Metrics().Width(u"i"), charWidth) << "the view font is expected to be fixed pitch";
        QPalette palette = view.viewport()->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        // Known white base and black text make ink and red checks independent of the platform
        // palette.
        view.viewport()->setPalette(palette);
        // Without a frame, the viewport's layout depends only on the view's margin.
        view.setFrameShape(QFrame::NoFrame);
        Resize(20, 10);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Room for `chars` characters a line and `lines` lines, beside the bar.
    void Resize(int chars, int lines)
    {
        // The width is the characters plus a margin on each side plus the scroll bar's hinted
        // width; the height is the lines plus one margin.
        view.resize(chars * charWidth + 2 * MarkedTextView::Margin() + view.verticalScrollBar()->sizeHint().width(),
                    lines * view.LineHeight() + MarkedTextView::Margin());
    }

    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < view.LineCount(); ++i)
            lines << view.LineText(i);
        return lines;
    }

    // The middle of character `at` of the text, on line `line`, in the viewport.
    QPoint CharacterAt(int line, int column) const
    {
        const QPoint origin = view.LineOrigin(line);
        // The centre of that character cell, so a click on it cannot fall on a neighbour.
        return {origin.x() + column * charWidth + charWidth / 2, origin.y() + view.LineHeight() / 2};
    }

    MarkedTextView view;
    int charWidth = 0;
};

TEST_F(MarkedTextViewTest, WrapsAtItsWidthAndPaintsRedAndStruckMarks)
{
    // "It was many and many\na yeer ago": "a" struck, "yeer" red.
    view.SetText(QStringLiteral("It was many and many\na yeer ago"), {{21, 1, QColor(), true}, {23, 4, kRed, false}});
    Resize(12, 10);
    // At 12 characters the first row keeps its trailing blank, "It was many ", and "and many" goes
    // down.
    EXPECT_EQ(Lines(), QStringList({"It was many ", "and many", "a yeer ago"}));
    Resize(30, 10);
    EXPECT_EQ(Lines(), QStringList({"It was many and many", "a yeer ago"}));

    const QImage image = view.viewport()->grab().toImage();
    const auto isRed = [&](QPoint p) {
        const QColor c = image.pixelColor(p);
        return c.red() > 150 && c.green() < 90 && c.blue() < 90;
    };
    const auto redIn = [&](int line, int from, int to) {
        int red = 0;
        const QPoint origin = view.LineOrigin(line);
        for (int x = origin.x() + from * charWidth; x < origin.x() + to * charWidth; ++x)
            for (int y = origin.y(); y < origin.y() + view.LineHeight(); ++y)
                red += isRed({x, y});
        return red;
    };
    // Columns 2 to 6 of the second row hold "yeer".
    EXPECT_GT(redIn(1, 2, 6), 10) << "yeer";
    EXPECT_EQ(redIn(0, 0, 20), 0);
    EXPECT_EQ(redIn(1, 0, 2) + redIn(1, 6, 10), 0);

    // The strike runs dark through the whole of "a"; the same row of the
    // plain "ago" is broken by the space between letters.
    const int strikeY = view.LineOrigin(1).y() + view.Metrics().Ascent() - QFontMetrics(view.Metrics().Font()).strikeOutPos();
    const auto darkRun = [&](int from, int to) {
        int dark = 0;
        for (int x = view.LineOrigin(1).x() + from * charWidth; x < view.LineOrigin(1).x() + to * charWidth; ++x)
            dark += image.pixelColor(x, strikeY).lightness() < 100;
        return dark;
    };
    // Every pixel column of "a" is dark on that row.
    EXPECT_EQ(darkRun(0, 1), charWidth);
    // The plain "ago" has gaps on that row, so fewer than all of its columns are dark.
    EXPECT_LT(darkRun(7, 10), 3 * charWidth);
}

TEST_F(MarkedTextViewTest, ARightToLeftLineEndsAtTheRightMargin)
{
    Resize(30, 10);
    const QString hebrew = QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
    // Offset 7 is just past "It was\n", so the mark is the first Hebrew word of 4 letters.
    view.SetText(QStringLiteral("It was\n") + hebrew, {{7, 4, kRed, false}});
    ASSERT_EQ(view.LineCount(), 2);
    EXPECT_EQ(view.LineOrigin(0).x(), MarkedTextView::Margin());
    // The right-to-left line is placed so that its measured width ends exactly at the right
    // margin.
    EXPECT_EQ(view.LineOrigin(1).x() + view.Metrics().Width(hebrew), view.viewport()->width() - MarkedTextView::Margin());
    // Its first word, red, is drawn at the right.
    const QImage image = view.viewport()->grab().toImage();
    int redRight = 0, redLeft = 0;
    const int middle = view.LineOrigin(1).x() + view.Metrics().Width(hebrew) / 2;
    for (int x = view.LineOrigin(1).x(); x < view.viewport()->width(); ++x)
        for (int y = view.LineOrigin(1).y(); y < view.LineOrigin(1).y() + view.LineHeight(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                (x >= middle ? redRight : redLeft) += 1;
        }
    // The first word of a right-to-left line is drawn rightmost, so all the red falls right of the
    // middle.
    EXPECT_GT(redRight, 10);
    EXPECT_EQ(redLeft, 0);
}

TEST_F(MarkedTextViewTest, ScrollsByTheWheelAndTheKeys)
{
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QStringLiteral("line %1").arg(i);
    view.SetText(lines.join(u'\n'), {});
    QApplication::processEvents();
    ASSERT_EQ(view.LineCount(), 100);
    EXPECT_TRUE(view.verticalScrollBar()->isVisible());
    // 100 lines with 10 visible leave 90 as the highest top line.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 90);

    QWheelEvent wheel(QPointF(20, 20), view.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    // One wheel notch down (-120) scrolls 3 lines.
    EXPECT_EQ(view.FirstVisibleLine(), 3);

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_PageDown);
    // Page Down moves the top by the 10 visible lines, from 3 to 13.
    EXPECT_EQ(view.FirstVisibleLine(), 13);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.FirstVisibleLine(), 90);
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.FirstVisibleLine(), 0);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.FirstVisibleLine(), 3) << "the caret's line comes into view";

    // A narrower view wraps anew and keeps its top line.
    view.SetFirstVisibleLine(50);
    Resize(4, 10);
    EXPECT_EQ(view.LineText(view.FirstVisibleLine()), u"line "_qs);
    EXPECT_EQ(view.LineText(view.FirstVisibleLine() + 1), u"51"_qs);

    view.SetText(QStringLiteral("one line"), {});
    QApplication::processEvents();
    // Text that fits hides the scroll bar.
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
}

TEST_F(MarkedTextViewTest, SelectsByMouseAndKeysAndCopies)
{
    Resize(30, 10);
    view.SetText(QStringLiteral("It was many and many\na year ago"), {{12, 3, kRed, false}});
    QApplication::clipboard()->clear();

    // Dragging from "was" to the end of "many".
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, CharacterAt(0, 3) - QPoint(charWidth / 2, 0));
    QTest::mouseMove(view.viewport(), CharacterAt(0, 10) + QPoint(charWidth / 2, 0));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, CharacterAt(0, 10) + QPoint(charWidth / 2, 0));
    EXPECT_EQ(view.SelectedText(), u"was many"_qs);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"was many"_qs);

    // Shift with the keys extends from the caret, across the line break.
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    // The caret moves down from the end of "many"; the second line has only 10 characters, so the
    // selection runs to its end.
    EXPECT_EQ(view.SelectedText(), u"was many and many\na year ago"_qs);
    QTest::keyClick(&view, Qt::Key_Right);
    // An arrow key without Shift drops the selection.
    EXPECT_TRUE(view.SelectedText().isEmpty());

    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, CharacterAt(1, 3));
    // A double click on column 3 of the second line selects the whole word around it.
    EXPECT_EQ(view.SelectedText(), u"year"_qs);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, CharacterAt(1, 9) + QPoint(charWidth / 2, 0));
    // A Shift click on the right edge of column 9 extends the word selection to the end of "ago".
    EXPECT_EQ(view.SelectedText(), u"year ago"_qs);

    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    // Select all copies the whole text, line break included.
    EXPECT_EQ(QApplication::clipboard()->text(), u"It was many and many\na year ago"_qs);
}

} // namespace
} // namespace versewell
