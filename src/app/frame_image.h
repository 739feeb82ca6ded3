// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

namespace versewell {

// A picture control of the frame that acts on the left mouse button (the
// tool images; other buttons do nothing) or lets presses through to the
// window (logo, grip).
// Its hint (the status tip) feeds the hint band, also when it lets presses
// through. A tool image keeps the pointer from the press to the release, so
// Released comes even when the pointer has left the image meanwhile.
class FrameImage : public QLabel {
    Q_OBJECT
public:
    FrameImage(const QPixmap& picture, const QString& hint, bool clickable, QWidget* parent);

    QString Hint() const { return statusTip(); }

signals:
    void Pressed(Qt::MouseButton button);
    void Released(Qt::MouseButton button);
    // A release inside the image.
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace versewell
