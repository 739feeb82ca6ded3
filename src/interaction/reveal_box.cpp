#include "interaction/reveal_box.h"

namespace versewell {

RevealBox::RevealBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BorderPanel1"));
    hide();
}

} // namespace versewell
