#pragma once

#include "core/utility/SoleInstance.h"
#include "market/sales/SalesCopies.h"
#include "market/sales/SalesPopularity.h"

#include <cstddef>
#include <cstdint>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

struct Game;
struct PlayerConsole;
class SalesServices;

/// The studio's shop: the released games and consoles still on sale, what they sell every day, how their popularity
/// moves every week and when their sales end. One lives in the game scene; its static queries reach it. The sales
/// formulas are static functions of plain inputs (and of the global multipliers), so the developer tools run the
/// very same rules without a scene.
class SalesController : public SoleInstance<SalesController, "a sales component"> {
public:
    static constexpr const char* FileKey = "sales_data";
    static constexpr const char* SaveCompanyMultiplierKey = "save_company_multiplier";

    /// The stored record of what is on sale and the three stored multipliers. The crisis key's spelling is the one
    /// saves have always used.
    struct Data {
        std::vector<std::int32_t> gamesOnSale;
        std::vector<std::int32_t> consolesOnSale;
        float crisisMutliplier = 1;
        float salesMultiplier = 1;
        float fansMultiplier = 1;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("gamesOnSale", self.gamesOnSale);
            field("consolesOnSale", self.consolesOnSale);
            field("crisisMutliplier", self.crisisMutliplier);
            field("salesMultiplier", self.salesMultiplier);
            field("fansMultiplier", self.fansMultiplier);
        }
    };

    /// One card of the sales column: the product it shows.
    struct SaleCard {
        bool isConsole = false;
        std::int32_t id = 0;
        bool operator==(const SaleCard&) const = default;
    };

    /// One row of the day's table that orders the cards.
    struct DayRevenue {
        bool isConsole = false;
        std::int32_t position = 0;
        std::int64_t revenue = 0;
        std::int64_t fans = 0;
    };

    /// What one product's day brought.
    using DaySale = SalesCopies::DaySale;

    /// `services` must outlive the controller.
    explicit SalesController(SalesServices& services);
    ~SalesController();

    // Going on sale and leaving it.
    /// Puts the company's newest released game on sale with its starting popularity and a first revenue week.
    void AddSaleGame();
    /// Puts the company's newest released console on sale.
    void AddSaleConsole();
    /// Stops the sales of the game with this id; nothing happens when it is not on sale.
    void StopGameSales(std::int32_t id);
    /// Shows the released game of that index in the games history: the notice of its ended sales was clicked.
    void OpenGameHistory(std::int32_t id);
    void StopConsoleSales(std::int32_t id);
    /// Stops the sales of the first console on sale with this title.
    void StopConsoleSales(const std::string& title);

    // Queries; the lists are copies.
    std::vector<Game> GetGamesOnSale() const;
    std::vector<std::int32_t> GetGamesOnSaleIDs() const;
    bool CheckGameOnSale(std::int32_t id) const;
    std::vector<PlayerConsole> GetConsolesOnSale() const;
    std::vector<std::int32_t> GetConsolesOnSaleIDs() const;
    bool CheckConsoleOnSale(std::int32_t id) const;
    bool CheckConsoleOnSale(const std::string& title) const;
    /// The cards of the sales column, top to bottom.
    const std::vector<SaleCard>& GetSaleCards() const { return _cards; }

    // The clock's steps.
    void DailyUpdate();
    void WeeklyUpdate();
    /// The sales step of the load order: the sales events lose their listeners, then the lists come back from the
    /// slot and are written on every save. Throws when a stored id names no product of the company.
    void LoadData();
    /// When the game scene starts: the difficulty and comeback multipliers, and the comeback multiplier's writer.
    void StartScene();
    void SaveData() const;

    // The formulas.
    static void SetGameStartPopularity(Game& game, std::int32_t hype);
    static void SetConsoleStartPopularity(PlayerConsole& console, std::int32_t hype);
    static float GetGameRecommendedPrice(const Game& game);
    static float GetEffectiveSalesMultiplier();
    /// Moves the comeback multiplier by one day.
    static void UpdateSaveCompanyMultiplier();
    /// Sells one game's day: copies, revenue, profit and a day more on sale.
    static DaySale UpdateSaleGame(Game& game, std::int32_t marketingEffectiveness)
    {
        return SalesCopies::UpdateSaleGame(game, marketingEffectiveness);
    }
    static DaySale UpdateSaleConsole(PlayerConsole& console, std::int32_t marketingEffectiveness)
    {
        return SalesCopies::UpdateSaleConsole(console, marketingEffectiveness);
    }
    static std::int64_t GetGameDailyCopiesSold(float rating, std::int32_t technology, std::int32_t design,
        std::int32_t popularity, std::int32_t daysOnSale, std::int32_t marketingEffectiveness,
        std::int32_t localizationReach = 40, std::int32_t anticheatSalesBoost = 0, bool trendingGenre = false,
        bool trendingTheme = false, bool cloudTrading = false)
    {
        return SalesCopies::GetGameDailyCopiesSold(rating, technology, design, popularity, daysOnSale,
            marketingEffectiveness, localizationReach, anticheatSalesBoost, trendingGenre, trendingTheme, cloudTrading);
    }
    /// A console's day in play: never more than the copies still in stock, and none without stock.
    static std::int64_t GetConsoleDailyCopiesSold(const PlayerConsole& console, std::int32_t marketingEffectiveness)
    {
        return SalesCopies::GetConsoleDailyCopiesSold(console, marketingEffectiveness);
    }
    /// The same demand without any stock limit, for the console sales simulation.
    static std::int64_t GetConsoleDailyDemand(const PlayerConsole& console, std::int32_t marketingEffectiveness)
    {
        return SalesCopies::GetConsoleDailyDemand(console, marketingEffectiveness);
    }
    /// Revenue of copies at a price, exact on the price's decimal digits, cut to a whole number.
    static std::int64_t GameRevenue(std::int64_t copies, float price)
    {
        return SalesCopies::GameRevenue(copies, price);
    }
    /// One game's weekly popularity change; true when it fell below the stopping threshold.
    static bool UpdateGamePopularity(Game& game, float platformsPopularity, float marketingEffectiveness)
    {
        return SalesPopularity::UpdateGamePopularity(game, platformsPopularity, marketingEffectiveness);
    }
    static bool UpdateConsolePopularity(PlayerConsole& console, float marketingEffectiveness)
    {
        return SalesPopularity::UpdateConsolePopularity(console, marketingEffectiveness);
    }
    static float CalculateMarketingMultiplier(float marketingEffectiveness)
    {
        return SalesPopularity::CalculateMarketingMultiplier(marketingEffectiveness);
    }
    static float CalculateCloudFeaturesMultiplier(const std::vector<std::string>& cloudFeatures)
    {
        return SalesPopularity::CalculateCloudFeaturesMultiplier(cloudFeatures);
    }
    static double ApplyGlideEffect(
        double delta, std::int32_t current, float glideStart, float glideEnd, float dampingStart, float dampingEnd)
    {
        return SalesPopularity::ApplyGlideEffect(delta, current, glideStart, glideEnd, dampingStart, dampingEnd);
    }
    static void ApplyPopularityDelta(std::int32_t& popularity, double delta)
    {
        SalesPopularity::ApplyPopularityDelta(popularity, delta);
    }

    // The global multipliers of all sales.
    static float CrisisMultiplier() { return _crisisMultiplier; }
    static void SetCrisisMultiplier(float multiplier) { _crisisMultiplier = multiplier; }
    static float SalesMultiplier() { return _salesMultiplier; }
    static void SetSalesMultiplier(float multiplier) { _salesMultiplier = multiplier; }
    static float FansMultiplier() { return _fansMultiplier; }
    static void SetFansMultiplier(float multiplier) { _fansMultiplier = multiplier; }
    static float DifficultyMultiplier() { return _difficultyMultiplier; }
    static float SaveCompanyMultiplier() { return _saveCompanyMultiplier; }
    static void SetSaveCompanyMultiplier(float multiplier) { _saveCompanyMultiplier = multiplier; }
    /// All multipliers back to 1.
    static void ResetMultipliers();

    // Events.
    /// Copies sold today, today's revenue and the game's title; once per game on sale per day.
    static sigc::signal<void(std::int64_t, std::int64_t, const std::string&)>& ON_COPIES_SOLD();
    static sigc::signal<void(std::int64_t, std::int64_t, const std::string&)>& ON_CONSOLE_COPIES_SOLD();
    /// A game's day is complete: the game and its id.
    static sigc::signal<void(const Game&, std::int32_t)>& ON_GAME_REVENUE_UPDATED();
    static sigc::signal<void(const PlayerConsole&, std::int32_t)>& ON_CONSOLE_REVENUE_UPDATED();
    /// A card joins the column: animated when the product has just gone on sale, not when a save loads.
    static sigc::signal<void(const SaleCard&, bool)>& ON_SALE_CARD_ADDED();
    /// A product's sales ended: its card plays its end and leaves the column.
    static sigc::signal<void(const SaleCard&)>& ON_SALE_CARD_REMOVED();
    /// The column's new order, top to bottom, and the seconds after which it moves there.
    static sigc::signal<void(const std::vector<SaleCard>&, float)>& ON_SALE_CARDS_ORDERED();

private:
    void AddCard(const SaleCard& card, bool animate);
    void RemoveCard(const SaleCard& card);
    void PostFirstWeekNews(const Game& game, std::int32_t id, float threshold);
    void PostFirstWeekNews(const PlayerConsole& console);
    void OrderCards(
        std::size_t used, const std::vector<std::int32_t>& games, const std::vector<std::int32_t>& consoles);

    SalesServices& _services;
    std::vector<std::int32_t> _gamesOnSale;
    std::vector<std::int32_t> _consolesOnSale;
    std::vector<SaleCard> _cards;
    std::vector<DayRevenue> _revenuesArray;
    std::vector<std::int32_t> _gameStopSales;
    std::vector<std::int32_t> _consoleStopSales;
    sigc::connection _saveConnection;
    sigc::connection _sceneSaveConnection;

    static inline float _crisisMultiplier = 1;
    static inline float _difficultyMultiplier = 1;
    static inline float _saveCompanyMultiplier = 1;
    static inline float _salesMultiplier = 1;
    static inline float _fansMultiplier = 1;
};

} // namespace brannoch
