// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QColor>
#include <QPointer>

class QWidget;

namespace versewell {

// Puts an overlay panel on the window that holds `area`, with the area's
// left, top, width and height, in front of the other controls, and keeps it
// there while the area moves or changes size (the panel is anchored to all
// four sides).
class OverlayPlacement : public QObject {
    Q_OBJECT
public:
    explicit OverlayPlacement(QWidget* overlay);

    void PlaceOver(QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* overlay_;
    QPointer<QWidget> area_;
};

} // namespace versewell

namespace versewell {

class FlatButton;

// The look the flat buttons of the collection, editor and information panels
// share: grey border and caption (MS Sans Serif 13 px) on `face`, RGB
// (70, 70, 70) while pressed.
void StyleOverlayButton(FlatButton* button, const QColor& face);

} // namespace versewell
