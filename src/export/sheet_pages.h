// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>

namespace versewell {

// Where the pages of one section of the sheet begin, as indexes of its
// lines. lineRows[i] is how many printed rows line i takes after wrapping
// (at least 1); a page holds rowsPerPage rows, of which the first page of
// the section gives firstPageReserved to a heading. A line never breaks
// across pages unless it is longer than a whole page, which then starts a
// page of its own and runs on over the next.
//
// Example: rows {2, 2, 1, 3}, 4 rows a page, nothing reserved -> {0, 2}.
// The first entry is always 0; an empty section gives {0}.
QList<int> SheetPageStarts(const QList<int>& lineRows, int rowsPerPage, int firstPageReserved = 0);

} // namespace versewell
