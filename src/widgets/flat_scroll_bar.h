// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QTimer>
#include <QWidget>

namespace versewell {

// A vertical scroll bar drawn flat: an arrow button at each end
// (ArrowSize() pixels high), the bar between them and a thumb whose length
// the owner sets in pixels.
//
// Range: Minimum() <= Position() <= Maximum(). SetMaximum refuses a value
// below the minimum and SetMinimum one above the maximum (the old value
// stays). When the range shrinks below the position, the position drops to
// the new limit and the bar reports it like a user move.
//
// Notifications: Scrolled(pos) after every change of the position, by the
// program or by the user; UserMoved(pos) only after changes made by the
// user (arrows, paging on the bar, dragging the thumb, the wheel), so an
// owner that only wants the user's moves needs no echo bookkeeping.
// Setting the position it already has reports nothing.
//
// Example: range 0..10, position 8; SetMaximum(5) → position 5, Scrolled(5).
class FlatScrollBar : public QWidget {
    Q_OBJECT
public:
    explicit FlatScrollBar(QWidget* parent = nullptr);

    static constexpr int ArrowSize() { return 15; }

    void SetMinimum(int minimum);
    int Minimum() const { return minimum_; }
    void SetMaximum(int maximum);
    int Maximum() const { return maximum_; }
    void SetPosition(int position); // clamped to the range
    // The same, on the user's behalf (a screen reader): reports UserMoved too.
    void MoveAsUser(int position) { Move(position, true); }
    int Position() const { return position_; }
    void SetPageStep(int step);     // default 10
    int PageStep() const { return pageStep_; }

    // Thumb length in pixels; drawn at least 8 pixels and at most the bar.
    void SetThumbLength(int pixels);
    int ThumbLength() const { return thumbLength_; }

    // Free for the owner (the program keeps its echo mark here).
    void SetTag(int tag) { tag_ = tag; }
    int Tag() const { return tag_; }

    void SetBarColor(const QColor& color);    // the bar behind the thumb; grey
    void SetArrowColor(const QColor& color);  // the arrow marks; grey
    void SetFaceColor(const QColor& color);   // thumb and buttons; silver
    void SetBorderColor(const QColor& color); // grey

    QSize sizeHint() const override { return QSize(25, 100); }

    // The thumb as drawn, in widget coordinates.
    QRect ThumbRect() const;

signals:
    void Scrolled(int position);
    void UserMoved(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Action { None, StepUp, StepDown, PageUp, PageDown, Drag };
    void Move(int position, bool byUser);
    void RunAction();
    int TrackTop() const { return ArrowSize(); }
    int TrackLength() const;
    int DrawnThumbLength() const;

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    int pageStep_ = 10;
    int thumbLength_ = 20;
    int tag_ = 0;
    QColor barColor_{128, 128, 128};
    QColor arrowColor_{128, 128, 128};
    QColor faceColor_{192, 192, 192};
    QColor borderColor_{128, 128, 128};
    Action action_ = Action::None;
    int dragOffset_ = 0;
    int pressY_ = 0;
    int wheelRemainder_ = 0;
    QTimer repeat_;
};

} // namespace versewell
