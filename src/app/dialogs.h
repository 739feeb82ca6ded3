#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace versewell {

// The program's small message box ("Info"), shown modally in the middle of
// the main window with one or two buttons.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Shows `message` with a button for each caption given (an empty caption
    // hides that button), centred on `owner`, and waits. True when the first
    // button was used; any other way of closing the box answers false.
    bool ShowMessageBox(QWidget* owner, const QString& message, const QString& firstCaption,
                        const QString& secondCaption);
    bool MessageResult() const { return messageResult_; }

private:
    QLabel* label_;
    QPushButton* first_;
    QPushButton* second_;
    bool messageResult_ = false;
};

} // namespace versewell
