#include "app/frame_image.h"

#include <QMouseEvent>

namespace versewell {

FrameImage::FrameImage(const QPixmap& picture, const QString& hint, bool clickable, QWidget* parent)
    : QLabel(parent)
{
    setPixmap(picture);
    resize(picture.size());  // a picture control takes its picture's size
    setAttribute(Qt::WA_TranslucentBackground);
    setStatusTip(hint);
    setAccessibleName(hint);  // a picture has no caption: a screen reader says its hint
    setAccessibleDescription(hint);
    if (clickable) {
        setCursor(Qt::PointingHandCursor);
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void FrameImage::mousePressEvent(QMouseEvent* event)
{
    emit Pressed(event->button());
}

void FrameImage::mouseReleaseEvent(QMouseEvent* event)
{
    emit Released(event->button());
    if (rect().contains(event->position().toPoint()))
        emit Clicked();
}

} // namespace versewell
