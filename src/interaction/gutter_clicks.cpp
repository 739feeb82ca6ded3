// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/gutter_clicks.h"

#include "widgets/rich_memo.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace versewell {

GutterClicks::GutterClicks(RichMemo& gutter, RichMemo& view, Handler onClick)
    : QObject(&gutter), gutter_(gutter), view_(view), onClick_(std::move(onClick))
{
    gutter_.setEnabled(true);
    gutter_.setFocusPolicy(Qt::NoFocus);
    gutter_.installEventFilter(this);
}

bool GutterClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &gutter_)
        return false;
    // The gutter holds only the numbers in sight: the wheel scrolls the view,
    // whose scrolling renumbers the gutter, so each number stays by its line.
    if (event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(&view_, event);
        return true;
    }
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return true;
    const int row = mouse->position().toPoint().y() / std::max(1, view_.LineHeight());
    const int line = view_.FirstVisibleLine() + row;
    if (line < view_.LineCount())
        onClick_(line, mouse->modifiers().testFlag(Qt::ShiftModifier));
    return true;
}

} // namespace versewell
