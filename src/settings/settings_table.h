#pragma once
#include <QString>

#include <cstdint>

namespace versewell {

class TMemoryTable;

// Where the settings record stands in a run, kept in the table's tag.
enum class SettingsState : int {
    Created = -1,  // settings.dat did not exist; an empty one was made this run
    Loaded = 0,    // read from an existing file, not yet applied
    Applied = 1,   // applied at the first show
};

// The 21 settings fields, in their stored order ("left" .. "hints").
void DefineSettingsFields(TMemoryTable& table);
// True when the table defines every settings field with its type.
bool HasEverySettingsField(const TMemoryTable& table);

// Opens the settings: loads settings.dat when it exists (Loaded); otherwise
// defines the fields, writes them as a new file with no record and loads
// that (Created). A new file holds only the definitions. A file that cannot
// be read, or that lacks one of the fields, is replaced the same way, so the
// program starts with the first-start settings instead of failing.
// Writing the new file can fail with the table's "Cannot create file" error.
SettingsState OpenSettings(TMemoryTable& table, const QString& settingsPath);

SettingsState SettingsStateOf(const TMemoryTable& table);

// Colour numbers as stored: 0x00BBGGRR for a plain colour, 0xFF0000nn for
// system colour nn.
inline constexpr std::int32_t SystemWindowColour = static_cast<std::int32_t>(0xFF000005u);
inline constexpr std::int32_t SystemWindowTextColour = static_cast<std::int32_t>(0xFF000008u);

// Everything the settings record keeps, as the windows hold it at close.
struct SettingsRecord {
    bool NormalState = true;  // the bounds are written only in the normal state
    std::int32_t Left = 0, Top = 0, Width = 800, Height = 600;
    std::int32_t FontSize = 10;
    std::int32_t Maximized = 0;
    std::int32_t Item = 0;
    bool Bold = false, Italic = false;
    bool LineNumbers = true, ShowLine = false, ShowOnClick = false;
    std::int32_t FontColor = 0;
    std::int32_t BackgroundColor = SystemWindowColour;
    std::int32_t BackgroundImageIndex = 1;
    std::int32_t CurrentLabel = 1;
    bool Uniform = false;
    std::int32_t TrackPosition = 1, TrackMax = 10;
    bool Toolbar = true, Hints = true;
};

// Writes `record` as the table's one record (inserting it when the table has
// none) and saves the table whole to `settingsPath`. Outside the normal
// state the four bounds keep their stored values.
void SaveSettings(TMemoryTable& table, const SettingsRecord& record, const QString& settingsPath);

} // namespace versewell
