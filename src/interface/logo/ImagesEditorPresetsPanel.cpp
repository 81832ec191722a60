/*
 * Keeps a table of named logos in memory while the panel is open and writes it to the settings as
 * one JSON text. OpenPresetsPanel must run first, because it loads the table and Close writes back
 * whatever is in memory. Adding, updating and loading end in Close, while a removal waits for it.
 * The default preset is a separate setting that holds a name and is written as soon as it is
 * chosen.
 */
#include "interface/logo/ImagesEditorPresetsPanel.h"

#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/Format.h"
#include "interface/logo/CustomImageController.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cctype>

namespace brannoch {

namespace {
std::string Trimmed(const std::string& text)
{
    // The unsigned char parameter matters: std::isspace is undefined for negative char values.
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto begin = std::find_if_not(text.begin(), text.end(), space);
    const auto end = std::find_if_not(text.rbegin(), text.rend(), space).base();
    // For text of white space alone, begin is the end of the text and end its start, so the
    // comparison yields an empty string.
    return begin < end ? std::string(begin, end) : std::string();
}
} // namespace

StringDictionary ImagesEditorPresetsPanel::ReadTable()
{
    StringDictionary table;
    std::string text;
    if (!SavesController::TryGetStringSetting(PresetsSetting, text))
        return table;
    // The settings file can be edited by hand: a table that cannot be read counts as none, and is logged.
    try {
        RecordJson::Read(RecordJson::Parse(text), table, PresetsSetting);
    } catch (const RecordError& error) {
        Log::Warning(std::string("The logo presets cannot be read: ") + error.what());
        // Drops whatever was read before the failure, so the result is never half a table.
        table.Clear();
    }
    return table;
}

void ImagesEditorPresetsPanel::OpenPresetsPanel(
    const std::string& currentLogo, const std::string& currentTheme, const std::string& currentGameTitle)
{
    _presets = ReadTable();
    _currentLogo = currentLogo;
    _currentTheme = currentTheme;
    _currentGameTitle = currentGameTitle;
    RefreshDefaultPresetDropdown();
    _open = true;
}

std::string ImagesEditorPresetsPanel::SuggestName(const std::string& pattern) const
{
    // With "Preset 1" and "Preset 3" stored, the search starts at 3, finds it taken and returns
    // "Preset 4"; the gap at 2 is not filled.
    std::size_t n = _presets.Count() + 1;
    while (_presets.Contains(FormatText(pattern, { std::to_string(n) })))
        ++n;
    return FormatText(pattern, { std::to_string(n) });
}

bool ImagesEditorPresetsPanel::NameTaken(const std::string& name) const
{
    return _presets.Contains(Trimmed(name));
}

bool ImagesEditorPresetsPanel::AddNewPreset(const std::string& name)
{
    const std::string key = Trimmed(name);
    if (_presets.Contains(key))
        return false;
    _presets.Add(key, CustomImageController::ReplaceGameTitleWithPlaceholder(_currentLogo, _currentGameTitle));
    Close();
    return true;
}

void ImagesEditorPresetsPanel::UpdatePreset(const std::string& name)
{
    if (!_presets.Contains(name))
        throw std::out_of_range("No logo preset named " + name);
    _presets.Set(name, CustomImageController::ReplaceGameTitleWithPlaceholder(_currentLogo, _currentGameTitle));
    Close();
}

std::string ImagesEditorPresetsPanel::LoadPreset(const std::string& name)
{
    std::string logo = _presets.At(name);
    // An empty theme or title skips its step, leaving that part of the stored logo as it is.
    if (!_currentTheme.empty())
        logo = CustomImageController::ApplyThemeToLogoData(logo, _currentTheme);
    if (!_currentGameTitle.empty())
        logo = CustomImageController::ApplyGameTitlePlaceholderToLogoData(logo, _currentGameTitle);
    Close();
    return logo;
}

void ImagesEditorPresetsPanel::RemovePreset(const std::string& name)
{
    _presets.Remove(name);
    RefreshDefaultPresetDropdown();
}

void ImagesEditorPresetsPanel::RefreshDefaultPresetDropdown()
{
    _defaultChoices.clear();
    for (const auto& [name, logo] : _presets)
        _defaultChoices.push_back(name);
    _defaultChoice = 0;
    const std::string stored = SavesController::GetStringSetting(DefaultSetting, "");
    if (stored.empty())
        return;
    const auto it = std::find(_defaultChoices.begin(), _defaultChoices.end(), stored);
    // The 1 makes room for "none": with names A and B, a stored B is at index 1 and gives 2.
    if (it != _defaultChoices.end())
        _defaultChoice = static_cast<int>(it - _defaultChoices.begin()) + 1;
}

void ImagesEditorPresetsPanel::OnDefaultPresetDropdownChanged(int entry)
{
    // The size itself is valid, since names count from 1: two names allow 0 to 2.
    if (entry < 0 || entry > static_cast<int>(_defaultChoices.size()))
        throw std::out_of_range("No default preset at that place");
    SavesController::SetStringSetting(
        DefaultSetting, entry == 0 ? std::string() : _defaultChoices.at(static_cast<std::size_t>(entry - 1)));
    _defaultChoice = entry;
}

void ImagesEditorPresetsPanel::Close()
{
    SavesController::SetStringSetting(PresetsSetting, RecordJson::Write(_presets).dump());
    _open = false;
}

std::optional<std::string> ImagesEditorPresetsPanel::DefaultPresetLogo(
    const std::string& theme, const std::string& gameTitle)
{
    std::string name;
    if (!SavesController::TryGetStringSetting(DefaultSetting, name) || name.empty())
        return std::nullopt;
    // Reads the stored table, not an open panel's, so a preset removed there still counts until
    // Close.
    const StringDictionary table = ReadTable();
    const std::string* logo = table.Find(name);
    if (!logo)
        return std::nullopt;
    return CustomImageController::ApplyGameTitlePlaceholderToLogoData(
        CustomImageController::ApplyThemeToLogoData(*logo, theme), gameTitle);
}

} // namespace brannoch
