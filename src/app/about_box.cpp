// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_box.h"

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
// One colour for every line of text on the box: the name, the version, the licence and the link.
const QColor NameColour(255, 255, 221);

// The size is set in pixels rather than points so the text fits the box's fixed pixel layout; the
// SansSerif hint lets Qt pick a similar face where Arial is missing.
QFont ArialOf(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

// Only WindowText changes, the role a QLabel draws its text with; the label's other palette roles
// stay as inherited.
void Colour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}
} // namespace

// VERSEWELL_VERSION must be defined when this file is compiled, or it does not build.
QString ProgramVersion() { return QStringLiteral(VERSEWELL_VERSION); }

// Every child gets this dialog as its parent, so Qt deletes them with it; all positions below are
// fixed pixels inside the 312 x 130 box.
AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      background_(new Gradient(this)),
      logo_(new QLabel(this)),
      nameLabel_(new QLabel(QStringLiteral("Versewell"), this)),
      readmeLink_(new versewell::LinkLabel(QStringLiteral("Read the Versewell README"), this)),
      versionLabel_(new QLabel(QStringLiteral("Version ") + ProgramVersion(), this)),
      licenceLabel_(new QLabel(QStringLiteral("Free software: GNU GPL, version 3 or later"), this)),
      closeButton_(new FlatButton(QStringLiteral("Close"), this))
{
    setWindowTitle(QStringLiteral("About"));
    setModal(true);
    setFixedSize(312, 130);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);  // the 1-pixel edge
    setPalette(pal);

    // Inset by one pixel on every side (312 - 2 = 310, 130 - 2 = 128), so the black window colour
    // shows only as the edge.
    background_->setGeometry(1, 1, 310, 128);
    background_->SetColors(QColor(128, 128, 128), QColor(70, 70, 70));

    logo_->setPixmap(AboutLogo());
    logo_->setGeometry(9, 9, 47, 44);

    nameLabel_->setFont(ArialOf(16));
    Colour(nameLabel_, NameColour);
    nameLabel_->setGeometry(66, 12, 230, 20);

    for (QLabel* line : {versionLabel_, licenceLabel_}) {
        line->setFont(ArialOf(11));
        Colour(line, NameColour);
        // adjustSize must follow setFont, since it fits the label to the text in its final font.
        line->adjustSize();
    }
    versionLabel_->move(66, 35);
    licenceLabel_->move(66, 51);

    QFont linkFont = ArialOf(11);
    linkFont.setUnderline(true);
    readmeLink_->setFont(linkFont);
    Colour(readmeLink_, NameColour);
    readmeLink_->setAccessibleDescription(QStringLiteral("Opens the README"));
    readmeLink_->adjustSize();
    readmeLink_->resize(readmeLink_->width() + 4, readmeLink_->height() + 2);  // room for the focus frame
    readmeLink_->setAlignment(Qt::AlignCenter);
    // The label is 4 px wider than its text and centred, which shifts the text 2 px right; x = 64
    // puts the text at 66, in line with the other lines.
    readmeLink_->move(64, 69);
    connect(readmeLink_, &versewell::LinkLabel::Activated, this, &AboutBox::OpenReadme);

    // Right and bottom aligned with a 9 px margin: x = 312 - 75 - 9 = 228, y = 130 - 25 - 9 = 96.
    closeButton_->setGeometry(312 - 75 - 9, 130 - 25 - 9, 75, 25);
    closeButton_->SetColor(QColor(70, 70, 70));
    // The same colour up and down, so a press does not change the button's colour.
    closeButton_->SetDownColor(QColor(70, 70, 70));
    closeButton_->SetTextColor(QColor(192, 192, 192));
    closeButton_->setFont(ArialOf(13));
    connect(closeButton_, &FlatButton::clicked, this, &QDialog::reject);
    // Escape closes the box as QDialog does.
}

void AboutBox::ShowAbout(QWidget* owner)
{
    // With no owner the box opens wherever the window system places it.
    if (owner) {
        const QRect frame = owner->frameGeometry();
        // For an owner frame centred at (500, 400), the box's rect centre (155, 64) gives a
        // top-left corner of (345, 336).
        move(frame.center() - rect().center());
    }
    exec();
}

void AboutBox::OpenReadme()
{
    // Closing first ends the modal exec() in ShowAbout before the desktop viewer is asked for the
    // README.
    reject();
    QDesktopServices::openUrl(ReadmeUrl());
}

} // namespace versewell
