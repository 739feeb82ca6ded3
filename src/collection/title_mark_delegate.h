// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStyledItemDelegate>

namespace versewell {

// The data a collection list item carries besides its title.
enum CollectionItemRole {
    RowRole = Qt::UserRole,  // int: the collection row the item stands for
    MarkKindRole,            // int: a TextMarkKind
    MarkLabelRole,           // QString: the short mark drawn at the right
};

// Draws a title as the list always did, then its review mark at the row's
// right edge in the bar's 11-pixel Courier New: due in amber, new in a pale
// blue, a learned text's next date in grey. The mark sits on the row's own
// background, so a long title runs under it rather than over it.
class TitleMarkDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TitleMarkDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QFont markFont_;
};

} // namespace versewell
