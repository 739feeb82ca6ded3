// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>

class QWidget;

namespace versewell {

// The grey of the given level on every channel: Grey(70) is RGB (70, 70, 70).
inline QColor Grey(int level) { return QColor(level, level, level); }

// `family` at a height of `pixels`; "Arial" and "Courier New" fall back to
// the desktop's sans-serif and monospace fonts where they are missing.
// Example: PixelFont("Arial", 13).
QFont PixelFont(const QString& family, int pixels);

// Fills `widget` with `background` and draws its text in `text`, in every
// state (active, inactive, disabled).
void SetPanelColours(QWidget* widget, const QColor& background, const QColor& text);

} // namespace versewell
