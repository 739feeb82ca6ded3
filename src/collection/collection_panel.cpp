#include "collection/collection_panel.h"

namespace versewell {

CollectionPanel::CollectionPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel6"));
    hide();
}

} // namespace versewell
