// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/window_frame.h"

#include <QPainterPath>
#include <QPolygon>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdlib>

namespace versewell {

namespace {
// Designed positions in the 800 x 600 client.
constexpr std::array<QPoint, ToolSlotCount> DesignTools{{
    {759, 40}, {759, 99}, {759, 159}, {759, 218}, {757, 278},
    {757, 338}, {759, 397}, {759, 457}, {757, 517},
}};
constexpr QPoint DesignGrip{765, 566};
constexpr int GripSize = 16;
constexpr int ToggleTop = 560;
constexpr int ViewLeft = 46, ViewTop = 43, ViewRight = 48, ViewBottom = 48;
constexpr int LogoTop = 16;
} // namespace

FrameLayout ComputeFrameLayout(QSize windowSize, QSize logoSize, QSize toggleSize)
{
    const int w = windowSize.width();
    const int h = windowSize.height();
    FrameLayout f;
    // At the designed 800 x 600 this gives (46, 43, 706, 509), and the view's size changes by
    // exactly as much as the window's does.
    f.ViewArea = QRect(ViewLeft, ViewTop, w - ViewLeft - ViewRight, h - ViewTop - ViewBottom);
    f.OuterFrame = f.ViewArea.adjusted(-1, -1, 1, 1);
    f.InnerFrame = QRect(f.ViewArea.left(), f.ViewArea.top(), f.ViewArea.width() + 1, f.ViewArea.height() + 1);
    f.Logo = QPoint(w / 2 - logoSize.width() / 2, LogoTop);
    // The toggle keeps its designed 40 pixels to the bottom edge, so at a height of 700 its top is
    // at 660.
    f.ToolbarToggle = QPoint(w / 2 - toggleSize.width() / 2, h - (DesignWindowSize.height() - ToggleTop));
    for (int i = 0; i < ToolSlotCount; ++i)
        f.Tools[i] = QPoint(w - (DesignWindowSize.width() - DesignTools[i].x()), DesignTools[i].y());
    // The grip's centre stays at (566 + 8) / 600 of the height: at a height of 700 that is 670
    // after rounding, so the grip's top is at 662.
    const double centreShare = (DesignGrip.y() + GripSize / 2.0) / DesignWindowSize.height();
    f.Grip = QPoint(w - (DesignWindowSize.width() - DesignGrip.x()),
                    static_cast<int>(std::lround(centreShare * h)) - GripSize / 2);
    return f;
}

QRegion RoundedWindowRegion(QSize size, int diameter)
{
    if (diameter <= 0)
        return QRegion(0, 0, size.width(), size.height());
    QPainterPath path;
    // Half the diameter is the corner radius, and the rounded path is flattened into an integer
    // polygon to build the region.
    path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), diameter / 2.0, diameter / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}

QRect FramedViewArea(QRect viewArea)
{
    return viewArea.adjusted(-2, -2, 2, 2);
}

bool PressStartsResize(QPoint pos, int viewAreaTop, int windowWidth)
{
    // Both tests are strict, so a press on the view's top row or exactly on the middle column
    // moves the window.
    return pos.y() > viewAreaTop && pos.x() > windowWidth / 2;
}

QPoint SnapToEdges(QRect window, QRect workArea)
{
    // right() and bottom() are the last pixels inside, hence the + 1: an 800-wide window ending at
    // x = 1914, on a work area ending at 1919, snaps to x = 1120.
    QPoint at = window.topLeft();
    // Left and top are tried first, so a window near both opposite edges snaps to the left or the
    // top.
    if (std::abs(window.left() - workArea.left()) <= SnapDistance)
        at.setX(workArea.left());
    else if (std::abs(window.right() - workArea.right()) <= SnapDistance)
        at.setX(workArea.right() - window.width() + 1);
    if (std::abs(window.top() - workArea.top()) <= SnapDistance)
        at.setY(workArea.top());
    else if (std::abs(window.bottom() - workArea.bottom()) <= SnapDistance)
        at.setY(workArea.bottom() - window.height() + 1);
    return at;
}

bool FrameDrag::Begin(QWidget& window, Kind kind, QPoint globalPos)
{
    // Cleared first, so no drag is active when the window system takes the press over, and
    // Follow() then does nothing.
    kind_ = Kind::None;
    if (QWindow* handle = window.windowHandle()) {
        const bool started = kind == Kind::Move
            ? handle->startSystemMove()
            : handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        if (started)
            return false;
    }
    kind_ = kind;
    startGlobal_ = globalPos;
    startGeometry_ = window.geometry();
    return true;
}

void FrameDrag::Follow(QWidget& window, QPoint globalPos)
{
    // Each move is measured from the press point, against the geometry kept at Begin().
    const QPoint delta = globalPos - startGlobal_;
    if (kind_ == Kind::Move) {
        QRect moved(startGeometry_.topLeft() + delta, startGeometry_.size());
        if (const QScreen* screen = window.screen())
            moved.moveTopLeft(SnapToEdges(moved, screen->availableGeometry()));
        window.move(moved.topLeft());
    }
    else if (kind_ == Kind::Resize)
        window.resize(startGeometry_.size() + QSize(delta.x(), delta.y()));
}

FrameDrag::Kind FrameDrag::End()
{
    const Kind ended = kind_;
    kind_ = Kind::None;
    return ended;
}

} // namespace versewell
