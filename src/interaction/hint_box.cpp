// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/hint_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

namespace versewell {

namespace {
QFont HintFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    return font;
}

// The deepest shown child of `widget` at `pos`, topmost first. Controls
// that let the pointer through count (the grip is one); the band itself,
// which may lie over other controls, does not.
QWidget* ControlAt(QWidget* widget, QPoint pos)
{
    const QObjectList& children = widget->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* child = qobject_cast<QWidget*>(*it);
        if (!child || child->isWindow() || !child->isVisible() || qobject_cast<HintBox*>(child) ||
            !child->geometry().contains(pos))
            continue;
        return ControlAt(child, pos - child->pos());
    }
    return widget;
}

QWidget* WidgetOfWindow(QObject* window)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            return top;
    return nullptr;
}
} // namespace

QRect HintBandGeometry(const HintPlacement& placement, int textWidth)
{
    const QRect& area = placement.ViewArea;
    int height = placement.LineHeight;
    if (area.width() > 0 && textWidth > area.width())
        height = placement.LineHeight * (textWidth / area.width() + 1);
    const int top = placement.ModeBarShown
                        ? area.top() + placement.TitleHeight + placement.ViewHeight - height
                        : area.top() + area.height() - height;
    return QRect(area.left(), top, area.width() + 1, height);
}

HintBox::HintBox(QWidget* parent) : QWidget(parent), label_(new QLabel(this)), showTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("HintBox"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 64, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setFont(HintFont());
    // The band itself is not a control with a hint: the pointer passes
    // through to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    label_->setObjectName(QStringLiteral("HintLabel"));
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setAttribute(Qt::WA_TranslucentBackground);
    label_->setPalette(pal);
    label_->setFont(HintFont());

    showTimer_->setObjectName(QStringLiteral("HintTimer"));
    showTimer_->setSingleShot(true);
    showTimer_->setInterval(150);
    connect(showTimer_, &QTimer::timeout, this, [this] { ShowPrepared(); });
    hide();
}

void HintBox::Prepare(const QString& hint, QWidget* host, const HintPlacement& placement)
{
    if (parentWidget() != host)
        setParent(host);  // hides it
    const QRect bounds = HintBandGeometry(placement, QFontMetrics(font()).horizontalAdvance(hint));
    setGeometry(bounds);
    label_->setGeometry(rect());
    label_->setText(hint);
    showTimer_->start();
}

void HintBox::HideHint()
{
    showTimer_->stop();
    hide();
}

void HintBox::HideWhenShown(QWidget* panel)
{
    panel->installEventFilter(this);
}

bool HintBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        HideHint();
    return QWidget::eventFilter(watched, event);
}

void HintBox::ShowPrepared()
{
    showTimer_->stop();
    raise();
    show();
}

HintSource::HintSource(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

QString HintSource::HintAt(QWidget* window, QPoint pos)
{
    for (QWidget* w = ControlAt(window, pos); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (!w->statusTip().isEmpty())
            return w->statusTip();
    return QString();
}

bool HintSource::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    // Off the program's windows no control is under the pointer: no hint.
    if (event->type() == QEvent::Leave && watched->isWindowType()) {
        control_ = nullptr;
        window_ = nullptr;
        if (!hint_.isEmpty()) {
            hint_.clear();
            emit HintChanged(hint_);
        }
        return QObject::eventFilter(watched, event);
    }
    // Every move reaches its window object first, whichever control lies
    // under the pointer and whatever that control tracks.
    if (event->type() == QEvent::MouseMove && watched->isWindowType()) {
        if (QWidget* window = WidgetOfWindow(watched))
            Follow(window, static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    // A control shown or hidden under a resting pointer changes the control
    // under it without any move: it is looked up again at the pointer's last
    // known place once the change that showed or hid it is complete (that
    // change may hide the band at its end).
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && window_ && !recheckQueued_ &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_) {
        recheckQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            recheckQueued_ = false;
            if (window_)
                Follow(window_, pos_);
        }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void HintSource::Follow(QWidget* window, QPoint pos)
{
    window_ = window;
    pos_ = pos;
    QWidget* control = ControlAt(window, pos);
    if (control == control_)
        return;
    control_ = control;
    QString hint = HintAt(window, pos);
    if (hint != hint_) {
        hint_ = std::move(hint);
        emit HintChanged(hint_);
    }
}

} // namespace versewell
