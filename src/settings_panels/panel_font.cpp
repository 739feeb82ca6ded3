// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_panels/panel_font.h"

#include <QFontDatabase>

namespace versewell {

QFont PanelButtonFont(int pixelSize)
{
    // The desktop's stand-in for a missing family is chosen by its own rules
    // (often a much wider face), so the fallback is named here.
    const QString family = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")) ? QStringLiteral("MS Sans Serif")
                                                                                     : QStringLiteral("Arial");
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace versewell
