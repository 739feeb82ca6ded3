// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "app/application.h"
#include "app/frame_image.h"
#include "app/mode_bar.h"
#include "interaction/font_size.h"
#include "widgets/check_label.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <QLabel>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace versewell {

namespace {
// `count` lines of `wordsPerLine` short words each.
std::u16string Lines(int count, int wordsPerLine = 4)
{
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        // The separator goes before every line but the first, so Lines(2, 2) gives "word
        // word\r\nword word" with no trailing CRLF, and Lines(0) gives an empty string.
        if (i > 0)
            text += u"\r\n";
        for (int w = 0; w < wordsPerLine; ++w) {
            if (w > 0)
                text += u' ';
            text += u"word";
        }
    }
    return text;
}

void PressMode(MainWindow& form, DisplayMode mode)
{
    // Clicks the fixed point (3, 3) in the label's own coordinates, so the mode changes through
    // the label's mouse handling rather than a direct call.
    QTest::mouseClick(form.Modes()->ModeLabel(mode), Qt::LeftButton, {}, QPoint(3, 3));
}

bool HasColour(const QImage& image, QColor colour)
{
    // Scans row by row and stops at the first pixel that equals the colour exactly, so a blended
    // shade next to it does not count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}
} // namespace

TEST_F(AppFixture, EveryModeLabelKeepsTheFirstVisibleLine)
{
    WriteCollection({{u"Long", Lines(200)}});
    Start();
    mainWindow_->View()->SetFirstVisibleLine(30);
    for (int mode = 1; mode <= 8; ++mode) {
        SCOPED_TRACE(mode);
        PressMode(*mainWindow_, static_cast<DisplayMode>(mode));
        EXPECT_EQ(mainWindow_->State().CurrentMode, mode);
        EXPECT_TRUE(mainWindow_->Modes()->ModeLabel(static_cast<DisplayMode>(mode))->Checked());
        EXPECT_EQ(mainWindow_->View()->FirstVisibleLine(), 30);
        EXPECT_EQ(mainWindow_->ScrollBar()->Position(), 30);
    }
}

TEST_F(AppFixture, EnteringBeginningsClampsTheAmountWithOneNestedComposition)
{
    WriteCollection({{u"Short lines", u"one two three\r\nfour five six seven\r\neight"}});
    Start();
    // Seven is more than Beginnings allows here: the longest line, "four five six seven", has four
    // words, so entering the mode must cut AmountMax and Amount from 7 to 4 and move the bar with
    // them.
    mainWindow_->Modes()->AmountBar()->SetPosition(7);
    ASSERT_EQ(mainWindow_->State().Amount, 7);
    const int before = mainWindow_->CompositionCount();

    PressMode(*mainWindow_, DisplayMode::Beginnings);

    const ViewState& state = mainWindow_->State();
    EXPECT_EQ(mainWindow_->CompositionCount() - before, 2);  // the outer one and the nested one
    EXPECT_EQ(state.AmountMax, 4);
    EXPECT_EQ(state.Amount, 4);
    EXPECT_EQ(mainWindow_->Modes()->AmountBar()->Position(), 4);
    EXPECT_TRUE(state.ViewComposed);
    // Four words a line are shown: nothing is dashed in these lines.
    EXPECT_EQ(ShownLines(),
              (std::vector<std::string>{"", "one two three", "four five six seven", "eight"}));
    // The counter shows the number of entries in Words, then "/0 ", and the trailing space is part
    // of the expected text.
    EXPECT_EQ(mainWindow_->Counter()->text(), QStringLiteral("%1/0 ").arg(state.Words.size()));

    PressMode(*mainWindow_, DisplayMode::ShowAll);  // leaving gives the range of 10 back
    EXPECT_EQ(mainWindow_->State().AmountMax, 10);
    // Only the maximum comes back on leaving; the amount stays at the clamped 4 instead of
    // returning to 7.
    EXPECT_EQ(mainWindow_->State().Amount, 4);
}

TEST_F(AppFixture, ScrollBarFollowsTheTextLength)
{
    WriteCollection({{u"Probe", u"x"}});
    Start();
    const int visible = mainWindow_->View()->VisibleLineCount();
    // More than three visible lines are needed so that the smallest case, visible - 1 view lines,
    // still loads a text of at least two lines.
    ASSERT_GT(visible, 3);
    struct Case {
        int ViewLines;
        bool Visible;
        int Maximum;
    };
    // The view's first line is always the empty line in front of the text.
    const Case cases[] = {
        {visible - 1, false, -1},
        {visible, true, 1},
        {visible + 7, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ViewLines);
        // One line less than wanted is loaded because of the empty line in front. The bar's
        // maximum is view lines - visible + 1: exactly visible lines gives 1, and visible + 7
        // gives 8.
        LoadText(Lines(c.ViewLines - 1));
        ASSERT_EQ(mainWindow_->View()->LineCount(), c.ViewLines);
        FlatScrollBar* bar = mainWindow_->ScrollBar();
        EXPECT_EQ(bar->isVisibleTo(mainWindow_.get()), c.Visible);
        if (c.Visible) {
            EXPECT_EQ(bar->Maximum(), c.Maximum);
            if (c.Maximum == 1) {
                // With a maximum of 1 there is nothing to scroll, so the thumb is expected to fill
                // the whole track.
                EXPECT_GE(bar->ThumbLength(), bar->height());  // the whole track
            }
        }
    }
}

TEST_F(AppFixture, ViewAndScrollBarFollowEachOther)
{
    WriteCollection({{u"Long", Lines(200)}});
    Start();
    RichMemo* view = mainWindow_->View();
    FlatScrollBar* bar = mainWindow_->ScrollBar();

    QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    const int first = view->FirstVisibleLine();
    EXPECT_GT(first, 0);
    EXPECT_EQ(bar->Position(), first);
    // The gutter numbers from 1, so its top row shows the zero-based first visible line plus one.
    EXPECT_EQ(mainWindow_->Gutter()->LineText(0), QString::number(first + 1));

    // A move of the bar by the user scrolls the view, also right after the
    // program moved the bar itself.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 5));
    // The click lands 5 pixels above the bar's foot, which moves the bar down; the view must
    // follow to the bar's new position, past where the wheel left it.
    EXPECT_EQ(view->FirstVisibleLine(), bar->Position());
    EXPECT_GT(view->FirstVisibleLine(), first);
}

TEST_F(AppFixture, FontSizeKeepsTheFirstVisibleWordAndTheMask)
{
    WriteCollection({{u"Long", Lines(300, 6)}});
    Start();
    PressMode(*mainWindow_, DisplayMode::CoverText);
    mainWindow_->View()->SetFirstVisibleLine(100);
    const int firstWord = FirstVisibleWordIndex(mainWindow_->State().PlainLines, 100);
    const auto mask = mainWindow_->State().MaskFlags;

    mainWindow_->EnlargeFont();
    EXPECT_EQ(mainWindow_->FontSize(), 11);
    EXPECT_EQ(mainWindow_->State().MaskFlags, mask);
    const int line = mainWindow_->View()->FirstVisibleLine();
    // The view must now start at whichever wrapped line holds that same word.
    EXPECT_EQ(line, LineOfWordIndex(mainWindow_->State().PlainLines, firstWord));

    mainWindow_->ApplyFontSize(20);
    const int compositions = mainWindow_->CompositionCount();
    mainWindow_->EnlargeFont();  // at 20 the size stays, but the view is recomposed
    EXPECT_EQ(mainWindow_->FontSize(), 20);
    EXPECT_GT(mainWindow_->CompositionCount(), compositions);
    // 5 and 20 act as the ends of the size range: shrinking at 5 keeps 5, as enlarging at 20 kept
    // 20.
    mainWindow_->ApplyFontSize(5);
    mainWindow_->ShrinkFont();
    EXPECT_EQ(mainWindow_->FontSize(), 5);
}

TEST_F(AppFixture, LongLineWrapsIntoNumberedLinesAndJoinsWhenWider)
{
    std::u16string line;
    for (int i = 0; i < 40; ++i)
        line += u"wrapped ";
    // Forty copies of "wrapped " plus "end" make one line far wider than a 700-pixel window.
    line += u"end";
    WriteCollection({{u"Wide", line}});
    Start({700, 600});
    const size_t narrowLines = mainWindow_->State().TextLines.size();
    EXPECT_GT(narrowLines, 3u);
    // Only the first piece of the wrapped line carries the number 1 in the gutter's top row.
    EXPECT_EQ(mainWindow_->Gutter()->LineText(0), QStringLiteral("1"));

    mainWindow_->resize(1400, 600);
    QApplication::processEvents();
    const auto& lines = mainWindow_->State().TextLines;
    EXPECT_LT(lines.size(), narrowLines);
    std::string joined;
    // Starts at 1 to skip the empty line in front. Joining the pieces without separators must give
    // back the source line exactly, so wrapping drops and adds no characters. The narrowing to
    // std::string works here because the text is ASCII.
    for (size_t i = 1; i < lines.size(); ++i)
        joined += lines[i];
    EXPECT_EQ(joined, std::string(line.begin(), line.end()));
}

namespace {
// The ordinals (among the tokens, line markers left out) of the masked tokens.
std::vector<int> MaskedTokens(const ViewState& state)
{
    std::vector<int> masked;
    int ordinal = 0;
    for (size_t i = 0; i < state.Words.size(); ++i) {
        // Line markers are skipped without counting, so the ordinals stay the same when rewrapping
        // changes how many markers there are.
        if (state.LineMarkers[i])
            continue;
        if (state.MaskFlags[i])
            masked.push_back(ordinal);
        ++ordinal;
    }
    return masked;
}
} // namespace

TEST_F(AppFixture, ResizingRewrapsAndKeepsTheSameWordsMasked)
{
    std::u16string text;
    // Six lines of 31 words each: wide enough to wrap at 700 pixels but kept whole at 1400.
    for (int line = 0; line < 6; ++line) {
        for (int i = 0; i < 30; ++i)
            text += u"verse ";
        text += u"end\r\n";
    }
    WriteCollection({{u"Wide", text}});
    Start({1400, 600});
    mainWindow_->Modes()->AmountBar()->SetPosition(5);
    PressMode(*mainWindow_, DisplayMode::CoverText);
    const size_t wideLines = mainWindow_->State().TextLines.size();
    const std::vector<int> masked = MaskedTokens(mainWindow_->State());
    ASSERT_FALSE(masked.empty());

    mainWindow_->resize(700, 600);
    QApplication::processEvents();
    EXPECT_GT(mainWindow_->State().TextLines.size(), wideLines);
    // Narrowing adds lines and markers, yet the same words, counted by ordinal, must stay covered,
    // both after narrowing and after widening back.
    EXPECT_EQ(MaskedTokens(mainWindow_->State()), masked);

    mainWindow_->resize(1400, 600);
    QApplication::processEvents();
    EXPECT_EQ(MaskedTokens(mainWindow_->State()), masked);
}

TEST_F(AppFixture, MaskedLinesWiderThanTheirPlainLinesStayOneViewLineEach)
{
    // Word joiners stand inside their word and take no width; as dashes
    // each takes a whole character, so the masked line outgrows the view.
    Start();
    const RichMemo* view = mainWindow_->View();
    ASSERT_EQ(view->TextWidth(u"\u2060"), 0);
    // The number of "M" widths that fit on one wrapped line. Half that many groups keeps each
    // plain line within the view.
    const int fit = view->WrapWidth() / view->TextWidth(u"M");
    std::u16string line;
    for (int group = 0; group < fit / 2; ++group)
        line += u"a\u2060\u2060 ";  // two characters wide, four once masked
    const std::u16string text = line + u"\r\n" + line;
    mainWindow_->Modes()->AmountBar()->SetPosition(10);
    LoadText(text);
    PressMode(*mainWindow_, DisplayMode::Blanks);
    const auto& lines = mainWindow_->State().TextLines;
    // Three lines: the empty line in front plus the two text lines, none of them wrapped.
    ASSERT_EQ(lines.size(), 3u) << "each line fits the view unmasked";
    // The second line of the view's text, the first masked line, is now wider than the wrap width.
    EXPECT_GT(view->TextWidth(view->Text().split(QStringLiteral("\r\n"))[1]), view->WrapWidth());
    // The view must still show each masked line as one line rather than rewrapping it apart from
    // the engine.
    EXPECT_EQ(view->LineCount(), static_cast<int>(lines.size())) << "view lines and engine lines agree";
}

TEST_F(AppFixture, CoveredWordsAndDigitsAreDrawnInTheirColours)
{
    WriteCollection({{u"Digits", u"Room 101 is on floor 3"}});
    Start();
    mainWindow_->Modes()->AmountBar()->SetPosition(10);
    PressMode(*mainWindow_, DisplayMode::CoverText);
    // grab paints the view into an image, so the exact RGB values are checked as drawn.
    const QImage image = mainWindow_->View()->grab().toImage();
    EXPECT_TRUE(HasColour(image, QColor(128, 128, 128)));  // cover background
    EXPECT_TRUE(HasColour(image, QColor(0, 128, 255)));    // digits stay readable
}

TEST_F(AppFixture, HidingTheModeBarLengthensTheViewWithoutRewrapping)
{
    WriteCollection({{u"Long", Lines(200)}});
    Start();
    const int height = mainWindow_->View()->height();
    const auto lines = mainWindow_->State().TextLines;
    mainWindow_->ToggleModeBar();
    // The view grows by exactly ModeBar::Height pixels.
    EXPECT_EQ(mainWindow_->View()->height(), height + ModeBar::Height);
    // The width does not change, so the wrapped lines must stay identical and no rewrap takes
    // place.
    EXPECT_EQ(mainWindow_->State().TextLines, lines);
    mainWindow_->ToggleModeBar();
    EXPECT_EQ(mainWindow_->View()->height(), height);
}

TEST_F(AppFixture, FullScreenTogglesAndRestoresTheBounds)
{
    WriteCollection({{u"Probe", u"x"}});
    Start();
    const QRect normal = mainWindow_->geometry();
    mainWindow_->ToggleFullScreen();
    EXPECT_TRUE(mainWindow_->IsFullScreen());
    EXPECT_GT(mainWindow_->width(), normal.width());
    mainWindow_->ToggleFullScreen();
    EXPECT_FALSE(mainWindow_->IsFullScreen());
    // Leaving full screen must restore the earlier geometry exactly, position included.
    EXPECT_EQ(mainWindow_->geometry(), normal);
}

namespace {
class Throwing : public QObject {
public:
    // Every event, including the user event sent below, throws from inside the handler.
    bool event(QEvent*) override { throw std::runtime_error("handler failed"); }
};
} // namespace

TEST(ApplicationErrors, AnErrorInAHandlerIsDroppedAndTheProgramGoesOn)
{
    // qobject_cast yields null unless the running application is a VersewellApplication, which the
    // assertion then reports.
    auto* app = qobject_cast<VersewellApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    const int before = app->DroppedErrors();
    Throwing target;
    QEvent event(QEvent::User);
    // The exception must not escape sendEvent: the call returns false and the dropped-error count
    // rises by exactly one.
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &event));
    EXPECT_EQ(app->DroppedErrors(), before + 1);
}

// A change of font, size, mode, text or full screen wraps the text at most
// once and composes it once: the whole-text passes are what a large text
// waits for.
TEST_F(AppFixture, EachChangeWrapsAtMostOnceAndComposesOnce)
{
    WriteCollection({{u"Long", Lines(300, 8)}, {u"Other", Lines(200, 6)}});
    Start();
    const struct {
        const char* Change;
        std::function<void(MainWindow&)> Make;
        // How many whole-text wraps the change is expected to cause. Every change is also expected
        // to cause exactly one composition.
        int Wraps;
    } changes[] = {
        {"font larger", [](MainWindow& f) { f.EnlargeFont(); }, 1},
        {"font smaller", [](MainWindow& f) { f.ShrinkFont(); }, 1},
        {"resize", [](MainWindow& f) { f.resize(900, 660); }, 1},
        {"one step of a drag on the grip",
         [](MainWindow& f) {
             const QPoint grip = f.Grip()->geometry().center();
             // The press, move and release go to the window handle at window coordinates, 20
             // pixels up and left of the grip's centre, so the window resizes as under a real
             // drag.
             QTest::mousePress(f.windowHandle(), Qt::LeftButton, {}, grip);
             QTest::mouseMove(f.windowHandle(), grip - QPoint(20, 20));
             QTest::mouseRelease(f.windowHandle(), Qt::LeftButton, {}, grip - QPoint(20, 20));
         },
         1},
        {"mode", [](MainWindow& f) { PressMode(f, DisplayMode::FirstLetter); }, 0},
        {"load", [](MainWindow& f) { f.LoadSelectedText(); }, 1},
        {"full screen", [](MainWindow& f) { f.ToggleFullScreen(); }, 1},
        {"back from full screen", [](MainWindow& f) { f.ToggleFullScreen(); }, 1},
    };
    for (const auto& c : changes) {
        // What the window system answers later (a maximised state's own
        // size) is a change of its own.
        QApplication::processEvents();
        // Both counters are read only after pending events have run, so each difference counts the
        // passes of this change alone.
        const int wraps = mainWindow_->WrapCount();
        const int compositions = mainWindow_->CompositionCount();
        c.Make(*mainWindow_);
        EXPECT_EQ(mainWindow_->WrapCount() - wraps, c.Wraps) << c.Change;
        EXPECT_EQ(mainWindow_->CompositionCount() - compositions, 1) << c.Change;
    }
}

} // namespace versewell
