// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QWidget>

namespace versewell {

// A vertical two-colour gradient, top colour at the top edge to bottom
// colour at the bottom edge. It never takes the mouse: presses reach what
// lies beneath.
class Gradient : public QWidget {
    Q_OBJECT
public:
    explicit Gradient(QWidget* parent = nullptr);

    void SetColors(const QColor& top, const QColor& bottom);
    QColor TopColor() const { return top_; }
    QColor BottomColor() const { return bottom_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor top_{128, 128, 128};
    QColor bottom_{41, 41, 41};
};

} // namespace versewell
