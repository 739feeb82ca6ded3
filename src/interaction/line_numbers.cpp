// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/line_numbers.h"

#include "widgets/rich_memo.h"

namespace versewell {

void UpdateLineNumbers(RichMemo& view, RichMemo& gutter, bool show)
{
    gutter.SetViewFont(view.ViewFont());
    gutter.SetTextColor(QColor(192, 192, 192));
    if (!show) {
        gutter.hide();
        return;
    }
    gutter.BeginUpdate();
    gutter.show();
    gutter.Clear();
    const int visible = view.VisibleLineCount();
    const int first = view.FirstVisibleLine();
    for (int k = 0; k <= visible; ++k)
        gutter.AppendLine(QString::number(first + k + 1));
    gutter.EndUpdate();
}

} // namespace versewell
