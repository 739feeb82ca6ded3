// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <array>

class QWidget;

namespace versewell {

// The main window's designed client size and smallest size.
inline constexpr QSize DesignWindowSize{800, 600};
inline constexpr QSize MinimumWindowSize{600, 600};
inline constexpr int NormalCornerDiameter = 50;

// The tool images down the right-hand column, in their designed order.
enum class ToolSlot { Close, IncreaseFont, DecreaseFont, QuickReveal, Collection, AddNew, Edit, Info, Options };
inline constexpr int ToolSlotCount = 9;

// Where every fixed control of the frame stands for a window of `size`.
// The view area keeps its margins to the window edges (46 left, 43 top,
// 48 right, 48 bottom); the tool column keeps its distance to the right
// edge; the logo and the mode-bar toggle are centred; the grip keeps its
// distance to the right edge and its vertical centre at the same fraction
// of the window height.
// Example: at 1000 x 700 the close image stands at (959, 40).
struct FrameLayout {
    QRect ViewArea;
    QRect OuterFrame;        // black
    QRect InnerFrame;        // grey
    QPoint Logo;
    QPoint ToolbarToggle;    // shows and hides the mode bar
    QPoint Grip;
    std::array<QPoint, ToolSlotCount> Tools;
};
FrameLayout ComputeFrameLayout(QSize windowSize, QSize logoSize = {175, 21}, QSize toggleSize = {32, 32});

// The window's shape: a rectangle with corners of `diameter` (0: square).
QRegion RoundedWindowRegion(QSize size, int diameter);

// The view area with the two frame lines drawn around it, which reach
// 2 pixels beyond it on every side. A press there belongs to the view area
// and does nothing to the window.
// Example: the view area (46, 43, 706, 509) is framed by (44, 41, 710, 513).
QRect FramedViewArea(QRect viewArea);

// A press on the window background resizes when it lies below the top of
// the view area and right of the middle; anywhere else it moves the window.
bool PressStartsResize(QPoint pos, int viewAreaTop, int windowWidth);

// Where a moved window stands once snapped: an edge within 10 pixels of the
// same edge of the work area lands on it.
// Example: a window at x = 7 on a work area from x = 0 snaps to x = 0.
inline constexpr int SnapDistance = 10;
QPoint SnapToEdges(QRect window, QRect workArea);

// Moves or resizes `window` from a press: hands the press to the window
// system's own move or bottom-right resize loop, or follows the pointer
// itself where the window system offers none. Returns true when it follows
// the pointer itself, in which case Follow() and End() must be fed the
// pointer's moves and the release.
class FrameDrag {
public:
    enum class Kind { None, Move, Resize };
    bool Begin(QWidget& window, Kind kind, QPoint globalPos);
    void Follow(QWidget& window, QPoint globalPos);
    Kind End();
    Kind Active() const { return kind_; }

private:
    Kind kind_ = Kind::None;
    QPoint startGlobal_;
    QRect startGeometry_;
};

} // namespace versewell
