// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/title_mark_delegate.h"

#include "collection/text_mark.h"
#include "widgets/panel_look.h"

#include <QFontMetrics>
#include <QPainter>

namespace versewell {

namespace {
// Used on both sides of the label inside the painted area, so the area is the label's width plus
// two margins.
constexpr int MarkMargin = 8;  // from the row's right edge, and before the mark

// These colours apply only to unselected rows. Learned and None both fall through to grey.
QColor MarkColour(TextMarkKind kind)
{
    switch (kind) {
    case TextMarkKind::Due: return QColor(232, 168, 56);
    case TextMarkKind::New: return QColor(128, 176, 224);
    case TextMarkKind::Learning: return QColor(216, 128, 128);  // failed last time: soon back
    case TextMarkKind::Learned:
    case TextMarkKind::None: break;
    }
    return Grey(150);
}
} // namespace

TitleMarkDelegate::TitleMarkDelegate(QObject* parent)
    : QStyledItemDelegate(parent), markFont_(PixelFont(QStringLiteral("Courier New"), 11))
{
    markFont_.setBold(true);
}

// The whole row is painted first, then the mark area is filled with the row's background over it,
// so the end of a long title is hidden under the mark. An empty label, as for None, leaves the row
// untouched.
void TitleMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QString label = index.data(MarkLabelRole).toString();
    if (label.isEmpty())
        return;
    const auto kind = static_cast<TextMarkKind>(index.data(MarkKindRole).toInt());
    const int width = QFontMetrics(markFont_).horizontalAdvance(label);
    // QRect::right() is inclusive, hence the + 1. For a right edge of 299 and a label 30 pixels
    // wide, the area spans from 254 with width 46, ending exactly at 299.
    const QRect area(option.rect.right() - width - 2 * MarkMargin + 1, option.rect.top(), width + 2 * MarkMargin,
                     option.rect.height());
    const bool selected = option.state & QStyle::State_Selected;
    // Saving and restoring the painter keeps the mark's font and pen from leaking into the next
    // item's painting.
    painter->save();
    // The Active colour group is used in both states, so the mark's background matches whatever
    // the base delegate painted for the row.
    painter->fillRect(area, option.palette.brush(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
    painter->setFont(markFont_);
    painter->setPen(selected ? option.palette.color(QPalette::Active, QPalette::HighlightedText) : MarkColour(kind));
    painter->drawText(area.adjusted(MarkMargin, 0, -MarkMargin, 0), Qt::AlignRight | Qt::AlignVCenter, label);
    painter->restore();
}

} // namespace versewell
