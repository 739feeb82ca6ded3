// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/memo_painter.h"
#include "widgets/rich_memo.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace versewell {
namespace {

// Returns the display lines after wrapping, read one by one through LineText, not the hard lines
// of the text.
QStringList DisplayLines(const RichMemo& memo)
{
    QStringList lines;
    for (int i = 0; i < memo.LineCount(); ++i)
        lines << memo.LineText(i);
    return lines;
}

// The view's font is fixed pitch, so widths in these tests are counted in
// characters of whatever face fontconfig picks for "Courier New".
class RichMemoTest : public testing::Test {
protected:
    // Every later width is counted in multiples of charWidth, which holds only if 'M' and 'i'
    // measure alike. The height of exactly ten line heights is what makes VisibleLineCount equal
    // 10 in the scrolling tests.
    void SetUp() override
    {
        charWidth = memo.TextWidth(u"M");
        ASSERT_GT(charWidth, 0);
        ASSERT_EQ(memo.TextWidth(u"i"), charWidth) << "the view font is expected to be fixed pitch";
        SetWidthInChars(40);
        memo.resize(memo.width(), 10 * memo.LineHeight());
    }

    // The wrap area is exactly chars characters wide because both margins are added outside it.
    // For example, if charWidth were 8, then 10 chars would give an 80 px text area.
    void SetWidthInChars(int chars)
    {
        memo.resize(memo.LeftMargin() + chars * charWidth + memo.RightMargin(), memo.height());
    }

    // Builds "1\r\n2\r\n...n" with no final break, so the text has exactly n display lines, none
    // long enough to wrap at 40 characters.
    QString Lines(int n)
    {
        QStringList lines;
        for (int i = 1; i <= n; ++i)
            lines << QString::number(i);
        return lines.join(QStringLiteral("\r\n"));
    }

    RichMemo memo;
    int charWidth = 0;
};

// The \x03 cover marks add no width anywhere in a string: "\x03was\x03" measures as "was", and
// "a\x03\x03" measures as one character.
TEST_F(RichMemoTest, TextWidthSumsAdvancesAndCoverMarksTakeNone)
{
    EXPECT_EQ(memo.TextWidth(u"It was many"), 11 * charWidth);
    EXPECT_EQ(memo.TextWidth(u"\x03was\x03"), memo.TextWidth(u"was"));
    EXPECT_EQ(memo.TextWidth(u"a\x03\x03"), charWidth);
    EXPECT_EQ(memo.TextWidth(u"2024"), 4 * charWidth);
    EXPECT_EQ(memo.TextWidth(u""), 0);
}

// TextWidthLatin1 must equal TextWidth of the same bytes widened one to one, so byte 0xE9 measures
// as U+00E9. The tab and the bytes above 0x7F are included for this reason. The last check proves
// the face really is proportional.
TEST_F(RichMemoTest, TextWidthLatin1MeasuresEachByteAsOneCharacter)
{
    // A proportional face, so a wrong character would show; each Latin-1
    // measurement comes first, while the advances are not cached yet.
    QFont proportional(QStringLiteral("Arial"));
    proportional.setPixelSize(17);
    memo.SetViewFont(proportional);
    const std::string_view cases[] = {
        "", "It was many", "\x03was\x03,", "tab\there", "caf\xE9 \xFF\xA0", "Wii 1849!",
    };
    for (const std::string_view bytes : cases) {
        const int latin1 = memo.TextWidthLatin1(bytes);
        const QString widened = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
        EXPECT_EQ(latin1, memo.TextWidth(widened)) << bytes;
    }
    EXPECT_NE(memo.TextWidthLatin1("WWW"), memo.TextWidthLatin1("iii"));
}

struct WrapCase {
    const char16_t* text;
    int widthInChars;
    QStringList expected;
};

TEST_F(RichMemoTest, ReportsDisplayLinesAsWrapped)
{
    // For the first case at 10 characters: "It was " takes 7, and adding "many" would reach 11, so
    // the line breaks there. "many and " takes 9, and the final "many" would overflow again.
    const WrapCase cases[] = {
        {u"It was many and many", 10, {"It was ", "many and ", "many"}},
        // Blanks at a break hang at the end of the upper line, even past the edge.
        {u"abcde     fgh", 5, {"abcde     ", "fgh"}},
        // A word wider than the view breaks inside the word.
        {u"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        {u"ab abcdefghijkl", 5, {"ab ", "abcde", "fghij", "kl"}},
        // Hard breaks: an empty line stays, a final break adds nothing.
        {u"a\r\n\r\nb\r\n", 10, {"a", "", "b"}},
        {u"a\nb", 10, {"a", "b"}},
        {u"\r\n", 10, {""}},
        {u"", 10, {}},
        // Cover marks take no width, so they never force a break.
        {u"\x03" u"abcde\x03 fg", 5, {QString::fromUtf16(u"\x03" u"abcde\x03 "), "fg"}},
    };
    for (const WrapCase& c : cases) {
        // The width is set before the text, so each case is wrapped once at its own width.
        SetWidthInChars(c.widthInChars);
        memo.SetText(QString::fromUtf16(c.text));
        EXPECT_EQ(DisplayLines(memo), c.expected) << QString::fromUtf16(c.text).toStdString();
    }
}

// SetWrappedText treats each CRLF as the end of a display line and never rewraps. Narrowing to 3
// characters or enlarging the font leaves the four lines as given, and Text() returns the input
// unchanged. SetText on the same string rewraps at 3 characters and yields more lines.
TEST_F(RichMemoTest, WrappedTextKeepsItsLinesWhenTheWidthOrFontChanges)
{
    SetWidthInChars(10);
    const QString text = QStringLiteral("It was \r\nmany and \r\n\x03many\r\nmore\x03 end\r\n");
    memo.SetWrappedText(text.toStdU16String());
    const QStringList lines{"It was ", "many and ", QStringLiteral("\x03many"), QStringLiteral("more\x03 end")};
    EXPECT_EQ(DisplayLines(memo), lines);
    EXPECT_EQ(memo.Text(), text);

    SetWidthInChars(3);
    EXPECT_EQ(DisplayLines(memo), lines) << "the owner wraps again, not the view";
    QFont larger = memo.ViewFont();
    larger.setPixelSize(30);
    memo.SetViewFont(larger);
    EXPECT_EQ(DisplayLines(memo), lines);

    memo.SetText(text);
    EXPECT_GT(memo.LineCount(), lines.size()) << "plain text is wrapped as ever";
}

TEST(MemoLayout, WrappedTextCarriesTheCoverStyleAcrossLines)
{
    const RichMemo memo;
    MemoLayout layout;
    layout.SetMetrics(&memo.Metrics());
    layout.SetWrapWidth(memo.TextWidth(u"MM"));
    layout.SetWrappedText(u"a \x03" u"bc\r\nde\x03 f\r\ng");
    ASSERT_EQ(layout.LineCount(), 3);
    EXPECT_FALSE(layout.Line(0).coveredAtStart);
    EXPECT_TRUE(layout.Line(1).coveredAtStart);
    EXPECT_FALSE(layout.Line(2).coveredAtStart);
    EXPECT_EQ(layout.LineView(1), QStringLiteral("de\x03 f"));
}

// At 20 characters the text breaks into several lines whose concatenation is the original, since
// blanks stay at line ends and nothing is dropped. At the line's full width it fits on one line
// again.
TEST_F(RichMemoTest, LongLineJoinsAgainWhenWider)
{
    const QString line = QStringLiteral("It was many and many a year ago, in a kingdom by the sea");
    SetWidthInChars(20);
    memo.SetText(line);
    EXPECT_GT(memo.LineCount(), 2);
    EXPECT_EQ(DisplayLines(memo).join(QString()), line);

    SetWidthInChars(static_cast<int>(line.size()));
    EXPECT_EQ(DisplayLines(memo), QStringList{line});
}

TEST_F(RichMemoTest, TextKeepsLineBreaksAsCrLf)
{
    // A lone \n is stored as \r\n. AppendLine puts CRLF between lines but leaves no break after
    // the last one.
    memo.SetText(QStringLiteral("a\nb\r\n"));
    EXPECT_EQ(memo.Text(), QStringLiteral("a\r\nb\r\n"));
    memo.Clear();
    memo.AppendLine(QStringLiteral("1"));
    memo.AppendLine(QStringLiteral("2"));
    EXPECT_EQ(memo.Text(), QStringLiteral("1\r\n2"));
    EXPECT_EQ(memo.LineCount(), 2);
}

TEST_F(RichMemoTest, FirstVisibleLineClampsAndReportsOnlyRealChanges)
{
    // The spy is attached before SetText, so this check shows that loading text which leaves the
    // first line at 0 emits nothing.
    QSignalSpy scrolls(&memo, &RichMemo::VerticalScroll);
    memo.SetText(Lines(30));
    ASSERT_EQ(memo.VisibleLineCount(), 10);
    // With 30 lines and 10 visible, the maximum first line is 30 - 10 = 20.
    EXPECT_EQ(memo.MaxFirstVisibleLine(), 20);
    EXPECT_EQ(scrolls.count(), 0);

    memo.SetFirstVisibleLine(25);
    EXPECT_EQ(memo.FirstVisibleLine(), 20);
    EXPECT_EQ(scrolls.count(), 1);
    memo.SetFirstVisibleLine(20);
    // Setting 20 again, and setting 99 (which clamps to 20), both leave the value unchanged, so
    // neither emits.
    memo.SetFirstVisibleLine(99);
    EXPECT_EQ(scrolls.count(), 1) << "no change, no notification";
    memo.SetFirstVisibleLine(-4);
    EXPECT_EQ(memo.FirstVisibleLine(), 0);
    EXPECT_EQ(scrolls.count(), 2);

    // A new text keeps the place when it can, and clamps when it is shorter.
    memo.SetFirstVisibleLine(15);
    // This first assignment of 15 is the third notification. The 40-line text allows up to 30, so
    // 15 survives without a further signal.
    memo.SetText(Lines(40));
    EXPECT_EQ(memo.FirstVisibleLine(), 15);
    EXPECT_EQ(scrolls.count(), 3);
    // Twelve lines allow at most 12 - 10 = 2, so 15 clamps to 2 and emits a fourth time.
    memo.SetText(Lines(12));
    EXPECT_EQ(memo.FirstVisibleLine(), 2);
    EXPECT_EQ(scrolls.count(), 4);

    // A text shorter than the view cannot scroll at all.
    memo.SetText(Lines(5));
    // The maximum bottoms out at 0 rather than going negative when the text has fewer lines than
    // the view.
    EXPECT_EQ(memo.MaxFirstVisibleLine(), 0);
    EXPECT_EQ(memo.FirstVisibleLine(), 0);
}

TEST_F(RichMemoTest, WheelScrollsThreeLinesPerNotch)
{
    memo.SetText(Lines(30));
    QSignalSpy scrolls(&memo, &RichMemo::VerticalScroll);
    // Sends a wheel event with only a vertical angle delta, at widget position (5,5); 120 units
    // make one notch.
    const auto wheel = [this](int delta) {
        QWheelEvent event(QPointF(5, 5), memo.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&memo, &event);
    };
    // A negative delta scrolls toward later lines. One notch moves three lines, and the two half
    // notches that follow add up to a second notch, giving 6. The +240 is two notches, six lines
    // up, which lands on 0. That makes three changes, so three signals.
    wheel(-120);
    EXPECT_EQ(memo.FirstVisibleLine(), 3);
    wheel(-60); // half a notch waits for the other half
    EXPECT_EQ(memo.FirstVisibleLine(), 3);
    wheel(-60);
    EXPECT_EQ(memo.FirstVisibleLine(), 6);
    wheel(240);
    EXPECT_EQ(memo.FirstVisibleLine(), 0);
    EXPECT_EQ(scrolls.count(), 3);
}

class PaintCounter : public QObject {
public:
    // Returns false so the memo still receives and handles each paint it is counted for.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// BeginUpdate and EndUpdate nest. The inner EndUpdate leaves Updating true and paints nothing;
// only the outermost one repaints, once. The layout is rebuilt at once inside the bracket, and the
// scroll from 0 to 1 is reported by a single signal.
TEST_F(RichMemoTest, NestedUpdateBracketPaintsOnceAtTheOutermostEnd)
{
    memo.SetText(Lines(30));
    memo.show();
    // Paint events are only delivered to an exposed window, so without this wait a zero paint
    // count would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    PaintCounter counter;
    memo.installEventFilter(&counter);
    QSignalSpy scrolls(&memo, &RichMemo::VerticalScroll);

    memo.BeginUpdate();
    memo.BeginUpdate();
    memo.SetText(Lines(12));
    EXPECT_EQ(memo.LineCount(), 12) << "the layout answers inside the bracket";
    memo.SetFirstVisibleLine(1);
    memo.SetText(Lines(20));
    memo.EndUpdate();
    // Flushes any update the memo may have posted, so a deferred repaint would be counted here.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_TRUE(memo.Updating());

    memo.EndUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(memo.FirstVisibleLine(), 1);
    EXPECT_EQ(scrolls.count(), 1);
}

// Inside the bracket the first line already reads clamped (15 - 10 = 5), but the VerticalScroll
// signal waits until EndUpdate.
TEST_F(RichMemoTest, ScrollSettlesAtTheEndOfTheBracket)
{
    memo.SetText(Lines(30));
    memo.SetFirstVisibleLine(20);
    QSignalSpy scrolls(&memo, &RichMemo::VerticalScroll);
    memo.BeginUpdate();
    memo.SetText(Lines(15));
    EXPECT_EQ(memo.FirstVisibleLine(), 5) << "reads clamped at once";
    EXPECT_EQ(scrolls.count(), 0);
    memo.EndUpdate();
    EXPECT_EQ(scrolls.count(), 1);
}

// LineAt gives the first visible line plus y divided by the line height. With the view at 4, y=0
// and y=h-1 both give 4, and y=3h gives 7. Negative y or y below the text gives -1.
TEST_F(RichMemoTest, HitTestMapsRowsToDisplayLines)
{
    memo.SetText(Lines(30));
    memo.SetFirstVisibleLine(4);
    const int h = memo.LineHeight();
    EXPECT_EQ(memo.LineAt(0), 4);
    EXPECT_EQ(memo.LineAt(h - 1), 4);
    EXPECT_EQ(memo.LineAt(3 * h), 7);
    EXPECT_EQ(memo.LineAt(-1), -1);
    EXPECT_EQ(memo.LineOrigin(7), QPoint(memo.LeftMargin(), 3 * h));

    memo.SetText(QStringLiteral("a"));
    EXPECT_EQ(memo.LineAt(h), -1) << "below the last line";

    // Centering "abc" in a 5-character width leaves 2 characters spare. Half of that puts the line
    // origin one character past the left margin.
    memo.SetAlignment(Qt::AlignHCenter);
    SetWidthInChars(5);
    memo.SetText(QStringLiteral("abc"));
    EXPECT_EQ(memo.LineOrigin(0).x(), memo.LeftMargin() + charWidth);
}

TEST_F(RichMemoTest, KeysReachTheWindowAndPointerIsReported)
{
    class KeyCatcher : public QWidget {
    public:
        void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
        QList<int> keys;
    } window;
    // The memo is placed in a window that records key presses, showing that Space and Up go
    // through the memo to its parent.
    memo.setParent(&window);
    memo.move(0, 0);
    window.resize(memo.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    memo.setFocus();
    QSignalSpy presses(&memo, &RichMemo::MousePressed);
    QSignalSpy releases(&memo, &RichMemo::MouseReleased);

    QTest::keyClick(&memo, Qt::Key_Space);
    QTest::keyClick(&memo, Qt::Key_Up);
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Space, Qt::Key_Up}));

    // A right-button press at (30,12) must emit MousePressed once with that point and button, and
    // the release must emit MouseReleased once.
    QTest::mousePress(&memo, Qt::RightButton, Qt::NoModifier, QPoint(30, 12));
    QTest::mouseRelease(&memo, Qt::RightButton, Qt::NoModifier, QPoint(30, 12));
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(presses[0][0].toPoint(), QPoint(30, 12));
    EXPECT_EQ(presses[0][1].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(releases.count(), 1);
    // Taking the memo back out of the local window stops the window's destructor from deleting the
    // fixture's memo, which the fixture would otherwise delete again.
    memo.setParent(nullptr);
}

// Pixel checks on the grabbed view.
class RichMemoPixelTest : public RichMemoTest {
protected:
    QImage Render(const QString& text)
    {
        memo.SetText(text);
        // The grab is converted to RGB32 so that pixel colours and whole-image equality do not
        // depend on the format grab returns.
        return memo.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Columns [x, x + w) of the first display line.
    QImage Cell(const QImage& image, int x, int w) const
    {
        return image.copy(x, 0, w, memo.LineHeight());
    }
    static bool HasColor(const QImage& image, QColor color)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == color)
                    return true;
        return false;
    }
    // Digits are told apart from letters by colour: a pixel counts as bluish when its blue exceeds
    // its red by more than 60.
    static bool HasBluish(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() - c.red() > 60)
                    return true;
            }
        return false;
    }
};

// Seven 'i's and two zero-width marks move 'W' exactly by their measured width. Its cell must then
// match, pixel for pixel, a 'W' drawn alone at the margin.
TEST_F(RichMemoPixelTest, CharactersAreDrawnWhereTheyAreMeasured)
{
    const int left = memo.LeftMargin();
    const QImage alone = Render(QStringLiteral("W"));
    const QImage shifted = Render(QStringLiteral("iiiiiii\x03\x03W"));
    const int x = left + memo.TextWidth(u"iiiiiii\x03\x03");
    EXPECT_EQ(Cell(shifted, x, charWidth), Cell(alone, left, charWidth));
}

TEST_F(RichMemoPixelTest, CoverBoxSpansExactlyTheCoveredText)
{
    const QImage image = Render(QStringLiteral("ab\x03" "cd ef\x03gh"));
    const int start = memo.LeftMargin() + memo.TextWidth(u"ab");
    const int end = memo.LeftMargin() + memo.TextWidth(u"ab\x03" "cd ef\x03");
    const QColor back = MemoPainter::CoverBackColor();
    // The box begins at the x of the first mark and ends just before the x of the second. The
    // pixel under the start of the second display line stays white, so the box is one line high.
    EXPECT_NE(image.pixelColor(start - 1, 0), back);
    EXPECT_EQ(image.pixelColor(start, 0), back);
    EXPECT_EQ(image.pixelColor(end - 1, memo.LineHeight() - 1), back);
    EXPECT_NE(image.pixelColor(end, 0), back);
    EXPECT_EQ(image.pixelColor(start, memo.LineHeight()), QColor(Qt::white)) << "one line high";
    // The letters show faintly in the cover text colour.
    EXPECT_TRUE(HasColor(Cell(image, start, end - start), MemoPainter::CoverTextColor()));
}

TEST_F(RichMemoPixelTest, DrillMarksASolidCoverAndALineDrawnInItsOwnColours)
{
    const QString covered = QStringLiteral("ab\x03" "cd ef\x03gh");
    const int start = memo.LeftMargin() + memo.TextWidth(u"ab");
    const int end = memo.LeftMargin() + memo.TextWidth(u"ab\x03" "cd ef\x03");
    // With a solid cover, no letter inside the box is drawn in the cover text colour.
    memo.SetSolidCover(true);
    QImage image = Render(covered);
    EXPECT_EQ(image.pixelColor(start, 0), MemoPainter::CoverBackColor());
    EXPECT_FALSE(HasColor(Cell(image, start, end - start), MemoPainter::CoverTextColor())) << "no letter shows";

    // Only the overlaid line changes: "cd" in full and red, the rest as before.
    const QColor red(220, 0, 0);
    memo.SetLineOverlay(0, u"abcd \x03" "ef\x03gh", {{2, 3, red}});
    image = memo.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int cd = memo.LeftMargin() + memo.TextWidth(u"ab");
    EXPECT_TRUE(HasColor(Cell(image, cd, memo.TextWidth(u"cd")), red));
    EXPECT_EQ(image.pixelColor(memo.LeftMargin() + memo.TextWidth(u"abcd "), 0), MemoPainter::CoverBackColor());
    EXPECT_EQ(memo.Text(), covered) << "the text itself is unchanged";
    memo.ClearLineOverlays();
    memo.SetSolidCover(false);
    // After the overlays are cleared and the solid cover is turned off, the grab must equal a
    // fresh render, so neither setting leaves a trace.
    EXPECT_EQ(memo.grab().toImage().convertToFormat(QImage::Format_RGB32), Render(covered));
}

TEST_F(RichMemoPixelTest, CoverStyleCarriesAcrossLineEnds)
{
    const QImage image = Render(QStringLiteral("\x03" "ab\r\ncd\x03"));
    const int y = memo.LineHeight();
    EXPECT_EQ(image.pixelColor(memo.LeftMargin(), y), MemoPainter::CoverBackColor());
}

TEST_F(RichMemoPixelTest, DigitsAreBlueUprightAndNotBoldEverywhere)
{
    const int left = memo.LeftMargin();
    // The mark takes no width, so the columns are "ab " 0-2, "12" 3-4, "34" 6-7 and "cd" 9-10.
    const QImage image = Render(QStringLiteral("ab 12 \x03" "34 cd\x03"));
    EXPECT_FALSE(HasBluish(Cell(image, left, 3 * charWidth)));
    EXPECT_TRUE(HasBluish(Cell(image, left + 3 * charWidth, 2 * charWidth)));
    const QImage covered = Cell(image, left + 6 * charWidth, 2 * charWidth);
    EXPECT_TRUE(HasBluish(covered)) << "a covered number stays readable";
    EXPECT_EQ(covered.pixelColor(0, 0), MemoPainter::CoverBackColor());
    EXPECT_FALSE(HasBluish(Cell(image, left + 9 * charWidth, 2 * charWidth)));

    const QImage plainDigits = Cell(image, left + 3 * charWidth, 2 * charWidth);
    const QImage plainLetters = Cell(image, left, 2 * charWidth);
    // Turning on bold and italic must change the letters but leave the digit cells identical,
    // because digits are drawn upright and not bold.
    QFont styled = memo.ViewFont();
    styled.setBold(true);
    styled.setItalic(true);
    memo.SetViewFont(styled);
    const QImage styledImage = Render(QStringLiteral("ab 12 \x03" "34 cd\x03"));
    EXPECT_EQ(Cell(styledImage, left + 3 * charWidth, 2 * charWidth), plainDigits);
    EXPECT_NE(Cell(styledImage, left, 2 * charWidth), plainLetters) << "letters do take the style";
}

TEST_F(RichMemoPixelTest, BackgroundPictureScrollsWithTheText)
{
    const int h = memo.LineHeight();
    // The tile is red in its top h rows and green in its bottom h rows, so a scroll of one line
    // shows as a change of colour at row 0.
    QImage tile(4, 2 * h, QImage::Format_RGB32);
    tile.fill(QColor(255, 0, 0));
    for (int y = h; y < 2 * h; ++y)
        for (int x = 0; x < 4; ++x)
            tile.setPixelColor(x, y, QColor(0, 255, 0));
    memo.SetBackgroundPicture(QPixmap::fromImage(tile));
    // Thirty hard breaks give thirty empty display lines, enough to scroll by one. The picture is
    // anchored to the text, so after the scroll row 0 shows the green half.
    QImage image = Render(QString(30, u'\n'));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(5, h), QColor(0, 255, 0));
    memo.SetFirstVisibleLine(1);
    image = memo.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 255, 0));

    // An empty pixmap removes the picture, and the plain background colour fills the view.
    memo.SetBackgroundPicture(QPixmap());
    memo.SetBackgroundColor(QColor(70, 70, 70));
    image = memo.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(70, 70, 70));
}

} // namespace
} // namespace versewell
