// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QIcon>

namespace versewell {

VersewellApplication::VersewellApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Versewell"));
    setApplicationDisplayName(QStringLiteral("Versewell"));
    // Ties the windows to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral("versewell"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("versewell")));
}

bool VersewellApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        DropError();
        return false;
    }
}

void VersewellApplication::DropError()
{
    ++droppedErrors_;
}

} // namespace versewell
