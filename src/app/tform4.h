#pragma once
#include <QDialog>

class QLabel;

namespace versewell {

class FlatButton;
class Gradient;

// The web page the About box links to.
inline constexpr const char* ProjectWebPage = "https://example.org/versewell";

// The About box ("About"): 312 x 130 inside a black edge, no title bar, a
// grey gradient, the logo, the name, a link to the project's web page and
// "Close". Modal; "Close" and Escape close it. Clicking the link closes the
// box and opens the page in the desktop's browser.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // Shows the box modally, centred on `owner`.
    void ShowAbout(QWidget* owner);

    QLabel* LinkLabel() const { return label2_; }
    FlatButton* CloseButton() const { return flatButton1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Gradient* gradient1_;
    QLabel* image1_;   // the logo
    QLabel* label1_;   // "Versewell"
    QLabel* label2_;   // the link
    FlatButton* flatButton1_;  // "Close"
};

} // namespace versewell
