// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/border_panel.h"
#include "widgets/accessibility.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace versewell {

BorderPanel::BorderPanel(QWidget* parent)
    : QWidget(parent)
{
    EnableAccessibility();
}

void BorderPanel::SetChild(QWidget* child)
{
    // The old child stops being watched here, so its later moves and resizes no longer refit this
    // panel.
    if (child_)
        child_->removeEventFilter(this);
    child_ = child;
    if (child_) {
        child_->setParent(this);
        child_->installEventFilter(this);
        // The new child copies the panel's current mouse transparency, so a panel made transparent
        // before SetChild still lets presses pass through its child.
        child_->setAttribute(Qt::WA_TransparentForMouseEvents, testAttribute(Qt::WA_TransparentForMouseEvents));
        // Qt hides a widget whose parent changes, so the child must be shown again to appear
        // inside the panel.
        child_->show();
    }
    // Runs even when the child is null; FitToChild then returns at once and the panel keeps its
    // current size.
    FitToChild();
}

void BorderPanel::SetAutoSize(bool on)
{
    autoSize_ = on;
    FitToChild();
}

void BorderPanel::SetBorderWidth(int width)
{
    // Negative widths become 0. The child is moved to the new inset, and the repaint is needed
    // because the inner rectangle that the border surrounds has changed.
    borderWidth_ = std::max(0, width);
    FitToChild();
    update();
}

void BorderPanel::SetPadding(int padding)
{
    padding_ = std::max(0, padding);
    FitToChild();
}

void BorderPanel::SetBorderColor(const QColor& color)
{
    borderColor_ = color;
    update();
}

void BorderPanel::SetColor(const QColor& color)
{
    color_ = color;
    update();
}

void BorderPanel::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void BorderPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
    Announce(this, QAccessible::NameChanged);
}

void BorderPanel::SetCaptionColor(const QColor& color)
{
    captionColor_ = color;
    update();
}

void BorderPanel::SetMouseTransparent(bool on)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
    if (child_)
        child_->setAttribute(Qt::WA_TransparentForMouseEvents, on);
}

void BorderPanel::FitToChild()
{
    if (!child_)
        return;
    // Example: border 2 and padding 3 put the child at (5, 5); a 40 x 15 child then makes the
    // panel 50 x 25 when auto size is on.
    const int inset = borderWidth_ + padding_;
    child_->move(inset, inset);
    // With auto size off, only the child's position is kept; the panel keeps whatever size its
    // owner gives it.
    if (autoSize_)
        resize(child_->width() + 2 * inset, child_->height() + 2 * inset);
}

bool BorderPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only the child's resize and move events are looked at. The base filter returns false, so the
    // child still receives every event.
    if (watched == child_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // A child that moves away from its inset is put back.
        const int inset = borderWidth_ + padding_;
        // The move that FitToChild itself makes leaves the child at the inset, so it is skipped
        // here and the refit does not repeat itself. Any resize always refits.
        if (event->type() == QEvent::Resize || child_->pos() != QPoint(inset, inset))
            FitToChild();
    }
    return QWidget::eventFilter(watched, event);
}

void BorderPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The inner rectangle is the whole widget less the border on each side. The border is drawn by
    // filling everything and then covering the inner part; with border 0 nothing of it shows.
    const QRect inner = rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    painter.fillRect(rect(), borderColor_);
    // A picture, when set, replaces the plain colour inside the border.
    if (!picture_.isNull())
        painter.drawTiledPixmap(inner, picture_);
    else
        painter.fillRect(inner, color_);
    if (!caption_.isEmpty()) {
        painter.setPen(captionColor_);
        painter.setFont(font());
        // The caption is centred in the inner rectangle and painted beneath any child, which
        // covers it.
        painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

void BorderPanel::mousePressEvent(QMouseEvent* event)
{
    // Every button is reported, not only the left one; the panel does nothing else with the press.
    emit Pressed(event->button());
}

} // namespace versewell
