#pragma once

#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"
#include "market/marketing/MarketingServices.h"

#include <cstdint>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The studio's marketing: weekly budgets spread over the marketing channels, one set for the project in the works
/// and one for the games and consoles on sale; the announcement of the project and the hype it builds until release;
/// and the channels' unlocks and upgrades. One lives in the game scene; its static operations reach it.
class MarketingController : public SoleInstance<MarketingController, "a marketing model"> {
public:
    static constexpr const char* FileKey = "marketing_data";
    static constexpr const char* AppKey = "Marketing";
    static constexpr const char* ResearchKey = "marketing";
    static constexpr const char* IconKey = "icon.marketing";
    static constexpr std::int32_t MaxLevel = 4;

    /// A marketing channel the player can fund.
    struct MarketingType {
        std::string key;
        std::string titleKey;
        std::string iconKey;
        /// Budgets move in steps of 100 times this; the reference spend is 10,000 times this; upgrades cost it times.
        std::int32_t expensesMultiplier = 1;
        /// Weight of the channel in the effectiveness.
        std::int32_t effectivenessMultiplier = 1;
        bool unlockedByDefault = true;
        std::int32_t unlockResearchPoints = 0;
        std::int32_t unlockPrice = 0;

        bool operator==(const MarketingType&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("key", self.key);
            field("titleKey", self.titleKey);
            field("iconKey", self.iconKey);
            field("expensesMultiplier", self.expensesMultiplier);
            field("effectivenessMultiplier", self.effectivenessMultiplier);
            field("unlockedByDefault", self.unlockedByDefault);
            field("unlockResearchPoints", self.unlockResearchPoints);
            field("unlockPrice", self.unlockPrice);
        }
    };

    /// The channels and what each upgrade level costs; money per level is multiplied by the channel's cost scale.
    struct Table {
        std::vector<MarketingType> marketingTypes;
        /// Levels 0 to 3.
        std::vector<std::int32_t> upgradeMoney;
        std::vector<std::int32_t> upgradeResearchPoints;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("marketingTypes", self.marketingTypes);
            field("upgradeMoney", self.upgradeMoney);
            field("upgradeResearchPoints", self.upgradeResearchPoints);
        }
    };

    struct SaveData {
        bool appUnlocked = false;
        bool currentProjectAnnouncementMade = false;
        std::int32_t currentProjectHype = 0;
        bool currentProjectAnnouncementAvailableNotified = false;
        bool currentProjectAnnouncementPrepared = false;
        bool currentProjectAnnouncementPreparing = false;
        std::int32_t currentProjectPreparationDaysPassed = 0;
        std::int32_t currentProjectPreparationDuration = 0;
        std::int32_t currentProjectPreparationBudget = 0;
        std::int32_t currentProjectWeeksSinceAnnouncement = 0;
        IntDictionary currentProjectMarketingExpenses;
        IntDictionary gamesOnSaleMarketingExpenses;
        IntDictionary marketingUpgrades;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("appUnlocked", self.appUnlocked);
            field("currentProjectAnnouncementMade", self.currentProjectAnnouncementMade);
            field("currentProjectHype", self.currentProjectHype);
            field("currentProjectAnnouncementAvailableNotified", self.currentProjectAnnouncementAvailableNotified);
            field("currentProjectAnnouncementPrepared", self.currentProjectAnnouncementPrepared);
            field("currentProjectAnnouncementPreparing", self.currentProjectAnnouncementPreparing);
            field("currentProjectPreparationDaysPassed", self.currentProjectPreparationDaysPassed);
            field("currentProjectPreparationDuration", self.currentProjectPreparationDuration);
            field("currentProjectPreparationBudget", self.currentProjectPreparationBudget);
            field("currentProjectWeeksSinceAnnouncement", self.currentProjectWeeksSinceAnnouncement);
            field("currentProjectMarketingExpenses", self.currentProjectMarketingExpenses);
            field("gamesOnSaleMarketingExpenses", self.gamesOnSaleMarketingExpenses);
            field("marketingUpgrades", self.marketingUpgrades);
        }
    };

    explicit MarketingController(MarketingServices& services);
    ~MarketingController();

    /// The load step: the built-in channels, the stored record or a new one, the writer on the save event and the
    /// reset on every new project.
    void LoadData();
    /// The same with a given table, for tests and tools.
    void LoadData(Table table);
    void Save() const;
    const SaveData& Data() const { return _data; }

    /// The built-in channels and upgrade prices.
    static Table SceneTable();
    static const std::vector<MarketingType>& MarketingTypes();
    /// Throws std::out_of_range for a key that is no channel.
    static const MarketingType& GetMarketingType(const std::string& key);
    static std::int32_t GetUpgradeMoney(std::int32_t level);
    static std::int32_t GetUpgradeResearchPoints(std::int32_t level);

    // The announcement and hype of the current project.
    static bool CheckCurrentProjectAnnounced();
    static std::int32_t GetCurrentProjectHype();
    static bool CheckCurrentProjectAnnouncementPrepared();
    static bool CheckCurrentProjectAnnouncementPreparing();
    static std::int32_t GetCurrentProjectAnnouncementPreparationDaysLeft();
    /// 0 to 1; 1 for a preparation of no days.
    static float GetCurrentProjectAnnouncementPreparationProgress();
    /// Only from the state before any preparation; false otherwise, changing nothing. The caller has paid.
    static bool StartProjectAnnouncementPreparation(std::int32_t days, std::int32_t budget);
    /// Only once the preparation is done; false otherwise, changing nothing.
    static bool MakeProjectAnnouncement();
    /// Clamped to 0..100.
    static void AddGameHype(std::int32_t hype);
    /// The weekly gain of an announced project.
    static void UpdateCurrentProjectHype();
    static void ResetCurrentProjectMarketingData();
    /// The hype the announcement itself gives.
    static std::int32_t AnnouncementHype(std::int32_t budget, std::int32_t days);
    /// The gain of the given week since the announcement at the given effectiveness; 0 from week 11 on.
    static std::int32_t WeeklyHypeGain(std::int32_t effectiveness, std::int32_t weeks);

    // The budgets.
    static std::int32_t GetCurrentProjectExpenses(const std::string& key);
    static std::int32_t GetCurrentProjectExpenses();
    static void SetCurrentProjectExpenses(const std::string& key, std::int32_t value);
    static std::int32_t GetGamesOnSaleExpenses(const std::string& key);
    static std::int32_t GetGamesOnSaleExpenses();
    static void SetGamesOnSaleExpenses(const std::string& key, std::int32_t value);
    /// What the next weekly step charges.
    static std::int32_t GetWeeklyExpenses();

    /// A channel's budget moves in steps of 100 times its cost scale: the steps of a stored budget (cut down) and
    /// the budget of a number of steps.
    static std::int32_t BudgetSteps(std::int32_t budget, std::int32_t expensesMultiplier);
    static std::int32_t BudgetOfSteps(std::int32_t steps, std::int32_t expensesMultiplier);

    // The channels' levels.
    /// -1 locked, 0 to 4.
    static std::int32_t GetUpgradeLevel(const MarketingType& type);
    static void Upgrade(const MarketingType& type);
    static float GetUpgradeMultiplier(const MarketingType& type);
    /// 0 to 1: the share of all unlocks and upgrades done.
    static float GetUpgradesProgress();
    static std::int32_t GetUpgradesMade();
    static std::int32_t GetUpgradesTotal();

    // Effectiveness, 0 to 100.
    static std::int32_t CalculateMarketingEffectiveness(const IntDictionary& budgets);
    static std::int32_t GetGamesOnSaleEffectiveness();
    static std::int32_t GetCurrentProjectEffectiveness();
    /// What the app shows: the on-sale figure, averaged with the announced project's.
    static std::int32_t GetAverageEffectiveness();

    static bool IsAppUnlocked();
    /// Whether a game project above its first stage or a console project is in the works.
    static bool HasAnnounceableProject();
    /// Whether any game or console project is in the works.
    static bool HasProject();
    /// The project's title, blank without one.
    static std::string CurrentProjectTitle();
    /// The games and consoles on sale, ordered by popularity from highest to lowest (ties keep their order).
    static std::vector<MarketedProduct> ProductsByPopularity();

    void DailyUpdate();
    void WeeklyUpdate();

    /// Raised when the app has just been unlocked; the launcher refreshes its buttons.
    static sigc::signal<void()>& APP_UNLOCKED_EVENT();
    /// The notification that a preparation has finished was clicked: the app opens on the project's page.
    static sigc::signal<void()>& onOpenCurrentProjectRequested();
    /// Raised after every change the app shows: budgets, levels, the announcement, the hype.
    static sigc::signal<void()>& onChanged();

private:
    std::int32_t ProductsOnSaleCount() const;
    std::int32_t& Level(const MarketingType& type);

    MarketingServices& _services;
    Table _table;
    SaveData _data;
    sigc::connection _saveConnection;
    sigc::connection _projectConnection;
};

} // namespace brannoch
