// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/check_label.h"
#include "widgets/accessibility.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace versewell {

QFont CheckLabel::DefaultFont()
{
    // The style hint lets Qt substitute a sans-serif face where Arial is missing. The pixel size
    // keeps the text 13 pixels high regardless of screen resolution.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    return font;
}

CheckLabel::CheckLabel(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    setFont(DefaultFont());
    // The font must be set first because sizeHint measures the caption with it.
    FitToCaption();
    EnableAccessibility();
}

void CheckLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    FitToCaption();
    update();
    Announce(this, QAccessible::NameChanged);
}

void CheckLabel::SetChecked(bool checked)
{
    // Only a real change is announced. There is no repaint because the drawing does not depend on
    // the checked flag.
    if (checked_ != checked) {
        checked_ = checked;
        AnnounceChecked(this);
    }
}

void CheckLabel::SetOpaque(bool opaque)
{
    // Only a real change repaints.
    if (opaque_ != opaque) {
        opaque_ = opaque;
        update();
    }
}

void CheckLabel::SetBoxColor(const QColor& color)
{
    boxColor_ = color;
    update();
}

void CheckLabel::SetTextColor(const QColor& color)
{
    textColor_ = color;
    update();
}

QSize CheckLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    // The size is the caption's advance width by the font's line height, with no margins; an empty
    // caption gives width 0.
    return QSize(fm.horizontalAdvance(caption_), fm.height());
}

void CheckLabel::FitToCaption()
{
    resize(sizeHint());
}

void CheckLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (opaque_)
        painter.fillRect(rect(), boxColor_);
    painter.setPen(textColor_);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

void CheckLabel::mousePressEvent(QMouseEvent* event)
{
    // Any press other than a left one clears the flag, so a left press followed by another
    // button's press is not a click.
    leftDown_ = event->button() == Qt::LeftButton;
    emit Pressed(event->button());
}

void CheckLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like the first.
    mousePressEvent(event);
}

void CheckLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs the left button pressed and released with the pointer still inside. The flag
    // is cleared on every release, so one press gives at most one click.
    const bool click = leftDown_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    leftDown_ = false;
    if (click)
        emit Clicked();
}

void CheckLabel::enterEvent(QEnterEvent*)
{
    emit Entered();
}

void CheckLabel::leaveEvent(QEvent*)
{
    emit Left();
}

void CheckLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The size comes from font metrics, so a new font refits the label.
    if (event->type() == QEvent::FontChange)
        FitToCaption();
}

} // namespace versewell
