#pragma once

#include "core/saves/SerializableDictionary.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The logo editor's presets: named logos kept across all saves in the settings. The player stores the logo being
/// edited under a name, overwrites or deletes a stored one, loads one, and chooses the default that every new game
/// starts from. A stored logo keeps its words that showed the game's title as the title's placeholder, so loading
/// it for another game shows that game's title; its theme pictures take the current game's theme.
class ImagesEditorPresetsPanel {
public:
    static constexpr const char* PresetsSetting = "image_presets";
    static constexpr const char* DefaultSetting = "image_preset_default";
    /// The pattern of a suggested name, "{0}" standing for the number (the screen passes the player's language).
    static constexpr const char* NamePattern = "Preset {0}";

    /// Reads the table from the settings (none: empty) and remembers what the editor is working on.
    void OpenPresetsPanel(
        const std::string& currentLogo, const std::string& currentTheme = {}, const std::string& currentGameTitle = {});
    bool IsOpen() const { return _open; }
    const StringDictionary& Presets() const { return _presets; }
    /// The first "Preset n" not in the table, counting from the number of presets plus one.
    std::string SuggestName(const std::string& pattern = NamePattern) const;
    /// Whether a name, trimmed of surrounding white space, is taken.
    bool NameTaken(const std::string& name) const;

    /// Stores the current logo under the trimmed name and closes; false, changing nothing, when it is taken.
    bool AddNewPreset(const std::string& name);
    /// Overwrites a preset with the current logo and closes.
    void UpdatePreset(const std::string& name);
    /// The preset's logo for the current game (its theme and title applied), to open the editor on; closes.
    std::string LoadPreset(const std::string& name);
    /// Removes the preset from the table in memory (the settings change when the panel closes) and rebuilds the
    /// default-preset choice.
    void RemovePreset(const std::string& name);

    /// The default-preset choice: the preset names in stored order, after "none" at place 0.
    const std::vector<std::string>& DefaultChoices() const { return _defaultChoices; }
    /// 1 + the place of the stored default among the names, or 0 when it is absent, empty or gone.
    int DefaultChoice() const { return _defaultChoice; }
    void RefreshDefaultPresetDropdown();
    /// Stores the default: empty for place 0, else the name at that place.
    void OnDefaultPresetDropdownChanged(int entry);

    /// Writes the table into the settings and hides the panel.
    void Close();

    /// The logo a new game starts from when the default preset is set and still stored: the preset with the
    /// game's theme and title applied. Nothing otherwise, or when the settings hold no readable table.
    static std::optional<std::string> DefaultPresetLogo(const std::string& theme, const std::string& gameTitle);

private:
    static StringDictionary ReadTable();

    StringDictionary _presets;
    std::string _currentLogo;
    std::string _currentTheme;
    std::string _currentGameTitle;
    std::vector<std::string> _defaultChoices;
    int _defaultChoice = 0;
    bool _open = false;
};

} // namespace brannoch
