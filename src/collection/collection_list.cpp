// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/collection_list.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace versewell {

namespace {
void Call(const std::function<void()>& f)
{
    if (f)
        f();
}
} // namespace

CollectionList::CollectionList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("CollectionList"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (listMouseDown_ && !listModifierClick_)
            Call(OnPlainPress);
    });
}

void CollectionList::NotePress(const QMouseEvent* event)
{
    listMouseDown_ = true;
    listModifierClick_ = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
}

void CollectionList::mousePressEvent(QMouseEvent* event)
{
    NotePress(event);
    if (event->button() == Qt::RightButton) {
        event->accept();  // the sort menu follows; the selection stays
        return;
    }
    QListWidget::mousePressEvent(event);
    // A plain click on the item that is already the selection changes
    // nothing, yet it loads that item as any other plain click does.
    if (event->button() == Qt::LeftButton && !listModifierClick_ && itemAt(event->position().toPoint()))
        Call(OnPlainPress);
}

void CollectionList::mouseReleaseEvent(QMouseEvent* event)
{
    listMouseDown_ = false;
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void CollectionList::mouseDoubleClickEvent(QMouseEvent* event)
{
    NotePress(event);
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // The second press of a double click acts on the item under the pointer.
    QListWidgetItem* item = itemAt(event->position().toPoint());
    if (item && item != currentItem())
        setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    Call(OnDoubleClick);
}

void CollectionList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Call(OnEnter);
        return;
    case Qt::Key_Escape:
        Call(OnEscape);
        return;
    case Qt::Key_Delete:
        Call(OnDelete);
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void CollectionList::contextMenuEvent(QContextMenuEvent* event)
{
    listMouseDown_ = false;  // the menu takes the release
    if (OnMenu)
        OnMenu(event->globalPos());
    event->accept();
}

void CollectionList::hideEvent(QHideEvent* event)
{
    listMouseDown_ = false;
    QListWidget::hideEvent(event);
}

void CollectionList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        listMouseDown_ = false;
    QListWidget::changeEvent(event);
}

} // namespace versewell
