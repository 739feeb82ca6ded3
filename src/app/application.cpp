#include "app/application.h"

namespace versewell {

VersewellApplication::VersewellApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Versewell"));
    setApplicationDisplayName(QStringLiteral("Versewell"));
}

bool VersewellApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ApplicationEvents1Exception();
        return false;
    }
}

void VersewellApplication::ApplicationEvents1Exception()
{
    ++droppedErrors_;
}

} // namespace versewell
