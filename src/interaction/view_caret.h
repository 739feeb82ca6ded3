// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QEvent>
#include <QObject>

namespace versewell {

class RichMemo;

// The private message HideViewCaret (1524): the text view is a display
// surface and never shows a caret or keeps a selection.
inline constexpr QEvent::Type HideViewCaretEvent = static_cast<QEvent::Type>(1524);

// Posts HideViewCaret whenever the view takes the keyboard focus, and on
// request (after a re-wrap, after a change of colour scheme). Posted, so it
// is handled after the view's own focus handling; handling it takes text
// input away from the view, so no caret and no input-method cursor ever
// shows in it. While a drill takes typed answers the view takes an input
// method's text (AllowInputMethod), so that Chinese and Japanese are typed as
// their learners type them; still without a caret.
class ViewCaretGuard : public QObject {
    Q_OBJECT
public:
    explicit ViewCaretGuard(RichMemo& view);

    void Post();
    void AllowInputMethod(bool allowed);
    bool InputMethodAllowed() const { return inputMethodAllowed_; }
    int Handled() const { return handled_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void HideViewCaret();

    RichMemo& view_;
    int handled_ = 0;
    bool inputMethodAllowed_ = false;
};

} // namespace versewell
