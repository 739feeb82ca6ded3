// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/gradient.h"

#include <QLinearGradient>
#include <QPainter>

namespace versewell {

Gradient::Gradient(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gradient::SetColors(const QColor& top, const QColor& bottom)
{
    top_ = top;
    bottom_ = bottom;
    update();
}

void Gradient::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // From the centre of the top row to the centre of the bottom row, so both
    // edge rows show their colour exactly.
    QLinearGradient gradient(0, 0.5, 0, std::max(1.0, height() - 0.5));
    gradient.setColorAt(0, top_);
    gradient.setColorAt(1, bottom_);
    painter.fillRect(rect(), gradient);
}

} // namespace versewell
