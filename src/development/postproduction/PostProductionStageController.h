#pragma once

#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

class DevelopmentServices;

/// The finishing touches of a game after production: a sound technology, an anti-cheat level, a localisation
/// budget that widens the game's market, a multiplayer level and cloud services. Each option costs money and days,
/// some a weekly fee; the confirm pays for the choice, writes it into the game and starts the post-production work.
/// The studio only sees what it has researched. One lives in the game scene; its option lists are also the ones the
/// console designer, the rating and the sales read.
class PostProductionStageController : public SoleInstance<PostProductionStageController, "a post-production stage"> {
public:
    struct SoundTechnology {
        std::string key;
        std::int64_t price = 0;
        std::int32_t days = 0;
    };
    struct AntiCheatLevel {
        std::string key;
        std::int64_t price = 0;
        std::int32_t days = 0;
        /// Percent more sales.
        std::int32_t salesBoost = 0;
    };
    struct MultiplayerLevel {
        std::string key;
        std::int64_t price = 0;
        std::int32_t days = 0;
        /// Money per week on sale.
        std::int64_t serviceFee = 0;
        float popularityMultiplayer = 1;
    };
    struct CloudService {
        std::string key;
        std::int64_t price = 0;
        std::int32_t days = 0;
        std::int64_t serviceFee = 0;
    };

    /// The five groups of the screen, in display order.
    enum class Group { Sound, AntiCheat, Multiplayer, Cloud };

    /// One option tile as the screen draws it: its days already divided by the staff's speed.
    struct Tile {
        std::string titleKey;
        bool unlocked = false;
        std::int64_t price = 0;
        std::int32_t days = 0;
        std::int64_t fee = 0;
        bool selected = false;
        bool canDeselect = false;
    };

    /// What the choice costs: money once, days of work, and money every week the game is on sale.
    struct Totals {
        std::int64_t money = 0;
        std::int32_t days = 0;
        std::int64_t fee = 0;
        bool operator==(const Totals&) const = default;
    };

    static constexpr const char* LocalizationTechnology = "localization";
    static constexpr const char* NoAntiCheat = "no_anticheat";
    static constexpr const char* NoMultiplayer = "no_multiplayer";
    /// What one step of the localisation sliders is worth.
    static constexpr std::int64_t LocalizationMoneyStep = 10000;
    static constexpr std::int32_t LocalizationDaysStep = 5;
    static constexpr std::int32_t DefaultMarketReach = 40;

    explicit PostProductionStageController(DevelopmentServices& services);
    ~PostProductionStageController();

    // The option lists, in display order.
    std::vector<SoundTechnology> soundTechnologies;
    std::vector<AntiCheatLevel> anticheatLevels;
    std::vector<MultiplayerLevel> multiplayerLevels;
    std::vector<CloudService> cloudServices;
    /// The sliders' last steps.
    std::int32_t localizationMoneyMax = 50;
    std::int32_t localizationTimeMax = 12;
    /// The project's incremental time and cost increases apply to the finishing work too.
    bool applyIncrementalEffectsInPostProduction = true;

    /// The lists the game comes with.
    static std::vector<SoundTechnology> BuiltInSoundTechnologies();
    static std::vector<AntiCheatLevel> BuiltInAnticheatLevels();
    static std::vector<MultiplayerLevel> BuiltInMultiplayerLevels();
    static std::vector<CloudService> BuiltInCloudServices();

    static const std::vector<SoundTechnology>& GetSoundTechnologies();
    static const std::vector<AntiCheatLevel>& GetAnticheatLevels();
    static const std::vector<MultiplayerLevel>& GetMultiplayerLevels();
    static const std::vector<CloudService>& GetCloudServices();
    /// 0 for no level, a blank key or one no level has.
    static std::int32_t GetAnticheatSalesBoost(const std::string& key);
    /// 1 for no level, a blank key or one no level has.
    static float GetMultiplayerPopularityMultiplayer(const std::string& key);

    /// The end of production: fills the options afresh and, when any is researched, asks for the screen (true).
    /// False when nothing is researched: nothing opens. While the screen waits or shows, asking again changes
    /// nothing.
    bool StartPostProduction();
    /// The screen came to the front: the totals it shows start from nothing.
    void Opened();
    bool IsOpen() const { return _open; }

    bool InitSoundTechnologies();
    bool InitAnticheat();
    bool InitLocalization();
    bool InitMultiplayer();
    bool InitCloudServices();

    /// A tap on a tile: a locked tile does nothing, a chosen one is cleared where the group allows it, another is
    /// chosen.
    void ClickTile(Group group, std::size_t index);
    const std::vector<Tile>& Tiles(Group group) const;

    void SelectSoundTechnology(std::int32_t id);
    void DeselectSoundTechnology();
    void SelectAnticheatLevel(std::int32_t id);
    void SelectMultiplayerLevel(std::int32_t id);
    void SelectCloudService(std::int32_t id);
    void DeselectCloudService(std::int32_t id);

    bool LocalizationUnlocked() const { return _localizationUnlocked; }
    /// Sets both sliders, in whole steps within their range, and works out the market reach.
    void SetLocalizationBudget(std::int32_t moneySteps, std::int32_t timeSteps);
    std::int32_t LocalizationMoneySteps() const { return _localizationMoney; }
    std::int32_t LocalizationTimeSteps() const { return _localizationTime; }
    /// The share of the market the game reaches, 0.4 to 0.9.
    float MarketReach() const { return _marketReach; }
    std::int32_t LocalizationAudienceReach() const { return _localizationAudienceReach; }
    /// The days the time slider's budget takes the staff.
    std::int32_t LocalizationDays() const;

    Totals CalculateValues() const;
    /// The totals shown now, and those shown before the last change (the screen counts from one to the other).
    const Totals& Shown() const { return _shown; }
    const Totals& ShownBefore() const { return _shownBefore; }
    /// The balance may carry the choice without passing the loan limit.
    bool CanAfford() const;

    /// Pays, writes the choice into the game and starts the finishing work (or makes the game ready when there
    /// are no days to spend). False when the money would pass the loan limit: nothing changes.
    bool ConfirmButtonClick();

    /// The screen should open (after `StartPostProduction`) or close (after the confirm).
    sigc::signal<void()> onOpenRequested;
    sigc::signal<void()> onCloseRequested;
    /// Anything the screen shows changed.
    sigc::signal<void()> onChanged;

private:
    float StaffSpeed() const;
    std::int32_t SpeedDays(std::int32_t days) const;
    void UpdateLocalizationEffectiveness();
    void UpdateTopPanel();
    std::vector<Tile>& TilesFor(Group group);
    void Deselect(Group group, std::int32_t index);

    DevelopmentServices& _services;
    std::vector<Tile> _soundTiles;
    std::vector<Tile> _anticheatTiles;
    std::vector<Tile> _multiplayerTiles;
    std::vector<Tile> _cloudTiles;
    std::int32_t _selSoundTechnology = -1;
    std::int32_t _selAnticheatLevel = 0;
    std::int32_t _selMultiplayerLevel = 0;
    std::vector<std::int32_t> _selCloudServices;
    bool _localizationUnlocked = false;
    std::int32_t _localizationMoney = 0;
    std::int32_t _localizationTime = 0;
    float _marketReach = 0.4f;
    std::int32_t _localizationAudienceReach = DefaultMarketReach;
    bool _inInit = false;
    bool _open = false;
    Totals _shown;
    Totals _shownBefore;
};

} // namespace brannoch
