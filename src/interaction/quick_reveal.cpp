// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/quick_reveal.h"

#include "engine/line_order.h"
#include "widgets/rich_memo.h"

namespace versewell {

namespace {
// One text swap inside one update, at the same first visible line. Both
// texts are wrapped already (the view's lines), so neither is laid out again.
void SwapText(RichMemo& view, const QString& text)
{
    const int top = view.FirstVisibleLine();
    view.BeginUpdate();
    view.SetWrappedText(text.toStdU16String());
    view.SetFirstVisibleLine(top);
    view.EndUpdate();
}
} // namespace

bool StartQuickReveal(ViewState& state, RichMemo& view, const QString& plainText)
{
    if (state.QuickRevealActive)
        return false;
    state.QuickRevealActive = true;
    state.SavedViewText = view.Text().toStdU16String();
    SwapText(view, plainText);
    return true;
}

bool EndQuickReveal(ViewState& state, RichMemo& view)
{
    if (!state.QuickRevealActive)
        return false;
    state.QuickRevealActive = false;
    SwapText(view, QString::fromStdU16String(state.SavedViewText));
    view.SetLineLevels(ShownLevels(state));
    return true;
}

void KeepQuickRevealOver(ViewState& state, RichMemo& view, const QString& plainText)
{
    if (!state.QuickRevealActive)
        return;
    state.SavedViewText = view.Text().toStdU16String();
    SwapText(view, plainText);
}

std::string QuickRevealCounter(const ViewState& state)
{
    return std::to_string(state.Words.size()) + "/0 ";
}

} // namespace versewell
