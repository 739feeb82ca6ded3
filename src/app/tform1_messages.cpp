// SPDX-License-Identifier: GPL-3.0-or-later
// The message box and the About box the main window shows.
#include "app/dialogs.h"
#include "app/tform1.h"

#include <QTimer>

namespace versewell {

void TForm1::SetDialogs(TForm3* messageBox, TForm4* aboutBox)
{
    form3_ = messageBox;
    form4_ = aboutBox;
}

bool TForm1::ShowMessageBox(const QString& message, const QString& firstCaption, const QString& secondCaption)
{
    if (!form3_)
        return false;
    return form3_->ShowMessageBox(this, message, firstCaption, secondCaption);
}

} // namespace versewell

namespace versewell {

void TForm1::ReportStartupProblems()
{
    if (startupProblems_.isEmpty())
        return;
    // Once the window stands on the screen, so the box has a place to centre on.
    QTimer::singleShot(0, this, [this] { ShowMessageBox(startupProblems_.join(QStringLiteral("\n\n")), QStringLiteral("Ok")); });
}

} // namespace versewell
