#pragma once
#include <QDialog>

namespace versewell {

// The program's small Ok/Cancel message box ("Info").
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

// The About box ("About").
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
};

} // namespace versewell
