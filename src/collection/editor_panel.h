#pragma once
#include <QWidget>

namespace versewell {

// The editor panel (Panel1 of the holder window): title and body of a new or changed text.
class EditorPanel : public QWidget {
    Q_OBJECT
public:
    explicit EditorPanel(QWidget* parent = nullptr);
};

} // namespace versewell
