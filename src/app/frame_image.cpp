#include "app/frame_image.h"

#include <QMouseEvent>

namespace versewell {

FrameImage::FrameImage(const QPixmap& picture, const QString& hint, bool clickable, QWidget* parent)
    : QLabel(parent), hint_(hint)
{
    setPixmap(picture);
    resize(picture.size());  // a picture control takes its picture's size
    setAttribute(Qt::WA_TranslucentBackground);
    if (clickable) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(hint);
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
    if (rect().contains(event->position().toPoint()))
        emit Clicked();
}

} // namespace versewell
