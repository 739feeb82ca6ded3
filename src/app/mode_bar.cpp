// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mode_bar.h"

#include "engine/mode_handlers.h"
#include "widgets/check_label.h"
#include "widgets/gradient.h"
#include "widgets/track_bar.h"

namespace versewell {

namespace {
// One mode label's design: the mode it selects, the hint set as its status tip, and its top-left
// corner within the bar.
struct ModeLabelDesign {
    DisplayMode Mode;  // captioned by DisplayModeName
    const char* Hint;
    QPoint Position;
};

// In DisplayMode order.
constexpr ModeLabelDesign ModeLabelsDesign[] = {
    {DisplayMode::ShowAll, "Show full text  [ A ]", {3, 5}},
    {DisplayMode::FirstLetter, "Show only the first leter of each word  [ F ]", {3, 23}},
    {DisplayMode::FirstLetterBlanks,
     "Show the first letter of each word and indicate the length of the word with blanks  [ F ]", {3, 41}},
    {DisplayMode::Blanks, "Replace some words with blanks  [ L ]", {3, 60}},
    {DisplayMode::CoverText, "Cover some words [ C ]", {174, 5}},
    {DisplayMode::Beginnings, "Show the beginning of each line  [ B ]", {174, 23}},
    {DisplayMode::ScrambleWords, "Scramble each word letters  [ S ]", {174, 41}},
    {DisplayMode::ScrambleInside,
     "Scramble each word letters but keep the first and the last letter in place  [ S ]", {174, 60}},
};
} // namespace

// Both lambdas use the label as their context, so the connections end with the label. Leaving
// reads Checked() again, so a checked label stays opaque after the pointer moves off it.
void ConnectHoverLook(CheckLabel* label)
{
    QObject::connect(label, &CheckLabel::Entered, label, [label] { label->SetOpaque(true); });
    QObject::connect(label, &CheckLabel::Left, label, [label] { label->SetOpaque(label->Checked()); });
}

ModeBar::ModeBar(QWidget* parent)
    : QWidget(parent),
      background_(new Gradient(this)),
      spreadLabel_(new CheckLabel(QStringLiteral("Spread evenly"), this)),
      amountBar_(new TrackBar(this))
{
    // The bar's own grey fill shows wherever the gradient does not yet cover it, as before the
    // first resizeEvent.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    // Each label goes into slot mode minus one, so modes 1..8 fill slots 0..7 and a mode of value
    // 1 lands in slot 0.
    for (const ModeLabelDesign& design : ModeLabelsDesign) {
        auto* label = new CheckLabel(QString::fromUtf8(DisplayModeName(static_cast<int>(design.Mode))), this);
        label->move(design.Position);
        label->setStatusTip(QString::fromUtf8(design.Hint));
        ConnectHoverLook(label);
        modeLabels_[static_cast<int>(design.Mode) - 1] = label;
    }
    spreadLabel_->move(330, 6);
    spreadLabel_->setStatusTip(
        QStringLiteral("If checked masked words are spread more evenly instead of randomly  [ E ]"));
    ConnectHoverLook(spreadLabel_);

    // The amount bar sits under the "Spread evenly" label at the same x, 151 x 20. It runs from 1
    // to 10 and starts at 1.
    amountBar_->setGeometry(330, 32, 151, 20);
    amountBar_->SetRange(1, 10);
    amountBar_->SetPosition(1);
    amountBar_->setStatusTip(QStringLiteral("Amount of the effect  [ Left, Right ]"));

    // This must come after the loop: CheckMode walks all eight slots, and they are null until
    // filled.
    CheckMode(DisplayMode::ShowAll);  // checked in the design
}

// Precondition: the mode's value is 1..8, the same mapping to slots as in the constructor.
CheckLabel* ModeBar::ModeLabel(DisplayMode mode) const
{
    return modeLabels_[static_cast<int>(mode) - 1];
}

// Every label is cleared first, so exactly one ends checked and opaque, even when the chosen one
// was already checked.
void ModeBar::CheckMode(DisplayMode mode)
{
    for (CheckLabel* label : modeLabels_) {
        label->SetChecked(false);
        label->SetOpaque(false);
    }
    CheckLabel* chosen = ModeLabel(mode);
    chosen->SetChecked(true);
    chosen->SetOpaque(true);
}

// The check state and the opacity are set together, so that the hover look's Left handler, which
// reads Checked(), keeps the same look.
void ModeBar::CheckSpreadEvenly(bool on)
{
    spreadLabel_->SetChecked(on);
    spreadLabel_->SetOpaque(on);
}

// The gradient runs from mid grey to dark grey; the amount bar is see-through, drawn in silver.
void ModeBar::ApplyFirstShowColours()
{
    background_->SetColors(QColor(128, 128, 128), QColor(41, 41, 41));
    amountBar_->SetTransparent(true);
    amountBar_->SetColor(QColor(192, 192, 192));
}

// The gradient is stretched over the whole bar on each resize. lower() keeps it beneath the labels
// and the amount bar.
void ModeBar::resizeEvent(QResizeEvent*)
{
    background_->setGeometry(rect());
    background_->lower();
}

} // namespace versewell
