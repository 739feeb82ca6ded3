// SPDX-License-Identifier: GPL-3.0-or-later
// The message box and the About box the main window shows.
#include "app/main_window.h"
#include "app/message_dialog.h"

#include <QTimer>

namespace versewell {

void MainWindow::SetDialogs(MessageDialog* messageBox, AboutBox* aboutBox)
{
    messageDialog_ = messageBox;
    aboutBox_ = aboutBox;
}

bool MainWindow::ShowMessageBox(const QString& message, const QString& firstCaption, const QString& secondCaption)
{
    if (!messageDialog_)
        return false;
    return messageDialog_->ShowMessageBox(this, message, firstCaption, secondCaption);
}

} // namespace versewell

namespace versewell {

void MainWindow::ReportStartupProblems()
{
    if (startupProblems_.isEmpty())
        return;
    // Once the window stands on the screen, so the box has a place to centre on.
    QTimer::singleShot(0, this, [this] { ShowMessageBox(startupProblems_.join(QStringLiteral("\n\n")), QStringLiteral("Ok")); });
}

} // namespace versewell
