// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text_label.h"

#include "widgets/memo_painter.h"
#include "widgets/rich_memo.h"
#include "widgets/accessibility.h"

#include <QPainter>

namespace versewell {

// Shows one line of text sized and drawn with a TextMetrics built from its font, so its widths
// match a memo's. SetText and SetViewFont resize the widget to sizeHint and repaint; SetText also
// announces the name change to accessibility.
TextLabel::TextLabel(QWidget* parent)
    : QWidget(parent), metrics_(std::make_unique<TextMetrics>(RichMemo::DefaultFont()))
{
    resize(sizeHint());
    EnableAccessibility();
}

TextLabel::~TextLabel() = default;

void TextLabel::SetText(const QString& text)
{
    text_ = text;
    resize(sizeHint());
    update();
    Announce(this, QAccessible::NameChanged);
}

void TextLabel::SetViewFont(const QFont& font)
{
    // Widths and line height come from the metrics, so a new font needs new ones before sizing.
    metrics_ = std::make_unique<TextMetrics>(font);
    resize(sizeHint());
    update();
}

void TextLabel::SetTextColor(const QColor& color)
{
    textColor_ = color;
    update();
}

QSize TextLabel::sizeHint() const
{
    return QSize(metrics_->Width(text_), metrics_->LineHeight());
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MemoPainter(*metrics_, textColor_, false).DrawLine(painter, 0, 0, text_, false);
}

} // namespace versewell
