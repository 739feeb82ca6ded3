// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flat_scroll_bar.h"
#include "widgets/accessibility.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace versewell {

namespace {

// The smallest drawn thumb, in pixels, unless the track itself is shorter.
constexpr int kMinThumb = 8;
// A held arrow or bar press acts once at once, again after 350 ms, then every 50 ms.
constexpr int kFirstRepeatMs = 350;
constexpr int kRepeatMs = 50;

void DrawArrow(QPainter& painter, const QRect& box, bool up, const QColor& color)
{
    const QPoint c = box.center();
    // The arrow's half-width is a third of the box's shorter side, at least 2. Example: a 25 x 15
    // box gives 5, a triangle 10 wide and about 5 high around the centre.
    const int s = std::max(2, std::min(box.width(), box.height()) / 3);
    QPolygon triangle;
    // Up: the base lies below the centre and the tip above it; down is the mirror image.
    if (up)
        triangle << QPoint(c.x() - s, c.y() + s / 2) << QPoint(c.x() + s, c.y() + s / 2) << QPoint(c.x(), c.y() - s / 2 - 1);
    else
        triangle << QPoint(c.x() - s, c.y() - s / 2) << QPoint(c.x() + s, c.y() - s / 2) << QPoint(c.x(), c.y() + s / 2 + 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(triangle);
}

} // namespace

FlatScrollBar::FlatScrollBar(QWidget* parent)
    : QWidget(parent)
{
    EnableAccessibility();
    setFocusPolicy(Qt::NoFocus);
    repeat_.setSingleShot(false);
    // The timer is started with the first-repeat delay; its first timeout switches it to the fast
    // interval, and the next start() sets the first delay again.
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(kRepeatMs);
        RunAction();
    });
}

void FlatScrollBar::SetMinimum(int minimum)
{
    // A minimum above the maximum is ignored, so the range never inverts.
    if (minimum > maximum_)
        return;
    minimum_ = minimum;
    // Pulling the position into the new range counts as a user move, so UserMoved is emitted as
    // well as Scrolled.
    if (position_ < minimum_)
        Move(minimum_, true);
    update();
}

void FlatScrollBar::SetMaximum(int maximum)
{
    if (maximum < minimum_)
        return;
    maximum_ = maximum;
    if (position_ > maximum_)
        Move(maximum_, true);
    update();
}

void FlatScrollBar::SetPosition(int position)
{
    Move(position, false);
}

void FlatScrollBar::SetPageStep(int step)
{
    // The page step is at least 1, so paging always moves.
    pageStep_ = std::max(1, step);
}

void FlatScrollBar::SetThumbLength(int pixels)
{
    thumbLength_ = pixels;
    update();
}

void FlatScrollBar::SetBarColor(const QColor& color)
{
    barColor_ = color;
    update();
}

void FlatScrollBar::SetArrowColor(const QColor& color)
{
    arrowColor_ = color;
    update();
}

void FlatScrollBar::SetFaceColor(const QColor& color)
{
    faceColor_ = color;
    update();
}

void FlatScrollBar::SetBorderColor(const QColor& color)
{
    borderColor_ = color;
    update();
}

void FlatScrollBar::Move(int position, bool byUser)
{
    // Example: range 0..100, Move(120) sets 100. When the clamped value equals the current one,
    // nothing is repainted or emitted.
    position = std::clamp(position, minimum_, maximum_);
    if (position == position_)
        return;
    position_ = position;
    update();
    AnnounceValue(this, position_);
    // Scrolled is emitted before UserMoved, so a slot on Scrolled already sees the new position
    // when UserMoved arrives.
    emit Scrolled(position_);
    if (byUser)
        emit UserMoved(position_);
}

int FlatScrollBar::TrackLength() const
{
    // The track is the height between the two arrow buttons. Example: height 100 gives 70; a bar
    // shorter than both buttons gives 0.
    return std::max(0, height() - 2 * ArrowSize());
}

int FlatScrollBar::DrawnThumbLength() const
{
    const int track = TrackLength();
    // With an empty range, the thumb fills the whole track.
    if (maximum_ == minimum_)
        return track;
    // The lower bound is min(8, track), so the clamp's lower bound never exceeds its upper one on
    // a very short track.
    return std::clamp(thumbLength_, std::min(kMinThumb, track), track);
}

QRect FlatScrollBar::ThumbRect() const
{
    const int length = DrawnThumbLength();
    const int room = TrackLength() - length;
    const int span = maximum_ - minimum_;
    // Example: track 70, thumb 20 leaves 50 pixels of room; range 0..100 at position 30 puts the
    // thumb 15 pixels down, with its top at y 30.
    const int offset = span > 0 ? static_cast<int>(std::lround(double(room) * (position_ - minimum_) / span)) : 0;
    return QRect(0, TrackTop() + offset, width(), length);
}

void FlatScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), barColor_);
    const QRect up(0, 0, width(), ArrowSize());
    const QRect down(0, height() - ArrowSize(), width(), ArrowSize());
    const QRect thumb = ThumbRect();
    // The two arrow boxes and the thumb are each filled with the face colour and outlined. The bar
    // colour shows between them.
    for (const QRect& box : {up, down, thumb}) {
        painter.fillRect(box, faceColor_);
        painter.setPen(borderColor_);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter.setPen(borderColor_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Antialiasing is turned on only after the rectangles, so their edges stay sharp and only the
    // arrow triangles are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    DrawArrow(painter, up, true, arrowColor_);
    DrawArrow(painter, down, false, arrowColor_);
}

void FlatScrollBar::mousePressEvent(QMouseEvent* event)
{
    // Only the left button acts. Other buttons neither start an action nor stop a running one.
    if (event->button() != Qt::LeftButton)
        return;
    const int y = static_cast<int>(event->position().y());
    pressY_ = y;
    const QRect thumb = ThumbRect();
    // The arrow zones are tested first, then the bar above or below the thumb; what remains is the
    // thumb itself.
    if (y < ArrowSize())
        action_ = Action::StepUp;
    else if (y >= height() - ArrowSize())
        action_ = Action::StepDown;
    else if (y < thumb.top())
        action_ = Action::PageUp;
    else if (y > thumb.bottom())
        action_ = Action::PageDown;
    else {
        action_ = Action::Drag;
        // The grab point within the thumb is kept, so while dragging the thumb moves with the
        // pointer instead of jumping its top to the pointer.
        dragOffset_ = y - thumb.top();
        return;
    }
    // A drag returns before this point, so only arrows and paging act at once and then repeat
    // while held.
    RunAction();
    repeat_.start(kFirstRepeatMs);
}

void FlatScrollBar::RunAction()
{
    switch (action_) {
    case Action::StepUp: Move(position_ - 1, true); break;
    case Action::StepDown: Move(position_ + 1, true); break;
    case Action::PageUp:
        // Paging stops once the thumb has reached the pointer.
        if (pressY_ < ThumbRect().top())
            Move(position_ - pageStep_, true);
        break;
    case Action::PageDown:
        if (pressY_ > ThumbRect().bottom())
            Move(position_ + pageStep_, true);
        break;
    case Action::None:
    case Action::Drag: break;
    }
}

void FlatScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    if (action_ != Action::Drag)
        return;
    const int room = TrackLength() - DrawnThumbLength();
    // When the thumb fills the track, there is nothing to drag.
    if (room <= 0)
        return;
    const int top = static_cast<int>(event->position().y()) - dragOffset_ - TrackTop();
    const double fraction = std::clamp(double(top) / room, 0.0, 1.0);
    // Example: room 50, pointer 25 pixels below the grab start gives fraction 0.5; range 0..100
    // gives position 50. Pointer positions past either end clamp to the limits.
    Move(minimum_ + static_cast<int>(std::lround(fraction * (maximum_ - minimum_))), true);
}

void FlatScrollBar::mouseReleaseEvent(QMouseEvent*)
{
    // Any release ends the action and stops the repeat timer.
    action_ = Action::None;
    repeat_.stop();
}

void FlatScrollBar::wheelEvent(QWheelEvent* event)
{
    wheelRemainder_ += event->angleDelta().y();
    // One wheel notch is 120 units. Partial deltas from fine-grained devices build up in the
    // remainder. Division truncates toward zero, so -150 gives -1 notch and keeps -30.
    const int notches = wheelRemainder_ / 120;
    wheelRemainder_ -= notches * 120;
    if (notches != 0)
        Move(position_ - 3 * notches, true);
    // The event is accepted even when no whole notch built up, so it is not passed on to the
    // parent.
    event->accept();
}

} // namespace versewell
