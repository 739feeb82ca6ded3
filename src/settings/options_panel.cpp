/*
 * Settings panel 2, built hidden under its object name.
 */
#include "settings/options_panel.h"

namespace versewell {

OptionsPanel::OptionsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    hide();
}

} // namespace versewell
