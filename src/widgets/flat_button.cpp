// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flat_button.h"
#include "widgets/accessibility.h"

#include <QKeyEvent>
#include <QPainter>

namespace versewell {

FlatButton::FlatButton(const QString& caption, QWidget* parent)
    : QAbstractButton(parent)
{
    EnableAccessibility();
    setText(caption);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    setFont(font);
    // The button never takes focus from a click or from Tab, so a focused FlatButton, which
    // PressFocusedButtonOnEnter needs, comes only from an explicit setFocus.
    setFocusPolicy(Qt::NoFocus);
    // The size hint is fixed at 74 x 25, whatever the caption.
    resize(sizeHint());
}

void FlatButton::SetColor(const QColor& color)
{
    color_ = color;
    update();
}

void FlatButton::SetDownColor(const QColor& color)
{
    downColor_ = color;
    update();
}

void FlatButton::SetBorderColor(const QColor& color)
{
    borderColor_ = color;
    update();
}

void FlatButton::SetTextColor(const QColor& color)
{
    textColor_ = color;
    update();
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // isDown() is true while the button is held. DownColor() falls back to Color() when no down
    // colour was set, so by default the face does not change.
    painter.fillRect(rect(), isDown() ? DownColor() : color_);
    painter.setPen(borderColor_);
    // A one-pixel pen draws a rectangle one pixel wider and taller than the one given, so the
    // rectangle is shrunk by one to keep the border inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(textColor_);
    painter.setFont(font());
    // A pressed button's caption moves by a pixel, as a push button's does.
    const QRect textRect = isDown() ? rect().translated(1, 1) : rect();
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
}

bool PressFocusedButtonOnEnter(QWidget& panel, const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    // The panel's focus widget is the child that last received focus. qobject_cast gives null when
    // that is not a FlatButton, and the key is then left for others.
    auto* button = qobject_cast<FlatButton*>(panel.focusWidget());
    if (!button)
        return false;
    // click() goes through pressed, released and clicked as a mouse click would.
    button->click();
    return true;
}

} // namespace versewell
