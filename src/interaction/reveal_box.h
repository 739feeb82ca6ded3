#pragma once
#include <QWidget>

namespace versewell {

// The reveal box (BorderPanel1 with WideLabel1): shows a hidden word or line over its place.
class RevealBox : public QWidget {
    Q_OBJECT
public:
    explicit RevealBox(QWidget* parent = nullptr);
};

} // namespace versewell
