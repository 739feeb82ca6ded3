// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QList>
#include <QPageSize>
#include <QString>

#include <cstdint>
#include <vector>

class QLocale;

namespace versewell {

// One line of the sheet with the number the gutter gives it (1 for the
// view's first line; a part keeps its lines' true numbers).
struct SheetLine {
    int Number = 0;  // the text's own line number in the margin; 0: none
    // The line as the view shows it. In the shown lines, character 3 toggles
    // a covered stretch (drawn as a solid box of its width, no letters);
    // in the answer key it is never there.
    QString Text;
    // The order of Text's code units (engine/line_order.h), one level each,
    // when the text alone cannot tell it (a masked line); empty: Text's own.
    // A line whose first strong character runs right to left is aligned
    // right, each of its rows too.
    std::vector<std::uint8_t> Levels;
};

// Everything a practice sheet shows: the lines as shown, then the same
// lines in full as the answer key on pages of their own.
struct PracticeSheet {
    QString Title;                 // header, left
    QString Date;                  // header, right, already in the learner's format
    QList<SheetLine> Shown;
    QList<SheetLine> Answers;
    // Family, bold and italic are taken as they are; the size in points.
    QFont Font = QFont(QStringLiteral("Courier New"), 10);
    QPageSize PageSize = QPageSize(QPageSize::A4);
};

// Letter where the locale measures in US units, A4 everywhere else.
QPageSize SheetPageSizeFor(const QLocale& locale);

} // namespace versewell
