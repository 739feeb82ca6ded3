// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_panels/heat_legend.h"

#include "practice_panels/heat_map_view.h"
#include "widgets/panel_look.h"

#include <QFontMetrics>
#include <QPainter>

namespace versewell {

namespace {
constexpr int Swatch = 12;
constexpr int Spacing = 5;   // swatch to its word
constexpr int ItemGap = 14;  // one item to the next
// Words and Counts run parallel to ItemAt's index. Each count sets one side to kHeatDrills, so
// each swatch shows its hue at full strength.
const QString Words[] = {QStringLiteral("wrong"), QStringLiteral("prompted")};
const HeatCount Counts[] = {{kHeatDrills, 0}, {0, kHeatDrills}};

QString Strength()
{
    return QStringLiteral("stronger: in more of the last %1 drills").arg(kHeatDrills);
}
} // namespace

HeatLegend::HeatLegend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HeatLegend"));
    setFont(PixelFont(QStringLiteral("Arial"), 12));
    setAccessibleName(QStringLiteral("Red: wrong or missed; blue: prompted; ") + Strength());
}

HeatLegend::Item HeatLegend::ItemAt(int index) const
{
    const QFontMetrics metrics(font());
    int x = 0;
    // An item's left edge is the sum of every earlier item: its swatch, spacing, word and gap.
    for (int k = 0; k < index; ++k)
        x += Swatch + Spacing + metrics.horizontalAdvance(Words[k]) + ItemGap;
    const QRect swatch(x, (height() - Swatch) / 2, Swatch, Swatch);
    return {swatch, QRect(x + Swatch + Spacing, 0, metrics.horizontalAdvance(Words[index]), height())};
}

QRect HeatLegend::WrongSwatch() const { return ItemAt(0).Swatch; }

QRect HeatLegend::PromptedSwatch() const { return ItemAt(1).Swatch; }

QSize HeatLegend::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The hint's width runs to the end of the word "prompted", then a gap, then the strength text;
    // its height is the font's height plus 2.
    return {ItemAt(1).Words.right() + ItemGap + metrics.horizontalAdvance(Strength()), metrics.height() + 2};
}

void HeatLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    for (int k = 0; k < 2; ++k) {
        const Item item = ItemAt(k);
        painter.fillRect(item.Swatch, Grey(55));  // the heat map's own ground under the tint
        // The tint is translucent, so the grey ground is painted under it first to match how it
        // looks on the heat map.
        painter.fillRect(item.Swatch, HeatMapView::WordTint(Counts[k]));
        painter.setPen(Qt::white);
        painter.drawText(item.Words, Qt::AlignLeft | Qt::AlignVCenter, Words[k]);
    }
    painter.setPen(Grey(160));
    const int left = ItemAt(1).Words.right() + ItemGap;
    painter.drawText(QRect(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(Strength(), Qt::ElideRight, width() - left));
}

} // namespace versewell
