// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tform4.h"

#include "app/link_label.h"
#include "app/readme_location.h"

#include "widgets/flat_button.h"
#include "widgets/gradient.h"
#include "widgets/pictures.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace versewell {

namespace {
// A pale yellow for the name, the version, the licence and the link.
const QColor NameColour(255, 255, 221);

// Sizes are in pixels to match the fixed 312 x 130 layout. The style hint lets matching fall back
// to a sans-serif where Arial is missing.
QFont ArialOf(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

// Only the WindowText role changes, which is the role a QLabel draws its text in.
void Colour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}
} // namespace

// VERSEWELL_VERSION must be defined at build time as a string literal, since QStringLiteral needs
// a literal.
QString ProgramVersion() { return QStringLiteral(VERSEWELL_VERSION); }

TForm4::TForm4(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      gradient1_(new Gradient(this)),
      image1_(new QLabel(this)),
      label1_(new QLabel(QStringLiteral("Versewell"), this)),
      label2_(new versewell::LinkLabel(QStringLiteral("Read the Versewell README"), this)),
      label3_(new QLabel(QStringLiteral("Version ") + ProgramVersion(), this)),
      label4_(new QLabel(QStringLiteral("Free software: GNU GPL, version 3 or later"), this)),
      flatButton1_(new FlatButton(QStringLiteral("Close"), this))
{
    setWindowTitle(QStringLiteral("About"));
    setModal(true);
    setFixedSize(312, 130);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The gradient is set 1 pixel in from each side (310 x 128 in 312 x 130), so this black
    // background shows only as the edge.
    pal.setColor(QPalette::Window, Qt::black);  // the 1-pixel edge
    setPalette(pal);

    gradient1_->setGeometry(1, 1, 310, 128);
    gradient1_->SetColors(QColor(128, 128, 128), QColor(70, 70, 70));

    image1_->setPixmap(AboutLogo());
    image1_->setGeometry(9, 9, 47, 44);

    label1_->setFont(ArialOf(16));
    Colour(label1_, NameColour);
    label1_->setGeometry(66, 12, 230, 20);

    // adjustSize fits each label to its text, so only its position is set after.
    for (QLabel* line : {label3_, label4_}) {
        line->setFont(ArialOf(11));
        Colour(line, NameColour);
        line->adjustSize();
    }
    label3_->move(66, 35);
    label4_->move(66, 51);

    QFont linkFont = ArialOf(11);
    linkFont.setUnderline(true);
    label2_->setFont(linkFont);
    Colour(label2_, NameColour);
    label2_->setAccessibleDescription(QStringLiteral("Opens the README"));
    label2_->adjustSize();
    // The label grows by 4 x 2 pixels with its text centred. Moving it to x 64, 2 pixels left of
    // the other labels' 66, keeps the text lined up with theirs.
    label2_->resize(label2_->width() + 4, label2_->height() + 2);  // room for the focus frame
    label2_->setAlignment(Qt::AlignCenter);
    label2_->move(64, 69);
    connect(label2_, &versewell::LinkLabel::Activated, this, &TForm4::Label2Click);

    // 312 - 75 - 9 = 228 and 130 - 25 - 9 = 96: the button sits 9 pixels in from the bottom-right
    // corner.
    flatButton1_->setGeometry(312 - 75 - 9, 130 - 25 - 9, 75, 25);
    flatButton1_->SetColor(QColor(70, 70, 70));
    // The down colour equals the normal colour, so pressing does not change the fill.
    flatButton1_->SetDownColor(QColor(70, 70, 70));
    flatButton1_->SetTextColor(QColor(192, 192, 192));
    flatButton1_->setFont(ArialOf(13));
    connect(flatButton1_, &FlatButton::clicked, this, &QDialog::reject);
    // Escape closes the box as QDialog does.
}

// frame.center() - rect().center() is the top-left that puts the box's centre on the owner's frame
// centre. A null owner leaves the position as it is. exec blocks until the box closes.
void TForm4::ShowAbout(QWidget* owner)
{
    if (owner) {
        const QRect frame = owner->frameGeometry();
        move(frame.center() - rect().center());
    }
    exec();
}

void TForm4::Label2Click()
{
    // The box is rejected first, so the modal loop ends before the README opens.
    reject();
    QDesktopServices::openUrl(ReadmeUrl());
}

} // namespace versewell
