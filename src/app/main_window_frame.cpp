// SPDX-License-Identifier: GPL-3.0-or-later
// The borderless frame: shape, layout, move, resize, full screen, mode bar.
#include "app/mode_bar.h"
#include "app/main_window.h"
#include "app/frame_image.h"
#include "app/view_area_panel.h"
#include "widgets/scroll_sync.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/pictures.h"
#include "widgets/rich_memo.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace versewell {

void MainWindow::SetWindowCorners(int diameter)
{
    // The offscreen platform of the tests has no window shapes.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        setMask(RoundedWindowRegion(size(), diameter));
    update();
}

void MainWindow::ArrangeFrame()
{
    const FrameLayout layout = ComputeFrameLayout(size(), logo_->size(), modeBarToggle_->size());
    logo_->move(layout.Logo);
    modeBarToggle_->move(layout.ToolbarToggle);
    resizeGrip_->move(layout.Grip);
    for (int i = 0; i < ToolSlotCount; ++i)
        tools_[i]->move(layout.Tools[i]);
    viewArea_->setGeometry(layout.ViewArea);
    LayoutViewArea();  // a hidden panel hears of its new size only when shown
    outerFrame_ = layout.OuterFrame;
    innerFrame_ = layout.InnerFrame;
    SetWindowCorners(settings_.FullScreen ? 0 : NormalCornerDiameter);
    ArrangeSettingsPanels();
    // The editor memo joins the layout pass with its own panel.
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FollowResize();
}

void MainWindow::FollowResize()
{
    ArrangeFrame();
    if (state_.ViewComposed && !holdLayout_) {
        RewrapAfterResize();
        ApplyDisplayMode(false);
    }
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), BackgroundPicture());  // the background picture, stretched
    painter.setBrush(Qt::NoBrush);
    // The outer and inner frames: 2 pixels wide, around the view area.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(outerFrame_);
    painter.setPen(QPen(QColor(73, 73, 73), 2));
    painter.drawRect(innerFrame_);
    // The count of due texts waits for the first frame on the screen.
    reviewRoom_->WindowPainted();
}

bool MainWindow::PressOnBackground(QPoint pos) const
{
    // Qt hands a press that a control leaves unused on to its parent, so the
    // window also hears of presses on the view area's panels and on the
    // overlays; only those that no control lies under are the background's.
    // The pictures that let presses through (logo, grip) are not controls
    // here.
    return childAt(pos) == nullptr && !FramedViewArea(viewArea_->geometry()).contains(pos);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (PressOnBackground(event->position().toPoint()))
        StartFrameDrag(event->position().toPoint(), event->globalPosition().toPoint());
}

void MainWindow::StartFrameDrag(QPoint pos, QPoint globalPos)
{
    HideHintBox();
    const bool resize = PressStartsResize(pos, viewArea_->y(), width());
    drag_.Begin(*this, resize ? FrameDrag::Kind::Resize : FrameDrag::Kind::Move, globalPos);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_.Active() != FrameDrag::Kind::None)
        drag_.Follow(*this, event->globalPosition().toPoint());
}

void MainWindow::mouseReleaseEvent(QMouseEvent*)
{
    // Each step of a resize has wrapped and composed for its size already.
    drag_.End();
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    drag_.End();
    if (PressOnBackground(event->position().toPoint()))
        ToggleFullScreen();
}

void MainWindow::ToggleFullScreen()
{
    // The window state and the geometry each resize the window; the text is
    // wrapped and composed once, for the size they end at.
    holdLayout_ = true;
    if (!settings_.FullScreen) {
        normalGeometry_ = geometry();
        settings_.FullScreen = true;
        SetWindowCorners(0);
        setWindowState(windowState() | Qt::WindowMaximized);
        const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
        // Cover the whole screen, the outer edge just off it.
        setGeometry(screen.x(), screen.y(), screen.width() + 5, screen.height() + 5);
    } else {
        settings_.FullScreen = false;
        SetWindowCorners(NormalCornerDiameter);
        setWindowState(windowState() & ~Qt::WindowMaximized);
        if (normalGeometry_.isValid())
            setGeometry(normalGeometry_);
    }
    holdLayout_ = false;
    ArrangeFrame();
    RewrapAfterResize();
    ApplyDisplayMode(false);
}

void MainWindow::ToggleModeBar()
{
    setUpdatesEnabled(false);
    modeBar_->setVisible(!modeBar_->isVisibleTo(viewArea_));
    LayoutViewArea();
    SyncScrollBar(*view_, *scrollBar_);
    HideHintBox();
    setUpdatesEnabled(true);
}

void MainWindow::CloseWindow()
{
    close();
}

} // namespace versewell
