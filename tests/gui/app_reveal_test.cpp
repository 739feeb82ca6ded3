// SPDX-License-Identifier: GPL-3.0-or-later
// Real pointer events through the window, so the pointer grab is Qt's own.
#define QTEST_QPA_MOUSE_HANDLING
#include "app_fixture.h"

#include "interaction/reveal_box.h"
#include "interaction/view_caret.h"
#include "settings_panels/options_panel.h"
#include "widgets/rich_memo.h"
#include "widgets/text_label.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include <charconv>

namespace versewell {

namespace {

class RevealTest : public AppFixture {
protected:
    // Writes a one-entry collection named "Poem" and starts the window at `size`, 800x600 unless
    // given.
    void StartWith(const std::u16string& text, QSize size = {800, 600})
    {
        WriteCollection({{u"Poem", text}});
        Start(size);
        // Plain white under black text, so the box and the view draw alike.
        View()->SetBackgroundPicture(QPixmap());
        View()->SetBackgroundColor(Qt::white);
        View()->SetTextColor(Qt::black);
    }
    RichMemo* View() const { return mainWindow_->View(); }
    RevealBox* Box() const { return mainWindow_->Reveal(); }

    // Offset and width of token `token` of view line `line`, from the
    // composition's stored widths.
    std::pair<int, int> TokenSpan(int line, int token) const
    {
        const std::string& entry = mainWindow_->State().LineWordWidths.at(line);
        int offset = 0, index = 0;
        for (std::size_t start = 0; start < entry.size();) {
            const std::size_t end = entry.find(',', start);
            int width = 0;
            std::from_chars(entry.data() + start, entry.data() + end, width);
            if (index++ == token)
                return {offset, width};
            offset += width;
            start = end + 1;
        }
        // Past the last width the test is marked failed and an empty span is returned, so On()
        // then points at the left margin.
        ADD_FAILURE() << "no token " << token << " on line " << line;
        return {0, 0};
    }
    // The middle of a token, in view coordinates.
    QPoint On(int line, int token) const
    {
        const auto [offset, width] = TokenSpan(line, token);
        const int h = View()->LineHeight();
        return {View()->LeftMargin() + offset + width / 2, (line - View()->FirstVisibleLine()) * h + h / 2};
    }
    void MoveTo(QPoint viewPoint) { QTest::mouseMove(View(), viewPoint); }
};

// The second line begins with three blanks, which the hover test expects to find in that line's
// first caption.
const std::u16string Poem = u"It was many and many a year ago,\r\n"
                            u"   In a kingdom by the sea,\r\n"
                            u"That a maiden there lived whom you may know\r\n"
                            u"By the name of Annabel Lee;";

// `lines` copies of "word after word", each ended by CRLF, enough text to scroll.
std::u16string LongText(int lines)
{
    std::u16string text;
    for (int i = 0; i < lines; ++i)
        text += u"word after word\r\n";
    return text;
}

} // namespace

TEST_F(RevealTest, TheBoxLiesExactlyOverTheDrawnWord)
{
    StartWith(Poem);
    QWidget* area = mainWindow_->ViewArea();
    const auto [offset, width] = TokenSpan(1, 2);  // "many "
    const int h = View()->LineHeight();
    const QRect word(View()->x() + View()->LeftMargin() + offset, View()->y() + h, 4 * width / 5, h);
    const QImage before = area->grab(word).toImage();

    MoveTo(On(1, 2));

    ASSERT_TRUE(Box()->isVisible());
    EXPECT_EQ(Box()->Caption(), QStringLiteral("many"));
    // The box reaches 2 pixels past the word on each side: four 8-pixel letters plus 4 make it 36
    // wide, and it is the line height plus 4 high.
    EXPECT_EQ(Box()->geometry(), QRect(word.x() - 2, word.y() - 2, 4 * 8 + 4, h + 4));
    // The box's word covers the view's word pixel for pixel (the view's
    // letters are black on white here, as the box's are).
    EXPECT_EQ(area->grab(word).toImage(), before);
    const QImage box = area->grab(Box()->geometry()).toImage();
    // The outer corners are black and the pixel one step in from the top left is white, so the box
    // has a black edge around a white inside.
    EXPECT_EQ(box.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(box.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(box.pixelColor(box.width() - 1, box.height() - 1), QColor(Qt::black));
}

TEST_F(RevealTest, FirstLetterRevealsTheWholeWordAtTheShortenedWordsPlace)
{
    StartWith(Poem);
    mainWindow_->ChooseMode(DisplayMode::FirstLetter);  // "First letter": "I w m a m a y a,"
    const auto [offset, width] = TokenSpan(1, 2);
    // In First letter mode the stored width is that of the shortened token, two 8-pixel
    // characters.
    EXPECT_EQ(width, 2 * 8);  // "m "

    MoveTo(On(1, 2));

    ASSERT_TRUE(Box()->isVisible());
    EXPECT_EQ(Box()->Caption(), QStringLiteral("many "));  // separators kept in the letter modes
    // The box starts at the shortened token's offset, less 2 for its edge, even though it shows
    // the full word.
    EXPECT_EQ(Box()->x(), View()->x() + View()->LeftMargin() + offset - 2);
    const QFont font = Box()->Label()->ViewFont();
    EXPECT_EQ(font.family(), View()->ViewFont().family());
    EXPECT_EQ(font.pixelSize(), View()->ViewFont().pixelSize());
    EXPECT_EQ(Box()->Label()->TextColor(), QColor(Qt::black));
}

TEST_F(RevealTest, HoverFollowsThePointerAndAClickHidesTheBoxUntilTheNextNewPosition)
{
    StartWith(Poem);
    MoveTo(On(2, 0));
    EXPECT_EQ(Box()->Caption(), QStringLiteral("   In "));  // leading blanks of the line
    MoveTo(On(4, 2));
    EXPECT_EQ(Box()->Caption(), QStringLiteral("name"));
    // x = 5 lies in the left margin, where hovering shows no box.
    MoveTo(QPoint(5, On(4, 2).y()));  // left margin
    EXPECT_FALSE(Box()->isVisible());

    const QPoint lee = On(4, 5);
    MoveTo(lee);
    ASSERT_TRUE(Box()->isVisible());
    QTest::mouseClick(View(), Qt::LeftButton, {}, lee);
    EXPECT_FALSE(Box()->isVisible());
    // After a click the box stays hidden until the pointer reaches a new position; one pixel to
    // the right is enough, and LastMouseX records it.
    MoveTo(lee);  // the same position: nothing new
    EXPECT_FALSE(Box()->isVisible());
    MoveTo(lee + QPoint(1, 0));
    EXPECT_TRUE(Box()->isVisible());
    EXPECT_EQ(Box()->LastMouseX(), lee.x() + 1);
}

TEST_F(RevealTest, WholeLineModeShowsTheLineFromTheMargin)
{
    StartWith(Poem);
    mainWindow_->State().RevealWholeLine = true;
    MoveTo(On(3, 6));
    ASSERT_TRUE(Box()->isVisible());
    EXPECT_EQ(Box()->Caption(), QStringLiteral("That a maiden there lived whom you may know"));
    // In whole-line mode the box starts at the left margin, not at the word under the pointer.
    EXPECT_EQ(Box()->x(), View()->x() + View()->LeftMargin() - 2);
}

TEST_F(RevealTest, ClickModeRevealsWhileAnyButtonIsHeld)
{
    StartWith(Poem);
    mainWindow_->State().RevealOnClick = true;
    MoveTo(On(1, 2));
    // In click mode, hovering alone shows nothing.
    EXPECT_FALSE(Box()->isVisible());  // no hover in click mode

    QTest::mousePress(View(), Qt::RightButton, {}, On(1, 2));
    ASSERT_TRUE(Box()->isVisible());
    EXPECT_EQ(Box()->Caption(), QStringLiteral("many"));
    // While the button is held the box stays on the word that was pressed; only the release hides
    // it.
    QTest::mouseMove(View(), On(3, 2));  // held: the box stays on the pressed word
    EXPECT_TRUE(Box()->isVisible());
    EXPECT_EQ(Box()->Caption(), QStringLiteral("many"));
    QTest::mouseRelease(View(), Qt::RightButton, {}, On(3, 2));
    EXPECT_FALSE(Box()->isVisible());
}

TEST_F(RevealTest, TheLabelShowsMarkupAsTyped)
{
    StartWith(u"a <b>x</b>");
    mainWindow_->State().RevealWholeLine = true;
    MoveTo(On(1, 0));
    ASSERT_TRUE(Box()->isVisible());
    EXPECT_EQ(Box()->Caption(), QStringLiteral("a <b>x</b>"));
    // The markup is shown as literal characters: "a <b>x</b>" is ten 8-pixel characters, 80 pixels
    // wide.
    EXPECT_EQ(Box()->Label()->width(), 10 * 8);
}

TEST_F(RevealTest, ScrollingRewrappingAndOtherControlsHideTheBox)
{
    StartWith(LongText(100));
    // Hovers token 1 or token 2 of the second visible line, whichever the pointer is not already
    // on, so each call is a new position and can show the box again; it returns whether the box
    // shows.
    const auto shown = [this] {
        const int line = View()->FirstVisibleLine() + 1;
        MoveTo(On(line, Box()->LastMouseX() == On(line, 1).x() ? 2 : 1));
        return Box()->isVisible();
    };
    ASSERT_TRUE(shown());
    QWheelEvent wheel(QPointF(50, 50), View()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View(), &wheel);
    EXPECT_EQ(View()->FirstVisibleLine(), 3);
    EXPECT_FALSE(Box()->isVisible());

    ASSERT_TRUE(shown());
    QTest::mouseMove(mainWindow_->Gutter(), QPoint(10, 10));
    EXPECT_FALSE(Box()->isVisible());

    ASSERT_TRUE(shown());
    QTest::mouseMove(mainWindow_.get(), QPoint(10, 300));  // the window's own background
    EXPECT_FALSE(Box()->isVisible());

    ASSERT_TRUE(shown());
    mainWindow_->RewrapCurrentText();
    EXPECT_FALSE(Box()->isVisible());

    // The pointer leaving the window, not one of its controls.
    ASSERT_TRUE(shown());
    // A Leave sent to the gutter, a child control, keeps the box; only a Leave on the main window
    // itself hides it.
    QEvent leaveGutter(QEvent::Leave);
    QApplication::sendEvent(mainWindow_->Gutter(), &leaveGutter);
    EXPECT_TRUE(Box()->isVisible());
    QEvent leaveWindow(QEvent::Leave);
    QApplication::sendEvent(mainWindow_.get(), &leaveWindow);
    EXPECT_FALSE(Box()->isVisible());
}

TEST_F(RevealTest, AModeChangeLeavesTheBoxAlone)
{
    StartWith(Poem);
    MoveTo(On(3, 2));
    ASSERT_TRUE(Box()->isVisible());
    const QRect where = Box()->geometry();
    mainWindow_->ChooseMode(DisplayMode::CoverText);  // "Cover text", as its key does
    EXPECT_TRUE(Box()->isVisible());
    EXPECT_EQ(Box()->Caption(), QStringLiteral("maiden"));
    // A change of mode keeps both the caption and the box's place.
    EXPECT_EQ(Box()->geometry(), where);
}

TEST_F(RevealTest, TheOptionsPanelStaysAboveTheBox)
{
    StartWith(Poem);
    QWidget* options = panelHost_->Options();
    options->setParent(mainWindow_->ViewArea());
    options->setGeometry(300, 150, 200, 100);
    options->show();
    MoveTo(On(1, 0));
    ASSERT_TRUE(Box()->isVisible());
    // In Qt the order of the children is their stacking order, so the box must come after the view
    // and before the options panel.
    const QObjectList& stack = mainWindow_->ViewArea()->children();
    EXPECT_LT(stack.indexOf(Box()), stack.indexOf(options));
    EXPECT_GT(stack.indexOf(Box()), stack.indexOf(View()));

    options->hide();
    MoveTo(On(1, 1));
    // With the panel hidden, the next hover puts the box last, on top of everything in the view
    // area.
    EXPECT_EQ(mainWindow_->ViewArea()->children().last(), Box());
}

TEST_F(RevealTest, TheViewNeverShowsACaretOrASelection)
{
    StartWith(Poem);
    ViewCaretGuard* guard = mainWindow_->CaretGuard();
    mainWindow_->setFocus();
    QApplication::processEvents();
    // Handled counts the guard's runs; focusing the view does not raise it at once, only after the
    // posted event is processed.
    const int handled = guard->Handled();
    View()->setFocus();
    EXPECT_EQ(guard->Handled(), handled);  // posted: after the view's own focus handling
    QApplication::processEvents();
    EXPECT_EQ(guard->Handled(), handled + 1);
    EXPECT_FALSE(View()->testAttribute(Qt::WA_InputMethodEnabled));

    mainWindow_->RewrapCurrentText();
    mainWindow_->ApplyDisplayMode(false);
    QApplication::processEvents();
    // The rewrap and the display-mode apply together raise the count by one once the events are
    // processed.
    EXPECT_EQ(guard->Handled(), handled + 2);

    // A drag across the text selects nothing: once the box is gone the view
    // looks as before, and it never blinks.
    mainWindow_->State().RevealOnClick = true;
    const QImage before = View()->grab().toImage();
    QTest::mousePress(View(), Qt::LeftButton, {}, On(1, 0));
    QTest::mouseMove(View(), On(3, 4));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, On(3, 4));
    // The wait lets any caret blink timer run before the view's image is compared with the one
    // taken before the drag.
    QTest::qWait(600);
    EXPECT_EQ(View()->grab().toImage(), before);
}

} // namespace versewell
