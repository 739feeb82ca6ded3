#include "widgets/memo_painter.h"

#include "widgets/text_metrics.h"

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>

#include <algorithm>

namespace versewell {

MemoPainter::MemoPainter(const TextMetrics& metrics, QColor textColor, bool styleDigits)
    : metrics_(metrics), textColor_(textColor), styleDigits_(styleDigits)
{
}

void MemoPainter::DrawLine(QPainter& painter, int x, int y, QStringView line, bool covered) const
{
    DrawLine(painter, x, y, line, covered, {});
}

void MemoPainter::DrawLine(QPainter& painter, int x, int y, QStringView line, bool covered,
                           const std::vector<ColourSpan>& spans) const
{
    const qsizetype n = line.size();
    qsizetype i = 0;
    std::size_t span = 0;
    while (i < n) {
        if (TextMetrics::IsCoverMark(line[i])) {
            covered = !covered;
            ++i;
            continue;
        }
        while (span < spans.size() && spans[span].Start + spans[span].Length <= i)
            ++span;
        // A run ends where a colour span begins or ends.
        const bool inSpan = span < spans.size() && spans[span].Start <= i;
        const qsizetype limit = span >= spans.size() ? n
                                : inSpan ? std::min<qsizetype>(n, spans[span].Start + spans[span].Length)
                                         : std::min<qsizetype>(n, spans[span].Start);
        const Run kind = KindOf(line[i]);
        qsizetype j = i + 1;
        while (j < limit && !TextMetrics::IsCoverMark(line[j]) && KindOf(line[j]) == kind)
            ++j;
        const QStringView run = line.mid(i, j - i);
        DrawRun(painter, x, y, run, kind, covered, inSpan ? &spans[span].Colour : nullptr);
        x += metrics_.Width(run);
        i = j;
    }
}

MemoPainter::Run MemoPainter::KindOf(QChar c) const
{
    return styleDigits_ && TextMetrics::IsDigit(c) ? Run::Digits : Run::Plain;
}

void MemoPainter::DrawRun(QPainter& painter, int x, int y, QStringView run, Run kind, bool covered,
                          const QColor* colour) const
{
    const int width = metrics_.Width(run);
    if (covered && width > 0)
        painter.fillRect(x, y, width, metrics_.LineHeight(), CoverBackColor());
    if (covered && solidCover_)
        return;

    const QColor color = colour ? *colour
                         : kind == Run::Digits ? DigitColor()
                                               : (covered ? CoverTextColor() : textColor_);
    const QFont& font = kind == Run::Digits ? metrics_.DigitFont() : metrics_.Font();
    const QRawFont& raw = kind == Run::Digits ? metrics_.DigitRawFont() : metrics_.RawFont();
    const int baseline = y + metrics_.Ascent();
    painter.setPen(color);

    // Glyphs go in one run at the measured positions; characters the font
    // lacks are drawn one by one with the toolkit's font fallback.
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(run.size());
    positions.reserve(run.size());
    int dx = 0;
    const qsizetype n = run.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = run[i];
        if (c.isHighSurrogate() && i + 1 < n && run[i + 1].isLowSurrogate()) {
            painter.setFont(font);
            painter.drawText(QPointF(x + dx, baseline), run.mid(i, 2).toString());
            dx += metrics_.Advance(static_cast<char32_t>(QChar::surrogateToUcs4(c, run[i + 1])));
            ++i;
            continue;
        }
        const int advance = metrics_.Advance(c.unicode());
        if (c.unicode() > u' ' && !c.isSurrogate() && c.unicode() != 127) {
            const quint32 glyph = kind == Run::Digits ? metrics_.DigitGlyph(c.unicode()) : metrics_.Glyph(c.unicode());
            if (glyph != 0) {
                glyphs.append(glyph);
                positions.append(QPointF(dx, 0));
            } else {
                painter.setFont(font);
                painter.drawText(QPointF(x + dx, baseline), QString(c));
            }
        }
        dx += advance;
    }
    if (!glyphs.isEmpty() && raw.isValid()) {
        QGlyphRun glyphRun;
        glyphRun.setRawFont(raw);
        glyphRun.setGlyphIndexes(glyphs);
        glyphRun.setPositions(positions);
        painter.drawGlyphRun(QPointF(x, baseline), glyphRun);
    }
}

} // namespace versewell
