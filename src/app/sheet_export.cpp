// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet_export.h"

#include "app/main_window.h"
#include "part/text_part.h"
#include "app/title_strip.h"
#include "engine/utf.h"
#include "widgets/rich_memo.h"

namespace versewell {

PracticeSheet SheetOfView(const MainWindow& form, const QDate& day, const QLocale& locale)
{
    PracticeSheet sheet;
    sheet.Title = form.Title()->Caption().trimmed();  // the strip puts a blank in front
    sheet.Date = locale.toString(day, QLocale::LongFormat);
    sheet.PageSize = SheetPageSizeFor(locale);
    const QFont viewFont = form.View()->ViewFont();
    sheet.Font = QFont(viewFont.family(), form.FontSize());
    sheet.Font.setBold(viewFont.bold());
    sheet.Font.setItalic(viewFont.italic());

    // The composed text holds one line per entry of TextLines, each ended
    // by CR LF; the margin numbers the text's own lines, once each.
    const std::vector<std::string>& plain = form.State().TextLines;
    const std::vector<int> numbers = MarginNumbers(form.ShownTextLines());
    const QStringList shown = form.View()->Text().split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < static_cast<qsizetype>(plain.size()); ++i) {
        const int number = i < static_cast<qsizetype>(numbers.size()) ? numbers[static_cast<size_t>(i)] : 0;
        SheetLine line{number, i < shown.size() ? shown[i] : QString(), {}};
        if (i < form.View()->LineCount()) {
            const LineOrder order = form.View()->LineOrderOf(static_cast<int>(i));
            line.Levels.assign(order.Levels.begin(), order.Levels.end());
        }
        sheet.Shown.append(line);
        sheet.Answers.append({number, QString::fromStdU16String(Utf8ToWide(plain[static_cast<size_t>(i)]))});
    }
    return sheet;
}

} // namespace versewell
