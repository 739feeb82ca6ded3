// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/view_caret.h"

#include "widgets/rich_memo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>

namespace versewell {

// Parented to the view, the guard lives as long as it does, and hiding at once takes text input
// away before the first focus event arrives.
ViewCaretGuard::ViewCaretGuard(RichMemo& view) : QObject(&view), view_(view)
{
    view_.installEventFilter(this);
    HideViewCaret();
}

void ViewCaretGuard::Post()
{
    QCoreApplication::postEvent(this, new QEvent(HideViewCaretEvent));
}

bool ViewCaretGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &view_ && event->type() == QEvent::FocusIn)
        Post();
    return QObject::eventFilter(watched, event);
}

void ViewCaretGuard::customEvent(QEvent* event)
{
    if (event->type() == HideViewCaretEvent)
        HideViewCaret();
}

void ViewCaretGuard::HideViewCaret()
{
    view_.setAttribute(Qt::WA_InputMethodEnabled, inputMethodAllowed_);
    view_.setInputMethodHints(Qt::ImhNone);
    // The input method serves only a focused view, so only then is it asked to re-read ImEnabled
    // and, while input is barred, closed.
    if (view_.hasFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        if (!inputMethodAllowed_)
            QGuiApplication::inputMethod()->hide();
    }
    ++handled_;
}

void ViewCaretGuard::AllowInputMethod(bool allowed)
{
    // An unchanged setting returns early, sparing a needless input-method update.
    if (allowed == inputMethodAllowed_)
        return;
    inputMethodAllowed_ = allowed;
    HideViewCaret();
}

} // namespace versewell
