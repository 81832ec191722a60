/*
 * Keeps the choices of a new company and decides how its pages follow each other. Start enters the
 * character page, the confirm methods lead forward when the names pass, and GoBack undoes one step
 * and tells which. Setters that take a position throw before storing a bad one, so the former
 * choice survives. At founding StoreGalleryLogo has to run before Company, which copies the
 * choices as they stand.
 */
#include "menu/wizard/CompanyWizard.h"

#include "core/balance/Conversions.h"
#include "core/sprites/ImageLoadingUtility.h"
#include "core/text/LanguageController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

namespace {
// Below these shares a bar is too narrow for its word, and shows only its pictogram and figure.
constexpr int ShortTechnologyBelow = 41;
// The same limit seen from the other side: a technology share above 59 leaves design less than 41.
constexpr int ShortDesignAbove = 59;

std::string SkillLabel(const char* sprite, const char* word, int share, bool shortForm)
{
    if (shortForm)
        return fmt::format("{}: {}%", sprite, share);
    return fmt::format("{} {}: {}%", sprite, LanguageController::GetString(word), share);
}

// A name made only of spaces counts as missing.
bool Blank(const std::string& text)
{
    return CompanyCreationController::Trimmed(text).empty();
}
} // namespace

void CompanyWizard::SetGender(int gender)
{
    if (gender != 0 && gender != 1)
        throw std::out_of_range("No such gender: " + std::to_string(gender));
    _gender = gender;
    // Keeps the portrait inside the new gender's set. With ten in each set, position 9 stays 9; a
    // smaller set would pull it to its last portrait.
    _portrait = std::min(_portrait, PortraitsNumber() - 1);
}

void CompanyWizard::SetPortrait(int portrait)
{
    if (portrait < 0 || portrait >= PortraitsNumber())
        throw std::out_of_range("No such portrait: " + std::to_string(portrait));
    _portrait = portrait;
}

std::string CompanyWizard::PortraitKey() const
{
    return (_gender == 0 ? "character.male_" : "character.female_") + std::to_string(_portrait + 1);
}

void CompanyWizard::SetSkillPosition(int position)
{
    if (position < 0 || position >= static_cast<int>(TechnologyShares.size()))
        throw std::out_of_range("No such skill position: " + std::to_string(position));
    _skillPosition = position;
}

std::string CompanyWizard::TechnologyLabel() const
{
    const int share = TechnologyShare();
    // At position 0 the share is 35, so this label is "<sprite=8>: 35%", while design with 65
    // keeps its word.
    return SkillLabel("<sprite=8>", "technology", share, share < ShortTechnologyBelow);
}

std::string CompanyWizard::DesignLabel() const
{
    const int share = TechnologyShare();
    return SkillLabel("<sprite=6>", "design", 100 - share, share > ShortDesignAbove);
}

int CompanyWizard::AngleFromSlider(float value)
{
    // 0 gives -180, 0.5 gives 0 and 0.75 gives 90. The clamp holds values outside the slider's
    // range: 1.2 would be 252 and becomes 180.
    return std::clamp(Conversions::Truncate(static_cast<double>(value) * 360.0 - 180.0), -180, 180);
}

void CompanyWizard::SetAngleSlider(float value)
{
    _angle = static_cast<float>(AngleFromSlider(value));
}

void CompanyWizard::SetDifficultyPosition(int position)
{
    if (position < 0 || position >= static_cast<int>(Difficulties.size()))
        throw std::out_of_range("No such difficulty: " + std::to_string(position));
    _difficultyPosition = position;
}

std::string CompanyWizard::DifficultiesInfo()
{
    // Each description starts its own line flush with the name: an indent would show as one stray space.
    const auto text = [](const char* key) { return LanguageController::GetString(key); };
    // The normal mode comes first here, unlike in the selector, where position 0 is Vantor.
    return "• <b>" + text("normal_mode") + "</b>\n" + text("normal_mode_description") + "\n\n• <b>"
        + text("vantor_mode") + "</b>\n" + text("vantor_mode_description") + "\n\n• <b>" + text("hard_mode") + "</b>\n"
        + text("hard_mode_description");
}

bool CompanyWizard::Start(bool customDataFiles)
{
    // Refuses before anything is changed. A successful start resets only the page and view; names,
    // logo and ticks from an earlier opening remain.
    if (customDataFiles && !_ignoreCustomDataFilesWarning)
        return false;
    // The warning shows again the next time the wizard is opened.
    _ignoreCustomDataFilesWarning = false;
    _page = Page::Character;
    _studioView = StudioView::Studio;
    return true;
}

bool CompanyWizard::ConfirmCharacter()
{
    // The page test turns away a second press that arrives after the page has moved on.
    if (_page != Page::Character || Blank(characterName))
        return false;
    _page = Page::Studio;
    _studioView = StudioView::Studio;
    return true;
}

CompanyWizard::StudioConfirm CompanyWizard::ConfirmStudio(const std::function<bool(const std::string&)>& titleUnique,
    const std::vector<ModdingManager::InstalledMod>& available)
{
    // The order matters: the name check runs last, so it is not called for a blank title or from
    // another page.
    if (_page != Page::Studio || Blank(title) || !titleUnique(title))
        return StudioConfirm::Refused;
    // The page stays on the studio here, so a founding that fails leaves the player where the
    // button was pressed.
    if (available.empty())
        return StudioConfirm::Apply;
    ShowMods(available);
    return StudioConfirm::ShowMods;
}

void CompanyWizard::ShowMods(const std::vector<ModdingManager::InstalledMod>& available)
{
    // One row per installed mod however often the page is reached; a mod ticked before stays ticked.
    std::vector<ModRow> rows;
    for (const ModdingManager::InstalledMod& mod : available) {
        const bool selected = std::find(_selectedMods.begin(), _selectedMods.end(), mod) != _selectedMods.end();
        rows.push_back({ mod, selected });
    }
    // Ticked mods that are no longer installed are dropped, so they are neither counted on the
    // start button nor handed to the copy. The rest keep their order.
    std::erase_if(_selectedMods, [&](const ModdingManager::InstalledMod& mod) {
        return std::find(available.begin(), available.end(), mod) == available.end();
    });
    _modRows = std::move(rows);
    _page = Page::Mods;
}

void CompanyWizard::OpenStudioView(StudioView view)
{
    // Sub-pages belong to the studio page; a request from another page is ignored.
    if (_page == Page::Studio)
        _studioView = view;
}

void CompanyWizard::OpenLogoGrid()
{
    OpenStudioView(StudioView::LogoGrid);
}

void CompanyWizard::SelectLogo(std::size_t index)
{
    // The checked access throws for a bad index before anything changes. A gallery picture stays
    // in memory, but with the flag off it will not be stored.
    logoKey = std::string(LogoKeys.at(index));
    _logoFromGallery = false;
    if (_studioView == StudioView::LogoGrid)
        _studioView = StudioView::Studio;
}

void CompanyWizard::SetGalleryLogo(Picture picture)
{
    // Checked before the move, so a refused picture leaves the former logo in place.
    if (picture.Empty())
        throw std::invalid_argument("An empty picture cannot be a logo");
    _customLogo = std::move(picture);
    _logoFromGallery = true;
}

void CompanyWizard::StoreGalleryLogo()
{
    if (!_logoFromGallery || !_customLogo)
        return;
    // If saving throws, the flag and the picture are untouched and the next founding can try
    // again.
    logoKey = ImageLoadingUtility::SaveTexture(*_customLogo);
    // Founding again after a failure writes no second file.
    _logoFromGallery = false;
    _customLogo.reset();
}

void CompanyWizard::CloseStudioView()
{
    _studioView = StudioView::Studio;
}

CompanyWizard::Back CompanyWizard::GoBack()
{
    if (_page == Page::Mods) {
        // The rows and ticks are kept, so ConfirmStudio can show them again.
        _page = Page::Studio;
        _studioView = StudioView::Studio;
        return Back::ModsToStudio;
    }
    if (_page == Page::Studio) {
        // Remembered before the reset, because the view that was open decides the step. Only when
        // no sub-page was open does the page itself go back.
        const StudioView view = _studioView;
        _studioView = StudioView::Studio;
        switch (view) {
        case StudioView::DifficultyInfo:
            return Back::DifficultyInfoToStudio;
        case StudioView::SandboxInfo:
            return Back::SandboxInfoToStudio;
        case StudioView::LogoGrid:
            return Back::LogoGridToStudio;
        case StudioView::Studio:
            _page = Page::Character;
            return Back::StudioToCharacter;
        }
    }
    return Back::Close;
}

void CompanyWizard::ToggleMod(std::size_t row)
{
    // Throws for a row that does not exist, before any tick changes.
    ModRow& entry = _modRows.at(row);
    entry.selected = !entry.selected;
    // The list follows the ticks, and a mod ticked again goes to the end: ticking A and B, then
    // unticking and ticking A, gives B, A.
    if (entry.selected)
        _selectedMods.push_back(entry.mod);
    else
        std::erase(_selectedMods, entry.mod);
}

std::string CompanyWizard::StartButtonText() const
{
    if (_selectedMods.empty())
        return LanguageController::GetCapString("wizard_start_game");
    // The pattern comes from the language table while the game runs, so fmt::runtime is needed in
    // place of a compile-time check.
    return fmt::format(
        fmt::runtime(LanguageController::GetCapString("wizard_start_game_with_mods")), _selectedMods.size());
}

CompanyCreationController::NewCompany CompanyWizard::Company() const
{
    CompanyCreationController::NewCompany company;
    company.name = title;
    company.logoKey = logoKey;
    company.logoGradient = { gradientColor1, gradientColor2, _angle };
    company.titleFont = titleFont;
    company.difficulty = GetDifficulty();
    company.sandbox = _sandbox;
    company.characterName = characterName;
    company.characterGender = _gender;
    company.characterPortrait = _portrait;
    // Only the technology share is handed over; design is what remains to 100.
    company.technologyPercentage = TechnologyShare();
    return company;
}

} // namespace brannoch
