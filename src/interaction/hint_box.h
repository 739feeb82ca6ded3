#pragma once
#include <QWidget>

namespace versewell {

// The hint band (Panel4 with Label9): names the control under the pointer and its key.
class HintBox : public QWidget {
    Q_OBJECT
public:
    explicit HintBox(QWidget* parent = nullptr);
};

} // namespace versewell
