#include "app/dialogs.h"

namespace versewell {

TForm3::TForm3(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
}

TForm4::TForm4(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("About"));
    setModal(true);
    resize(312, 130);
}

} // namespace versewell
