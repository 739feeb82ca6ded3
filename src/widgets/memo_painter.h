// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "widgets/right_to_left_layout.h"

#include <QColor>
#include <QStringView>

#include <vector>

class QPainter;

namespace versewell {

class TextMetrics;

// Draws display lines of a text view with the advances of its TextMetrics,
// so every character lands where the measured widths put it.
//
// Styles inside a line:
//   - cover style, switched by character 3 (the mark itself is neither drawn
//     nor counted): text in CoverTextColor() on a solid CoverBackColor() box
//     as wide as the covered characters;
//   - digits '0'..'9': DigitColor(), in the metrics' digit font (upright, not
//     bold), on the normal background or, inside a covered stretch, on the
//     cover box;
//   - everything else: the text colour on the background already painted.
// With a solid cover (during a recall drill) a covered stretch is the box
// alone: none of its letters are drawn. Colour spans draw stretches of a
// line, digits included, in their own colour.
struct ColourSpan {
    int Start = 0;   // UTF-16 unit of the line, cover marks counted
    int Length = 0;
    QColor Colour;
};

class MemoPainter {
public:
    static QColor CoverTextColor() { return QColor(139, 139, 139); }
    static QColor CoverBackColor() { return QColor(128, 128, 128); }
    static QColor DigitColor() { return QColor(0, 128, 255); }

    // With styleDigits false, digits are drawn like any other character.
    MemoPainter(const TextMetrics& metrics, QColor textColor, bool styleDigits = true);

    // Draws line with its left edge at x and its top at y; covered is the
    // cover style at the start of the line. A line that runs right to left
    // or holds right-to-left letters is drawn in the order of the
    // bidirectional algorithm (right_to_left_layout.h), within the same
    // width; any other line character after character as stored. A letter
    // and the combining marks after it are drawn together in the letter's
    // place; letters that join (Arabic, text_metrics.h) are drawn joined,
    // each run in the width the metrics measured for it.
    void DrawLine(QPainter& painter, int x, int y, QStringView line, bool covered) const;
    // The same with stretches in their own colour; spans ascending, apart.
    void DrawLine(QPainter& painter, int x, int y, QStringView line, bool covered,
                  const std::vector<ColourSpan>& spans) const;
    // The same in a given order (a masked line's, or a wrapped piece of a
    // line that keeps its whole line's direction).
    void DrawLine(QPainter& painter, int x, int y, QStringView line, bool covered,
                  const std::vector<ColourSpan>& spans, const LineOrder& order) const;

    void SetSolidCover(bool on) { solidCover_ = on; }

private:
    void DrawLeftToRight(QPainter& painter, int x, int y, QStringView line, bool covered,
                         const std::vector<ColourSpan>& spans) const;
    void DrawReordered(QPainter& painter, int x, int y, QStringView line, bool covered,
                       const std::vector<ColourSpan>& spans, const LineOrder& order) const;
    void DrawShapedRightToLeft(QPainter& painter, int x, int y, int width, QStringView text, bool covered,
                               const QColor* colour) const;
    enum class Run { Plain, Digits };
    Run KindOf(QChar c) const;
    void DrawRun(QPainter& painter, int x, int y, QStringView run, Run kind, bool covered,
                 const QColor* colour) const;

    const TextMetrics& metrics_;
    QColor textColor_;
    bool styleDigits_;
    bool solidCover_ = false;
};

} // namespace versewell
