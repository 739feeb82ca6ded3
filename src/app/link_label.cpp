// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/link_label.h"

#include "widgets/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace versewell {

namespace {
// Presents a LinkLabel to screen readers with the Link role, a press action that is offered only
// while the label is enabled, and a name taken from the label's text when the base gives none.
class LinkInterface : public PressableInterface {
public:
    explicit LinkInterface(LinkLabel* link) : PressableInterface(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = PressableInterface::text(t);
        // An empty name from the base falls back to the shown text, so the link is announced by
        // its words.
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<const LinkLabel*>(widget())->text();
        return own;
    }

protected:
    bool Pressable() const override { return widget()->isEnabled(); }
    // A screen reader's press emits the same Activated signal as a click or Enter, so listeners
    // need no separate path.
    void Press() override { emit static_cast<LinkLabel*>(widget())->Activated(); }
};

QAccessibleInterface* LinkFactory(const QString& className, QObject* object)
{
    // The class name is compared before the cast; any other object gets nullptr and is left to
    // Qt's other factories.
    if (className == QLatin1StringView(LinkLabel::staticMetaObject.className()))
        if (auto* link = qobject_cast<LinkLabel*>(object))
            return new LinkInterface(link);
    return nullptr;
}
} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // The function-local static runs installFactory only once, however many links are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(&LinkFactory);
        return true;
    }();
    (void)installed;
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Strong focus lets Tab and a click bring the focus here; without it keyPressEvent would never
    // see Enter or Space.
    setFocusPolicy(Qt::StrongFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit Activated();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release inside the label activates, so a press dragged off the label and
    // released outside does nothing; other releases go to QLabel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Activated();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // The rectangle is shrunk by one on the right and bottom so its edges are drawn inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace versewell
