// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

namespace versewell {

// The information panel's help text: 36 lines. Line 4 is one long paragraph
// that the viewer wraps; the shortcut lines rely on a fixed-width font for
// their columns.
QStringList HelpTextLines();

} // namespace versewell
