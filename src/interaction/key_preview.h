// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QInputMethodEvent;

namespace versewell {

// Key preview for one window: every key event meant for the window or any
// of its children is first shown to KeyDown/KeyUp as a virtual-key code
// (VirtualKeyOf), before the focused control sees it. The event then goes on
// to the focused control as usual, unless Swallow(receiver, key) answers true
// for a key-down; then it goes nowhere further. A drill may take typed keys
// first (Typed).
// Keys of other windows (a modal message box) are not shown.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(int key, bool autoRepeat)> KeyDown;
        std::function<void(int key, bool autoRepeat)> KeyUp;
        std::function<bool(QWidget* receiver, int key)> Swallow;
        // Shown a key-down first, with the text the key types on the current
        // layout and whether it is a repeat of a held key; true takes the
        // key: it goes to neither KeyDown nor the focused control.
        std::function<bool(int key, const QString& text, bool autoRepeat)> Typed;
        // Shown what an input method commits to a control of the window (a
        // Chinese phrase, a composed accent); true takes it.
        std::function<bool(const QString& committed)> Committed;
    };

    // Installs itself on the application object; removed when destroyed.
    KeyPreview(QWidget& window, Handlers handlers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool AlreadySeen(const QEvent* event, QWidget* receiver);
    bool PreviewCommit(QObject* watched, QInputMethodEvent& event);

    QWidget& window_;
    Handlers handlers_;
    // The event last shown and the widget it was last seen at: a key event
    // travels from the focused widget up to its parents, and the filter
    // hears it at each of them.
    const QEvent* lastEvent_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

} // namespace versewell
