#pragma once
#include <QWidget>

namespace versewell {

// The display options panel (Panel2): colour schemes and the six option labels.
class OptionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPanel(QWidget* parent = nullptr);
};

} // namespace versewell
