// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_panels/options_panel.h"

#include "engine/view_state.h"
#include "settings/settings_table.h"
#include "settings_panels/panel_font.h"
#include "settings_panels/view_colours.h"
#include "widgets/border_panel.h"
#include "widgets/check_label.h"
#include "widgets/flat_button.h"
#include "widgets/gradient.h"
#include "widgets/panel_look.h"
#include "widgets/pictures.h"
#include "widgets/rich_memo.h"

#include <QMouseEvent>

namespace versewell {

namespace {
// One scheme button: its caption, its left edge and the colours it applies. A row's index is its
// ColourScheme value, so ColoursOf and CreateSchemeButtons both depend on the rows staying in enum
// order.
struct SchemeDesign {
    const char* Caption;
    int X;
    SchemeColours Colours;
};

// In ColourScheme order. Buttons 40 x 30 at y = 5.
constexpr SchemeDesign SchemeDesigns[] = {
    {"White", 10, {0x00FFFFFF, SystemWindowTextColour, -1}},
    {"Sepia", 54, {0x007296B4, 0x002D2D2D, -1}},
    {"Gray", 99, {0x00464646, 0x00E5E5E5, -1}},
    {"Text1", 144, {0x00C0C0C0, SystemWindowTextColour, 1}},
    {"Text2", 189, {0x0057453D, 0x00F2F2F2, 0}},
    {"Black", 234, {0x00000000, 0x00FFFFFF, -1}},
};

// One option label: its caption, the status tip shown as its hint, and its top edge. A row's index
// is its OptionLabel value, so the rows must follow the enum order.
struct LabelDesign {
    const char* Caption;
    const char* Hint;
    int Y;
};

// In OptionLabel order, left edges at x = 9.
constexpr LabelDesign LabelDesigns[] = {
    {"Show line numbers", "Show line numbers to the left  [ N ]", 44},
    {"Bold", "Make text bold", 63},
    {"Italic", "Make text italic", 83},
    {"Reveal text on click instead of hover",
     "Text is revealed after clicking the word instead after moving the mouse pointer over it  [ H ]", 102},
    {"Reveal the whole line not only a word", "Whole line of text is revealed instead of only a word  [ W ]", 122},
    {"Show hints", "Enable/Disable showing this info", 149},
};

// The box colour that every option label is given.
const QColor CheckedBox(255, 128, 0);

} // namespace

SchemeColours ColoursOf(ColourScheme scheme)
{
    // Indexes the table by the enum value with no range check, so only the six ColourScheme values
    // are valid; Gray is 2, the row whose button sits at x = 99.
    return SchemeDesigns[static_cast<int>(scheme)].Colours;
}

OptionsPanel::OptionsPanel(QWidget* parent)
    : QWidget(parent),
      gradient_(new Gradient(this)),
      closeButton_(new FlatButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("OptionsPanel"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // The size is set before the gradient is placed. The 1-pixel inset of 285 x 205 gives a 283 x
    // 203 gradient at (1, 1), and the black window fill shows as the edge around it.
    resize(PanelWidth, PanelHeight);
    gradient_->setGeometry(rect().adjusted(1, 1, -1, -1));
    gradient_->SetColors(QColor(128, 128, 128), QColor(41, 41, 41));

    CreateSchemeButtons();
    CreateOptionLabels();

    closeButton_->setGeometry(103, 175, 74, 25);
    closeButton_->SetColor(QColor(41, 41, 41));
    closeButton_->SetDownColor(QColor(41, 41, 41));
    closeButton_->SetBorderColor(QColor(128, 128, 128));
    closeButton_->SetTextColor(QColor(192, 192, 192));
    closeButton_->setFont(PanelButtonFont(13));
    // Close only hides the panel, so the labels keep their flags for the next OpenOver.
    connect(closeButton_, &FlatButton::clicked, this, &QWidget::hide);
    // The panel starts hidden; OpenOver is what shows it.
    hide();
}

void OptionsPanel::CreateSchemeButtons()
{
    for (int i = 0; i < ColourSchemeCount; ++i) {
        const SchemeDesign& design = SchemeDesigns[i];
        auto* button = new BorderPanel(this);
        button->setGeometry(design.X, 5, 40, 30);
        button->setFont(PixelFont(QStringLiteral("Courier New"), 11));
        button->SetCaption(QString::fromUtf8(design.Caption));
        button->SetCaptionColor(ColourOfNumber(design.Colours.FontColor));
        button->SetColor(ColourOfNumber(design.Colours.BackgroundColor));
        // The button shows the same tile that ChooseScheme later gives the view for this scheme.
        button->SetPicture(TilePicture(design.Colours.ImageIndex));
        button->setStatusTip(QStringLiteral("Set color scheme"));
        const auto scheme = static_cast<ColourScheme>(i);
        // Each lambda holds its own copy of `scheme`, so each button chooses its own scheme. Only
        // a left press chooses; other buttons are ignored.
        connect(button, &BorderPanel::Pressed, this, [this, scheme](Qt::MouseButton pressed) {
            if (pressed == Qt::LeftButton)
                ChooseScheme(scheme);
        });
        schemes_[i] = button;
    }
}

void OptionsPanel::CreateOptionLabels()
{
    for (int i = 0; i < OptionLabelCount; ++i) {
        const LabelDesign& design = LabelDesigns[i];
        auto* label = new CheckLabel(QString::fromUtf8(design.Caption), this);
        label->move(9, design.Y);
        label->SetBoxColor(CheckedBox);
        label->setStatusTip(QString::fromUtf8(design.Hint));
        // The panel filters each label's events, so eventFilter sees a release that ends outside
        // the label.
        label->installEventFilter(this);
        const auto option = static_cast<OptionLabel>(i);
        // Hovering makes any label opaque. Leaving makes it transparent again unless it is
        // checked, so a checked label keeps its highlighted look.
        connect(label, &CheckLabel::Entered, label, [label] { label->SetOpaque(true); });
        connect(label, &CheckLabel::Left, label, [label] { label->SetOpaque(label->Checked()); });
        connect(label, &CheckLabel::Pressed, this, [this, option](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                Press(option);
        });
        // Act runs on the click and reads the flag that Press flipped on the left press before it.
        connect(label, &CheckLabel::Clicked, this, [this, option] { Act(option); });
        labels_[i] = label;
    }
    // At a first start the gutter and the hints are on.
    SetOptionChecked(OptionLabel::LineNumbers, true);
    SetOptionChecked(OptionLabel::Hints, true);
}

void OptionsPanel::Attach(OptionsHost host)
{
    // Must be called before any label is clicked or scheme is chosen, since Act, SetFontStyle and
    // ChooseScheme use every member of host_ unchecked.
    host_ = std::move(host);
}

// Example: in an 800 x 600 area, x = 400 - 142 = 258 and y = max(0, 300 - 205) = 95. In an area
// 300 pixels high, y = max(0, 150 - 205) = 0.
void OptionsPanel::OpenOver(QWidget* viewArea)
{
    // Qt hides a widget when its parent changes, which is one reason show() comes last.
    if (parentWidget() != viewArea)
        setParent(viewArea);
    // Never above the view area's top edge, where the scheme buttons would
    // be cut off in a low window.
    move(viewArea->width() / 2 - width() / 2, std::max(0, viewArea->height() / 2 - height()));
    // Raising before showing brings the panel into view already in front of its siblings.
    raise();
    show();
}

void OptionsPanel::SetOptionChecked(OptionLabel option, bool checked)
{
    CheckLabel* label = Label(option);
    label->SetChecked(checked);
    // Opacity follows the flag, the same rule the Left handler applies, so the look never
    // disagrees with the flag.
    label->SetOpaque(checked);
}

bool OptionsPanel::OptionChecked(OptionLabel option) const
{
    return Label(option)->Checked();
}

void OptionsPanel::PressAndClick(OptionLabel option)
{
    // The same order as the mouse uses: flip the flag first, then act on the new value.
    Press(option);
    Act(option);
}

void OptionsPanel::Press(OptionLabel option)
{
    // A toggle, so a second call restores the old flag; eventFilter relies on this to undo a
    // press.
    SetOptionChecked(option, !OptionChecked(option));
}

void OptionsPanel::Act(OptionLabel option)
{
    const bool checked = OptionChecked(option);
    ViewState& state = *host_.State;
    switch (option) {
    case OptionLabel::LineNumbers:
        state.ShowLineNumbers = checked;
        // The gutter is updated before the text is re-wrapped.
        host_.UpdateLineNumbers();
        host_.RewrapCurrentText();  // the view's width changed
        break;
    case OptionLabel::Bold:
        // Bold takes the italic setting from the view's current font, and Italic takes the bold
        // setting, so each label changes only its own property.
        SetFontStyle(checked, host_.View->ViewFont().italic());
        break;
    case OptionLabel::Italic:
        SetFontStyle(host_.View->ViewFont().bold(), checked);
        break;
    case OptionLabel::RevealOnClick:
        state.RevealOnClick = checked;
        // Switching between click and hover reveal closes any reveal box that is open.
        host_.HideRevealBox();
        break;
    case OptionLabel::RevealWholeLine:
        state.RevealWholeLine = checked;
        break;
    case OptionLabel::Hints:
        state.ShowHints = checked;
        if (!checked)
            host_.HideHintBox();
        // Returning here skips ApplyDisplayMode and leaves the keyboard focus where it is.
        return;  // the view is not composed again
    }
    // Every other option recomposes the view with newSelection false and hands the keyboard focus
    // back to the view.
    host_.ApplyDisplayMode(false);
    host_.View->setFocus();
}

void OptionsPanel::SetFontStyle(bool bold, bool italic)
{
    // The lines keep their breaks until the next re-wrap (a resize or a font
    // size change).
    QFont font = host_.View->ViewFont();
    font.setBold(bold);
    font.setItalic(italic);
    // The style changes are made on a copy of the font, which only takes effect through
    // SetViewFont.
    host_.View->SetViewFont(font);
}

void OptionsPanel::ChooseScheme(ColourScheme scheme)
{
    RichMemo& view = *host_.View;
    // The first visible line is read before the view is repainted and set again as the last step.
    const int top = view.FirstVisibleLine();
    const SchemeColours colours = ColoursOf(scheme);
    ShowViewColours(view, colours.FontColor, colours.BackgroundColor, colours.ImageIndex);
    // The numbers, not QColors, are stored in the settings, so they keep the stored form that
    // ColourOfNumber reads.
    host_.Settings->FontColor = colours.FontColor;
    host_.Settings->BackgroundColor = colours.BackgroundColor;
    host_.State->BackgroundImageIndex = colours.ImageIndex;
    view.update();
    host_.HideViewCaret();
    view.SetFirstVisibleLine(top);
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A left press on an option label that is released outside it is no
    // click: the label takes back the flip of its press.
    if (event->type() == QEvent::MouseButtonRelease) {
        // This cast is valid only because the event type was checked just above.
        const auto* release = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < OptionLabelCount; ++i) {
            // The release position is in the label's own coordinates, so rect() is the right test;
            // a release at (-5, 3) is outside and the press is undone.
            if (watched == labels_[i] && release->button() == Qt::LeftButton &&
                !labels_[i]->rect().contains(release->position().toPoint()))
                Press(static_cast<OptionLabel>(i));
        }
    }
    // The event is passed on rather than consumed, so the label still receives its release.
    return QWidget::eventFilter(watched, event);
}

void OptionsPanel::resizeEvent(QResizeEvent*)
{
    gradient_->setGeometry(rect().adjusted(1, 1, -1, -1));
    // The gradient is kept below the buttons and labels after each resize, keeping its 1-pixel
    // inset.
    gradient_->lower();
}

} // namespace versewell
