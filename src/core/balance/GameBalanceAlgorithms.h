#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brannoch {

/// The game's shared formulas: how many features a project may take at each stage, what a set of features costs in
/// days and money, how fast the staff works, how feature levels and skills grow, how the production timeline scores
/// its connections, what a console of the player's design costs to make and to develop for, how much of the market it
/// starts with, and how far the company may go into debt.
///
/// Each rate, power, divisor, threshold and price is a tunable value read at the moment of the call, with its default
/// written here; the feature counts and day limits of the stages are fixed. The formulas read nothing else: what they
/// need of the studio comes in as plain values, so each is a pure function of its arguments, the tunable values and
/// (for the level growth) the game's random source.
class GameBalanceAlgorithms {
public:
    /// The cost weights of one feature.
    struct FeatureCost {
        std::int32_t timeRequired = 0;
        std::int32_t moneyRequired = 0;
    };

    /// The game in development, as the day and money formulas see it.
    struct Project {
        /// "Small", "Medium" or "AAA"; any other text counts as small.
        std::string gameSize = "Small";
        /// The engine's id in the company's list; below 0 for a game made without engine.
        std::int32_t engine = -1;
        /// The engine's usability level; 0 without engine.
        std::int32_t engineUsabilityLevel = 0;
        std::string graphicsTechnology = "text";
        /// The incremental features' total development cost increase, in percent.
        float costIncreasePercent = 0;
        /// The incremental features' total development time increase, in percent.
        float timeIncreasePercent = 0;
    };

    /// The studio at the moment of the call.
    struct Studio {
        /// Days since the company was founded, the first day being 1.
        std::int32_t totalDays = 1;
        /// The staff, the player's own character included.
        std::int32_t employees = 1;
        /// The staff neither on holiday nor studying and with energy left.
        std::int32_t activeEmployees = 1;
        float averageDesign = 0;
        float averageTechnology = 0;
        /// The level reached of the company upgrade "development_speed".
        std::int32_t developmentSpeedLevel = 0;
        float developmentSpeedMultiplier = 1;
        bool hasProject = false;
        /// Without a project the formulas see a blank one: small, without engine.
        Project project;
    };

    struct DaysAndMoney {
        std::int32_t days = 0;
        std::int32_t money = 0;
        bool operator==(const DaysAndMoney&) const = default;
    };

    /// What the production cost of a console depends on.
    struct ConsoleDesign {
        /// CPU, GPU, RAM, storage.
        std::vector<std::int32_t> consoleAspects;
        /// The extra money put into each aspect, 0 to 100.
        std::vector<std::int32_t> consoleFinancesDeltas;
        std::int32_t graphicsTechnologies = 0;
        bool soundTechnology = false;
        bool multiplayer = false;
        bool anticheat = false;
        std::int32_t cloudFeatures = 0;
        bool isPortable = false;
    };

    /// The cost weights of any list of feature records.
    template <typename Features> static std::vector<FeatureCost> Costs(const Features& features)
    {
        std::vector<FeatureCost> costs;
        for (const auto& feature : features)
            costs.push_back({ feature.timeRequired, feature.moneyRequired });
        return costs;
    }

    // Prototyping.
    static std::int32_t GetMinPrototypingFeaturesNumber(const Studio& studio, std::int32_t availableFeatures);
    static std::int32_t GetMaxPrototypingFeaturesNumber(
        const Studio& studio, std::span<const FeatureCost> availableFeatures, float developmentTimeMultiplier = 1);
    /// A cost cap of 0 or more counts only that many features in the feature term; the sums take all of them.
    static DaysAndMoney GetPrototypingDaysAndMoney(
        const Studio& studio, std::span<const FeatureCost> features, std::int32_t costCap = -1);
    /// How many of the prototyped features production keeps at least, and at most.
    static std::int32_t GetProductionMinPrototypingFeaturesNumber(const Studio& studio);
    static std::int32_t GetProductionMaxPrototypingFeaturesNumber(
        const Studio& studio, std::span<const FeatureCost> availableFeatures);

    // Production.
    static std::int32_t GetProductionMinFeaturesNumber(const Studio& studio, std::int32_t availableFeatures);
    static std::int32_t GetProductionMaxFeaturesNumber(
        const Studio& studio, std::span<const FeatureCost> availableFeatures);
    static DaysAndMoney GetProductionDaysAndMoney(
        const Studio& studio, std::span<const FeatureCost> features, std::int32_t costCap = -1);

    /// How much faster than one person the staff works; the day formulas divide by it.
    static float GetEmployeesDevelopmentTimeDecrease(
        const Studio& studio, bool activeOnly = false, bool postProduction = false, bool forConsole = false);

    /// One score per timeline connection slot, 0 inside the neutral band. Both lists have the same length.
    static std::vector<std::int32_t> GetTimelineValues(
        std::span<const std::int32_t> correctConnections, std::span<const std::int32_t> incorrectConnections);

    // Growth of a level of 1 or more, with a draw of the game's random source.
    static float CalculatePrototypingFeatureProgress(float level);
    /// Grows by at most 1.
    static float CalculateReleaseFeatureProgress(float level, float experienceMultiplier, float sizeMultiplier = 1);
    /// Grows by at most 1.
    static float CalculateEmployeeProgress(float level, float experienceMultiplier, float sizeMultiplier = 1);

    /// How a larger staff lowers the points each member brings to research.
    static float GetEmployeesPointsDecrease(std::int32_t employees);
    /// How a larger staff lengthens research cool-downs.
    static float GetEmployeesCooldownIncrease(std::int32_t employees);

    // Consoles of the player's design.
    /// The cost of making one copy, rounded down to a multiple of the cost rounding.
    static std::int32_t GetConsoleProductionCost(const ConsoleDesign& design);
    /// What another developer pays to make a game for a console of that production cost.
    static std::int32_t GetConsoleGameDevelopmentPrice(std::int32_t productionCost);
    static float GetPlayerConsoleStartMarketShare(std::int64_t popularity, float rating);

    /// The design of a console record (empty texts are features not chosen).
    template <typename Console>
    requires requires(const Console& console)
    {
        console.consoleAspects;
        console.cloudFeatures;
    }
    static ConsoleDesign DesignOf(const Console& console)
    {
        ConsoleDesign design;
        design.consoleAspects.assign(console.consoleAspects.begin(), console.consoleAspects.end());
        design.consoleFinancesDeltas.assign(console.consoleFinancesDeltas.begin(), console.consoleFinancesDeltas.end());
        design.graphicsTechnologies = static_cast<std::int32_t>(console.graphicsTechnologies.size());
        design.soundTechnology = !console.soundTechnology.empty();
        design.multiplayer = !console.multiplayer.empty();
        design.anticheat = !console.anticheat.empty();
        design.cloudFeatures = static_cast<std::int32_t>(console.cloudFeatures.size());
        design.isPortable = console.isPortable;
        return design;
    }
    template <typename Console>
    requires requires(Console& console) { console.productionCost = 0; }
    static void SetConsoleProductionCost(Console& console)
    {
        console.productionCost = GetConsoleProductionCost(DesignOf(console));
    }
    template <typename Console>
    requires requires(const Console& console) { console.productionCost; }
    static std::int32_t GetConsoleGameDevelopmentPrice(const Console& console)
    {
        return GetConsoleGameDevelopmentPrice(console.productionCost);
    }
    template <typename Console>
    requires requires(const Console& console)
    {
        console.popularity;
        console.rating;
    }
    static float GetPlayerConsoleStartMarketShare(const Console& console)
    {
        return GetPlayerConsoleStartMarketShare(console.popularity, console.rating);
    }

    /// The largest debt a company of that value may hold: the balance may fall to minus this before bankruptcy.
    static std::int32_t MaxLoan(std::int64_t companyPrice);
};

} // namespace brannoch
