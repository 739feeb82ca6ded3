// SPDX-License-Identifier: GPL-3.0-or-later
// The display options panel over a view of its own.
#include "engine/view_state.h"
#include "settings/settings_table.h"
#include "settings_panels/options_panel.h"
#include "settings_panels/view_colours.h"
#include "widgets/border_panel.h"
#include "widgets/check_label.h"
#include "widgets/flat_button.h"
#include "widgets/pictures.h"
#include "widgets/rich_memo.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versewell {

namespace {
class OptionsPanelTest : public ::testing::Test {
protected:
    OptionsPanelTest()
    {
        view_.resize(400, 300);
        QString text;
        for (int i = 1; i <= 100; ++i)
            text += QStringLiteral("line %1\r\n").arg(i);
        view_.SetText(text);
        panel_.Attach(OptionsHost{
            .View = &view_,
            .State = &state_,
            .Settings = &record_,
            .UpdateLineNumbers = [this] { calls_.push_back("UpdateLineNumbers"); },
            .RewrapCurrentText = [this] { calls_.push_back("RewrapCurrentText"); },
            .ApplyDisplayMode = [this](bool s) { calls_.push_back(s ? "Apply(true)" : "Apply(false)"); },
            .HideRevealBox = [this] { calls_.push_back("HideRevealBox"); },
            .HideHintBox = [this] { calls_.push_back("HideHintBox"); },
            .HideViewCaret = [this] { calls_.push_back("HideViewCaret"); },
        });
    }

    // Enter and Leave events go straight to the label, so hovering works without a real pointer or
    // a shown window.
    void Hover(CheckLabel* label, bool enter)
    {
        if (enter) {
            QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QApplication::sendEvent(label, &event);
        } else {
            QEvent event(QEvent::Leave);
            QApplication::sendEvent(label, &event);
        }
    }

    // The view, state and record are declared before panel_, so they are built before it and
    // destroyed after it; the panel is given their addresses.
    RichMemo view_;
    ViewState state_;
    SettingsRecord record_;
    OptionsPanel panel_;
    std::vector<std::string> calls_;
};

using Calls = std::vector<std::string>;
} // namespace

// The panel is 285 by 205 and holds six 40 by 30 scheme buttons at y 5, spaced about 45 apart. The
// six option labels sit at x 9. Only line numbers and hints start checked, and a checked label
// starts opaque.
TEST_F(OptionsPanelTest, HoldsItsControlsAtTheirPlaces)
{
    EXPECT_EQ(panel_.size(), QSize(285, 205));
    const struct {
        ColourScheme Scheme;
        int X;
        const char* Caption;
    } schemes[] = {
        {ColourScheme::White, 10, "White"}, {ColourScheme::Sepia, 54, "Sepia"}, {ColourScheme::Gray, 99, "Gray"},
        {ColourScheme::Text1, 144, "Text1"}, {ColourScheme::Text2, 189, "Text2"}, {ColourScheme::Black, 234, "Black"},
    };
    for (const auto& s : schemes) {
        SCOPED_TRACE(s.Caption);
        const BorderPanel* button = panel_.SchemeButton(s.Scheme);
        EXPECT_EQ(button->geometry(), QRect(s.X, 5, 40, 30));
        EXPECT_EQ(button->Caption(), QString::fromLatin1(s.Caption));
        EXPECT_EQ(button->statusTip(), QStringLiteral("Set color scheme"));
        EXPECT_EQ(button->font().pixelSize(), 11);
    }
    const struct {
        OptionLabel Option;
        int Y;
        const char* Caption;
        const char* Hint;
        bool Checked;
    } labels[] = {
        {OptionLabel::LineNumbers, 44, "Show line numbers", "Show line numbers to the left  [ N ]", true},
        {OptionLabel::Bold, 63, "Bold", "Make text bold", false},
        {OptionLabel::Italic, 83, "Italic", "Make text italic", false},
        {OptionLabel::RevealOnClick, 102, "Reveal text on click instead of hover",
         "Text is revealed after clicking the word instead after moving the mouse pointer over it  [ H ]", false},
        {OptionLabel::RevealWholeLine, 122, "Reveal the whole line not only a word",
         "Whole line of text is revealed instead of only a word  [ W ]", false},
        {OptionLabel::Hints, 149, "Show hints", "Enable/Disable showing this info", true},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.Caption);
        const CheckLabel* label = panel_.Label(l.Option);
        EXPECT_EQ(label->pos(), QPoint(9, l.Y));
        EXPECT_EQ(label->Caption(), QString::fromLatin1(l.Caption));
        EXPECT_EQ(label->statusTip(), QString::fromLatin1(l.Hint));
        EXPECT_EQ(label->Checked(), l.Checked);
        // Without hover, a label is opaque exactly when it is checked.
        EXPECT_EQ(label->Opaque(), l.Checked);
        EXPECT_EQ(label->BoxColor(), QColor(255, 128, 0));
    }
    EXPECT_EQ(panel_.CloseButton()->geometry(), QRect(103, 175, 74, 25));
    EXPECT_EQ(panel_.CloseButton()->text(), QStringLiteral("Close"));
}

// The grab shows black columns at both side edges, with grey running from 128 near the top to 41
// near the bottom.
TEST_F(OptionsPanelTest, ShowsItsGradientInsideABlackEdge)
{
    panel_.show();
    const QImage image = panel_.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 100), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(284, 100), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 1), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(5, 203), QColor(41, 41, 41));
}

// OpenOver reparents the panel into the given widget. It centres the panel horizontally, 350 - 285
// / 2 = 208, and puts the panel's bottom at the middle, 250 - 205 = 45.
TEST_F(OptionsPanelTest, OpensOverTheMiddleOfTheViewAreaAndCloses)
{
    QWidget viewArea;
    viewArea.resize(700, 500);
    viewArea.show();
    panel_.OpenOver(&viewArea);
    EXPECT_EQ(panel_.parentWidget(), &viewArea);
    EXPECT_EQ(panel_.pos(), QPoint(350 - 142, 250 - 205));
    EXPECT_TRUE(panel_.isVisible());
    QTest::mouseClick(panel_.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(panel_.isVisible());
    // Detaching matters: viewArea, a local, is destroyed first, and as a QWidget it would delete
    // its children, including the fixture's own panel_.
    panel_.setParent(nullptr);
}

// Hover makes an unchecked label opaque and leaving clears it again, but a checked label stays
// opaque after leaving.
TEST_F(OptionsPanelTest, HoverShowsTheBoxAndLeavingShowsTheFlag)
{
    CheckLabel* bold = panel_.Label(OptionLabel::Bold);
    Hover(bold, true);
    EXPECT_TRUE(bold->Opaque());
    Hover(bold, false);
    EXPECT_FALSE(bold->Opaque());
    CheckLabel* numbers = panel_.Label(OptionLabel::LineNumbers);
    Hover(numbers, true);
    Hover(numbers, false);
    EXPECT_TRUE(numbers->Opaque());  // checked
}

// The cases run on one fixture in order, so each label is flipped once from its start state. The
// checks after the loop read the combined result: line numbers off, bold, italic, reveal on click,
// whole line on and hints off. The press flips the label; the release runs the actions.
TEST_F(OptionsPanelTest, EachLabelFlipsOnThePressAndActsOnTheClick)
{
    struct Case {
        OptionLabel Option;
        Calls Expected;
    };
    const Case cases[] = {
        {OptionLabel::LineNumbers, {"UpdateLineNumbers", "RewrapCurrentText", "Apply(false)"}},
        {OptionLabel::Bold, {"Apply(false)"}},
        {OptionLabel::Italic, {"Apply(false)"}},
        {OptionLabel::RevealOnClick, {"HideRevealBox", "Apply(false)"}},
        {OptionLabel::RevealWholeLine, {"Apply(false)"}},
        {OptionLabel::Hints, {"HideHintBox"}},  // turned off; nothing composed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Option));
        CheckLabel* label = panel_.Label(c.Option);
        const bool before = label->Checked();
        calls_.clear();
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(label->Checked(), !before);
        EXPECT_TRUE(calls_.empty());  // the action waits for the click
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(calls_, c.Expected);
    }
    EXPECT_FALSE(state_.ShowLineNumbers);
    EXPECT_TRUE(view_.ViewFont().bold());
    EXPECT_TRUE(view_.ViewFont().italic());
    EXPECT_TRUE(state_.RevealOnClick);
    EXPECT_TRUE(state_.RevealWholeLine);
    EXPECT_FALSE(state_.ShowHints);

    // Turning hints on again hides nothing.
    calls_.clear();
    // Turning hints back on calls nothing, unlike turning them off, which hides the hint box.
    QTest::mouseClick(panel_.Label(OptionLabel::Hints), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(state_.ShowHints);
    EXPECT_TRUE(calls_.empty());
}

// Right and middle clicks leave the label unchanged. A left press flips the label, but releasing
// outside undoes the flip, the opacity and the option, and no action runs.
TEST_F(OptionsPanelTest, PressesThatAreNoClickLeaveLabelAndOptionInStep)
{
    CheckLabel* wholeLine = panel_.Label(OptionLabel::RevealWholeLine);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(wholeLine, button, {}, QPoint(2, 2));
        EXPECT_FALSE(wholeLine->Checked());
    }
    // Pressed, then released outside the label: no click, the flip is undone.
    QTest::mousePress(wholeLine, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(wholeLine->Checked());
    // The point (-20, 40) lies outside the label, so this release is no click.
    QTest::mouseRelease(wholeLine, Qt::LeftButton, {}, QPoint(-20, 40));
    EXPECT_FALSE(wholeLine->Checked());
    EXPECT_FALSE(wholeLine->Opaque());
    EXPECT_FALSE(state_.RevealWholeLine);
    EXPECT_TRUE(calls_.empty());

    // A double click, as the window system sends it: press, release, double
    // click, release. Two flips, two actions: back where it started.
    QTest::mouseClick(wholeLine, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseDClick(wholeLine, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(wholeLine, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(wholeLine->Checked());
    EXPECT_FALSE(state_.RevealWholeLine);
    EXPECT_EQ(calls_, (Calls{"Apply(false)", "Apply(false)"}));
}

// Each call does a press and a click together, so one call flips the option and runs its actions,
// and a second call flips it back.
TEST_F(OptionsPanelTest, PressAndClickActsAsTheMouseDoes)
{
    panel_.PressAndClick(OptionLabel::RevealOnClick);
    EXPECT_TRUE(panel_.OptionChecked(OptionLabel::RevealOnClick));
    EXPECT_TRUE(panel_.Label(OptionLabel::RevealOnClick)->Opaque());
    EXPECT_TRUE(state_.RevealOnClick);
    EXPECT_EQ(calls_, (Calls{"HideRevealBox", "Apply(false)"}));
    panel_.PressAndClick(OptionLabel::RevealOnClick);
    EXPECT_FALSE(state_.RevealOnClick);
    EXPECT_FALSE(panel_.Label(OptionLabel::RevealOnClick)->Opaque());
}

TEST_F(OptionsPanelTest, SchemesColourTheViewAndKeepItsPlace)
{
    view_.SetFirstVisibleLine(40);
    struct Case {
        ColourScheme Scheme;
        std::int32_t Background, Font;
        int Image;
        QColor Colour, Text;
    };
    const Case cases[] = {
        {ColourScheme::Text2, 5719357, 0x00F2F2F2, 0, QColor(61, 69, 87), QColor(242, 242, 242)},
        {ColourScheme::Sepia, 7509684, 2960685, -1, QColor(180, 150, 114), QColor(45, 45, 45)},
        {ColourScheme::Text1, 0x00C0C0C0, SystemWindowTextColour, 1, QColor(192, 192, 192), QColor(0, 0, 0)},
        {ColourScheme::White, 0x00FFFFFF, SystemWindowTextColour, -1, QColor(255, 255, 255), QColor(0, 0, 0)},
        {ColourScheme::Gray, 0x00464646, 0x00E5E5E5, -1, QColor(70, 70, 70), QColor(229, 229, 229)},
        {ColourScheme::Black, 0, 0x00FFFFFF, -1, QColor(0, 0, 0), QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Scheme));
        QTest::mouseClick(panel_.SchemeButton(c.Scheme), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(record_.BackgroundColor, c.Background);
        EXPECT_EQ(record_.FontColor, c.Font);
        EXPECT_EQ(state_.BackgroundImageIndex, c.Image);
        EXPECT_EQ(view_.BackgroundColor(), c.Colour);
        EXPECT_EQ(view_.TextColor(), c.Text);
        // Pictures are compared by cache key, so the view must show the very tile picture for that
        // index.
        EXPECT_EQ(view_.BackgroundPicture().cacheKey(), TilePicture(c.Image).cacheKey());
        EXPECT_EQ(view_.FirstVisibleLine(), 40);
        // The button shows what it gives.
        EXPECT_EQ(panel_.SchemeButton(c.Scheme)->Color(), c.Colour);
        // No composition, no re-wrap.
        EXPECT_EQ(calls_, Calls{"HideViewCaret"});
        calls_.clear();
    }
}

// A number resolves with red in its lowest byte: 7509684 gives (180, 150, 114). The two system
// constants resolve to white and black here. The number with the top byte set and 0x0F at the
// bottom resolves to black, not to a red of 15.
TEST(ViewColours, ColourNumbersResolveAsStored)
{
    const struct {
        std::int32_t Number;
        QColor Colour;
    } cases[] = {
        {0, QColor(0, 0, 0)},
        {7509684, QColor(180, 150, 114)},
        {0x00FFFFFF, QColor(255, 255, 255)},
        {SystemWindowColour, QColor(255, 255, 255)},
        {SystemWindowTextColour, QColor(0, 0, 0)},
        {static_cast<std::int32_t>(0xFF00000Fu), QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Number);
        EXPECT_EQ(ColourOfNumber(c.Number), c.Colour);
    }
}

} // namespace versewell
