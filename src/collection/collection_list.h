// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QListWidget>

#include <functional>

namespace versewell {

// The collection list: one title per item, extended selection
// (click, Shift-click range, Ctrl-click toggle), titles shown as plain text.
// It reports what the collection panel acts on and keeps the two flags of the
// mouse table:
//   ListMouseDown      a mouse button is down on the list;
//   ListModifierClick  Shift or Ctrl was held at the last press.
// A right press changes no selection; it opens the sort menu. A release the
// list never sees (the menu takes it, the list is hidden or disabled under a
// held button) still ends ListMouseDown, or the next change of selection by
// code or keys would start a load.
class CollectionList : public QListWidget {
    Q_OBJECT
public:
    explicit CollectionList(QWidget* parent = nullptr);

    bool ListMouseDown() const { return listMouseDown_; }
    bool ListModifierClick() const { return listModifierClick_; }

    // A plain click on an item, also on the one already selected (a change
    // of selection by a plain press is reported the same way).
    std::function<void()> OnPlainPress;
    std::function<void()> OnDoubleClick;
    std::function<void()> OnEnter;
    std::function<void()> OnEscape;
    std::function<void()> OnDelete;
    std::function<void(QPoint globalPos)> OnMenu;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void NotePress(const QMouseEvent* event);

    bool listMouseDown_ = false;
    bool listModifierClick_ = false;
};

} // namespace versewell
