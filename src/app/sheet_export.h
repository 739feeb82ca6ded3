// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "export/practice_sheet.h"
#include "storage/program_clock.h"

#include <QDate>
#include <QLocale>

namespace versewell {

class MainWindow;

// The practice sheet of what the view shows now: its lines as shown and in
// full with the gutter's numbers, the loaded title, the given day in the
// locale's long format, the view's font at its size in points, and the
// locale's paper. The day is the program's clock's unless given.
PracticeSheet SheetOfView(const MainWindow& form, const QDate& day = PracticeToday(),
                          const QLocale& locale = QLocale());

} // namespace versewell
