#pragma once
#include <QWidget>

namespace versewell {

// The information panel (Panel8): the help text, About and the data folder.
class InformationPanel : public QWidget {
    Q_OBJECT
public:
    explicit InformationPanel(QWidget* parent = nullptr);
};

} // namespace versewell
