// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_image.h"

#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace versewell {

namespace {

// A tool image is a button to a screen reader: its hint names it, and a
// press acts as a left click does (press, release inside). The logo and the
// grip, which let presses through, are only pictures. Asked at each call,
// since a reader may ask while the image is being built.
class FrameImageInterface : public PressableInterface {
public:
    explicit FrameImageInterface(FrameImage* image) : PressableInterface(image, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return Pressable() ? QAccessible::Button : QAccessible::Graphic;
    }

protected:
    bool Pressable() const override
    {
        return widget()->isEnabled() && !widget()->testAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void Press() override
    {
        auto* image = static_cast<FrameImage*>(widget());
        emit image->Pressed(Qt::LeftButton);
        emit image->Released(Qt::LeftButton);
        emit image->Clicked();
    }
};

QAccessibleInterface* FrameImageFactory(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(FrameImage::staticMetaObject.className()))
        return nullptr;
    auto* image = qobject_cast<FrameImage*>(object);
    return image ? new FrameImageInterface(image) : nullptr;
}

} // namespace

FrameImage::FrameImage(const QPixmap& picture, const QString& hint, bool clickable, QWidget* parent)
    : QLabel(parent)
{
    static const bool readerKnowsToolImages = [] {
        QAccessible::installFactory(&FrameImageFactory);
        return true;
    }();
    (void)readerKnowsToolImages;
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
    // Only the left button runs a tool's command: a right click on the close
    // image must not quit.
    if (event->button() == Qt::LeftButton)
        emit Pressed(event->button());
}

void FrameImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit Released(event->button());
    if (rect().contains(event->position().toPoint()))
        emit Clicked();
}

} // namespace versewell
