#include "collection/editor_panel.h"

namespace versewell {

EditorPanel::EditorPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EditorPanel1"));
    hide();
}

} // namespace versewell
