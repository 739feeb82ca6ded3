// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "interaction/reveal_hit.h"
#include "widgets/border_panel.h"

#include <QFont>
#include <QPoint>
#include <functional>

namespace versewell {

class RichMemo;
class TextLabel;

// The reveal box: a white box with a thin
// black border, laid over the text view so that the unmasked word under the
// pointer is drawn exactly where the view draws the masked one. It lives in
// the view's parent (the view area) and lets the pointer through, so a move
// or press over it is one over the view.
//
// Pointer behaviour (the view's handlers forward here):
// - hover (RevealOnClick off): each move to a new position reveals what lies
//   under it or hides the box; LastMouseX/LastMouseY skip repeated reports of
//   one position and are not reset by a new text or mode;
// - click (RevealOnClick on): a press of any button reveals, moves while it
//   is held leave the box where it is;
// - a release of any button hides the box.
// Any pointer move addressed to another control than the view, the pointer
// leaving the window, scrolling and re-wrapping hide it too
// (HideOnForeignMoves, Hide).
class RevealBox : public BorderPanel {
    Q_OBJECT
public:
    // `view` and `state` outlive the box; `parent` is the view's parent.
    RevealBox(RichMemo& view, const ViewState& state, QWidget* parent);

    // The overlay that stays above the box while it is shown (the options
    // panel); null or hidden: the box comes to the front.
    void SetOverlayAbove(std::function<QWidget*()> overlay) { overlayAbove_ = std::move(overlay); }
    // Watches every pointer move of the application and hides the box when
    // one is addressed to a control other than the view, or when the pointer
    // leaves the view's window.
    void HideOnForeignMoves();

    // RevealAtPoint for a point of the view: sets the caption and places the
    // box when something is under the point; never shows or hides it.
    RevealHit RevealAt(QPoint viewPoint, bool wholeLine);

    void ViewMouseMove(QPoint pos);
    void ViewMouseDown(QPoint pos);
    void ViewMouseUp();

    TextLabel* Label() const { return label_; }
    QString Caption() const;
    int LastMouseX() const { return lastMouseX_; }
    int LastMouseY() const { return lastMouseY_; }
    // What the box last showed (the word or line, where it lies); while the
    // box is visible, what the learner sees in it.
    const RevealHit& Shown() const { return lastHit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hover steps 4 to 6: reveal under the point, then show or hide.
    bool ShowAt(QPoint pos);
    void BringForward();

    RichMemo& view_;
    const ViewState& state_;
    TextLabel* label_;
    std::function<QWidget*()> overlayAbove_;
    QFont labelFont_;  // the view's font the label was last given
    int lastMouseX_ = 0;
    int lastMouseY_ = 0;
    RevealHit lastHit_;
};

} // namespace versewell
