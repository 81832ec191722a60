#pragma once

#include "core/mods/ModdingManager.h"
#include "core/saves/SaveInfo.h"
#include "core/saves/SerializableDictionary.h"
#include "menu/CompanyCreationController.h"
#include "platform/images/Picture.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The new company wizard's choices and pages: the player's own character, the studio (name, lettering, logo,
/// difficulty, sandbox) and, when mods are installed, the mods the company starts with. It decides which page shows
/// and whether a page may be left; the menu's screen draws it.
class CompanyWizard {
public:
    enum class Page { Character, Studio, Mods };
    /// What stands in the studio page's place: the page itself or one of its sub-pages.
    enum class StudioView { Studio, LogoGrid, DifficultyInfo, SandboxInfo };
    /// What a press of Back did, the first case that applied.
    enum class Back {
        ModsToStudio,
        DifficultyInfoToStudio,
        SandboxInfoToStudio,
        LogoGridToStudio,
        StudioToCharacter,
        Close
    };
    enum class StudioConfirm { Refused, ShowMods, Apply };

    /// The technology share of the character's skills at each position of the skills selector; design has the rest.
    static constexpr std::array<int, 7> TechnologyShares { 35, 40, 45, 50, 55, 60, 65 };
    static constexpr int DefaultSkillPosition = 3;
    /// The difficulty selector offers the easiest first.
    static constexpr std::array<SaveInfo::Difficulty, 3> Difficulties { SaveInfo::Difficulty::Vantor,
        SaveInfo::Difficulty::Default, SaveInfo::Difficulty::Hard };
    static constexpr int MalePortraits = 10;
    static constexpr int FemalePortraits = 10;
    static constexpr std::string_view DefaultLogo = CompanyCreationController::DefaultLogo;
    /// The built-in company logos of the logo grid.
    static constexpr std::array<std::string_view, 26> LogoKeys { "logo.korveld", "logo.amberfall", "logo.brightmoor",
        "logo.cindervale", "logo.duskwater", "logo.fernhollow", "logo.gildcrest", "logo.harrowgate", "logo.lumenreach",
        "logo.marrowind", "logo.quillstone", "logo.wrenfield", "logo.dawnspire", "logo.emberhart", "logo.frostpeak",
        "logo.glimmerkey", "logo.ironbloom", "logo.jadecomet", "logo.kindlebolt", "logo.loomworks", "logo.mistanchor",
        "logo.nimbusfall", "logo.pixelwren", "logo.rookhaven", "logo.sablecube", "logo.tidelantern" };

    /// One row of the mods page.
    struct ModRow {
        ModdingManager::InstalledMod mod;
        bool selected = false;
    };

    // Character page.
    std::string characterName;
    int Gender() const { return _gender; }
    /// 0 male, 1 female; the portrait stays where it was when the other set has as many.
    void SetGender(int gender);
    int Portrait() const { return _portrait; }
    void SetPortrait(int portrait);
    int PortraitsNumber() const { return _gender == 0 ? MalePortraits : FemalePortraits; }
    std::string PortraitKey() const;
    int SkillPosition() const { return _skillPosition; }
    void SetSkillPosition(int position);
    int TechnologyShare() const { return TechnologyShares.at(static_cast<std::size_t>(_skillPosition)); }
    /// The skill bars' labels: the short form leaves out the word when the bar is narrow.
    std::string TechnologyLabel() const;
    std::string DesignLabel() const;

    // Studio page.
    std::string title;
    int titleFont = 0;
    std::string logoKey { DefaultLogo };
    Color gradientColor1 { CompanyCreationController::NewCompany {}.logoGradient.color1 };
    Color gradientColor2 { CompanyCreationController::NewCompany {}.logoGradient.color2 };
    float GradientAngle() const { return _angle; }
    /// The angle slider's value, 0 to 1, as whole degrees from -180 to 180.
    void SetAngleSlider(float value);
    static int AngleFromSlider(float value);
    int DifficultyPosition() const { return _difficultyPosition; }
    void SetDifficultyPosition(int position);
    SaveInfo::Difficulty GetDifficulty() const
    {
        return Difficulties.at(static_cast<std::size_t>(_difficultyPosition));
    }
    bool Sandbox() const { return _sandbox; }
    void ToggleSandbox() { _sandbox = !_sandbox; }
    /// The difficulty information panel's text: each mode's name in bold and its description.
    static std::string DifficultiesInfo();

    // Pages.
    Page CurrentPage() const { return _page; }
    StudioView CurrentStudioView() const { return _studioView; }
    /// Opens the wizard on the character page. False when the custom data warning must show first: the game's data
    /// tables are the player's own and a new company would start with them.
    bool Start(bool customDataFiles);
    /// The player chose to found the company with the custom tables: the wizard opens this once.
    void IgnoreCustomDataFilesWarning() { _ignoreCustomDataFilesWarning = true; }
    /// False, staying, when the character has no name.
    bool ConfirmCharacter();
    /// The studio needs a name that no company of the catalogue has. The mods page shows when mods are installed.
    StudioConfirm ConfirmStudio(const std::function<bool(const std::string&)>& titleUnique,
        const std::vector<ModdingManager::InstalledMod>& available);
    void OpenLogoGrid();
    /// A built-in logo; it replaces a picture from the gallery.
    void SelectLogo(std::size_t index);
    /// The player's own picture as the logo. It stays in memory until the company is founded, so a wizard left
    /// half-way writes nothing.
    void SetGalleryLogo(Picture picture);
    bool LogoFromGallery() const { return _logoFromGallery; }
    const std::optional<Picture>& CustomLogo() const { return _customLogo; }
    /// At founding: writes the gallery picture, when it is the logo, into the player's pictures and makes its key
    /// the logo key. Throws when it cannot be written.
    void StoreGalleryLogo();
    void OpenDifficultiesInfo() { OpenStudioView(StudioView::DifficultyInfo); }
    void OpenSandboxInfo() { OpenStudioView(StudioView::SandboxInfo); }
    /// Back to the studio page from any of its sub-pages.
    void CloseStudioView();
    Back GoBack();

    // Mods page.
    const std::vector<ModRow>& ModRows() const { return _modRows; }
    /// Ticks or unticks the row; the ticked mods keep the order they were ticked in.
    void ToggleMod(std::size_t row);
    const std::vector<ModdingManager::InstalledMod>& SelectedMods() const { return _selectedMods; }
    std::string StartButtonText() const;

    /// The company as chosen, for the new slot.
    CompanyCreationController::NewCompany Company() const;

private:
    void OpenStudioView(StudioView view);
    void ShowMods(const std::vector<ModdingManager::InstalledMod>& available);

    int _gender = 0;
    int _portrait = 0;
    int _skillPosition = DefaultSkillPosition;
    float _angle = 0;
    int _difficultyPosition = 1;
    bool _sandbox = false;
    bool _ignoreCustomDataFilesWarning = false;
    bool _logoFromGallery = false;
    std::optional<Picture> _customLogo;
    Page _page = Page::Character;
    StudioView _studioView = StudioView::Studio;
    std::vector<ModRow> _modRows;
    std::vector<ModdingManager::InstalledMod> _selectedMods;
};

} // namespace brannoch
