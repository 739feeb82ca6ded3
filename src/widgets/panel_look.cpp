// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel_look.h"

#include <QPalette>
#include <QWidget>

namespace versewell {

// Sets the style hint only for these two families, so Qt's font matching can pick the desktop's
// generic sans-serif or monospace face when the named family is absent. The pixel size, unlike a
// point size, does not change with screen DPI.
QFont PixelFont(const QString& family, int pixels)
{
    QFont font(family);
    if (family == QLatin1String("Arial"))
        font.setStyleHint(QFont::SansSerif);
    else if (family == QLatin1String("Courier New"))
        font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixels);
    return font;
}

void SetPanelColours(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    // All three colour groups get the same colours, so the panel does not change when its window
    // loses focus or the widget is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    widget->setPalette(palette);
    // With auto-fill on, Qt paints the Window colour under the widget before it draws.
    widget->setAutoFillBackground(true);
}

} // namespace versewell
