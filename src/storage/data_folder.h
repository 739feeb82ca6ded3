// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace versewell {

// "versewell" inside the per-user data folder: $XDG_DATA_HOME/versewell on
// Linux (~/.local/share/versewell when unset), the roaming application-data
// folder on Windows (%APPDATA%\versewell).
//   XDG_DATA_HOME=/home/ann/.data -> /home/ann/.data/versewell
QString DataFolder();
QString SettingsPath();   // DataFolder()/settings.dat
QString TextsPath();      // DataFolder()/texts.dat

// Creates DataFolder() when it is missing, with any missing parent (a fresh
// account may have no ~/.local/share yet). True when the folder exists.
bool EnsureDataFolder();

} // namespace versewell
