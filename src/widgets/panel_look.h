#pragma once
#include <QColor>
#include <QFont>

class QWidget;

namespace versewell {

// The grey of the given level on every channel: Grey(70) is RGB (70, 70, 70).
inline QColor Grey(int level) { return QColor(level, level, level); }

// `family` at a height of `pixels`; a sans-serif family falls back to the
// desktop's sans-serif font where it is missing.
// Example: PixelFont("Arial", 13).
QFont PixelFont(const QString& family, int pixels);

// Fills `widget` with `background` and draws its text in `text`, in every
// state (active, inactive, disabled).
void SetPanelColours(QWidget* widget, const QColor& background, const QColor& text);

} // namespace versewell
