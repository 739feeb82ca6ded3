// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the current view as an HTML page.
#include "app/main_window.h"

namespace versewell {

void MainWindow::SaveViewAsPage() { pageExport_.Run(*this); }

} // namespace versewell
