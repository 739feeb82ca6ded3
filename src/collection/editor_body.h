// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPlainTextEdit>

namespace versewell {

class FlatScrollBar;

// The editor's body (on the editor panel): an editable plain-text
// memo that wraps words and has no scroll bars of its own, and the flat bar
// beside it. The two follow each other by whole lines as the view and its bar
// do: the body's scrolling (also to keep the cursor in sight) moves the bar
// with the echo mark set (so the bar's own notification does not scroll the
// body back); every other move of the
// bar makes its position the body's first visible line and gives the body
// the focus. SyncBar fits the bar's range, thumb and visibility; it runs on
// every change of the text and every resize.
class EditorBody : public QPlainTextEdit {
    Q_OBJECT
public:
    EditorBody(FlatScrollBar* bar, QWidget* parent = nullptr);

    // The text with its paragraphs joined by CR LF, every other character as
    // typed (non-breaking spaces stay).
    std::u16string BodyText() const;
    void SetBodyText(const std::u16string& text);

    int FirstVisibleLine() const;
    void SetFirstVisibleLine(int line);
    // Display lines of the text as wrapped now.
    int DisplayLineCount() const;
    void SyncBar();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BodyScrolled(int line);
    void BarScrolled(int position);

    FlatScrollBar* bar_;
};

} // namespace versewell
