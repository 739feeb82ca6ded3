// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/track_bar.h"
#include "widgets/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace versewell {

namespace {

// The channel is inset by half a thumb plus a margin on each side, so the thumb drawn at the
// minimum or maximum stays inside the widget.
constexpr int kThumbWidth = 11;
constexpr int kThumbHeight = 14;

} // namespace

TrackBar::TrackBar(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
    EnableAccessibility();
}

// Every setter ends here. The bounds are stored before the clamp, and std::clamp needs minimum <=
// maximum, which SetMinimum, SetMaximum and SetRange ensure. update() runs even when the position
// stays, because a new range moves the ticks and the thumb. position_ is set before the signal, so
// a handler that sets the bar again sees the new value.
void TrackBar::Apply(int minimum, int maximum, int position)
{
    minimum_ = minimum;
    maximum_ = maximum;
    const int clamped = std::clamp(position, minimum_, maximum_);
    update();
    if (clamped == position_)
        return;
    position_ = clamped;
    AnnounceValue(this, position_);
    emit PositionChanged(position_);
}

void TrackBar::SetMinimum(int minimum)
{
    // A minimum above the maximum drags the maximum up: with range 1..10, SetMinimum(12) applies
    // 12..12 and clamps the position to 12.
    Apply(minimum, std::max(minimum, maximum_), position_);
}

void TrackBar::SetMaximum(int maximum)
{
    Apply(std::min(minimum_, maximum), maximum, position_);
}

void TrackBar::SetRange(int minimum, int maximum)
{
    Apply(minimum, std::max(minimum, maximum), position_);
}

void TrackBar::SetPosition(int position)
{
    Apply(minimum_, maximum_, position);
}

void TrackBar::SetPageStep(int step)
{
    // A step below 1 becomes 1, so a click on the bar or Page Up/Down always asks for a move.
    pageStep_ = std::max(1, step);
}

void TrackBar::SetTransparent(bool on)
{
    transparent_ = on;
    update();
}

void TrackBar::SetColor(const QColor& color)
{
    color_ = color;
    update();
}

int TrackBar::ChannelLeft() const
{
    return kThumbWidth / 2 + 2;
}

int TrackBar::ChannelRight() const
{
    // At the default width of 151 the channel runs from x 7 to 151 - 5 - 3 = 143. The max keeps
    // the length from going negative in a very narrow widget.
    return std::max(ChannelLeft(), width() - kThumbWidth / 2 - 3);
}

int TrackBar::PositionX(int position) const
{
    // A linear map of the range onto the channel, rounded to the nearest pixel. With range 1..10
    // at width 151, position 5 gives 7 + lround(136 * 4 / 9) = 7 + 60 = 67. An empty span puts the
    // thumb at the left end and avoids dividing by zero.
    const int span = maximum_ - minimum_;
    if (span <= 0)
        return ChannelLeft();
    return ChannelLeft() + static_cast<int>(std::lround(double(ChannelRight() - ChannelLeft()) * (position - minimum_) / span));
}

// This is the inverse of PositionX. The fraction is clamped, so dragging past either end gives the
// minimum or maximum. Example: x = 67 gives 60 / 136 = 0.44, times 9 is 3.97, rounded to 4, plus 1
// gives 5.
int TrackBar::PositionAt(int x) const
{
    const int length = ChannelRight() - ChannelLeft();
    if (length <= 0)
        return minimum_;
    const double fraction = std::clamp(double(x - ChannelLeft()) / length, 0.0, 1.0);
    return minimum_ + static_cast<int>(std::lround(fraction * (maximum_ - minimum_)));
}

QRect TrackBar::ThumbRect() const
{
    return QRect(PositionX(position_) - kThumbWidth / 2, 1, kThumbWidth, kThumbHeight);
}

void TrackBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), color_);

    // 1 + 7 - 2 = 6, so the 4-pixel dark channel (rows 6..9) sits on the thumb's middle, with a
    // light line under it at row 10.
    const int channelY = 1 + kThumbHeight / 2 - 2;
    painter.fillRect(QRect(ChannelLeft(), channelY, ChannelRight() - ChannelLeft() + 1, 4), QColor(64, 64, 64));
    painter.setPen(QColor(224, 224, 224));
    painter.drawLine(ChannelLeft(), channelY + 4, ChannelRight(), channelY + 4);

    painter.setPen(QColor(224, 224, 224));
    for (int p = minimum_; p <= maximum_; ++p) {
        const int x = PositionX(p);
        painter.drawLine(x, height() - 4, x, height() - 2);
    }

    const QRect thumb = ThumbRect();
    // Light top and left edges with dark bottom and right edges give the thumb a raised look.
    painter.fillRect(thumb, color_);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(thumb.topLeft(), thumb.topRight());
    painter.drawLine(thumb.topLeft(), thumb.bottomLeft());
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(thumb.bottomLeft(), thumb.bottomRight());
    painter.drawLine(thumb.topRight(), thumb.bottomRight());
}

void TrackBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int x = static_cast<int>(event->position().x());
    // Only the x of the click is tested, because the y is taken from the thumb's own centre. The
    // hit area is one pixel wider on each side than the thumb.
    if (ThumbRect().adjusted(-1, 0, 1, 0).contains(x, ThumbRect().center().y())) {
        dragging_ = true;
        return;
    }
    // A click on the bar moves one step toward the pointer.
    SetPosition(position_ + (x < PositionX(position_) ? -pageStep_ : pageStep_));
}

void TrackBar::mouseMoveEvent(QMouseEvent* event)
{
    // Moves only after a press on the thumb. PositionAt snaps the pointer to the nearest whole
    // position.
    if (dragging_)
        SetPosition(PositionAt(static_cast<int>(event->position().x())));
}

void TrackBar::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

void TrackBar::wheelEvent(QWheelEvent* event)
{
    // One wheel notch is 120 units. Smaller deltas are summed until they make a notch: two deltas
    // of 60 give one step. Division truncates toward zero, so -200 gives -1 notch and keeps -80
    // for the next event.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / 120;
    wheelRemainder_ -= notches * 120;
    if (notches != 0)
        SetPosition(position_ + notches);
    // Accepted even when no notch was reached, so the wheel does not pass on to the parent.
    event->accept();
}

void TrackBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: SetPosition(position_ - 1); break;
    case Qt::Key_Right:
    case Qt::Key_Up: SetPosition(position_ + 1); break;
    case Qt::Key_PageUp: SetPosition(position_ - pageStep_); break;
    case Qt::Key_PageDown: SetPosition(position_ + pageStep_); break;
    case Qt::Key_Home: SetPosition(minimum_); break;
    case Qt::Key_End: SetPosition(maximum_); break;
    // Other keys are ignored so they reach the parent widget.
    default: event->ignore(); return;
    }
}

} // namespace versewell
