// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/memo_painter.h"

#include "widgets/right_to_left_layout.h"
#include "widgets/text_metrics.h"

#include "engine/letters.h"

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>

#include <algorithm>

namespace versewell {

namespace {
// The colour spans that meet [start, start + length), moved to start at 0.
std::vector<ColourSpan> SpansWithin(const std::vector<ColourSpan>& spans, int start, int length)
{
    std::vector<ColourSpan> within;
    for (const ColourSpan& span : spans) {
        const int from = std::max(span.Start, start);
        const int to = std::min(span.Start + span.Length, start + length);
        if (from < to)
            within.push_back({from - start, to - from, span.Colour});
    }
    return within;
}
} // namespace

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
    DrawLine(painter, x, y, line, covered, spans, OrderOf(line));
}

void MemoPainter::DrawLine(QPainter& painter, int x, int y, QStringView line, bool covered,
                           const std::vector<ColourSpan>& spans, const LineOrder& order) const
{
    if (DrawnAsStored(line, order))
        DrawLeftToRight(painter, x, y, line, covered, spans);
    else
        DrawReordered(painter, x, y, line, covered, spans, order);
}

void MemoPainter::DrawReordered(QPainter& painter, int x, int y, QStringView line, bool covered,
                                const std::vector<ColourSpan>& spans, const LineOrder& order) const
{
    for (const LinePiece& piece : LayOutLine(line, metrics_, covered, order)) {
        const QStringView text = line.mid(piece.start, piece.length);
        const std::vector<ColourSpan> own = SpansWithin(spans, int(piece.start), int(piece.length));
        if (piece.rightToLeft)
            DrawShapedRightToLeft(painter, x + piece.x, y, piece.width, text, piece.covered,
                                  own.empty() ? nullptr : &own.front().Colour);
        else
            DrawLeftToRight(painter, x + piece.x, y, text, piece.covered, own);
    }
}

// A right-to-left piece is drawn part by part from its right edge: each
// joining run in exactly the width it was measured with, each other letter
// (with its points, which the shaper sets on it) in its own advance. So every
// letter, dash and blank lands where the measured widths put it, however many
// words of dashes the piece holds: a piece drawn as one run would take the
// shaper's unrounded advances and drift from its measured place.
// A piece is one word at most, so a colour span colours it whole.
void MemoPainter::DrawShapedRightToLeft(QPainter& painter, int x, int y, int width, QStringView text,
                                        bool covered, const QColor* colour) const
{
    if (covered && width > 0)
        painter.fillRect(x, y, width, metrics_.LineHeight(), CoverBackColor());
    if (covered && solidCover_)
        return;
    painter.setPen(colour ? *colour : covered ? CoverTextColor() : textColor_);
    painter.setFont(metrics_.Font());
    const Qt::LayoutDirection direction = painter.layoutDirection();
    painter.setLayoutDirection(Qt::RightToLeft);
    const int baseline = y + metrics_.Ascent();
    const qsizetype n = text.size();
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(n));
    int right = x + width;
    qsizetype i = 0;
    while (i < n) {
        qsizetype end = metrics_.JoiningRunEnd(text, i);
        if (end == i)
            end = static_cast<qsizetype>(LetterEnd(units, static_cast<std::size_t>(i)));
        const QStringView part = text.mid(i, end - i);
        const int partWidth = metrics_.Width(part);
        if (partWidth > 0 && part[0] != u' ')
            painter.drawText(QPointF(right - metrics_.ShapedWidth(part), baseline), part.toString());
        right -= partWidth;
        i = end;
    }
    painter.setLayoutDirection(direction);
}

void MemoPainter::DrawLeftToRight(QPainter& painter, int x, int y, QStringView line, bool covered,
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
        const qsizetype joinEnd = metrics_.JoiningRunEnd(run, i);
        if (joinEnd > i) {
            // Letters that join (Mongolian) go to the shaper together, in
            // the width they were measured with.
            const QStringView joined = run.mid(i, joinEnd - i);
            painter.setFont(font);
            painter.drawText(QPointF(x + dx, baseline), joined.toString());
            dx += metrics_.ShapedWidth(joined);
            i = joinEnd - 1;
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < n && run[i + 1].isLowSurrogate()) {
            painter.setFont(font);
            painter.drawText(QPointF(x + dx, baseline), run.mid(i, 2).toString());
            dx += metrics_.Advance(static_cast<char32_t>(QChar::surrogateToUcs4(c, run[i + 1])));
            ++i;
            continue;
        }
        if (i + 1 < n && run[i + 1].unicode() >= 0x300 && IsCombiningMark(run[i + 1].unicode())) {
            // A letter with its marks: its precomposed form when the font
            // has one (the fixed-pitch fonts place no marks themselves),
            // otherwise the shaper places the marks on it.
            qsizetype end = i + 1;
            while (end < n && run[end].unicode() >= 0x300 && IsCombiningMark(run[end].unicode()))
                ++end;
            const QStringView letter = run.mid(i, end - i);
            const QString composed = letter.toString().normalized(QString::NormalizationForm_C);
            const quint32 glyph = composed.size() == 1 && kind == Run::Plain ? metrics_.Glyph(composed[0].unicode()) : 0;
            if (glyph != 0) {
                glyphs.append(glyph);
                positions.append(QPointF(dx, 0));
            } else {
                painter.setFont(font);
                painter.drawText(QPointF(x + dx, baseline), letter.toString());
            }
            dx += metrics_.Width(letter);
            i = end - 1;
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
