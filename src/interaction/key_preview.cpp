// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/key_preview.h"

#include "interaction/virtual_key.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace versewell {

KeyPreview::KeyPreview(QWidget& window, Handlers handlers)
    : QObject(&window), window_(window), handlers_(std::move(handlers))
{
    // The filter goes on the application object rather than on the window, so it hears key events
    // addressed to any child widget before that widget does. The window is its parent, so the
    // filter is destroyed along with the window.
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyPreview::AlreadySeen(const QEvent* event, QWidget* receiver)
{
    // The same event one step further up the parent chain. A new event may
    // reuse the old one's address, but it starts again at the focused widget.
    const bool seen = event == lastEvent_ && lastReceiver_ && receiver == lastReceiver_->parentWidget();
    // Both are recorded on every call, repeat sightings included, so the next step up the chain is
    // compared with the widget just below it.
    lastEvent_ = event;
    lastReceiver_ = receiver;
    return seen;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Input-method commits arrive as InputMethod events rather than key presses, so they take
    // their own path and skip the parent-chain check.
    if (type == QEvent::InputMethod)
        return PreviewCommit(watched, static_cast<QInputMethodEvent&>(*event));
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    // Only the first sighting of a key event in this window goes on. The copies heard at each
    // parent return false here and pass through untouched.
    if (!receiver || receiver->window() != &window_ || AlreadySeen(event, receiver))
        return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const int key = VirtualKeyOf(keyEvent);
    if (type == QEvent::KeyRelease) {
        if (handlers_.KeyUp)
            handlers_.KeyUp(key, keyEvent.isAutoRepeat());
        // A release is never taken: the focused control still receives it after KeyUp has seen it.
        return false;
    }
    // Typed is asked first. When it takes the key, neither KeyDown nor Swallow is called.
    if (handlers_.Typed && handlers_.Typed(key, keyEvent.text(), keyEvent.isAutoRepeat())) {
        event->accept();
        return true;
    }
    if (handlers_.KeyDown)
        handlers_.KeyDown(key, keyEvent.isAutoRepeat());
    // KeyDown has already run, so a swallowed key still acts as a command. Swallow only decides
    // whether the focused control receives it as well.
    if (handlers_.Swallow && handlers_.Swallow(receiver, key)) {
        event->accept();
        return true;
    }
    return false;
}

bool KeyPreview::PreviewCommit(QObject* watched, QInputMethodEvent& event)
{
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!handlers_.Committed || event.commitString().isEmpty() || !receiver || receiver->window() != &window_)
        return false;
    if (!handlers_.Committed(event.commitString()))
        return false;
    event.accept();
    return true;
}

} // namespace versewell
