/*
 * Works out feature counts, days, money, skill growth, console costs and loans from the studio's
 * state and the tunable values. Those values are read anew on each call, so a newly loaded table
 * takes effect at the next one. The feature maximums rest on the day estimates: where a maximum is
 * not fixed, a count grows while the matching days-and-money function stays under a limit. The
 * estimates in turn divide by the staff factor from GetEmployeesDevelopmentTimeDecrease.
 * Whole-number results go through checked conversions, so one that does not fit throws.
 */
#include "core/balance/GameBalanceAlgorithms.h"

#include "core/balance/BalanceValuesController.h"
#include "core/balance/Conversions.h"
#include "core/random/GameRandom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
using Values = BalanceValuesController;
using FeatureCost = GameBalanceAlgorithms::FeatureCost;
using Project = GameBalanceAlgorithms::Project;
using Studio = GameBalanceAlgorithms::Studio;

enum class GameSize { Small, Medium, AAA };

// Without a project the helpers read one shared default Project, so they need no check of their
// own.
const Project& ProjectOf(const Studio& studio)
{
    static const Project blank;
    return studio.hasProject ? studio.project : blank;
}

// Any text other than "Medium" and "AAA", the empty one included, counts as Small.
GameSize SizeOf(const Studio& studio)
{
    const std::string& size = ProjectOf(studio).gameSize;
    if (size == "Medium")
        return GameSize::Medium;
    if (size == "AAA")
        return GameSize::AAA;
    return GameSize::Small;
}

bool WithoutEngine(const Studio& studio)
{
    return ProjectOf(studio).engine < 0;
}

/// A real power worked out in double precision and narrowed once, so that every platform gets the same result.
float Pow(float base, float exponent)
{
    return Conversions::NarrowToFloat(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

/// The lower bound wins when the bounds cross.
float Clamp(float value, float low, float high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

/// How the company's experience speeds up (or, for money, dearens) the work as the game days pass.
float TimeFactor(std::int32_t totalDays, float divisor, float max, float power)
{
    // With a divisor of 100 the factor stays 1 through day 100. Day 1000 gives 10, which a power
    // of 0.1 turns into about 1.26; with a max of 50 nothing grows after day 5000.
    return Pow(Clamp(static_cast<float>(totalDays) / divisor, 1, max), power);
}

/// Bigger teams cost more to keep on a project.
float StaffCostFactor(const Studio& studio)
{
    // The floor of 1 holds up to 13 employees, where 0.25 × √16 is exactly 1. With 22 employees
    // the factor is 0.25 × √25 = 1.25.
    return std::max(0.25f * std::sqrt(static_cast<float>(studio.employees + 3)), 1.0f);
}

// The number of features raised to a power, so that each further feature weighs more when the
// power is above 1. A negative costCap means no cap. The cap limits this count alone: with 7
// features and a cap of 5 the term is 5 to the power, while the sums of time and money still cover
// all 7.
float FeatureTerm(std::span<const FeatureCost> features, std::int32_t costCap, float power)
{
    const auto count = static_cast<std::int32_t>(features.size());
    const std::int32_t counted = costCap >= 0 && costCap < count ? costCap : count;
    return Pow(static_cast<float>(counted), power);
}

float SumOfTime(std::span<const FeatureCost> features)
{
    // Added up in 64 bits and turned into a real once, so the additions lose nothing to rounding.
    std::int64_t sum = 0;
    for (const FeatureCost& feature : features)
        sum += feature.timeRequired;
    return static_cast<float>(sum);
}

float SumOfMoney(std::span<const FeatureCost> features)
{
    std::int64_t sum = 0;
    for (const FeatureCost& feature : features)
        sum += feature.moneyRequired;
    return static_cast<float>(sum);
}

/// The engine's usability shortens the work.
float EngineDivisor(const Studio& studio)
{
    // At the default 0.1 a usability level of 5 gives 1.5, and level 0 gives 1, which leaves the
    // work unchanged.
    const float usability = Values::GetFloat("engine_usability_multiplier", 0.1f);
    return usability * static_cast<float>(ProjectOf(studio).engineUsabilityLevel) + 1;
}

// Sorts a copy, as the caller's features are only viewed. The first n entries are then the slowest
// choice of n features, so a count that fits with them fits with any other choice of n. Features
// of equal time keep their given order.
std::vector<FeatureCost> LongestFirst(std::span<const FeatureCost> features)
{
    std::vector<FeatureCost> sorted(features.begin(), features.end());
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const FeatureCost& a, const FeatureCost& b) { return a.timeRequired > b.timeRequired; });
    return sorted;
}

/// Raises the feature count from `start` while the longest features still fit in `limit` days.
template <typename DaysOf>
std::int32_t GrowWhileTheyFit(std::span<const FeatureCost> available, std::int32_t start, std::int32_t cap,
    std::int32_t bound, float limit, DaysOf daysOf)
{
    const std::vector<FeatureCost> sorted = LongestFirst(available);
    std::int32_t count = start;
    // The cap is tested for equality, so start must not lie above it. The start value itself is
    // not tested against the day limit.
    while (count != cap && count < bound) {
        // Tries one feature more than the current count. Because count is below bound, and bound
        // is at most the number of features, the prefix stays inside the vector.
        const std::int32_t days
            = daysOf(std::span<const FeatureCost>(sorted).first(static_cast<std::size_t>(count) + 1));
        // Reaching the limit exactly already counts as not fitting: at a limit of 25, 24 days pass
        // and 25 do not.
        if (static_cast<float>(days) >= limit)
            return count;
        ++count;
    }
    return count;
}

float LevelWholePart(float level)
{
    const float whole = std::trunc(level);
    // Written as a negation so that NaN is refused as well. Level 3.7 gives 3, so growth slows in
    // steps at whole levels and not in between.
    if (!(whole >= 1))
        throw std::invalid_argument("A feature or skill level below 1 cannot grow");
    return whole;
}
} // namespace

// The minimum for the size, lowered to what is available, so that it can always be met.
std::int32_t GameBalanceAlgorithms::GetMinPrototypingFeaturesNumber(
    const Studio& studio, std::int32_t availableFeatures)
{
    switch (SizeOf(studio)) {
    case GameSize::Medium:
        return std::min(3, availableFeatures);
    case GameSize::AAA:
        return std::min(5, availableFeatures);
    case GameSize::Small:
        break;
    }
    return std::min(2, availableFeatures);
}

std::int32_t GameBalanceAlgorithms::GetMaxPrototypingFeaturesNumber(
    const Studio& studio, std::span<const FeatureCost> availableFeatures, float developmentTimeMultiplier)
{
    // The floor keeps the divisions below away from zero and negative multipliers. A multiplier of
    // 2 halves the Medium limit from 30 to 15 days; one of 0 is treated as 0.01 and raises it to
    // 3000.
    const float multiplier = std::max(developmentTimeMultiplier, 0.01f);
    const auto bound = static_cast<std::int32_t>(availableFeatures.size());
    // Uses the real estimate rather than a formula of its own, so the maximum follows any change
    // to the prototyping values.
    const auto daysOf = [&studio](std::span<const FeatureCost> features) {
        return GetPrototypingDaysAndMoney(studio, features).days;
    };
    switch (SizeOf(studio)) {
    case GameSize::Medium:
        // A team of more than 2 starts one feature higher, at 5 instead of 4; both can grow to 7.
        return GrowWhileTheyFit(availableFeatures, studio.employees > 2 ? 5 : 4, 7, bound, 30 / multiplier, daysOf);
    case GameSize::AAA:
        return GrowWhileTheyFit(availableFeatures, studio.employees > 7 ? 7 : 6, 10, bound, 40 / multiplier, daysOf);
    case GameSize::Small:
        break;
    }
    // A small game without an engine has a fixed maximum, whatever the features or the multiplier.
    // The larger sizes return before this test.
    if (WithoutEngine(studio))
        return 2;
    return GrowWhileTheyFit(availableFeatures, 3, 5, bound, 25 / multiplier, daysOf);
}

GameBalanceAlgorithms::DaysAndMoney GameBalanceAlgorithms::GetPrototypingDaysAndMoney(
    const Studio& studio, std::span<const FeatureCost> features, std::int32_t costCap)
{
    // No features means no work at all, so the base days are not charged either.
    if (features.empty())
        return {};
    const float timeDivisor = Values::GetFloat("prototyping_time_divisor", 100);
    const float timeMax = Values::GetFloat("prototyping_time_max", 50);

    // Engine, staff and experience all divide the work. Two features that need 20 each, with those
    // three factors at 1 and the default values, give 2^1.1 × 40 / 15, about 5.7; with the base of
    // 3 that is 8.7, cut to 8 days.
    const float work = FeatureTerm(features, costCap, Values::GetFloat("prototyping_features_power", 1.1f))
        * SumOfTime(features) / Values::GetFloat("prototyping_days_divisor", 15) / EngineDivisor(studio)
        / GetEmployeesDevelopmentTimeDecrease(studio)
        / TimeFactor(studio.totalDays, timeDivisor, timeMax, Values::GetFloat("prototyping_time_power", 0.1f));
    const float days = Values::GetFloat("prototyping_days_base", 3) + work;

    // Here the time factor multiplies, so as days pass the same features get done sooner but cost
    // more. Two features with a money sum of 6, and the staff and time factors at 1, give 2^1.175
    // × 6 / 3, about 4.516, and so about 4,515 after the multiplier of 1000.
    const float spending = FeatureTerm(features, costCap, Values::GetFloat("prototyping_money_features_power", 1.175f))
        * SumOfMoney(features)
        * TimeFactor(studio.totalDays, timeDivisor, timeMax, Values::GetFloat("prototyping_money_time_power", 0.15f))
        / Values::GetFloat("prototyping_money_divisor", 3);
    const float money = StaffCostFactor(studio) * Values::GetFloat("prototyping_money_multiplier", 1000) * spending;

    // The fractions are cut only here, after all factors have been applied. A result beyond the
    // 32-bit range throws instead of wrapping.
    return { Conversions::Truncate(days), Conversions::Truncate(money) };
}

std::int32_t GameBalanceAlgorithms::GetProductionMinPrototypingFeaturesNumber(const Studio& studio)
{
    switch (SizeOf(studio)) {
    case GameSize::Medium:
        return 2;
    case GameSize::AAA:
        return 3;
    case GameSize::Small:
        break;
    }
    return 1;
}

std::int32_t GameBalanceAlgorithms::GetProductionMaxPrototypingFeaturesNumber(
    const Studio& studio, std::span<const FeatureCost> availableFeatures)
{
    // Growth stops one short of the number on offer. The cast comes before the subtraction, so an
    // empty list gives −1 and the loop does not run, where an unsigned size would wrap to a huge
    // number.
    const auto bound = static_cast<std::int32_t>(availableFeatures.size()) - 1;
    const auto daysOf
        = [&studio](std::span<const FeatureCost> features) { return GetProductionDaysAndMoney(studio, features).days; };
    switch (SizeOf(studio)) {
    case GameSize::Medium:
        return GrowWhileTheyFit(availableFeatures, 3, 5, bound, 20, daysOf);
    case GameSize::AAA:
        return GrowWhileTheyFit(availableFeatures, 5, 8, bound, 30, daysOf);
    case GameSize::Small:
        break;
    }
    return GrowWhileTheyFit(availableFeatures, 2, 3, bound, 15, daysOf);
}

std::int32_t GameBalanceAlgorithms::GetProductionMinFeaturesNumber(const Studio& studio, std::int32_t availableFeatures)
{
    switch (SizeOf(studio)) {
    case GameSize::Medium:
        return std::min(5, availableFeatures);
    case GameSize::AAA:
        return std::min(7, availableFeatures);
    case GameSize::Small:
        break;
    }
    return std::min(3, availableFeatures);
}

std::int32_t GameBalanceAlgorithms::GetProductionMaxFeaturesNumber(
    const Studio& studio, std::span<const FeatureCost> availableFeatures)
{
    const auto bound = static_cast<std::int32_t>(availableFeatures.size());
    const auto daysOf
        = [&studio](std::span<const FeatureCost> features) { return GetProductionDaysAndMoney(studio, features).days; };
    const std::int32_t staff = studio.employees;
    switch (SizeOf(studio)) {
    case GameSize::Medium:
        // The small teams of the larger sizes get fixed answers that do not look at the features:
        // 6 for Medium with up to 2 staff, and for AAA 8 below 8 staff and 9 from 8 to 11. From
        // there on the day estimate decides.
        if (staff <= 2)
            return 6;
        return GrowWhileTheyFit(availableFeatures, 7, 10, bound, 50, daysOf);
    case GameSize::AAA:
        if (staff < 8)
            return 8;
        if (staff < 12)
            return 9;
        return GrowWhileTheyFit(availableFeatures, 10, 15, bound, 60, daysOf);
    case GameSize::Small:
        break;
    }
    if (WithoutEngine(studio))
        return 4;
    return GrowWhileTheyFit(availableFeatures, 5, 8, bound, 40, daysOf);
}

GameBalanceAlgorithms::DaysAndMoney GameBalanceAlgorithms::GetProductionDaysAndMoney(
    const Studio& studio, std::span<const FeatureCost> features, std::int32_t costCap)
{
    if (features.empty())
        return {};
    const Project& project = ProjectOf(studio);
    const float timeDivisor = Values::GetFloat("production_time_divisor", 100);
    const float timeMax = Values::GetFloat("production_time_max", 50);

    // A technology that is not in the table is read as 0.
    const float graphics
        = BalanceValuesController::GRAPHICS_TECHNOLOGY_MULTIPLIERS().Get(project.graphicsTechnology, 0);
    // The divisor softens the multiplier around 1. At the default of 2, "3d_level_5" with 1.65
    // gives 1.325, a multiplier of 1 stays 1, and 0 gives 0.5.
    const float graphicsFactor = (graphics - 1) / Values::GetFloat("graphics_multiplier_divisor", 2) + 1;
    const float featureWork = FeatureTerm(features, costCap, Values::GetFloat("production_features_power", 1.1f))
        * SumOfTime(features) / Values::GetFloat("production_days_divisor", 25) / EngineDivisor(studio);
    // The time increase and the graphics factor lengthen the days but leave the money alone; the
    // cost increase below does the reverse. Three features with a time sum of 90 and all other
    // factors at 1 give 3^1.1 × 90 / 25, about 12.05, and with the base of 5 that is 17 days.
    const float work = (project.timeIncreasePercent / 100 + 1) * graphicsFactor * featureWork
        / GetEmployeesDevelopmentTimeDecrease(studio)
        / TimeFactor(studio.totalDays, timeDivisor, timeMax, Values::GetFloat("production_time_power", 0.1f));
    const float days = Values::GetFloat("production_days_base", 5) + work;

    const float spending = FeatureTerm(features, costCap, Values::GetFloat("production_money_features_power", 1.25f))
        * SumOfMoney(features)
        * TimeFactor(studio.totalDays, timeDivisor, timeMax, Values::GetFloat("production_money_time_power", 0.15f))
        / Values::GetFloat("production_money_divisor", 3);
    const float money = StaffCostFactor(studio) * (project.costIncreasePercent / 100 + 1)
        * Values::GetFloat("production_money_multiplier", 1000) * spending;

    return { Conversions::Truncate(days), Conversions::Truncate(money) };
}

// The result is a divisor of work, so a larger one means fewer days. With no staff and a positive
// power it is 0; dividing by it gives infinity or NaN, which Truncate turns into std::out_of_range
// in the day estimates.
float GameBalanceAlgorithms::GetEmployeesDevelopmentTimeDecrease(
    const Studio& studio, bool activeOnly, bool postProduction, bool forConsole)
{
    // Each level of the development speed upgrade makes the staff 5 % faster on games.
    const float upgrade = forConsole ? 1 : 1 + 0.05f * static_cast<float>(studio.developmentSpeedLevel);
    const auto staff = static_cast<float>(activeOnly ? studio.activeEmployees : studio.employees);
    const float skills = studio.averageDesign + studio.averageTechnology;

    float sizePower = 0;
    // Without a project, or after production, the size plays no part and the default power is
    // used.
    if (!studio.hasProject || postProduction) {
        sizePower = Values::GetFloat("dev_time_default_power", 0.4f);
    } else {
        switch (SizeOf(studio)) {
        case GameSize::Medium:
            sizePower = Values::GetFloat("dev_time_medium_power", 0.3f);
            break;
        case GameSize::AAA:
            sizePower = Values::GetFloat("dev_time_aaa_power", 0.4f);
            break;
        case GameSize::Small:
            sizePower = Values::GetFloat("dev_time_small_power", 0.25f);
            break;
        }
    }
    // Sixteen staff on a small game, with skill averages that add up to 32, give 16^0.25 × 32^0.05
    // / 1.3 = 2 × 1.189 / 1.3, about 1.83 at the default values.
    const float team = Pow(staff, sizePower) * Pow(skills, Values::GetFloat("dev_time_skill_power", 0.05f))
        / Values::GetFloat("dev_time_divisor", 1.3f);
    return upgrade * (studio.developmentSpeedMultiplier * team);
}

std::vector<std::int32_t> GameBalanceAlgorithms::GetTimelineValues(
    std::span<const std::int32_t> correctConnections, std::span<const std::int32_t> incorrectConnections)
{
    // Checked up front because the loop indexes both spans by the length of the first, and a span
    // does not check its index. Extra incorrect counts at the end are ignored.
    if (incorrectConnections.size() < correctConnections.size())
        throw std::out_of_range("The timeline has fewer incorrect than correct connection counts");
    const float correctMultiplier = Values::GetFloat("timeline_correct_multiplier", 10);
    const float incorrectMultiplier = Values::GetFloat("timeline_incorrect_multiplier", 5);
    const float power = Values::GetFloat("timeline_power", 0.9f);
    const std::int32_t neutral = Conversions::Truncate(Values::GetFloat("timeline_neutral_threshold", 3));

    std::vector<std::int32_t> values;
    values.reserve(correctConnections.size());
    for (std::size_t i = 0; i < correctConnections.size(); ++i) {
        // At the default values, 1 correct and 1 incorrect give 7.94 + 1 − 4.26 = 4.69, so 4. With
        // 0 correct and 1 incorrect the score is −3.26, so −3.
        const float score = Pow(correctMultiplier * static_cast<float>(correctConnections[i]), power) + 1
            - Pow(incorrectMultiplier * static_cast<float>(incorrectConnections[i]), power);
        const std::int32_t value = Conversions::Truncate(score);
        // Small scores count as neutral, with both ends left out: at a threshold of 3, −2 to 2
        // become 0 while −3 and 3 stay.
        values.push_back(-neutral < value && value < neutral ? 0 : value);
    }
    return values;
}

float GameBalanceAlgorithms::CalculatePrototypingFeatureProgress(float level)
{
    const float step = GameRandom::Range(Values::GetFloat("prototyping_progress_range_min", 0.3f),
        Values::GetFloat("prototyping_progress_range_max", 0.4f));
    // The step shrinks as the level rises: at level 4 a step of 0.35 is divided by 4^0.6, about
    // 2.3, and adds about 0.15. Level 4.9 has the same divisor.
    return level + step / Pow(LevelWholePart(level), Values::GetFloat("prototyping_progress_power", 0.6f));
}

float GameBalanceAlgorithms::CalculateReleaseFeatureProgress(
    float level, float experienceMultiplier, float sizeMultiplier)
{
    const float step = GameRandom::Range(
        Values::GetFloat("release_progress_range_min", 0.4f), Values::GetFloat("release_progress_range_max", 0.6f));
    const float growth = step / Pow(LevelWholePart(level), Values::GetFloat("release_progress_power", 0.6f))
        * experienceMultiplier * sizeMultiplier;
    // One release adds at most one level, however large the multipliers. At level 1 a step of 0.5
    // with multipliers of 2 and 1.5 would add 1.5 and is held to 1.
    return level + std::min(growth, 1.0f);
}

float GameBalanceAlgorithms::CalculateEmployeeProgress(float level, float experienceMultiplier, float sizeMultiplier)
{
    const float step = GameRandom::Range(
        Values::GetFloat("employee_progress_range_min", 0.2f), Values::GetFloat("employee_progress_range_max", 0.3f));
    // Same shape as the release growth, but the lower default power slows high levels less: 4^0.4
    // is about 1.74, against 2.3 for 4^0.6.
    const float growth = step / Pow(LevelWholePart(level), Values::GetFloat("employee_progress_power", 0.4f))
        * experienceMultiplier * sizeMultiplier;
    return level + std::min(growth, 1.0f);
}

float GameBalanceAlgorithms::GetEmployeesPointsDecrease(std::int32_t employees)
{
    // The added 1 keeps the base above zero without staff, which gives 1 / 1.15, about 0.87. With
    // 31 employees it is 32^0.2 / 1.15 = 2 / 1.15, about 1.74.
    return Pow(static_cast<float>(employees + 1), Values::GetFloat("points_decrease_power", 0.2f))
        / Values::GetFloat("points_decrease_divisor", 1.15f);
}

float GameBalanceAlgorithms::GetEmployeesCooldownIncrease(std::int32_t employees)
{
    // Rises faster with staff than the points do: 31 employees give 32^0.3 / 1.23, about 2.3.
    return Pow(static_cast<float>(employees + 1), Values::GetFloat("cooldown_increase_power", 0.3f))
        / Values::GetFloat("cooldown_increase_divisor", 1.23f);
}

std::int32_t GameBalanceAlgorithms::GetConsoleProductionCost(const ConsoleDesign& design)
{
    const double basePrice = Values::GetDouble("console_base_price", 50);
    const float aspectPower = Conversions::NarrowToFloat(Values::GetDouble("console_aspects_power", 0.25));
    const float financesMultiplier
        = Conversions::NarrowToFloat(Values::GetDouble("console_max_finances_multiplier", 10));
    const float hardwareMultiplier
        = Conversions::NarrowToFloat(Values::GetDouble("console_hardware_cost_multiplier", 2));

    std::int64_t hardware = 0;
    for (std::size_t aspect = 0; aspect < 4; ++aspect) {
        // A delta of 50 gives 0.5; negative deltas count as 0 and those above 100 as 1, so money
        // can raise an aspect's cost but not lower it.
        const float extra = Clamp(static_cast<float>(design.consoleFinancesDeltas.at(aspect)) / 100, 0, 1);
        // An aspect of 16 with a delta of 50 costs 16^0.25 × (9 × 0.5 + 1) × 2 = 2 × 5.5 × 2 = 22
        // at the default values. Without a delta it costs 4, and with the full 100 it costs 40.
        const float cost = Pow(static_cast<float>(design.consoleAspects.at(aspect)), aspectPower)
            * ((financesMultiplier - 1) * extra + 1) * hardwareMultiplier;
        // Each aspect is rounded before it is added, so the hardware total is a sum of whole
        // prices.
        hardware += Conversions::RoundHalfToEven(cost);
    }

    std::int64_t technology = Conversions::Truncate(
        Values::GetFloat("console_graphics_tech_cost_per", 15) * static_cast<float>(design.graphicsTechnologies));
    if (design.soundTechnology)
        technology += Conversions::Truncate(Values::GetFloat("console_sound_tech_cost", 10));
    if (design.multiplayer)
        technology += Conversions::Truncate(Values::GetFloat("console_multiplayer_tech_cost", 8));
    if (design.anticheat)
        technology += Conversions::Truncate(Values::GetFloat("console_anticheat_tech_cost", 6));
    technology += Conversions::Truncate(
        Values::GetFloat("console_cloud_features_cost_per", 5) * static_cast<float>(design.cloudFeatures));

    std::int64_t portable = 0;
    if (design.isPortable) {
        // Comes on top of the hardware and technology, which are also counted in full below; the
        // base price is not part of the share. Hardware 40 and technology 30 give 20 + 1.1 × 70 =
        // 97.
        portable = Conversions::Truncate(Values::GetFloat("console_portable_base_cost", 20)
            + Values::GetFloat("console_portable_multiplier", 1.1f) * static_cast<float>(hardware + technology));
    }

    const std::int64_t total = hardware + technology + Conversions::Truncate(basePrice) + portable;
    const float rounding = Values::GetFloat("console_cost_rounding", 5);
    // Cuts the price down to a whole number of steps. Hardware 40, technology 30, base price 50
    // and portable 97 make 217, which is 43 steps of 5 and so 215.
    const std::int64_t steps = Conversions::Truncate(static_cast<float>(total) / rounding);
    return Conversions::Narrow(steps * Conversions::Truncate(rounding));
}

std::int32_t GameBalanceAlgorithms::GetConsoleGameDevelopmentPrice(std::int32_t productionCost)
{
    const auto cost = static_cast<float>(productionCost);
    // The tiers are tested from the lowest up, so their thresholds must rise. A cost equal to a
    // threshold belongs to the next tier: 249 gives 50,000 and 250 gives 100,000.
    if (cost < Values::GetFloat("console_dev_price_tier1_threshold", 250))
        return Conversions::Truncate(Values::GetFloat("console_dev_price_tier1_cost", 50000));
    if (cost < Values::GetFloat("console_dev_price_tier2_threshold", 500))
        return Conversions::Truncate(Values::GetFloat("console_dev_price_tier2_cost", 100000));
    if (cost < Values::GetFloat("console_dev_price_tier3_threshold", 1000))
        return Conversions::Truncate(Values::GetFloat("console_dev_price_tier3_cost", 150000));
    return Conversions::Truncate(Values::GetFloat("console_dev_price_tier4_cost", 200000));
}

float GameBalanceAlgorithms::GetPlayerConsoleStartMarketShare(std::int64_t popularity, float rating)
{
    // Popularity 100 and rating 4 give 100 / 50 + 4 / 5 = 2.8 at the default divisors; the sum is
    // not clamped here.
    return static_cast<float>(popularity) / Values::GetFloat("market_share_popularity_divisor", 50)
        + rating / Values::GetFloat("market_share_rating_divisor", 5);
}

std::int32_t GameBalanceAlgorithms::MaxLoan(std::int64_t companyPrice)
{
    const auto value = static_cast<float>(companyPrice);
    float multiplier = 0;
    // Tested from the highest tier down, and a price equal to a threshold already reaches that
    // tier. At the default values a price of 100,000,000 allows 100,000 × 25 = 2,500,000, and one
    // well below it 1,000,000. The price is compared as a 32-bit real, which near 500,000,000
    // moves in steps of 32, so 499,999,990 already counts as the top tier.
    if (value >= Values::GetFloat("loan_tier1_threshold", 500000000))
        multiplier = Values::GetFloat("loan_tier1_multiplier", 50);
    else if (value >= Values::GetFloat("loan_tier2_threshold", 100000000))
        multiplier = Values::GetFloat("loan_tier2_multiplier", 25);
    else
        multiplier = Values::GetFloat("loan_tier3_multiplier", 10);
    return Conversions::Truncate(Values::GetFloat("loan_base", 100000) * multiplier);
}

} // namespace brannoch
