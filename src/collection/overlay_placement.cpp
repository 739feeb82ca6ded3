// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/overlay_placement.h"

#include "widgets/flat_button.h"

#include <QEvent>
#include <QWidget>

namespace versewell {

// A child of the overlay, so it goes with it; area_ is a QPointer, so a deleted area reads as
// null.
OverlayPlacement::OverlayPlacement(QWidget* overlay) : QObject(overlay), overlay_(overlay) {}

void OverlayPlacement::PlaceOver(QWidget* area)
{
    if (!area)
        return;
    // Moving to another area drops the filter on the old one, so only one area drives the
    // geometry.
    if (area_ != area) {
        if (area_)
            area_->removeEventFilter(this);
        area_ = area;
        area_->installEventFilter(this);
    }
    // geometry() is relative to the parent, so the overlay must share the area's parent for the
    // area's rectangle to cover it exactly.
    if (overlay_->parentWidget() != area->parentWidget())
        overlay_->setParent(area->parentWidget());
    overlay_->setGeometry(area->geometry());
    overlay_->show();
    overlay_->raise();
}

bool OverlayPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // The parent check keeps a reparented overlay from taking coordinates meant for another
    // parent.
    if (watched == area_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        && overlay_->parentWidget() == area_->parentWidget())
        overlay_->setGeometry(area_->geometry());
    return QObject::eventFilter(watched, event);
}

// The flat buttons of the collection, editor and information panels.
void StyleOverlayButton(FlatButton* button, const QColor& face)
{
    button->SetColor(face);
    button->SetDownColor(QColor(70, 70, 70));
    button->SetBorderColor(QColor(128, 128, 128));
    button->SetTextColor(QColor(128, 128, 128));
    QFont font(QStringLiteral("MS Sans Serif"));
    // The style hint lets a system without that face fall back to a sans-serif one at the same 13
    // px.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    button->setFont(font);
}

} // namespace versewell
