/*
 * Carries a new game through the wizard's pages, from its first choices to the paid project.
 * ResetCreation clears the earlier choices and notes the dual-slot research and the sizes on
 * offer; each page's methods then write the choices and refuse what is not offered. CheckCanCreate
 * builds on CheckCanContinue, so the first page's rules are tested again at every later step.
 * Prices are recomputed from the current choices whenever they are asked for, and ConfirmLogoClick
 * takes the money before it marks the parent game and sets the project.
 */
#include "Creation.h"

#include "core/balance/GameBalanceAlgorithms.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/debug/DebugFeaturesController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/services/AnalyticsController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/analysis/AnalysisController.h"
#include "development/engines/EngineDevelopmentController.h"
#include "interface/logo/CustomImageController.h"
#include "interface/logo/CustomImageEditor.h"
#include "interface/logo/ImagesEditorPresetsPanel.h"
#include "studio/employees/EmployeesController.h"
#include "studio/research/OwnEngineOnboardingController.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <stdexcept>

namespace brannoch {

namespace {

/// The name as the player meant it: without surrounding blanks.
std::string Trimmed(const std::string& text)
{
    // For two blanks, "My Game" and one more blank, first is 2 and last is 8, so the substring
    // takes 8 - 2 + 1 = 7 characters. Text of blanks alone finds no first character and gives an
    // empty string; past that test the search for the last one cannot fail.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool Researched(const std::string& key)
{
    return Researches::CheckTechnologyResearched(key);
}

/// Slot 0 filled, or with two slots slot 1; and two slots never hold the same (two empty ones count as equal).
bool SlotsComplete(const std::array<std::string, 2>& slots, bool dual)
{
    // With the pair unlocked, an empty slot 0 beside a filled slot 1 passes; without it, slot 1 is
    // ignored and slot 0 must be filled.
    if (slots[0].empty() && !(dual && !slots[1].empty()))
        return false;
    return !dual || slots[0] != slots[1];
}

/// How many names the wizard tries before it gives up proposing one; the word lists hold far more.
constexpr int NameAttempts = 1000;

} // namespace

std::vector<Creation::MenuEntry> Creation::GetSubmenu()
{
    if (OwnEngineOnboardingController::IsOwnEngineCreationRequired())
        return { MenuEntry::NewEngine };
    std::vector<MenuEntry> entries { MenuEntry::NewGame };
    if (Researched(OwnEngineOnboardingController::OwnEngineKey))
        entries.push_back(MenuEntry::NewEngine);
    if (Researched("sequels_and_prequels") && CompanyDataController::GetGamesNumber() > 0)
        entries.push_back(MenuEntry::Sequel);
    if (Researched("own_console"))
        entries.push_back(MenuEntry::NewConsole);
    return entries;
}

bool Creation::CheckAvailability()
{
    return !OwnEngineOnboardingController::IsOwnEngineResearchFocused() && CompanyDataController::CheckTeamFree();
}

void Creation::OpenEngineCreation()
{
    EngineDevelopmentController::StartEngineCreation();
}

// Must run before each use of the wizard, since the dual slots and the sizes on offer are fixed
// here, while the engine section and the audience button ask the research afresh. The name source
// is left alone, so it survives a reset.
void Creation::ResetCreation(bool sequel)
{
    _isSequel = sequel;
    _dualThemeUnlocked = Researched("dual_theme");
    _dualGenreUnlocked = Researched("dual_genre");
    _singleThemeShown = !_dualThemeUnlocked;
    _singleGenreShown = !_dualGenreUnlocked;
    // With 25 released games the first index is 25 - 20 = 5, offering 5 to 24; with 7 it is 7 - 7
    // = 0, offering them all.
    const auto games = static_cast<std::int32_t>(CompanyDataController::GetGamesNumber());
    _sequelStartGameIndex = games - std::min(games, static_cast<std::int32_t>(MaxGamesShownForSequelPrequel));
    _sequelSelectedGame = -1;
    _page = sequel ? Page::Sequel : Page::First;
    _themes = {};
    _genres = {};
    _selectedThemeId = 0;
    _selectedGenreId = 0;
    _platforms.UpdatePlatformsList();
    _name.clear();
    _logoData.clear();

    // The second page.
    const auto engines = static_cast<std::int32_t>(CompanyDataController::GetEnginesNumber());
    // The same window as for games: 13 engines start at 13 - 10 = 3, so rows 3 to 12 are offered.
    _startEngineIndex = engines - std::min(engines, static_cast<std::int32_t>(MaxEnginesShownInCreation));
    _selEngine = -1;
    _selGraphicsTechnology = -1;
    // One size more for each size research done, whichever size it names; an edited table may name all three.
    _sizesOffered = 1;
    for (const std::string_view size : _gameSizes)
        if (Researched("game_size." + std::string(size)))
            ++_sizesOffered;
    // If all three names were researched the count would reach 4. The cap keeps any item
    // SelectSize accepts inside both the size names and the size prices.
    _sizesOffered = std::min(_sizesOffered, _gameSizes.size());
    _selSize = 0;
    _selTargetAudience = 0;
}

std::vector<std::int32_t> Creation::SequelGames() const
{
    std::vector<std::int32_t> games;
    for (auto id = _sequelStartGameIndex; id < static_cast<std::int32_t>(CompanyDataController::GetGamesNumber()); ++id)
        games.push_back(id);
    return games;
}

// SequelGames also lists games that already have a sequel, hence the second test. A refused id
// throws before anything is written, so the earlier selection stays.
void Creation::SequelSelectGame(std::int32_t id)
{
    const std::vector<std::int32_t> offered = SequelGames();
    if (std::find(offered.begin(), offered.end(), id) == offered.end() || CompanyDataController::GetGame(id).sequelMade)
        throw std::out_of_range("That game is not offered for a sequel.");
    _sequelSelectedGame = id;
}

void Creation::SequelDeselectGame()
{
    _sequelSelectedGame = -1;
}

// Overwrites themes, genres, name and logo from the parent, so going back to the sequel page and
// continuing again discards edits to those four. The second page's choices are not touched.
bool Creation::SequelContinueButtonClick()
{
    if (_page != Page::Sequel || _sequelSelectedGame < 0)
        return false;
    const Game& parent = CompanyDataController::GetGame(_sequelSelectedGame);
    _themes = {};
    _genres = {};
    // Bounded by both sizes: a parent with one theme leaves slot 1 empty, and themes past the
    // second are not copied.
    for (std::size_t i = 0; i < parent.themes.size() && i < _themes.size(); ++i)
        _themes.at(i) = parent.themes[i];
    for (std::size_t i = 0; i < parent.genres.size() && i < _genres.size(); ++i)
        _genres.at(i) = parent.genres[i];
    // Replaces what ResetCreation derived from research: from here the parent's own number of
    // themes and genres decides between one tile and the pair.
    _singleThemeShown = parent.themes.size() < 2;
    _singleGenreShown = parent.genres.size() < 2;
    _name = StringUtility::GetSequelName(parent.title);
    _logoData = parent.logo;
    _platforms.UpdatePlatformsList();
    _page = Page::First;
    return true;
}

// Remembers the slot that the next SelectTheme writes to, so it has to be called before the choice
// is made; after a reset that is slot 0. The returned reference points into the wizard and shows
// later changes to the slot.
const std::string& Creation::ThemeSelectionClick(int id)
{
    if (id < 0 || id > 1 || (id == 1 && !_dualThemeUnlocked))
        throw std::out_of_range("No such theme slot.");
    _selectedThemeId = id;
    return _themes.at(static_cast<std::size_t>(id));
}

// A theme equal to the other slot's is stored all the same; with the pair unlocked, SlotsComplete
// then stops the page from continuing.
void Creation::SelectTheme(const std::string& theme)
{
    _themes.at(static_cast<std::size_t>(_selectedThemeId)) = theme;
}

void Creation::DeselectSecondTheme()
{
    _themes[1].clear();
}

const std::string& Creation::GenreSelectionClick(int id)
{
    if (id < 0 || id > 1 || (id == 1 && !_dualGenreUnlocked))
        throw std::out_of_range("No such genre slot.");
    _selectedGenreId = id;
    return _genres.at(static_cast<std::size_t>(id));
}

void Creation::SelectGenre(const std::string& genre)
{
    _genres.at(static_cast<std::size_t>(_selectedGenreId)) = genre;
}

void Creation::DeselectSecondGenre()
{
    _genres[1].clear();
}

// Needed because, with the pair unlocked, a page with slot 1 alone filled counts as complete.
// Empty when neither slot is filled.
std::string Creation::LeadTheme() const
{
    return _themes[0].empty() ? _themes[1] : _themes[0];
}

std::string Creation::LeadGenre() const
{
    return _genres[0].empty() ? _genres[1] : _genres[0];
}

bool Creation::CanGenerateName() const
{
    return !LeadTheme().empty() && !LeadGenre().empty();
}

void Creation::GenerateRandomName()
{
    const GameTheme* theme = DataManager::GetGameTheme(LeadTheme());
    const GameGenre* genre = DataManager::GetGameGenre(LeadGenre());
    // An unknown theme or genre, or a missing source, leaves the present name as it was, because
    // the name is not written until the loop has ended.
    if (theme == nullptr || genre == nullptr || !_nameSource)
        return;
    // Every title may be taken in a long career; after enough tries the field keeps the last proposal, which
    // the name check then dims.
    std::string name;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        name = _nameSource(*theme, *genre);
        if (CompanyDataController::CheckUniqueName(name))
            break;
    }
    _name = name;
}

// No value means that there is nothing to tell, either because a pair is on show, a slot is empty
// or the studio has not learned the pairing. That differs from the neutral value, which a known
// pairing can have.
std::optional<std::int32_t> Creation::ThemeAndGenreCompatibility() const
{
    if (!_singleThemeShown || !_singleGenreShown || _themes[0].empty() || _genres[0].empty())
        return std::nullopt;
    if (!AnalysisController::CheckThemeAndGenre(_themes[0], _genres[0]))
        return std::nullopt;
    const GameTheme* theme = DataManager::GetGameTheme(_themes[0]);
    if (theme == nullptr)
        return std::nullopt;
    // A theme whose table lacks the genre is neutral to it, as the rating takes it.
    return theme->genresCompatibility.Get(_genres[0], DataManager::NeutralCompatibility);
}

// The balance is held here against the platforms and their licences alone; size and graphics are
// chosen on the next page and join the sum in CheckCanCreate.
bool Creation::CheckCanContinue() const
{
    const std::string name = Trimmed(_name);
    return !name.empty() && SlotsComplete(_genres, _dualGenreUnlocked) && SlotsComplete(_themes, _dualThemeUnlocked)
        && !_platforms.SelectedPlatforms().empty() && CompanyDataController::CheckUniqueName(_name)
        && FinancesController::Balance() >= GetPlatformsPrice();
}

Creation::ContinueResult Creation::ContinueButtonClick()
{
    if (_page != Page::First || !CheckCanContinue())
        return ContinueResult::Refused;
    // A name that SwitchValue recognises sets the developer features instead of naming a game: the
    // name is cleared and the page stays where it is. The test comes after CheckCanContinue, so
    // the rest of the page must be complete for it to work.
    if (const std::optional<bool> developer = DebugFeaturesController::SwitchValue(_name)) {
        DebugFeaturesController::SetFeaturesEnabled(*developer);
        _name.clear();
        return *developer ? ContinueResult::DeveloperFeaturesOn : ContinueResult::DeveloperFeaturesOff;
    }
    _page = Page::Second;
    return ContinueResult::Continued;
}

// Decides for the whole second page: when it is false, EngineRows is empty, SelectEngine therefore
// throws for every id, and the graphics fall back to the first two technologies.
bool Creation::EngineSectionShown() const
{
    return Researched("own_engine") && CompanyDataController::GetEnginesNumber() > 0;
}

std::vector<std::int32_t> Creation::EngineRows() const
{
    std::vector<std::int32_t> rows;
    if (!EngineSectionShown())
        return rows;
    for (auto id = _startEngineIndex; id < static_cast<std::int32_t>(CompanyDataController::GetEnginesNumber()); ++id)
        rows.push_back(id);
    return rows;
}

void Creation::SelectEngine(std::int32_t id)
{
    const std::vector<std::int32_t> rows = EngineRows();
    if (std::find(rows.begin(), rows.end(), id) == rows.end())
        throw std::out_of_range("That engine is not offered.");
    _selEngine = id;
    // The new engine may not support the technology chosen for the previous one. CheckCanCreate
    // merely asks that some technology is selected, so an unsupported one has to be dropped here,
    // after the engine is set, because GraphicsTechnologyShown reads it.
    if (_selGraphicsTechnology >= 0 && !GraphicsTechnologyShown(_selGraphicsTechnology))
        _selGraphicsTechnology = -1;
}

// Also serves as the gate for SelectGraphicsTechnology. Ids outside the catalogue's list are
// refused first, which keeps the later lookup by id in range.
bool Creation::GraphicsTechnologyShown(std::int32_t id) const
{
    if (id < 0 || static_cast<std::size_t>(id) >= DataManager::GRAPHICS_TECHNOLOGIES.size())
        return false;
    if (!EngineSectionShown())
        return id <= 1;
    // With engines on offer, no technology is available until one of them is chosen.
    if (_selEngine < 0)
        return false;
    const GameEngine& engine = CompanyDataController::GetEngines().at(static_cast<std::size_t>(_selEngine));
    const bool supported = std::find(engine.graphicsTechnologies.begin(), engine.graphicsTechnologies.end(), id)
        != engine.graphicsTechnologies.end();
    // Ids 0 and 1 need the engine's support and no research; from 2 on, the technology named by
    // the key must be researched as well.
    if (id <= 1)
        return supported;
    return supported
        && Researched(
            "graphics_technology_" + std::string(DataManager::GRAPHICS_TECHNOLOGIES.at(static_cast<std::size_t>(id))));
}

void Creation::SelectGraphicsTechnology(std::int32_t id)
{
    if (!GraphicsTechnologyShown(id))
        throw std::out_of_range("That graphics technology is not offered.");
    _selGraphicsTechnology = id;
}

void Creation::SelectSize(std::size_t item)
{
    // With one size research done two sizes are offered, so items 0 and 1 pass and item 2 throws.
    if (item >= _sizesOffered)
        throw std::out_of_range("That game size is not offered.");
    _selSize = item;
}

bool Creation::TargetAudienceShown() const
{
    return Researched("target_audience");
}

void Creation::TargetAudienceButtonClick()
{
    if (!TargetAudienceShown())
        return;
    // Steps round the three audiences: 0, 1, 2 and back to 0.
    _selTargetAudience = (_selTargetAudience + 1) % static_cast<std::int32_t>(TargetAudiences.size());
}

std::vector<Creation::AudienceFit> Creation::TargetAudienceCompatibility() const
{
    const std::string audience(TargetAudiences.at(static_cast<std::size_t>(_selTargetAudience)));
    std::vector<AudienceFit> fits;
    for (const std::string& key : _themes) {
        // An empty slot or a pairing the studio has not learned adds no entry, so the result can
        // be shorter than the list of choices, or empty.
        if (key.empty() || !AnalysisController::CheckThemeAndTargetAudience(key, audience))
            continue;
        const GameTheme* theme = DataManager::GetGameTheme(key);
        if (theme == nullptr)
            continue;
        fits.push_back(
            { "theme." + key, theme->targetAudienceCompatibility.Get(audience, DataManager::NeutralCompatibility),
                LanguageController::GetString(DataManager::GetThemeTitleKey(key)) });
    }
    for (const std::string& key : _platforms.SelectedPlatforms()) {
        // The player's own consoles are not in the catalogue and are passed over here, before
        // GetPlatform is asked for the key.
        if (!DataManager::CheckPlatform(key) || !AnalysisController::CheckPlatformAndTargetAudience(key, audience))
            continue;
        const GamingPlatform& platform = DataManager::GetPlatform(key);
        fits.push_back({ platform.iconKey,
            platform.targetAudienceCompatibility.Get(audience, DataManager::NeutralCompatibility), platform.title });
    }
    return fits;
}

// A catalogue platform costs its development price, plus the licence while the studio lacks it: at
// 20,000 and 30,000 that is 50,000 the first time and 20,000 once licensed. An own console costs
// what the balance formula gives, and a key found in neither place adds nothing.
std::int64_t Creation::GetPlatformsPrice() const
{
    std::int64_t price = 0;
    for (const std::string& key : _platforms.SelectedPlatforms()) {
        if (DataManager::CheckPlatform(key)) {
            const GamingPlatform& platform = DataManager::GetPlatform(key);
            price += platform.developmentPrice;
            if (platform.licensePrice > 0 && !CompanyDataController::CheckHasPlatformLicense(key))
                price += platform.licensePrice;
        } else if (const PlayerConsole* console = CompanyDataController::GetConsole(key)) {
            price += GameBalanceAlgorithms::GetConsoleGameDevelopmentPrice(*console);
        }
    }
    return price;
}

// A Medium game with technology 2 costs 100,000 + 50,000 = 150,000 on top of its platforms.
// Without a chosen technology that part is left out.
std::int64_t Creation::GetDevelopmentPrice() const
{
    std::int64_t price = GetPlatformsPrice() + GameSizePrices.at(_selSize);
    // A technology beyond the end of the price table is charged the table's last price instead of
    // throwing.
    if (_selGraphicsTechnology >= 0)
        price += graphicsTechnologiesPrices.at(std::min<std::size_t>(
            static_cast<std::size_t>(_selGraphicsTechnology), graphicsTechnologiesPrices.size() - 1));
    return price;
}

// An engine must be chosen as soon as the studio has one; with none, the -1 of no selection is
// accepted and goes into the game as it is.
bool Creation::CheckCanCreate() const
{
    return CheckCanContinue() && (CompanyDataController::GetEnginesNumber() == 0 || _selEngine >= 0)
        && _selGraphicsTechnology >= 0 && FinancesController::Balance() >= GetDevelopmentPrice();
}

std::string Creation::DefaultLogo() const
{
    const std::string theme = LeadTheme();
    if (auto preset = ImagesEditorPresetsPanel::DefaultPresetLogo(theme, _name))
        return std::move(*preset);
    return CustomImageController::GetDefaultGameLogo(theme);
}

bool Creation::EditLogoClick(std::function<void()> edited)
{
    CustomImageEditor* editor = CustomImageEditor::Instance();
    if (_page != Page::Logo || !editor)
        return false;
    // The editor may confirm after the wizard is destroyed, when the captured pointer to it is no
    // longer valid. The weak pointer reveals that; a shared one would keep the flag alive and
    // defeat the test.
    std::weak_ptr<bool> alive = _alive;
    editor->EditLogo(
        _logoData,
        [this, alive, edited = std::move(edited)](const std::string& logo) {
            if (alive.expired())
                return;
            // Stored before the listener runs, so that it already reads the new logo.
            _logoData = logo;
            if (edited)
                edited();
        },
        LeadTheme(), _name);
    return true;
}

bool Creation::CreateButtonClick()
{
    if (_page != Page::Second || !CheckCanCreate())
        return false;
    // A logo taken over from a parent, or kept from an earlier visit to the logo page, is not
    // replaced.
    if (_logoData.empty())
        _logoData = DefaultLogo();
    _page = Page::Logo;
    return true;
}

// Gives the filled slots without gaps: an empty slot 0 beside "space" yields just "space". Two
// empty slots would yield one empty string, which the SlotsComplete test in CheckCanCreate rules
// out before ConfirmLogoClick calls this.
std::vector<std::string> Creation::ChosenOf(const std::array<std::string, 2>& slots, bool dual) const
{
    if (!dual || slots[1].empty())
        return { slots[0] };
    if (slots[0].empty())
        return { slots[1] };
    return { slots[0], slots[1] };
}

bool Creation::ConfirmLogoClick()
{
    if (_page != Page::Logo || !CheckCanCreate())
        return false;
    // Taken once, before the licences are added: afterwards GetPlatformsPrice would leave them
    // out, and the game's expenses would no longer match the money paid.
    const std::int64_t price = GetDevelopmentPrice();
    // Everything that changes the studio follows the payment, so a refused payment leaves
    // licences, parent game and project as they were.
    if (!FinancesController::RemoveMoney(price, FinancesController::ExpenseType::Development))
        return false;
    for (const std::string& key : _platforms.SelectedPlatforms())
        if (DataManager::CheckPlatform(key) && DataManager::GetPlatform(key).licensePrice > 0)
            CompanyDataController::AddPlatformLicense(key);

    Game game;
    game.title = _name;
    game.genres = ChosenOf(_genres, _dualGenreUnlocked);
    game.themes = ChosenOf(_themes, _dualThemeUnlocked);
    game.gameSize = std::string(_gameSizes.at(_selSize));
    game.platforms = _platforms.SelectedPlatforms();
    game.engine = _selEngine;
    game.logo = _logoData;
    game.graphicsTechnology
        = std::string(DataManager::GRAPHICS_TECHNOLOGIES.at(static_cast<std::size_t>(_selGraphicsTechnology)));
    game.targetAudience = std::string(TargetAudiences.at(static_cast<std::size_t>(_selTargetAudience)));
    game.expenses = price;
    // The game starts in debt by its own cost: a price of 150,000 gives a profit of -150,000
    // before any sale.
    game.profit = -price;
    game.isSequelOrPrequel = _isSequel;
    game.sequelGameId = _sequelSelectedGame;
    // From now on SequelSelectGame refuses this parent, so each game is followed up once through
    // the wizard.
    if (_isSequel && _sequelSelectedGame >= 0)
        CompanyDataController::GetGameForUpdate(_sequelSelectedGame).sequelMade = true;
    // Frees every employee from the development aspect they were responsible for, so that no
    // assignment carries over into the new project.
    for (Employee& employee : EmployeesController::GetEmployees())
        employee.state.developmentAspectResponsible = -1;
    CompanyDataController::SetGameProject(std::move(game));
    AnalyticsController::LogDevelopmentStarted();
    return true;
}

// Changes the page and nothing else, so the choices are still there when the player moves forward
// again.
bool Creation::CloseButtonClick()
{
    switch (_page) {
    case Page::Logo:
        _page = Page::Second;
        return true;
    case Page::Second:
        _page = Page::First;
        return true;
    case Page::First:
        if (_isSequel) {
            _page = Page::Sequel;
            return true;
        }
        return false;
    case Page::Sequel:
        return false;
    }
    // Reached only by a value outside the enumeration, as each page returns within the switch.
    return false;
}

} // namespace brannoch
