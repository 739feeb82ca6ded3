// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

namespace versewell {

class BorderPanel;
class FlatButton;
class Gradient;

class MessageText;

// The program's small message box ("Info"): 198 x 104, a silver-bordered
// frame over a grey gradient, the message in white Arial 13 px wrapped to the
// box's width, and one or two flat buttons. It is shown modally over the
// centre of the main window. Keys reach the box before its buttons: Escape
// acts as the second button, Space and Enter as the first. A message longer
// than the box holds makes the box taller; the buttons stay at its foot.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    explicit MessageDialog(QWidget* parent = nullptr);

    // Shows `message` with a button for each caption given (an empty caption
    // hides that button), centred on `owner`, and waits. MessageResult is
    // false each time the box opens and true only when the first button was
    // used; any other way of closing the box (Escape, the window system's
    // close) answers false.
    bool ShowMessageBox(QWidget* owner, const QString& message, const QString& firstCaption,
                        const QString& secondCaption);
    bool MessageResult() const { return messageResult_; }
    QString Message() const;
    FlatButton* FirstButton() const { return firstButton_; }
    FlatButton* SecondButton() const { return secondButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void UseFirstButton();
    void UseSecondButton();

    BorderPanel* frame_;
    Gradient* background_;
    MessageText* messageText_;
    FlatButton* firstButton_;
    FlatButton* secondButton_;
    bool messageResult_ = false;
};

} // namespace versewell
