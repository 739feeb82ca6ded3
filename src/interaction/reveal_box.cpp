// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/reveal_box.h"

#include "engine/utf.h"
#include "widgets/rich_memo.h"
#include "widgets/text_label.h"

#include <QApplication>
#include <QMouseEvent>

namespace versewell {

namespace {
// The label sits inside the one-pixel border and a one-pixel inset.
constexpr int LabelInset = 2;
} // namespace

RevealBox::RevealBox(RichMemo& view, const ViewState& state, QWidget* parent)
    : BorderPanel(parent), view_(view), state_(state), label_(new TextLabel)
{
    setObjectName(QStringLiteral("RevealBox"));
    label_->setObjectName(QStringLiteral("RevealLabel"));
    SetBorderWidth(1);
    SetPadding(LabelInset - 1);
    SetBorderColor(Qt::black);
    SetColor(Qt::white);
    SetChild(label_);
    SetMouseTransparent(true);
    hide();
}

QString RevealBox::Caption() const
{
    return label_->Text();
}

void RevealBox::HideOnForeignMoves()
{
    qApp->installEventFilter(this);
}

bool RevealBox::eventFilter(QObject* watched, QEvent* event)
{
    // A move reaches the widget under the pointer (or the one holding the
    // pointer); the window objects behind the widgets are not controls.
    if (event->type() == QEvent::MouseMove && watched->isWidgetType() && watched != &view_ && isVisible())
        hide();
    // The pointer left the window: no control will hear of it again.
    if (event->type() == QEvent::Leave && watched == view_.window() && isVisible())
        hide();
    return BorderPanel::eventFilter(watched, event);
}

RevealHit RevealBox::RevealAt(QPoint viewPoint, bool wholeLine)
{
    const RichMemo& view = view_;
    const RevealGeometry geometry{view_.LineHeight(), view_.FirstVisibleLine(), view_.LeftMargin(),
                                  view_.WrapWidth(), [&view](std::string_view token) {
                                      const std::u16string wide = Utf8ToWide(token);
                                      return view.TextWidth(QStringView(wide.data(), static_cast<qsizetype>(wide.size())));
                                  }};
    RevealHit hit = RevealAtPoint(state_, geometry, viewPoint.x(), viewPoint.y(), wholeLine);
    if (hit.Text.empty())
        return hit;
    lastHit_ = hit;
    // The view's current font and style, always in black.
    if (labelFont_ != view_.ViewFont()) {
        labelFont_ = view_.ViewFont();
        label_->SetViewFont(labelFont_);
    }
    label_->SetText(QString::fromStdU16String(Utf8ToWide(hit.Text)));
    // The label's text starts where the token starts: at its left edge, or
    // in a right-to-left line at its right edge.
    const int start = hit.RightToLeft ? view_.LeftMargin() + view_.WrapWidth() - hit.Offset - label_->width()
                                      : view_.LeftMargin() + hit.Offset;
    move(view_.x() + start - LabelInset,
         view_.y() + (hit.Line - geometry.FirstVisibleLine) * geometry.LineHeight - LabelInset);
    FitToChild();
    return hit;
}

bool RevealBox::ShowAt(QPoint pos)
{
    const int h = view_.LineHeight();
    const int n = (h > 0 ? pos.y() / h : 0) + view_.FirstVisibleLine() + 1;
    if (n < 1 || pos.x() < 0)
        return false;
    if (RevealAt(pos, state_.RevealWholeLine).Text.empty()) {
        hide();
    } else {
        show();
        BringForward();
    }
    return true;
}

void RevealBox::BringForward()
{
    QWidget* overlay = overlayAbove_ ? overlayAbove_() : nullptr;
    if (overlay && overlay->isVisible() && overlay->parentWidget() == parentWidget())
        stackUnder(overlay);
    else
        raise();
}

void RevealBox::ViewMouseMove(QPoint pos)
{
    if (pos.x() == lastMouseX_ && pos.y() == lastMouseY_)
        return;
    if (state_.RevealOnClick)
        return;
    if (!ShowAt(pos))
        return;
    lastMouseX_ = pos.x();
    lastMouseY_ = pos.y();
}

void RevealBox::ViewMouseDown(QPoint pos)
{
    if (state_.RevealOnClick)
        ShowAt(pos);
}

void RevealBox::ViewMouseUp()
{
    hide();
}

} // namespace versewell
