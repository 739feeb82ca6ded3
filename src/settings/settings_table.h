// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

namespace versewell {

class TMemoryTable;

// Where the settings record stands in a run, kept in the table's tag.
enum class SettingsState : int {
    Created = -1,  // no usable record: a new file with the fields only was made this run
    Loaded = 0,    // a record was read from an existing file, not yet applied
    Applied = 1,   // applied at the first show
};

// Colour numbers as stored: 0x00BBGGRR for a plain colour, 0xFF0000nn for
// system colour nn.
inline constexpr std::int32_t SystemWindowColour = static_cast<std::int32_t>(0xFF000005u);
inline constexpr std::int32_t SystemWindowTextColour = static_cast<std::int32_t>(0xFF000008u);

inline constexpr int SettingsMinFontSize = 5;
inline constexpr int SettingsMaxFontSize = 20;

// Everything settings.dat keeps, one member per field. The defaults are the
// values of a first start.
struct SettingsRecord {
    // "left", "top", "width", "height": the window in its normal state. None
    // at a first start (800 x 600, centred), and while the window has never
    // been closed in its normal state.
    std::optional<QRect> Bounds;
    std::int32_t FontSize = 10;          // "fontsize", points
    bool FullScreen = false;             // "maximized" 1
    std::int32_t Item = 0;               // the collection list's current item
    bool Bold = false, Italic = false;
    bool LineNumbers = true;             // ShowLineNumbers
    bool ShowLine = false;               // RevealWholeLine
    bool ShowOnClick = false;            // RevealOnClick
    std::int32_t FontColor = 0;          // black
    std::int32_t BackgroundColor = SystemWindowColour;
    std::int32_t BackgroundImageIndex = 1;  // -1 none, 0 or 1 a tile
    std::int32_t CurrentLabel = 1;       // CurrentMode
    bool Uniform = false;                // SpreadEvenly
    std::int32_t TrackPosition = 1;      // Amount
    std::int32_t TrackMax = 10;          // AmountMax
    bool Toolbar = true;                 // the mode bar is shown
    bool Hints = true;                   // ShowHints

    bool operator==(const SettingsRecord&) const = default;
};

// The 21 settings fields, in their stored order ("left" .. "hints").
void DefineSettingsFields(TMemoryTable& table);

// Opens the settings at start-up. The table always ends with the 21 fields
// in their order.
// - A file with a record: its values are read into the fields of the same
//   name and type (a field the file lacks stays null); Loaded.
// - No file, a file without a record (a first start that ended without a
//   close), or a file that cannot be read: a new file with the fields and no
//   record is written in its place (395 bytes); Created. Nothing of such a
//   file is applied, so the program runs with the first-start values.
// Writing the new file can fail with "Cannot create file "<path>". <reason>";
// the state is then Created all the same.
SettingsState OpenSettings(TMemoryTable& table, const QString& settingsPath);

SettingsState SettingsStateOf(const TMemoryTable& table);
void SetSettingsState(TMemoryTable& table, SettingsState state);

// The table's first record as a record. A null or missing field keeps its
// first-start value; so does "left" .. "height" unless all four are there.
// No record gives the first-start record.
SettingsRecord ReadSettings(TMemoryTable& table);

// Writes `record` as the table's one record (inserting it when the table has
// none) and saves the table whole to `settingsPath`. Without Bounds the
// four bounds keep their stored values. Fails with the table file's
// "Cannot create file "<path>". <reason>"; the file is then left as it was.
void SaveSettings(TMemoryTable& table, const SettingsRecord& record, const QString& settingsPath);

// What the stored values may hold that the window cannot use, replaced by
// safe values:
// - a font size outside 5..20 is clamped;
// - a "currentlabel" outside 1..8 gives ShowAll (1);
// - an "item" that is no item of a list of `itemCount` gives the first (0);
// - a picture index other than 0 and 1 gives none (-1);
// - an amount maximum below 1 gives 10, a position below 1 gives 1;
// - bounds with no width or height are dropped (first-start placement);
//   bounds that lie off every screen (less than 50 x 50 pixels, or the
//   whole window when it is smaller, on any of `screens`) are centred on
//   `primary`, no larger than it.
SettingsRecord SafeSettings(SettingsRecord record, int itemCount, const QRect& primary,
                            const QList<QRect>& screens);

} // namespace versewell
