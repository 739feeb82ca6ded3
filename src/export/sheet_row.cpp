/*
 * Draws one wrapped row of a sheet line by cutting it into runs of plain text, digits and covered
 * text, where each cover mark flips the cover state. Draw walks the row and ends a run whenever
 * the kind changes or a mark appears. It hands each run to DrawRun and moves x on by the run's
 * width from the metrics. Covered runs only queue rectangles in boxes_, which are filled together
 * once the text is drawn. The cover state Draw returns is the one to pass in for the next row of
 * the same line.
 */
#include "export/sheet_row.h"

#include "widgets/text_metrics.h"

#include <QPainter>

namespace versewell {

namespace {

bool IsBlank(QStringView run)
{
    for (const QChar c : run) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

} // namespace

SheetRowPainter::SheetRowPainter(QPainter& painter, const TextMetrics& metrics, QColor textColor,
                                 QColor boxColor, QColor digitColor)
    : painter_(painter), metrics_(metrics), textColor_(textColor), boxColor_(boxColor),
      digitColor_(digitColor)
{
}

bool SheetRowPainter::Draw(QStringView row, qreal x, qreal y, bool covered)
{
    boxes_.clear();
    qsizetype start = 0;
    Run kind = Run::Plain;
    // Inside a cover every character, digits included, belongs to one covered run.
    const auto kindOf = [&covered](QChar c) {
        return covered ? Run::Covered : TextMetrics::IsDigit(c) ? Run::Digits : Run::Plain;
    };
    const auto flush = [&](qsizetype end) {
        if (end > start) {
            const QStringView run = row.mid(start, end - start);
            DrawRun(run, kind, x, y);
            x += metrics_.Width(run);
        }
    };
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row[i];
        // A mark ends the current run and belongs to neither run, so it adds no width.
        if (TextMetrics::IsCoverMark(c)) {
            flush(i);
            covered = !covered;
            start = i + 1;
            continue;
        }
        const Run here = kindOf(c);
        // After a mark, start has moved past it, so the next character opens a fresh run whatever
        // its kind.
        if (i == start) {
            kind = here;
        } else if (here != kind) {
            flush(i);
            start = i;
            kind = here;
        }
    }
    flush(row.size());
    // The boxes are filled once, after all text, with no pen so that no outline widens them.
    if (!boxes_.empty()) {
        painter_.save();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(boxColor_);
        painter_.drawRects(boxes_.data(), static_cast<int>(boxes_.size()));
        painter_.restore();
    }
    return covered;
}

void SheetRowPainter::DrawRun(QStringView run, Run kind, qreal x, qreal y)
{
    if (kind == Run::Covered) {
        // Boxes of neighbouring rows keep a gap between them.
        const qreal height = metrics_.LineHeight();
        // With a line height of 20 a box runs from y + 2 and is 16 high, leaving 4 between boxes
        // of rows stacked one under another.
        boxes_.emplace_back(x, y + height * 0.1, metrics_.Width(run), height * 0.8);
        return;
    }
    // A blank run still moves x on in Draw; only the drawing is skipped.
    if (IsBlank(run))
        return;
    const qreal baseline = y + metrics_.Ascent();
    if (kind == Run::Digits) {
        painter_.setFont(metrics_.DigitFont());
        painter_.setPen(digitColor_);
        painter_.drawText(QPointF(x, baseline), run.toString());
        // The normal font is put back because plain runs draw with whatever font the painter
        // holds.
        painter_.setFont(metrics_.Font());
        return;
    }
    painter_.setPen(textColor_);
    painter_.drawText(QPointF(x, baseline), run.toString());
}

} // namespace versewell
