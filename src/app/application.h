// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>

namespace versewell {

// The application object. An error that escapes an event handler is dropped
// here: the handler simply stops where it failed and the program goes on,
// with no message and no end of the program.
class VersewellApplication : public QApplication {
    Q_OBJECT
public:
    VersewellApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // How many errors were dropped so far (for the tests).
    int DroppedErrors() const { return droppedErrors_; }

private:
    void DropError();

    int droppedErrors_ = 0;
};

} // namespace versewell
