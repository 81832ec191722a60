#pragma once

#include "core/company/PlayerConsole.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"
#include "development/consoles/ConsoleDesignTable.h"
#include "development/consoles/ConsolePicture.h"
#include "development/postproduction/PostProductionStageController.h"

#include <array>
#include <cstdint>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

class ConsoleCreationServices;

/// The console designer: the player names a home or portable console, gives it a body and a gamepad in colours of
/// their choosing, decides how much goes into its processor, graphics chip, memory and storage, and picks its
/// graphics technologies and services. It shows what all that costs in money, days and weekly fees; the confirm
/// pays and starts the console project. It also keeps the console looks that every console picture is drawn from.
class ConsoleCreationController
    : public SoleInstance<ConsoleCreationController, "a console designer", SecondInstance::TakesOver> {
public:
    using OptionTile = PostProductionStageController::Tile;

    enum class Page { TypeAndName, Design, Hardware, Options };
    enum class ConsoleType { Home = 0, Portable = 1 };
    /// The pickers, each a colour of the picture.
    enum class Picker { Main, Additional, GamepadMain, GamepadAdditional };
    enum class OptionGroup { Graphics, Sound, AntiCheat, Multiplayer, Cloud };
    enum class Aspect { Cpu, Gpu, Ram, Storage };

    enum class NameCheck { Blank, Taken, Accepted };
    enum class Confirm { NoGraphics, TooExpensive, Created };

    /// What the choice costs.
    struct Quote {
        std::int64_t money = 0;
        std::int32_t days = 0;
        std::int64_t serviceFee = 0;
        bool operator==(const Quote&) const = default;
    };

    /// By graphics technology index ("text", "2d_level_1" to "2d_level_3", "3d_level_1" to "3d_level_5").
    static constexpr std::array<std::int64_t, 9> _graphicsTechnologiesPrices { 50'000, 100'000, 200'000, 500'000,
        200'000, 500'000, 2'000'000, 5'000'000, 20'000'000 };
    static constexpr std::array<std::int32_t, 9> _graphicsTechnologiesDays { 3, 5, 10, 15, 10, 15, 20, 25, 30 };
    /// The first two graphics technologies need no research.
    static constexpr std::size_t FreeGraphicsTechnologies = 2;
    /// Options of the finishing tables cost this much more on a console, and their days count three times.
    static constexpr std::int64_t OptionPriceMultiplier = 20;
    static constexpr std::int32_t OptionDaysMultiplier = 3;
    static constexpr float SliderMax = 100;
    /// The summary's time bar is full at this many days.
    static constexpr float FullTimeBarDays = 150;

    /// Must outlive the designer.
    explicit ConsoleCreationController(ConsoleCreationServices& services);
    ~ConsoleCreationController();

    /// Reads the console looks; throws when the table cannot be read.
    void LoadData();
    void LoadData(ConsoleDesignTable designs);
    const ConsoleDesignTable& Designs() const { return _designs; }
    /// The looks of the scene's designer; throw std::logic_error without one and std::out_of_range for an index
    /// outside its list.
    static const ConsoleDesign& GetConsoleDesign(std::int32_t id);
    static const ConsoleDesign& GetPortableConsoleDesign(std::int32_t id);
    static const ConsoleDesign& GetGamepadDesign(std::int32_t id);
    /// A console's picture from the scene's looks.
    static ConsolePicture PictureOf(const PlayerConsole& console);

    /// The creation app's new-console entry: the designer's screen opens it.
    void RequestOpen() { onOpenRequested.emit(); }
    sigc::signal<void()> onOpenRequested;

    /// Opens on the first page with an empty name, fresh suggestions, the option lists rebuilt and nothing chosen
    /// in them; the type and the sliders keep what they had.
    void OpenConsoleCreation();
    Page CurrentPage() const { return _page; }

    // The first page.
    ConsoleType Type() const { return _type; }
    bool IsPortable() const { return _type == ConsoleType::Portable; }
    /// A new type fills the design page afresh on the next visit.
    void SetType(ConsoleType type);
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::array<std::string, 3>& NameSuggestions() const { return _suggestions; }
    /// Throws std::out_of_range for an id that is no suggestion.
    void NameSuggestionClick(std::int32_t id);
    /// Goes to the design page when the name is neither blank nor taken.
    NameCheck ConfirmConsoleName();

    // The design page.
    bool DesignInited() const { return _designInited; }
    const std::vector<ConsoleDesign>& BodyDesigns() const;
    std::int32_t SelectedConsoleDesign() const { return _selConsoleDesign; }
    std::int32_t SelectedGamepadDesign() const { return _selGamepadDesign; }
    /// Takes the design's own colours; throws std::out_of_range for a design the list lacks.
    void SelectConsoleDesign(std::int32_t id);
    void SelectGamepadDesign(std::int32_t id);
    Color PickerColor(Picker picker) const { return _colors.at(static_cast<std::size_t>(picker)); }
    void SetPickerColor(Picker picker, Color color);
    /// The second body colour is offered only for a design with a second coloured layer.
    bool AdditionalPickerShown() const;
    bool GamepadAdditionalPickerShown() const;
    /// The live picture; empty until the design page is filled.
    ConsolePicture Preview() const;

    // The hardware page, 0 to 100 each.
    float Slider(Aspect aspect) const { return _sliders.at(static_cast<std::size_t>(aspect)); }
    /// Clamped to 0..100.
    void SetSlider(Aspect aspect, float value);
    /// The investment level the console stores for the slider: its whole part.
    std::int32_t InvestmentLevel(Aspect aspect) const;

    // The options page.
    const std::vector<OptionTile>& Tiles(OptionGroup group) const;
    /// A tap on a tile: a locked one does nothing; otherwise the group's rule (toggle, one of, exactly one).
    void ClickTile(OptionGroup group, std::size_t index);
    void SelectGraphicsTechnology(std::int32_t id);
    void DeselectGraphicsTechnology(std::int32_t id);
    void SelectSoundTechnology(std::int32_t id);
    void DeselectSoundTechnology();
    /// 0 for none, else a level's index plus one.
    void SelectAnticheatLevel(std::int32_t id);
    void SelectMultiplayerLevel(std::int32_t id);
    void SelectCloudService(std::int32_t id);
    void DeselectCloudService(std::int32_t id);
    const std::vector<std::int32_t>& SelectedGraphicsTechnologies() const { return _selGraphicsTechnologies; }
    std::int32_t SelectedSoundTechnology() const { return _selSoundTechnology; }
    std::int32_t SelectedAnticheatLevel() const { return _selAnticheatLevel; }
    const std::vector<std::int32_t>& SelectedCloudServices() const { return _selCloudServices; }

    /// The cost of the choice as it stands; each power of a slider is cut to a whole number before it is
    /// multiplied.
    Quote CalculateValues() const;
    /// Stores the cost as the summary shows it, and returns it.
    const Quote& RefreshSummary();
    const Quote& Summary() const { return _summary; }
    /// The summary's bars, 0..1: the days against 150, the money against the balance (`fullWhenBroke` for a
    /// balance of 0 or less).
    float TimeBar() const;
    float MoneyBar(bool fullWhenBroke) const;
    /// The balance may carry the cost within the loan limit.
    bool CanAfford() const;

    /// Page navigation: next from the design page on, back from the design page on. True when the page changed.
    bool NextButtonClick();
    bool BackButtonClick();
    /// Pays, builds the console and starts its project; refused without graphics or past the loan limit.
    Confirm FinishConsoleCreation();

    /// The console the designer would build now.
    PlayerConsole BuildConsole() const;

private:
    float StaffSpeed() const;
    std::int32_t SpeedDays(std::int32_t days) const;
    void RefreshSuggestions();
    void FillDesignPage();
    void BuildOptionTiles();
    void MarkTiles();
    std::vector<OptionTile>& TilesFor(OptionGroup group);

    ConsoleCreationServices& _services;
    ConsoleDesignTable _designs;
    std::vector<PostProductionStageController::SoundTechnology> _soundTechnologies;
    std::vector<PostProductionStageController::AntiCheatLevel> _anticheatLevels;
    std::vector<PostProductionStageController::MultiplayerLevel> _multiplayerLevels;
    std::vector<PostProductionStageController::CloudService> _cloudServices;

    Page _page = Page::TypeAndName;
    ConsoleType _type = ConsoleType::Home;
    std::string _name;
    std::array<std::string, 3> _suggestions;
    bool _designInited = false;
    std::int32_t _selConsoleDesign = -1;
    std::int32_t _selGamepadDesign = -1;
    std::array<Color, 4> _colors { Color { 1, 1, 1, 1 }, Color { 1, 1, 1, 1 }, Color { 1, 1, 1, 1 },
        Color { 1, 1, 1, 1 } };
    std::array<float, 4> _sliders {};
    std::vector<std::int32_t> _selGraphicsTechnologies;
    std::int32_t _selSoundTechnology = -1;
    std::int32_t _selAnticheatLevel = 0;
    std::int32_t _selMultiplayerLevel = 0;
    std::vector<std::int32_t> _selCloudServices;
    std::array<std::vector<OptionTile>, 5> _tiles;
    Quote _summary;
};

} // namespace brannoch
