// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QLabel;

namespace versewell {

class FlatButton;
class Gradient;
class LinkLabel;

// The program's version, the CMake project version.
QString ProgramVersion();

// The About box ("About"): 312 x 130 inside a black edge, no title bar, a
// grey gradient, the logo, the name, the version and the licence, a link to
// the program's README (ReadmeUrl) and "Close". Modal; "Close" and Escape
// close it. The link (a click, or Tab to it and Enter) closes the box and
// opens the README in the desktop's viewer.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // Shows the box modally, centred on `owner`.
    void ShowAbout(QWidget* owner);

    versewell::LinkLabel* Link() const { return label2_; }
    QLabel* VersionLabel() const { return label3_; }
    FlatButton* CloseButton() const { return flatButton1_; }

private:
    void Label2Click();

    Gradient* gradient1_;
    QLabel* image1_;   // the logo
    QLabel* label1_;   // "Versewell"
    versewell::LinkLabel* label2_;  // the link to the README
    QLabel* label3_;   // the version
    QLabel* label4_;   // the licence
    FlatButton* flatButton1_;  // "Close"
};

} // namespace versewell
