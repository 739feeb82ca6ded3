// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>

namespace versewell {

// The captions of the overlay panels' flat buttons: "MS Sans Serif" where
// the desktop has it; elsewhere Arial, whose metrics come closest, so that
// "Open Application Folder" still fits its 121 pixels.
QFont PanelButtonFont(int pixelSize);

} // namespace versewell
