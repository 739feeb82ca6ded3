// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>
#include <Qt>

namespace versewell {

// Everything the page takes from the text view besides its text.
struct HtmlPageStyle {
    QString Title = QStringLiteral("HTML view");
    QString FontName = QStringLiteral("Courier New");
    // Points; a negative size is pixels (written as its absolute value with
    // "px"), and 0 leaves the size out.
    int FontSize = 10;
    bool Bold = false;
    bool Italic = false;
    QColor TextColor = Qt::black;
    QColor BackgroundColor = Qt::white;
    Qt::Alignment Alignment = Qt::AlignLeft;  // AlignLeft, AlignHCenter or AlignRight
    int TabWidth = 8;  // a tab is written as this many non-breaking spaces
    // The view's two in-text styles: text between cover marks (character 3),
    // and digits in their own colour, upright and not bold. An invalid colour
    // is not written.
    QColor CoverTextColor;
    QColor CoverBackColor;
    bool DigitKeywords = true;
    QColor DigitColor;
};

} // namespace versewell
