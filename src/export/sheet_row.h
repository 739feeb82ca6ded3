#pragma once
#include <QColor>
#include <QRectF>
#include <QStringView>
#include <vector>

class QPainter;

namespace versewell {

class TextMetrics;

// Draws one printed row of a sheet line, character positions from the
// metrics' advances (the same ones that wrapped the row).
//
// - Character 3 toggles a covered stretch: it becomes a solid box of the
//   stretch's width and no letters are drawn, so nothing of a covered word
//   can be read or copied out of the page. The mark itself takes no width.
// - Digits '0'..'9' outside a cover: in DigitColor, upright and not bold.
// - Everything else: in the text colour; runs of blanks are only skipped.
// Example: ‹It \3was\3 1› -> "It " in black, a box 3 characters wide, " ",
// "1" in blue.
class SheetRowPainter {
public:
    SheetRowPainter(QPainter& painter, const TextMetrics& metrics, QColor textColor,
                    QColor boxColor, QColor digitColor);

    // Draws row with its left edge at x and its top at y; covered is the
    // cover state at the row's start. Returns the state at its end.
    bool Draw(QStringView row, qreal x, qreal y, bool covered);

private:
    enum class Run { Plain, Digits, Covered };
    void DrawRun(QStringView run, Run kind, qreal x, qreal y);

    QPainter& painter_;
    const TextMetrics& metrics_;
    QColor textColor_;
    QColor boxColor_;
    QColor digitColor_;
    std::vector<QRectF> boxes_;
};

} // namespace versewell
