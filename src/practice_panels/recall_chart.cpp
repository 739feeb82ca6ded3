// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_panels/recall_chart.h"

#include "widgets/panel_look.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace versewell {

namespace {
constexpr int LeftMargin = 40;   // the percentages
constexpr int Margin = 8;
constexpr int BottomMargin = 20; // the first and last dates
} // namespace

RecallChart::RecallChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RecallChart"));
    setAccessibleName(QStringLiteral("Words recalled over time"));
    SetPanelColours(this, Grey(55), Grey(192));
    setAutoFillBackground(true);
    setFont(PixelFont(QStringLiteral("Arial"), 11));
}

// The points are moved in and a repaint is scheduled. In paintEvent, the front and back points
// give the two ends of the time axis.
void RecallChart::SetPoints(std::vector<RecallPoint> points)
{
    points_ = std::move(points);
    update();
}

QPointF RecallChart::PlotPoint(const RecallPoint& point, qint64 firstUtc, qint64 lastUtc, const QRectF& plot)
{
    // A single drill (or drills of one second) stands in the middle.
    const double across = lastUtc > firstUtc ? double(point.Utc - firstUtc) / double(lastUtc - firstUtc) : 0.5;
    // The share is clamped, so no point is drawn above 100% or below 0%. A share of 0.8 in a plot
    // 100 high with its top at 8 lands at y = 108 - 80 = 28.
    const double share = std::clamp(point.Share, 0.0, 1.0);
    return {plot.left() + across * plot.width(), plot.bottom() - share * plot.height()};
}

void RecallChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each side is at least 1 px, so a tiny widget still gives a valid plot rectangle.
    const QRectF plot(LeftMargin, Margin, std::max(1, width() - LeftMargin - Margin),
                      std::max(1, height() - Margin - BottomMargin));
    painter.setPen(Grey(128));
    for (const int percent : {0, 50, 100}) {
        const double y = plot.bottom() - percent / 100.0 * plot.height();
        // The 0% base line is drawn lighter than the 50% and 100% lines. Each label is
        // right-aligned in the left margin, level with its line.
        painter.setPen(QPen(Grey(percent == 0 ? 128 : 85), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Grey(160));
        painter.drawText(QRectF(0, y - 8, LeftMargin - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1%").arg(percent));
    }
    // With no drills, only the grid and this message are drawn, with no dates.
    if (points_.empty()) {
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("No drills yet"));
        return;
    }
    const qint64 first = points_.front().Utc;
    const qint64 last = points_.back().Utc;
    QPainterPath path;
    for (std::size_t k = 0; k < points_.size(); ++k) {
        const QPointF p = PlotPoint(points_[k], first, last, plot);
        if (k == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    painter.setPen(QPen(QColor(110, 170, 230), 2));
    painter.drawPath(path);
    // The dots are filled in the line's colour and drawn after the path, so they sit on top of it.
    painter.setBrush(QColor(110, 170, 230));
    for (const RecallPoint& point : points_)
        painter.drawEllipse(PlotPoint(point, first, last, plot), 3, 3);
    painter.setPen(Grey(160));
    // Both dates whole; without their year where the chart is narrow.
    const bool roomForYears = 2 * painter.fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 8 <= plot.width();
    const auto date = [roomForYears](qint64 utc) {
        return QDateTime::fromSecsSinceEpoch(utc).toLocalTime().toString(roomForYears ? QStringLiteral("yyyy-MM-dd")
                                                                                       : QStringLiteral("MM-dd"));
    };
    const QRectF dates(plot.left(), plot.bottom() + 3, plot.width(), BottomMargin - 3);
    painter.drawText(dates, Qt::AlignLeft | Qt::AlignTop, date(first));
    // A single drill, or drills within one second, shows only one date, at the left.
    if (last != first)
        painter.drawText(dates, Qt::AlignRight | Qt::AlignTop, date(last));
}

} // namespace versewell
