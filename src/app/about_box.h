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
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Shows the box modally, centred on `owner`.
    void ShowAbout(QWidget* owner);

    versewell::LinkLabel* Link() const { return readmeLink_; }
    QLabel* VersionLabel() const { return versionLabel_; }
    FlatButton* CloseButton() const { return closeButton_; }

private:
    void OpenReadme();

    Gradient* background_;
    QLabel* logo_;   // the logo
    QLabel* nameLabel_;   // "Versewell"
    versewell::LinkLabel* readmeLink_;  // the link to the README
    QLabel* versionLabel_;   // the version
    QLabel* licenceLabel_;   // the licence
    FlatButton* closeButton_;  // "Close"
};

} // namespace versewell
