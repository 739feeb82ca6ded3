// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/practice_sheet.h"

#include <QLocale>

namespace versewell {

QPageSize SheetPageSizeFor(const QLocale& locale)
{
    // Only the US imperial system picks Letter; metric and UK imperial locales get A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4);
}

} // namespace versewell
