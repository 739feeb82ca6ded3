// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/progress_figures.h"

#include <QWidget>
#include <vector>

namespace versewell {

// The share of the words recalled in each drill over time: 0 to 100% up,
// the first drill's time to the last one's across, the drills joined by a
// line. Drawn, not built from widgets.
class RecallChart : public QWidget {
    Q_OBJECT
public:
    explicit RecallChart(QWidget* parent = nullptr);

    void SetPoints(std::vector<RecallPoint> points);
    const std::vector<RecallPoint>& Points() const { return points_; }

    // Where a point is drawn inside plot (the frame without its margins).
    static QPointF PlotPoint(const RecallPoint& point, qint64 firstUtc, qint64 lastUtc, const QRectF& plot);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<RecallPoint> points_;
};

} // namespace versewell
