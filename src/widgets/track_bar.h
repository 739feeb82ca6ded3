// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QWidget>

namespace versewell {

// A horizontal slider with one tick per step (the amount bar).
//
// Setting the minimum, the maximum, the range or the position clamps the
// position into the range; whenever the position ends up different from
// before, PositionChanged(position) is emitted at once, before the setter
// returns (a handler may set the bar again; the nested call completes
// inside the outer one). A minimum above the maximum raises the maximum with
// it, and a maximum below the minimum lowers the minimum.
// Example: range 1..10, position 8; SetMaximum(5) → PositionChanged(5).
//
// The user moves it by dragging the thumb, by clicking the bar (one step
// toward the pointer), with the wheel, and, when it has focus, with the arrow
// keys, Page Up/Down (PageStep()), Home and End. It takes no focus by
// default, so these keys stay with the window.
class TrackBar : public QWidget {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    void SetMinimum(int minimum);
    int Minimum() const { return minimum_; }
    void SetMaximum(int maximum);
    int Maximum() const { return maximum_; }
    void SetRange(int minimum, int maximum); // precondition: minimum <= maximum
    void SetPosition(int position);
    int Position() const { return position_; }
    void SetPageStep(int step); // default 1
    int PageStep() const { return pageStep_; }

    // Transparent: nothing is painted behind the channel and thumb, so a
    // gradient behind the bar shows through. Otherwise Color() fills it.
    void SetTransparent(bool on);
    bool Transparent() const { return transparent_; }
    void SetColor(const QColor& color); // silver
    QColor Color() const { return color_; }

    QSize sizeHint() const override { return QSize(151, 20); }

    // Thumb centre x for a position, in widget coordinates.
    int PositionX(int position) const;

signals:
    void PositionChanged(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Apply(int minimum, int maximum, int position);
    int PositionAt(int x) const;
    int ChannelLeft() const;
    int ChannelRight() const;
    QRect ThumbRect() const;

    int minimum_ = 1;
    int maximum_ = 10;
    int position_ = 1;
    int pageStep_ = 1;
    bool transparent_ = false;
    QColor color_{192, 192, 192};
    bool dragging_ = false;
    int wheelRemainder_ = 0;
};

} // namespace versewell
