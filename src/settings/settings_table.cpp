#include "settings/settings_table.h"

#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"

#include <QFile>

#include <algorithm>

namespace versewell {

namespace {
struct SettingsField {
    const char* Name;
    TFieldType Type;
};

constexpr SettingsField SettingsFields[] = {
    {"left", ftInteger},        {"top", ftInteger},          {"width", ftInteger},
    {"height", ftInteger},      {"fontsize", ftInteger},     {"maximized", ftInteger},
    {"item", ftInteger},        {"bold", ftBoolean},         {"italic", ftBoolean},
    {"linenumbers", ftBoolean}, {"showline", ftBoolean},     {"showonclick", ftBoolean},
    {"fontcolor", ftInteger},   {"backgroundcolor", ftInteger}, {"backgroundimageindex", ftInteger},
    {"currentlabel", ftInteger}, {"uniform", ftBoolean},     {"trackposition", ftInteger},
    {"trackmax", ftInteger},    {"toolbar", ftBoolean},      {"hints", ftBoolean},
};
} // namespace

void DefineSettingsFields(TMemoryTable& table)
{
    for (const SettingsField& field : SettingsFields)
        table.AddFieldDefinition(field.Name, field.Type);
}

bool HasEverySettingsField(const TMemoryTable& table)
{
    return std::all_of(std::begin(SettingsFields), std::end(SettingsFields),
                       [&table](const SettingsField& field) { return table.DefinesField(field.Name, field.Type); });
}

SettingsState OpenSettings(TMemoryTable& table, const QString& settingsPath)
{
    if (QFile::exists(settingsPath)) {
        try {
            LoadTableFile(table, settingsPath);
            if (HasEverySettingsField(table)) {
                table.SetTag(static_cast<int>(SettingsState::Loaded));
                return SettingsState::Loaded;
            }
        } catch (const TableError&) {
            // Settings that cannot be read are replaced below: they only
            // remember the window and the options, never a text.
        }
        table.ReplaceDefinitions({});
    }
    DefineSettingsFields(table);
    SaveTableFile(table, settingsPath);
    LoadTableFile(table, settingsPath);
    table.SetTag(static_cast<int>(SettingsState::Created));
    return SettingsState::Created;
}

SettingsState SettingsStateOf(const TMemoryTable& table)
{
    return static_cast<SettingsState>(table.Tag());
}

void SaveSettings(TMemoryTable& table, const SettingsRecord& record, const QString& settingsPath)
{
    table.SetActive(true);
    table.SetCurrentRecordNumber(1);
    table.StartEdit();
    const auto setInt = [&table](const char* name, std::int32_t value) {
        table.SetIntegerValue(table.FieldNamed(name), value);
    };
    const auto setBool = [&table](const char* name, bool value) {
        table.SetBooleanValue(table.FieldNamed(name), value);
    };
    if (record.NormalState) {
        setInt("left", record.Left);
        setInt("top", record.Top);
        setInt("width", record.Width);
        setInt("height", record.Height);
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
    setInt("maximized", record.Maximized);
    setInt("currentlabel", record.CurrentLabel);
    setBool("uniform", record.Uniform);
    setInt("trackposition", record.TrackPosition);
    setInt("trackmax", record.TrackMax);
    setBool("toolbar", record.Toolbar);
    setBool("hints", record.Hints);
    table.StoreRecord();
    SaveTableFile(table, settingsPath);
}

} // namespace versewell
