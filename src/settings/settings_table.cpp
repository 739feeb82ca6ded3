// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_table.h"

#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"

#include <QFile>

#include <algorithm>

namespace versewell {

namespace {
// The name and stored type of one settings field.
struct SettingsField {
    const char* Name;
    TFieldType Type;
};

// The array order is the order DefineSettingsFields adds the fields in; there are 21 entries.
constexpr SettingsField SettingsFields[] = {
    {"left", ftInteger},        {"top", ftInteger},          {"width", ftInteger},
    {"height", ftInteger},      {"fontsize", ftInteger},     {"maximized", ftInteger},
    {"item", ftInteger},        {"bold", ftBoolean},         {"italic", ftBoolean},
    {"linenumbers", ftBoolean}, {"showline", ftBoolean},     {"showonclick", ftBoolean},
    {"fontcolor", ftInteger},   {"backgroundcolor", ftInteger}, {"backgroundimageindex", ftInteger},
    {"currentlabel", ftInteger}, {"uniform", ftBoolean},     {"trackposition", ftInteger},
    {"trackmax", ftInteger},    {"toolbar", ftBoolean},      {"hints", ftBoolean},
};

// Reads the current record's fields that hold a value; the others keep what
// the target already has.
class FieldReader {
public:
    // Holds a reference to the table, which must outlive the reader. Every read uses whichever
    // record is current when it is made.
    explicit FieldReader(const TMemoryTable& table) : table_(table) {}

    bool Has(const char* name) const { return !table_.IsNull(table_.FieldNamed(name)); }
    // A null field leaves `target` untouched, so the SettingsRecord defaults survive fields the
    // file lacked.
    void Read(const char* name, std::int32_t& target) const
    {
        if (Has(name))
            target = table_.IntegerValue(table_.FieldNamed(name));
    }
    void Read(const char* name, bool& target) const
    {
        if (Has(name))
            target = table_.BooleanValue(table_.FieldNamed(name));
    }

private:
    const TMemoryTable& table_;
};

// At least this much of the window must lie on one screen to be reached.
constexpr int ReachableSide = 50;

// The overlap with the screen must be at least 50 pixels each way, or the window's whole side when
// that is shorter. A 30 × 200 window needs 30 × 50 pixels on the screen.
bool ReachableOn(const QRect& window, const QRect& screen)
{
    const QRect shared = window.intersected(screen);
    return shared.width() >= std::min(ReachableSide, window.width()) &&
           shared.height() >= std::min(ReachableSide, window.height());
}
} // namespace

void DefineSettingsFields(TMemoryTable& table)
{
    for (const SettingsField& field : SettingsFields)
        table.AddFieldDefinition(field.Name, field.Type);
}

SettingsState OpenSettings(TMemoryTable& table, const QString& settingsPath)
{
    // Earlier definitions are dropped first so that the table ends with exactly these fields, in
    // this order.
    table.ReplaceDefinitions({});
    DefineSettingsFields(table);
    if (QFile::exists(settingsPath)) {
        try {
            // The table keeps its 21 fields; a field the file lacks stays null
            // and so keeps its first-start value.
            LoadTableFile(table, settingsPath, false);
            // A file that loads without any record is treated like an unreadable one and replaced.
            if (table.StoredRecordCount() > 0) {
                SetSettingsState(table, SettingsState::Loaded);
                return SettingsState::Loaded;
            }
        } catch (const TableError&) {
            // Settings that cannot be read are replaced below: they only
            // remember the window and the options, never a text.
        }
        // Clears whatever the empty or failed load left before the new file is written.
        table.ClearRecords();
    }
    // Created before the write: a file that cannot be written leaves nothing
    // to apply, and the run goes on with the first-start values.
    SetSettingsState(table, SettingsState::Created);
    SaveTableFile(table, settingsPath);
    return SettingsState::Created;
}

// The tag holds the state as an int: -1 Created, 0 Loaded, 1 Applied.
SettingsState SettingsStateOf(const TMemoryTable& table)
{
    return static_cast<SettingsState>(table.Tag());
}

void SetSettingsState(TMemoryTable& table, SettingsState state)
{
    table.SetTag(static_cast<int>(state));
}

SettingsRecord ReadSettings(TMemoryTable& table)
{
    SettingsRecord record;
    // The table is made active before its records are counted. Only record 1 is ever read.
    table.SetActive(true);
    if (table.RecordTotal() == 0)
        return record;
    table.SetCurrentRecordNumber(1);
    const FieldReader field(table);
    // The four bounds are taken only together; if any one is null, Bounds stays empty.
    if (field.Has("left") && field.Has("top") && field.Has("width") && field.Has("height")) {
        record.Bounds = QRect(table.IntegerValue("left"), table.IntegerValue("top"), table.IntegerValue("width"),
                              table.IntegerValue("height"));
    }
    field.Read("fontsize", record.FontSize);
    // Only the value 1 means full screen; any other stored number reads as false.
    if (field.Has("maximized"))
        record.FullScreen = table.IntegerValue("maximized") == 1;
    field.Read("item", record.Item);
    field.Read("bold", record.Bold);
    field.Read("italic", record.Italic);
    field.Read("linenumbers", record.LineNumbers);
    field.Read("showline", record.ShowLine);
    field.Read("showonclick", record.ShowOnClick);
    field.Read("fontcolor", record.FontColor);
    field.Read("backgroundcolor", record.BackgroundColor);
    field.Read("backgroundimageindex", record.BackgroundImageIndex);
    field.Read("currentlabel", record.CurrentLabel);
    field.Read("uniform", record.Uniform);
    field.Read("trackposition", record.TrackPosition);
    field.Read("trackmax", record.TrackMax);
    field.Read("toolbar", record.Toolbar);
    field.Read("hints", record.Hints);
    return record;
}

void SaveSettings(TMemoryTable& table, const SettingsRecord& record, const QString& settingsPath)
{
    // The edit on record 1 runs from StartEdit to StoreRecord, and only after that is the whole
    // table written out.
    table.SetActive(true);
    table.SetCurrentRecordNumber(1);
    table.StartEdit();
    const auto setInt = [&table](const char* name, std::int32_t value) {
        table.SetIntegerValue(table.FieldNamed(name), value);
    };
    const auto setBool = [&table](const char* name, bool value) {
        table.SetBooleanValue(table.FieldNamed(name), value);
    };
    // Without Bounds the four bounds fields are not set at all, so they keep what the record
    // already held.
    if (record.Bounds) {
        setInt("left", record.Bounds->x());
        setInt("top", record.Bounds->y());
        setInt("width", record.Bounds->width());
        setInt("height", record.Bounds->height());
    }
    setInt("fontsize", record.FontSize);
    setInt("fontcolor", record.FontColor);
    setInt("backgroundcolor", record.BackgroundColor);
    setInt("backgroundimageindex", record.BackgroundImageIndex);
    setBool("showline", record.ShowLine);
    setBool("linenumbers", record.LineNumbers);
    setBool("showonclick", record.ShowOnClick);
    setBool("bold", record.Bold);
    setBool("italic", record.Italic);
    setInt("item", record.Item);
    setInt("maximized", record.FullScreen ? 1 : 0);
    setInt("currentlabel", record.CurrentLabel);
    setBool("uniform", record.Uniform);
    setInt("trackposition", record.TrackPosition);
    setInt("trackmax", record.TrackMax);
    setBool("toolbar", record.Toolbar);
    setBool("hints", record.Hints);
    table.StoreRecord();
    SaveTableFile(table, settingsPath);
}

// Works on a copy of the record and returns it corrected. Each rule below is independent of the
// others.
SettingsRecord SafeSettings(SettingsRecord record, int itemCount, const QRect& primary, const QList<QRect>& screens)
{
    record.FontSize = std::clamp(record.FontSize, SettingsMinFontSize, SettingsMaxFontSize);
    if (record.CurrentLabel < 1 || record.CurrentLabel > 8)
        record.CurrentLabel = 1;
    if (record.Item < 0 || record.Item >= itemCount)
        record.Item = 0;
    // -1 stands for no tile.
    if (record.BackgroundImageIndex != 0 && record.BackgroundImageIndex != 1)
        record.BackgroundImageIndex = -1;
    if (record.TrackMax < 1)
        record.TrackMax = 10;
    if (record.TrackPosition < 1)
        record.TrackPosition = 1;
    // Empty bounds are dropped before the screen test, so ReachableOn only ever sees a real
    // rectangle.
    if (record.Bounds && (record.Bounds->width() < 1 || record.Bounds->height() < 1))
        record.Bounds.reset();
    // An empty `primary` skips this test altogether. With an empty `screens` list none_of is true,
    // so any bounds are recentred. A 3000 × 2000 window on a 1920 × 1080 primary becomes 1920 ×
    // 1080, centred on it.
    if (record.Bounds && !primary.isEmpty() &&
        std::none_of(screens.begin(), screens.end(),
                     [&](const QRect& screen) { return ReachableOn(*record.Bounds, screen); })) {
        QRect centred(QPoint(0, 0), record.Bounds->size().boundedTo(primary.size()));
        centred.moveCenter(primary.center());
        record.Bounds = centred;
    }
    return record;
}

} // namespace versewell
