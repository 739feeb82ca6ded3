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

void PressMode(TForm1& form, DisplayMode mode)
{
    QTest::mouseClick(form.Modes()->ModeLabel(mode), Qt::LeftButton, {}, QPoint(3, 3));
}

bool HasColour(const QImage& image, QColor colour)
{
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
    form1_->View()->SetFirstVisibleLine(30);
    for (int mode = 1; mode <= 8; ++mode) {
        SCOPED_TRACE(mode);
        PressMode(*form1_, static_cast<DisplayMode>(mode));
        EXPECT_EQ(form1_->State().CurrentMode, mode);
        EXPECT_TRUE(form1_->Modes()->ModeLabel(static_cast<DisplayMode>(mode))->Checked());
        EXPECT_EQ(form1_->View()->FirstVisibleLine(), 30);
        EXPECT_EQ(form1_->ScrollBar()->Position(), 30);
    }
}

TEST_F(AppFixture, EnteringBeginningsClampsTheAmountWithOneNestedComposition)
{
    WriteCollection({{u"Short lines", u"one two three\r\nfour five six seven\r\neight"}});
    Start();
    form1_->Modes()->AmountBar()->SetPosition(7);
    ASSERT_EQ(form1_->State().Amount, 7);
    const int before = form1_->CompositionCount();

    PressMode(*form1_, DisplayMode::Beginnings);

    const ViewState& state = form1_->State();
    EXPECT_EQ(form1_->CompositionCount() - before, 2);  // the outer one and the nested one
    EXPECT_EQ(state.AmountMax, 4);
    EXPECT_EQ(state.Amount, 4);
    EXPECT_EQ(form1_->Modes()->AmountBar()->Position(), 4);
    EXPECT_TRUE(state.ViewComposed);
    // Four words a line are shown: nothing is dashed in these lines.
    EXPECT_EQ(ShownLines(),
              (std::vector<std::string>{"", "one two three", "four five six seven", "eight"}));
    EXPECT_EQ(form1_->Counter()->text(), QStringLiteral("%1/0 ").arg(state.Words.size()));

    PressMode(*form1_, DisplayMode::ShowAll);  // leaving gives the range of 10 back
    EXPECT_EQ(form1_->State().AmountMax, 10);
    EXPECT_EQ(form1_->State().Amount, 4);
}

TEST_F(AppFixture, ScrollBarFollowsTheTextLength)
{
    WriteCollection({{u"Probe", u"x"}});
    Start();
    const int visible = form1_->View()->VisibleLineCount();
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
        LoadText(Lines(c.ViewLines - 1));
        ASSERT_EQ(form1_->View()->LineCount(), c.ViewLines);
        FlatScrollBar* bar = form1_->ScrollBar();
        EXPECT_EQ(bar->isVisibleTo(form1_.get()), c.Visible);
        if (c.Visible) {
            EXPECT_EQ(bar->Maximum(), c.Maximum);
            if (c.Maximum == 1) {
                EXPECT_GE(bar->ThumbLength(), bar->height());  // the whole track
            }
        }
    }
}

TEST_F(AppFixture, ViewAndScrollBarFollowEachOther)
{
    WriteCollection({{u"Long", Lines(200)}});
    Start();
    RichMemo* view = form1_->View();
    FlatScrollBar* bar = form1_->ScrollBar();

    QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    const int first = view->FirstVisibleLine();
    EXPECT_GT(first, 0);
    EXPECT_EQ(bar->Position(), first);
    EXPECT_EQ(form1_->Gutter()->LineText(0), QString::number(first + 1));

    // A move of the bar by the user scrolls the view, also right after the
    // program moved the bar itself.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 5));
    EXPECT_EQ(view->FirstVisibleLine(), bar->Position());
    EXPECT_GT(view->FirstVisibleLine(), first);
}

TEST_F(AppFixture, FontSizeKeepsTheFirstVisibleWordAndTheMask)
{
    WriteCollection({{u"Long", Lines(300, 6)}});
    Start();
    PressMode(*form1_, DisplayMode::CoverText);
    form1_->View()->SetFirstVisibleLine(100);
    const int firstWord = FirstVisibleWordIndex(form1_->State().PlainLines, 100);
    const auto mask = form1_->State().MaskFlags;

    form1_->Image4MouseDown();
    EXPECT_EQ(form1_->FontSize(), 11);
    EXPECT_EQ(form1_->State().MaskFlags, mask);
    const int line = form1_->View()->FirstVisibleLine();
    EXPECT_EQ(line, LineOfWordIndex(form1_->State().PlainLines, firstWord));

    form1_->ApplyFontSize(20);
    const int compositions = form1_->CompositionCount();
    form1_->Image4MouseDown();  // at 20 the size stays, but the view is recomposed
    EXPECT_EQ(form1_->FontSize(), 20);
    EXPECT_GT(form1_->CompositionCount(), compositions);
    form1_->ApplyFontSize(5);
    form1_->Image5MouseDown();
    EXPECT_EQ(form1_->FontSize(), 5);
}

TEST_F(AppFixture, LongLineWrapsIntoNumberedLinesAndJoinsWhenWider)
{
    std::u16string line;
    for (int i = 0; i < 40; ++i)
        line += u"wrapped ";
    line += u"end";
    WriteCollection({{u"Wide", line}});
    Start({700, 600});
    const size_t narrowLines = form1_->State().TextLines.size();
    EXPECT_GT(narrowLines, 3u);
    EXPECT_EQ(form1_->Gutter()->LineText(0), QStringLiteral("1"));

    form1_->resize(1400, 600);
    QApplication::processEvents();
    const auto& lines = form1_->State().TextLines;
    EXPECT_LT(lines.size(), narrowLines);
    std::string joined;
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
    for (int line = 0; line < 6; ++line) {
        for (int i = 0; i < 30; ++i)
            text += u"verse ";
        text += u"end\r\n";
    }
    WriteCollection({{u"Wide", text}});
    Start({1400, 600});
    form1_->Modes()->AmountBar()->SetPosition(5);
    PressMode(*form1_, DisplayMode::CoverText);
    const size_t wideLines = form1_->State().TextLines.size();
    const std::vector<int> masked = MaskedTokens(form1_->State());
    ASSERT_FALSE(masked.empty());

    form1_->resize(700, 600);
    QApplication::processEvents();
    EXPECT_GT(form1_->State().TextLines.size(), wideLines);
    EXPECT_EQ(MaskedTokens(form1_->State()), masked);

    form1_->resize(1400, 600);
    QApplication::processEvents();
    EXPECT_EQ(MaskedTokens(form1_->State()), masked);
}

TEST_F(AppFixture, MaskedLinesWiderThanTheirPlainLinesStayOneViewLineEach)
{
    // Word joiners stand inside their word and take no width; as dashes
    // each takes a whole character, so the masked line outgrows the view.
    Start();
    const RichMemo* view = form1_->View();
    ASSERT_EQ(view->TextWidth(u"\u2060"), 0);
    const int fit = view->WrapWidth() / view->TextWidth(u"M");
    std::u16string line;
    for (int group = 0; group < fit / 2; ++group)
        line += u"a\u2060\u2060 ";  // two characters wide, four once masked
    const std::u16string text = line + u"\r\n" + line;
    form1_->Modes()->AmountBar()->SetPosition(10);
    LoadText(text);
    PressMode(*form1_, DisplayMode::Blanks);
    const auto& lines = form1_->State().TextLines;
    ASSERT_EQ(lines.size(), 3u) << "each line fits the view unmasked";
    EXPECT_GT(view->TextWidth(view->Text().split(QStringLiteral("\r\n"))[1]), view->WrapWidth());
    EXPECT_EQ(view->LineCount(), static_cast<int>(lines.size())) << "view lines and engine lines agree";
}

TEST_F(AppFixture, CoveredWordsAndDigitsAreDrawnInTheirColours)
{
    WriteCollection({{u"Digits", u"Room 101 is on floor 3"}});
    Start();
    form1_->Modes()->AmountBar()->SetPosition(10);
    PressMode(*form1_, DisplayMode::CoverText);
    const QImage image = form1_->View()->grab().toImage();
    EXPECT_TRUE(HasColour(image, QColor(128, 128, 128)));  // cover background
    EXPECT_TRUE(HasColour(image, QColor(0, 128, 255)));    // digits stay readable
}

TEST_F(AppFixture, HidingTheModeBarLengthensTheViewWithoutRewrapping)
{
    WriteCollection({{u"Long", Lines(200)}});
    Start();
    const int height = form1_->View()->height();
    const auto lines = form1_->State().TextLines;
    form1_->Image12MouseDown();
    EXPECT_EQ(form1_->View()->height(), height + ModeBar::Height);
    EXPECT_EQ(form1_->State().TextLines, lines);
    form1_->Image12MouseDown();
    EXPECT_EQ(form1_->View()->height(), height);
}

TEST_F(AppFixture, FullScreenTogglesAndRestoresTheBounds)
{
    WriteCollection({{u"Probe", u"x"}});
    Start();
    const QRect normal = form1_->geometry();
    form1_->FormDblClick();
    EXPECT_TRUE(form1_->IsFullScreen());
    EXPECT_GT(form1_->width(), normal.width());
    form1_->FormDblClick();
    EXPECT_FALSE(form1_->IsFullScreen());
    EXPECT_EQ(form1_->geometry(), normal);
}

namespace {
class Throwing : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("handler failed"); }
};
} // namespace

TEST(ApplicationErrors, AnErrorInAHandlerIsDroppedAndTheProgramGoesOn)
{
    auto* app = qobject_cast<VersewellApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    const int before = app->DroppedErrors();
    Throwing target;
    QEvent event(QEvent::User);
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
        std::function<void(TForm1&)> Make;
        int Wraps;
    } changes[] = {
        {"font larger", [](TForm1& f) { f.Image4MouseDown(); }, 1},
        {"font smaller", [](TForm1& f) { f.Image5MouseDown(); }, 1},
        {"resize", [](TForm1& f) { f.resize(900, 660); }, 1},
        {"one step of a drag on the grip",
         [](TForm1& f) {
             const QPoint grip = f.Grip()->geometry().center();
             QTest::mousePress(f.windowHandle(), Qt::LeftButton, {}, grip);
             QTest::mouseMove(f.windowHandle(), grip - QPoint(20, 20));
             QTest::mouseRelease(f.windowHandle(), Qt::LeftButton, {}, grip - QPoint(20, 20));
         },
         1},
        {"mode", [](TForm1& f) { PressMode(f, DisplayMode::FirstLetter); }, 0},
        {"load", [](TForm1& f) { f.LoadSelectedText(); }, 1},
        {"full screen", [](TForm1& f) { f.FormDblClick(); }, 1},
        {"back from full screen", [](TForm1& f) { f.FormDblClick(); }, 1},
    };
    for (const auto& c : changes) {
        // What the window system answers later (a maximised state's own
        // size) is a change of its own.
        QApplication::processEvents();
        const int wraps = form1_->WrapCount();
        const int compositions = form1_->CompositionCount();
        c.Make(*form1_);
        EXPECT_EQ(form1_->WrapCount() - wraps, c.Wraps) << c.Change;
        EXPECT_EQ(form1_->CompositionCount() - compositions, 1) << c.Change;
    }
}

} // namespace versewell
