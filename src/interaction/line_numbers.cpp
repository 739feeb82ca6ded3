// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/line_numbers.h"

#include "widgets/rich_memo.h"

namespace versewell {

void UpdateLineNumbers(RichMemo& view, RichMemo& gutter, bool show, const std::vector<int>& numbers)
{
    // The font and colour are set even when the gutter is about to be hidden, so it already
    // matches the view when it is next shown.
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
    // Running k up to and including `visible` gives visible + 1 rows, so a partly shown last line
    // is numbered too.
    for (int k = 0; k <= visible; ++k) {
        const int line = first + k;
        if (numbers.empty())
            gutter.AppendLine(QString::number(line + 1));
        else
        {
            // A line past the end of `numbers` counts as 0, which prints as an empty row.
            const int number = line < static_cast<int>(numbers.size()) ? numbers[static_cast<std::size_t>(line)] : 0;
            gutter.AppendLine(number > 0 ? QString::number(number) : QString());
        }
    }
    gutter.EndUpdate();
}

} // namespace versewell
