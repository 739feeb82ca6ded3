/*
 * Settings panel 8, built hidden under its object name.
 */
#include "settings/information_panel.h"

namespace versewell {

InformationPanel::InformationPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel8"));
    hide();
}

} // namespace versewell
