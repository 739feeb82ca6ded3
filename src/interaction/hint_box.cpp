#include "interaction/hint_box.h"

namespace versewell {

HintBox::HintBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel4"));
    hide();
}

} // namespace versewell
