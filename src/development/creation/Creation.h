#pragma once

#include "development/creation/PlatformSelector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The new-game wizard: where the player names a game, picks its themes, genres and platforms, its engine,
/// graphics, size and audience, sees what it costs, gets a logo and starts it as the studio's project. A sequel
/// or prequel begins on a page of its own that picks the released game it follows. Nothing here is saved: each
/// opening starts afresh, and only the final confirm changes the studio.
struct GameGenre;
struct GameTheme;

class Creation {
public:
    static constexpr const char* AppKey = "Creation";
    static constexpr std::size_t MaxGamesShownForSequelPrequel = 20;
    static constexpr std::size_t MaxEnginesShownInCreation = 10;
    /// What each graphics technology adds to the price, by its place in the catalogue's list.
    static constexpr std::array<std::int64_t, 9> graphicsTechnologiesPrices { 10'000, 25'000, 50'000, 100'000, 50'000,
        100'000, 500'000, 1'000'000, 5'000'000 };
    static constexpr std::array<std::string_view, 3> _gameSizes { "Small", "Medium", "AAA" };
    static constexpr std::array<std::int64_t, 3> GameSizePrices { 10'000, 100'000, 500'000 };
    static constexpr std::array<std::string_view, 3> TargetAudiences { "all", "kids", "adults" };
    static constexpr std::array<std::string_view, 3> TargetAudienceLabels { "All", "Kids", "18+" };

    enum class Page { Sequel, First, Second, Logo };
    /// The launcher's ways into the app.
    enum class MenuEntry { NewGame, NewEngine, Sequel, NewConsole };
    enum class ContinueResult { Refused, DeveloperFeaturesOn, DeveloperFeaturesOff, Continued };

    /// New game always; a new engine once the own engine is researched; sequel or prequel once researched and with a
    /// released game; a new console once researched. While the studio's first engine is due, only the new engine.
    static std::vector<MenuEntry> GetSubmenu();
    /// Only while the staff is free, and not while the own engine is the research to make.
    static bool CheckAvailability();
    /// Opens the engine designer.
    static void OpenEngineCreation();

    /// Every page back to its start; `sequel` begins on the sequel page.
    void ResetCreation(bool sequel);
    Page CurrentPage() const { return _page; }
    bool IsSequel() const { return _isSequel; }

    // The sequel page.
    /// Indices of the games offered, newest last: at most the last twenty released.
    std::vector<std::int32_t> SequelGames() const;
    std::int32_t SequelSelectedGame() const { return _sequelSelectedGame; }
    void SequelSelectGame(std::int32_t id);
    void SequelDeselectGame();
    /// Takes the parent's themes, genres, title and logo over; refused without a chosen game.
    bool SequelContinueButtonClick();

    // The first page.
    bool DualThemeUnlocked() const { return _dualThemeUnlocked; }
    bool DualGenreUnlocked() const { return _dualGenreUnlocked; }
    /// One theme tile stands on the page rather than the pair: without the research, or for a one-theme parent.
    bool SingleThemeShown() const { return _singleThemeShown; }
    bool SingleGenreShown() const { return _singleGenreShown; }
    const std::array<std::string, 2>& Themes() const { return _themes; }
    const std::array<std::string, 2>& Genres() const { return _genres; }
    /// The picker opens for slot `id` (0 or 1); returns the slot's theme, to mark in the picker.
    const std::string& ThemeSelectionClick(int id);
    void SelectTheme(const std::string& theme);
    void DeselectSecondTheme();
    const std::string& GenreSelectionClick(int id);
    void SelectGenre(const std::string& genre);
    void DeselectSecondGenre();
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// A theme and a genre are chosen, so a name can be proposed.
    bool CanGenerateName() const;
    /// Proposes a title for a theme and a genre; the market's title generator, set by the screen.
    using NameSource = std::function<std::string(const GameTheme&, const GameGenre&)>;
    void SetNameSource(NameSource source) { _nameSource = std::move(source); }
    /// Puts a proposed name that no game, console, engine or platform bears into the name; nothing without a source.
    void GenerateRandomName();
    PlatformSelector& Platforms() { return _platforms; }
    const PlatformSelector& Platforms() const { return _platforms; }
    /// The theme-and-genre fit with a single theme and genre, for a pairing the studio knows.
    std::optional<std::int32_t> ThemeAndGenreCompatibility() const;
    bool CheckCanContinue() const;
    ContinueResult ContinueButtonClick();

    // The second page.
    bool EngineSectionShown() const;
    /// The engines offered, by index in the studio's list: at most the ten newest.
    std::vector<std::int32_t> EngineRows() const;
    std::int32_t SelectedEngine() const { return _selEngine; }
    void SelectEngine(std::int32_t id);
    void DeselectEngine() { _selEngine = -1; }
    bool GraphicsTechnologyShown(std::int32_t id) const;
    std::int32_t SelectedGraphicsTechnology() const { return _selGraphicsTechnology; }
    void SelectGraphicsTechnology(std::int32_t id);
    void DeselectGraphicsTechnology() { _selGraphicsTechnology = -1; }
    /// Small, and Medium and AAA once researched.
    std::size_t SizesOffered() const { return _sizesOffered; }
    std::size_t SelectedSize() const { return _selSize; }
    void SelectSize(std::size_t item);
    bool TargetAudienceShown() const;
    std::int32_t SelectedTargetAudience() const { return _selTargetAudience; }
    void TargetAudienceButtonClick();
    /// One of the audience circles: how well a chosen theme or platform suits the audience.
    struct AudienceFit {
        std::string icon;
        std::int32_t value = 0;
        std::string title;
    };
    /// The chosen themes, then the chosen platforms of the catalogue, each when the studio knows its pairing.
    std::vector<AudienceFit> TargetAudienceCompatibility() const;
    std::int64_t GetPlatformsPrice() const;
    std::int64_t GetDevelopmentPrice() const;
    bool CheckCanCreate() const;
    /// Makes the logo when there is none yet and moves to the logo page; refused while the page is incomplete.
    bool CreateButtonClick();

    // The logo page.
    const std::string& LogoData() const { return _logoData; }
    void SetLogoData(std::string logo) { _logoData = std::move(logo); }
    /// Opens the scene's logo editor on the game's logo, its theme and its name; a confirmed logo becomes the
    /// game's and `edited` is told. Refused off the logo page or without an editor.
    bool EditLogoClick(std::function<void()> edited = {});
    /// Pays and starts the game as the studio's project; refused when it can no longer be created.
    bool ConfirmLogoClick();

    /// One page back; false on the first page (or the sequel page), where the app closes.
    bool CloseButtonClick();

    /// The theme the logo and the name are made from: slot 0's, else slot 1's.
    std::string LeadTheme() const;
    std::string LeadGenre() const;

private:
    std::vector<std::string> ChosenOf(const std::array<std::string, 2>& slots, bool dual) const;
    std::string DefaultLogo() const;

    Page _page = Page::First;
    std::array<std::string, 2> _themes;
    std::array<std::string, 2> _genres;
    std::string _name;
    NameSource _nameSource;
    std::string _logoData;
    bool _isSequel = false;
    std::int32_t _sequelSelectedGame = -1;
    std::int32_t _sequelStartGameIndex = 0;
    bool _dualThemeUnlocked = false;
    bool _dualGenreUnlocked = false;
    bool _singleThemeShown = true;
    bool _singleGenreShown = true;
    int _selectedThemeId = 0;
    int _selectedGenreId = 0;
    PlatformSelector _platforms;
    /// Lives as long as the wizard, so an editor confirming after it is gone changes nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    std::int32_t _selEngine = -1;
    std::int32_t _startEngineIndex = 0;
    std::int32_t _selGraphicsTechnology = -1;
    std::size_t _sizesOffered = 1;
    std::size_t _selSize = 0;
    std::int32_t _selTargetAudience = 0;
};

} // namespace brannoch
