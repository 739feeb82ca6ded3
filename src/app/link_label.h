// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

namespace versewell {

// A one-line link: underlined text with the hand pointer that acts on a
// left click, or on Enter or Space once Tab has brought the focus to it
// (a dotted frame shows the focus). A screen reader finds it as a link
// named by its text, with a press action.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);

signals:
    void Activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace versewell
