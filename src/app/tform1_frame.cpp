// SPDX-License-Identifier: GPL-3.0-or-later
// The borderless frame: shape, layout, move, resize, full screen, mode bar.
#include "app/mode_bar.h"
#include "app/tform1.h"
#include "app/frame_image.h"
#include "app/view_area_panel.h"
#include "widgets/scroll_sync.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/pictures.h"
#include "widgets/rich_memo.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QScreen>

namespace versewell {

void TForm1::SetWindowCorners(int diameter)
{
    // The offscreen platform of the tests has no window shapes.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        setMask(RoundedWindowRegion(size(), diameter));
    update();
}

void TForm1::ArrangeFrame()
{
    const FrameLayout layout = ComputeFrameLayout(size(), image2_->size(), image12_->size());
    image2_->move(layout.Logo);
    image12_->move(layout.ToolbarToggle);
    image13_->move(layout.Grip);
    for (int i = 0; i < ToolSlotCount; ++i)
        tools_[i]->move(layout.Tools[i]);
    panel1_->setGeometry(layout.ViewArea);
    LayoutViewArea();  // a hidden panel hears of its new size only when shown
    outerFrame_ = layout.OuterFrame;
    innerFrame_ = layout.InnerFrame;
    SetWindowCorners(settings_.FullScreen ? 0 : NormalCornerDiameter);
    ArrangeSettingsPanels();
    // The editor memo joins the layout pass with its own panel.
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize()
{
    ArrangeFrame();
    if (state_.ViewComposed && !holdLayout_) {
        RewrapAfterResize();
        ApplyDisplayMode(false);
    }
}

void TForm1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), BackgroundPicture());  // Image1, stretched
    painter.setBrush(Qt::NoBrush);
    // Shape1 and Shape2: 2-pixel frames around the view area.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(outerFrame_);
    painter.setPen(QPen(QColor(73, 73, 73), 2));
    painter.drawRect(innerFrame_);
    // The count of due texts waits for the first frame on the screen and
    // for the progress files, read off the window's thread since the window
    // was made: whichever comes last shows it, after this paint pass.
    if (dueCountPending_) {
        dueCountPending_ = false;
        if (reviews_)
            QTimer::singleShot(0, this, [this] { ShowDueCount(); });
    }
}

bool TForm1::PressOnBackground(QPoint pos) const
{
    // Qt hands a press that a control leaves unused on to its parent, so the
    // window also hears of presses on the view area's panels and on the
    // overlays; only those that no control lies under are the background's.
    // The pictures that let presses through (logo, grip) are not controls
    // here.
    return childAt(pos) == nullptr && !FramedViewArea(panel1_->geometry()).contains(pos);
}

void TForm1::mousePressEvent(QMouseEvent* event)
{
    if (PressOnBackground(event->position().toPoint()))
        FormMouseDown(event->position().toPoint(), event->globalPosition().toPoint());
}

void TForm1::FormMouseDown(QPoint pos, QPoint globalPos)
{
    HideHintBox();
    const bool resize = PressStartsResize(pos, panel1_->y(), width());
    drag_.Begin(*this, resize ? FrameDrag::Kind::Resize : FrameDrag::Kind::Move, globalPos);
}

void TForm1::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_.Active() != FrameDrag::Kind::None)
        drag_.Follow(*this, event->globalPosition().toPoint());
}

void TForm1::mouseReleaseEvent(QMouseEvent*)
{
    // Each step of a resize has wrapped and composed for its size already.
    drag_.End();
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* event)
{
    drag_.End();
    if (PressOnBackground(event->position().toPoint()))
        FormDblClick();
}

void TForm1::FormDblClick()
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

void TForm1::Image12MouseDown()
{
    setUpdatesEnabled(false);
    panel3_->setVisible(!panel3_->isVisibleTo(panel1_));
    LayoutViewArea();
    SyncScrollBar(*richMemo1_, *flatScrollBar1_);
    HideHintBox();
    setUpdatesEnabled(true);
}

void TForm1::Image3Click()
{
    close();
}

} // namespace versewell
