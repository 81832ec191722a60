#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

struct Game;
struct PlayerConsole;

/// One card of the sales column: what a game or console on sale has earned week by week, how popular it still is,
/// and for a game the two things the studio can do for it while the staff is free, an analysis and a patch; for a
/// console how much of its stock is left and how much of the market it holds. The card's texts and figures are
/// worked out here; its screen draws and animates them.
class SalePanel {
public:
    /// The columns of the revenue chart.
    static constexpr std::size_t ChartColumns = 11;
    /// Totals above this are written with three digits and a magnitude.
    static constexpr std::int64_t FullTotalLimit = 999'999'999;
    static constexpr std::int32_t MinPatchDays = 10;
    static constexpr std::int32_t MaxPatchDays = 30;
    static constexpr std::int32_t PatchDaysPerBug = 5;
    static constexpr std::int32_t PatchPopularity = 5;

    /// What a refresh changed, for the screen's animations.
    struct Refresh {
        /// The chart moves one column on: a new week began with more weeks than the chart shows.
        bool shiftChart = false;
        std::int64_t oldTotal = 0;
        std::int64_t oldWeek = 0;
    };
    /// The notification of a product whose sales ended.
    struct EndNotice {
        /// Markup, with the product's name escaped.
        std::string title;
        std::string description;
        std::string icon;
    };

    /// Fills a game card at once.
    void StartUpdate(const Game& game, std::int32_t id);
    /// Fills a console card at once.
    void StartUpdate(const PlayerConsole& console, std::int32_t id);
    /// The day's refresh of a game card; ignored (false) for another game or on a console card.
    bool OnGameRevenueUpdated(const Game& game, std::int32_t id, std::int32_t totalDays, Refresh& refresh);
    bool OnConsoleRevenueUpdated(
        const PlayerConsole& console, std::int32_t id, std::int32_t totalDays, Refresh& refresh);

    bool IsConsole() const { return _isConsole; }
    std::int32_t Id() const { return _id; }
    const std::string& Title() const { return _title; }
    /// The chart's weeks, oldest first: the last eleven of the revenue list.
    const std::vector<std::int64_t>& Chart() const { return _chart; }
    std::int64_t TotalRevenue() const { return _totalRevenue; }
    std::int64_t WeeklyRevenue() const { return _weeklyRevenue; }
    float Popularity() const { return _popularity; }
    /// The share of the produced copies still in stock; 0 when none were produced.
    float Stock() const { return _stock; }
    float MarketShare() const { return _marketShare; }
    bool AnalysisButtonActive() const { return _analysisButtonActive; }
    bool PatchButtonActive() const { return _patchButtonActive; }

    /// Starts the game's analysis when it has none and the staff is free; false otherwise.
    bool AnalysisButtonClick();
    /// Starts a patch of the game's bugs when it has some and the staff is free; false otherwise.
    bool PatchButtonClick();
    /// What the end of the sales tells the player.
    EndNotice StopSales() const;

    /// "+total$ / +week$", the total shortened above 999,999,999.
    static std::string RevenueText(std::int64_t total, std::int64_t week);
    static std::int32_t PatchDays(std::int32_t bugs);
    static float StockShare(std::int64_t copiesSold, std::int64_t copiesProduced);
    static std::vector<std::int64_t> ChartOf(const std::vector<std::int64_t>& revenue);

private:
    void FillRevenue(const std::vector<std::int64_t>& revenue);
    void FillGame(const Game& game);
    void FillConsole(const PlayerConsole& console);

    std::string _title;
    std::vector<std::int64_t> _chart;
    std::size_t _weeks = 0;
    std::int64_t _totalRevenue = 0;
    std::int64_t _weeklyRevenue = 0;
    float _popularity = 0;
    float _stock = 0;
    float _marketShare = 0;
    bool _isConsole = false;
    std::int32_t _id = -1;
    bool _analysisButtonActive = false;
    bool _patchButtonActive = false;
};

} // namespace brannoch
