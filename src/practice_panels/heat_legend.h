// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace versewell {

// The key to the heat map's tints, one row: a red swatch "wrong", a blue
// swatch "prompted", and how to read their strength:
//   [■] wrong  [■] prompted   stronger: in more of the last 5 drills
// The swatches are HeatMapView's own tints at their strongest.
class HeatLegend : public QWidget {
    Q_OBJECT
public:
    explicit HeatLegend(QWidget* parent = nullptr);

    // The swatches' boxes, for a look at their colour.
    QRect WrongSwatch() const;
    QRect PromptedSwatch() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Item {
        QRect Swatch;
        QRect Words;
    };
    Item ItemAt(int index) const;  // 0: wrong, 1: prompted
};

} // namespace versewell
