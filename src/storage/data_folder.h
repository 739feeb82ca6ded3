#pragma once
#include <QString>

namespace versewell {

// "versewell" inside the per-user data folder: $XDG_DATA_HOME/versewell on
// Linux (~/.local/share/versewell when unset), the roaming application-data
// folder on Windows.
QString DataFolder();
QString SettingsPath();   // DataFolder()/settings.dat
QString TextsPath();      // DataFolder()/texts.dat

} // namespace versewell
