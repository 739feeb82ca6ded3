// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mode_bar.h"

#include "engine/mode_handlers.h"
#include "widgets/check_label.h"
#include "widgets/gradient.h"
#include "widgets/track_bar.h"

namespace versewell {

namespace {
struct ModeLabelDesign {
    DisplayMode Mode;  // captioned by DisplayModeName
    const char* Hint;
    QPoint Position;
};

// In DisplayMode order: Label7, Label1, Label2, Label9, Label3, Label6, Label4, Label5.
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

void ConnectHoverLook(CheckLabel* label)
{
    QObject::connect(label, &CheckLabel::Entered, label, [label] { label->SetOpaque(true); });
    QObject::connect(label, &CheckLabel::Left, label, [label] { label->SetOpaque(label->Checked()); });
}

ModeBar::ModeBar(QWidget* parent)
    : QWidget(parent),
      gradient1_(new Gradient(this)),
      label10_(new CheckLabel(QStringLiteral("Spread evenly"), this)),
      trackBar1_(new TrackBar(this))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    for (const ModeLabelDesign& design : ModeLabelsDesign) {
        auto* label = new CheckLabel(QString::fromUtf8(DisplayModeName(static_cast<int>(design.Mode))), this);
        label->move(design.Position);
        label->setStatusTip(QString::fromUtf8(design.Hint));
        ConnectHoverLook(label);
        modeLabels_[static_cast<int>(design.Mode) - 1] = label;
    }
    label10_->move(330, 6);
    label10_->setStatusTip(
        QStringLiteral("If checked masked words are spread more evenly instead of randomly  [ E ]"));
    ConnectHoverLook(label10_);

    trackBar1_->setGeometry(330, 32, 151, 20);
    trackBar1_->SetRange(1, 10);
    trackBar1_->SetPosition(1);
    trackBar1_->setStatusTip(QStringLiteral("Amount of the effect  [ Left, Right ]"));

    CheckMode(DisplayMode::ShowAll);  // Label7 is checked in the design
}

CheckLabel* ModeBar::ModeLabel(DisplayMode mode) const
{
    return modeLabels_[static_cast<int>(mode) - 1];
}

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

void ModeBar::CheckSpreadEvenly(bool on)
{
    label10_->SetChecked(on);
    label10_->SetOpaque(on);
}

void ModeBar::ApplyFirstShowColours()
{
    gradient1_->SetColors(QColor(128, 128, 128), QColor(41, 41, 41));
    trackBar1_->SetTransparent(true);
    trackBar1_->SetColor(QColor(192, 192, 192));
}

void ModeBar::resizeEvent(QResizeEvent*)
{
    gradient1_->setGeometry(rect());
    gradient1_->lower();
}

} // namespace versewell
