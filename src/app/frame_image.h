#pragma once
#include <QLabel>

namespace versewell {

// A picture control of the frame that acts on a press of any mouse button
// (the tool images) or lets presses through to the window (logo, grip).
class FrameImage : public QLabel {
    Q_OBJECT
public:
    FrameImage(const QPixmap& picture, const QString& hint, bool clickable, QWidget* parent);

    QString Hint() const { return hint_; }

signals:
    void Pressed(Qt::MouseButton button);
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString hint_;
};

} // namespace versewell
