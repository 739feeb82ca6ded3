// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the current view as an HTML page.
#include "app/tform1.h"

namespace versewell {

void TForm1::Image14Click() { pageExport_.Run(*this); }

} // namespace versewell
