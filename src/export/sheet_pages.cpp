// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/sheet_pages.h"

#include <algorithm>

namespace versewell {

QList<int> SheetPageStarts(const QList<int>& lineRows, int rowsPerPage, int firstPageReserved)
{
    rowsPerPage = std::max(rowsPerPage, 1);
    QList<int> starts{0};
    int used = std::min(firstPageReserved, rowsPerPage - 1);
    for (qsizetype i = 0; i < lineRows.size(); ++i) {
        const int rows = std::max(lineRows[i], 1);
        if (used > 0 && used + rows > rowsPerPage) {
            starts.append(static_cast<int>(i));
            used = 0;
        }
        // A line longer than a page fills pages of its own.
        used += rows;
        while (used > rowsPerPage)
            used -= rowsPerPage;
    }
    return starts;
}

} // namespace versewell
