/*
 * Checks the balance formulas against numbers worked out by hand: feature limits, days and money,
 * staff speed, timeline values, level growth, console costs and loans. Inputs travel in plain
 * records, Studio, FeatureCost and ConsoleDesign, while the tunable numbers come from
 * BalanceValuesController, whose defaults apply until a test sets a key. UnitSpeed flattens the
 * powers so that the sums stay simple. The last tests run EveryFormula before and after changing
 * tunable values, to tie the built-in table to the formulas.
 */
#include "core/balance/GameBalanceAlgorithms.h"
#include "core/balance/BalanceValuesController.h"
#include "core/random/GameRandom.h"
#include "core/random/GlobalRandom.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace brannoch {

namespace {
using Formulas = GameBalanceAlgorithms;
using Feature = GameBalanceAlgorithms::FeatureCost;
using Studio = GameBalanceAlgorithms::Studio;
using Values = BalanceValuesController;

// Tunable values, random generators and the log sink are shared by the program, so each test
// starts from a known state and hands it back afterwards.
class GameBalanceAlgorithmsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drops log messages during a test; the previous sink is kept so that TearDown can put it
        // back.
        _previousSink = Log::SetSink([](Log::Level, std::string_view) {});
        Values::Reset();
        GameRandom::Reset();
        // Initialize follows Reset and fixes the seed, so tests that draw random numbers repeat
        // exactly.
        GameRandom::Initialize(7);
    }
    void TearDown() override
    {
        Values::Reset();
        GameRandom::Reset();
        // Tests that run later should not depend on a random sequence left behind here.
        GlobalRandom::SeedFromEntropy();
        Log::SetSink(_previousSink);
    }

    /// A studio whose staff works at exactly the speed of one, so that the day formulas reduce to their feature
    /// terms: every staff power 0, skill power 0, divisor 1; feature and time powers 1.
    static void UnitSpeed()
    {
        // Any staff count to the power 0 is 1, so 1 and 61 people work equally fast. The staff
        // count can still decide limits and costs.
        for (const char* key : { "dev_time_default_power", "dev_time_small_power", "dev_time_medium_power",
                 "dev_time_aaa_power", "dev_time_skill_power" })
            Values::SetDouble(key, 0);
        // With powers of 1 the terms become linear: two features of 10 and 20 days give 3 + 2 × 30
        // ÷ 15 = 7.
        for (const char* key : { "dev_time_divisor", "prototyping_features_power", "prototyping_money_features_power",
                 "prototyping_time_power", "prototyping_money_time_power", "production_features_power",
                 "production_money_features_power", "production_time_power", "production_money_time_power" })
            Values::SetDouble(key, 1);
    }

    // An engine of 0 stands for a project that has one, as 0 is a valid index; the cases without
    // an engine pass -1. All of the staff is active, so formulas on active staff see the same
    // count.
    static Studio Project(const std::string& size, std::int32_t staff = 1, std::int32_t engine = 0)
    {
        Studio studio;
        studio.employees = staff;
        studio.activeEmployees = staff;
        studio.hasProject = true;
        studio.project.gameSize = size;
        studio.project.engine = engine;
        return studio;
    }

    // Builds features of the given times that cost 1 each, for limits that depend on days.
    static std::vector<Feature> Times(std::vector<std::int32_t> times)
    {
        std::vector<Feature> features;
        for (std::int32_t time : times)
            features.push_back({ time, 1 });
        return features;
    }

private:
    Log::Sink _previousSink;
};
} // namespace

TEST_F(GameBalanceAlgorithmsTest, MinimumFeatureCountsBySize)
{
    // The available count limits the prototyping and production minimums but not the middle one:
    // Medium with nothing available gives 0, 2 and 0. An unlisted size such as Giant gets the
    // numbers of Small.
    const struct {
        const char* size;
        std::int32_t available, prototyping, productionPrototyped, production;
    } cases[] = {
        { "Small", 10, 2, 1, 3 },
        { "Medium", 10, 3, 2, 5 },
        { "AAA", 10, 5, 3, 7 },
        { "Giant", 10, 2, 1, 3 },
        { "AAA", 4, 4, 3, 4 },
        { "Medium", 0, 0, 2, 0 },
    };
    for (const auto& row : cases) {
        const Studio studio = Project(row.size);
        EXPECT_EQ(Formulas::GetMinPrototypingFeaturesNumber(studio, row.available), row.prototyping) << row.size;
        EXPECT_EQ(Formulas::GetProductionMinPrototypingFeaturesNumber(studio), row.productionPrototyped) << row.size;
        EXPECT_EQ(Formulas::GetProductionMinFeaturesNumber(studio, row.available), row.production) << row.size;
    }
}

TEST_F(GameBalanceAlgorithmsTest, MaximumPrototypingFeaturesGrowWhileTheLongestStillFit)
{
    // Needed for the sums in the cases: with the default powers and divisor the days would not
    // come out at the round numbers given there.
    UnitSpeed();
    // Days of the n longest features: 3 + n × (their time) ÷ 15.
    const struct {
        const char* what;
        Studio studio;
        std::vector<Feature> features;
        // Divides the limit of days: 25 for a small game becomes 12.5 at a multiplier of 2, where
        // three features of 15 take 3 + 3 × 45 ÷ 15 = 12 and still fit.
        float multiplier;
        // The count starts from a number set by size, staff and engine and grows from there. The
        // start number is returned even when fewer features exist: a medium project with 3 staff
        // and 2 features still gets 5.
        std::int32_t expected;
    } cases[] = {
        { "small without engine, nothing available", Project("Small", 1, -1), {}, 1, 2 },
        { "small without engine, much available", Project("Small", 1, -1), Times({ 1, 1, 1, 1, 1, 1, 1, 1 }), 1, 2 },
        { "medium, 3 staff, 2 available: the start count", Project("Medium", 3), Times({ 1, 1 }), 1, 5 },
        { "medium, 2 staff", Project("Medium", 2), Times({ 1, 1 }), 1, 4 },
        { "AAA, 8 staff", Project("AAA", 8), {}, 1, 7 },
        { "AAA, 7 staff", Project("AAA", 7), {}, 1, 6 },
        // 4 features take 19 days, 5 take 28: the fifth passes 25.
        { "small, the fifth does not fit", Project("Small"), Times({ 15, 15, 15, 15, 15, 15 }), 1, 4 },
        // Sorted longest first, the first four take 3 + 4 × 103 ÷ 15 = 30 days.
        { "small, the longest go first", Project("Small"), Times({ 1, 1, 1, 1, 100 }), 1, 3 },
        // A multiplier of 0 counts as 0.01: the limit is 2500 days, and the count stops at its cap.
        { "small, multiplier 0", Project("Small"), Times({ 1, 1, 1, 1, 100, 1 }), 0, 5 },
        // Twice the time: the limit is 12.5, and 4 features take 19 days.
        { "small, multiplier 2", Project("Small"), Times({ 15, 15, 15, 15, 15, 15 }), 2, 3 },
        { "medium up to its cap", Project("Medium", 3), Times({ 5, 5, 5, 5, 5, 5, 5, 5, 5, 5 }), 1, 7 },
        { "medium up to what is available", Project("Medium", 3), Times({ 5, 5, 5, 5, 5, 5 }), 1, 6 },
    };
    for (const auto& row : cases)
        EXPECT_EQ(Formulas::GetMaxPrototypingFeaturesNumber(row.studio, row.features, row.multiplier), row.expected)
            << row.what;
}

TEST_F(GameBalanceAlgorithmsTest, MaximumProductionFeatureCounts)
{
    // Again the days must follow from the features alone, or the limits noted in the cases would
    // fall elsewhere.
    UnitSpeed();
    // Production days of the n longest features: 5 + n × (their time) ÷ 25.
    const struct {
        const char* what;
        Studio studio;
        std::vector<Feature> features;
        // The prototyped count for a small project stops before 15 days: two features of 50 take 5
        // + 2 × 100 ÷ 25 = 13, three take 23. The production count may exceed the features on
        // offer, as three features still allow 5.
        std::int32_t prototyped, production;
    } cases[] = {
        { "small without engine", Project("Small", 1, -1), Times({ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }), 3, 4 },
        // All but one of the features at most: 3 features allow 2 prototyped ones.
        { "small, three features", Project("Small"), Times({ 1, 1, 1 }), 2, 5 },
        { "small, cheap", Project("Small"), Times({ 10, 10, 10, 10, 10, 10, 10, 10, 10, 10 }), 3, 8 },
        // 3 prototyped take 23 days (≥ 15); 6 features 48 days (≥ 40).
        { "small, costly", Project("Small"), Times({ 50, 50, 50, 30, 30, 30, 30, 30, 30, 30 }), 2, 5 },
        { "medium, 2 staff", Project("Medium", 2), Times({ 10, 10, 10, 10, 10, 10 }), 5, 6 },
        // 4 prototyped take 17 days, 5 take 25 (≥ 20).
        { "medium, 3 staff", Project("Medium", 3), Times({ 20, 20, 20, 20, 20, 20 }), 4, 7 },
        { "AAA, 7 staff", Project("AAA", 7), Times({ 1, 1 }), 5, 8 },
        { "AAA, 11 staff", Project("AAA", 11), Times({ 1, 1 }), 5, 9 },
        { "AAA, 12 staff", Project("AAA", 12), Times(std::vector<std::int32_t>(20, 1)), 8, 15 },
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Formulas::GetProductionMaxPrototypingFeaturesNumber(row.studio, row.features), row.prototyped)
            << row.what;
        EXPECT_EQ(Formulas::GetProductionMaxFeaturesNumber(row.studio, row.features), row.production) << row.what;
    }
}

TEST_F(GameBalanceAlgorithmsTest, PrototypingDaysAndMoney)
{
    // The times sum to 30 and the money to 6, the figures used in the sums below.
    const std::vector<Feature> two { { 10, 3 }, { 20, 3 } };
    // Varies the day, the engine's usability and the staff, one per case, so that each term of the
    // formula can be seen by itself.
    const auto at = [](std::int32_t days, std::int32_t usability = 0, std::int32_t staff = 1) {
        Studio studio = Project("Small", staff);
        studio.totalDays = days;
        studio.project.engineUsabilityLevel = usability;
        return studio;
    };
    // With the defaults, one person of skills 50 and 50 works at D = 100^0.05 ÷ 1.3 = 0.96840:
    // days = 3 + 2^1.1 × 30 ÷ 15 ÷ D = 7.43, money = 1000 × 2^1.175 × 6 ÷ 3 = 4515.7.
    Studio skilled = at(1);
    skilled.averageDesign = 50;
    skilled.averageTechnology = 50;
    // Both results are cut, not rounded: 7.43 becomes 7 and 4515.7 becomes 4515.
    EXPECT_EQ(Formulas::GetPrototypingDaysAndMoney(skilled, two), (Formulas::DaysAndMoney { 7, 4515 }));

    UnitSpeed();
    // days = 3 + k × 30 ÷ 15 ÷ (0.1 × usability + 1) ÷ T; money = F × 1000 × k × 6 × T ÷ 3.
    const struct {
        const char* what;
        Studio studio;
        std::vector<Feature> features;
        // Replaces the feature count k when it is smaller; -1 means no cap. The sums of time and
        // money still run over both features, so a cap of 1 gives 3 + 30 ÷ 15 = 5 days and 1000 ×
        // 6 ÷ 3 = 2000.
        std::int32_t cap;
        // An empty choice gives no days at all, while a cap of 0 keeps the base of 3. The time
        // factor is 1 up to day 100, then day ÷ 100 up to 50: on day 200 the work is 3 + 4 ÷ 2 = 5
        // days at twice the money.
        Formulas::DaysAndMoney expected;
    } cases[] = {
        { "two features", at(1), two, -1, { 7, 4000 } },
        { "nothing chosen", at(1), {}, -1, { 0, 0 } },
        { "an engine of usability 10 halves the work", at(1, 10), two, -1, { 5, 4000 } },
        { "a cap of 1 counts one feature but sums both", at(1), two, 1, { 5, 2000 } },
        { "a cap of 0 leaves the days base", at(1), two, 0, { 3, 0 } },
        { "a cap beyond the count", at(1), two, 5, { 7, 4000 } },
        { "61 staff cost twice as much", at(1, 0, 61), two, -1, { 7, 8000 } },
        { "day 50: the time factor is 1", at(50), two, -1, { 7, 4000 } },
        { "day 100: still 1", at(100), two, -1, { 7, 4000 } },
        { "day 200: 2", at(200), two, -1, { 5, 8000 } },
        { "day 5000: 50", at(5000), two, -1, { 3, 200000 } },
        { "day 9000: no longer grows", at(9000), two, -1, { 3, 200000 } },
    };
    for (const auto& row : cases)
        EXPECT_EQ(Formulas::GetPrototypingDaysAndMoney(row.studio, row.features, row.cap), row.expected) << row.what;
}

TEST_F(GameBalanceAlgorithmsTest, ProductionDaysAndMoney)
{
    // The times sum to 50 and the money to 10; two features at unit speed therefore need 5 + 2 ×
    // 50 ÷ 25 = 9 days.
    const std::vector<Feature> two { { 25, 5 }, { 25, 5 } };
    // Defaults: days = 5 + 2^1.1 × 50 ÷ 25 ÷ 0.96840 = 9.43, money = 1000 × 2^1.25 × 10 ÷ 3 = 7928.
    Studio skilled = Project("Small");
    skilled.averageDesign = 50;
    skilled.averageTechnology = 50;
    EXPECT_EQ(Formulas::GetProductionDaysAndMoney(skilled, two), (Formulas::DaysAndMoney { 9, 7928 }));

    UnitSpeed();
    // Both increases are percentages on top, so 0 leaves time and cost as they are and 100 doubles
    // the work.
    const auto with = [](const std::string& graphics, float timeIncrease = 0, float costIncrease = 0) {
        Studio studio = Project("Small");
        studio.project.graphicsTechnology = graphics;
        studio.project.timeIncreasePercent = timeIncrease;
        studio.project.costIncreasePercent = costIncrease;
        return studio;
    };
    // days = 5 + (E7 ÷ 100 + 1) × ((G − 1) ÷ 2 + 1) × 2 × 50 ÷ 25; money = (E6 ÷ 100 + 1) × 1000 × 2 × 10 ÷ 3.
    const struct {
        const char* what;
        Studio studio;
        std::int32_t cap;
        // Graphics change the days but not the money. For 3d_level_5 the multiplier 1.65 gives 5 +
        // 1.325 × 4 = 10.3, cut to 10. An unknown technology counts as 0, which halves the work: 5
        // + 0.5 × 4 = 7. With 100 % more time the work is 5 + 2 × 4 = 13.
        Formulas::DaysAndMoney expected;
    } cases[] = {
        { "text graphics", with("text"), -1, { 9, 6666 } },
        { "the finest 3D graphics: 1.325 times the work", with("3d_level_5"), -1, { 10, 6666 } },
        { "an unknown graphics technology counts 0", with("vector"), -1, { 7, 6666 } },
        { "incremental features: 100 % more time, 50 % more cost", with("text", 100, 50), -1, { 13, 10000 } },
        { "a cap of 0 leaves the days base", with("text"), 0, { 5, 0 } },
    };
    for (const auto& row : cases)
        EXPECT_EQ(Formulas::GetProductionDaysAndMoney(row.studio, two, row.cap), row.expected) << row.what;
    // With no features the base of 5 days is dropped too, unlike with a cap of 0.
    EXPECT_EQ(Formulas::GetProductionDaysAndMoney(with("text"), {}), (Formulas::DaysAndMoney { 0, 0 }));
}

TEST_F(GameBalanceAlgorithmsTest, StaffSpeedFactor)
{
    const auto staff = [](std::int32_t employees, bool hasProject, const std::string& size = "Small") {
        Studio studio = Project(size, employees);
        studio.hasProject = hasProject;
        // Kept at 1 whatever the staff, so the case that counts active people reduces to 1 ×
        // 1.25893 ÷ 1.3 = 0.96840.
        studio.activeEmployees = 1;
        studio.averageDesign = 50;
        studio.averageTechnology = 50;
        return studio;
    };
    // n^p × 100^0.05 ÷ 1.3, where 100^0.05 = 1.25893.
    const struct {
        const char* what;
        Studio studio;
        bool activeOnly, postProduction, forConsole;
        // Size picks the power, and 16 people make the roots easy: 16^0.25 = 2 for a small game,
        // times 0.96840 is 1.93681. Post-production and a studio without a project use 0.4, the
        // power of AAA.
        float expected;
    } cases[] = {
        { "no project: 4^0.4", staff(4, false), false, false, false, 1.68609f },
        { "small: 16^0.25", staff(16, true), false, false, false, 1.93681f },
        { "medium: 16^0.3", staff(16, true, "Medium"), false, false, false, 2.22481f },
        { "AAA: 16^0.4", staff(16, true, "AAA"), false, false, false, 2.93565f },
        { "post-production: 16^0.4", staff(16, true), false, true, false, 2.93565f },
        { "only the one active", staff(16, true), true, false, false, 0.96840f },
    };
    for (const auto& row : cases)
        EXPECT_NEAR(Formulas::GetEmployeesDevelopmentTimeDecrease(
                        row.studio, row.activeOnly, row.postProduction, row.forConsole),
            row.expected, 1e-4)
            << row.what;

    Studio upgraded = staff(16, true);
    // Level 2 is worth a factor of 1.1, and the separate multiplier doubles the speed on top. For
    // a console the 1.1 falls away and the doubling stays.
    upgraded.developmentSpeedLevel = 2;
    upgraded.developmentSpeedMultiplier = 2;
    EXPECT_NEAR(Formulas::GetEmployeesDevelopmentTimeDecrease(upgraded), 1.1 * 2 * 1.93681, 1e-4);
    // The upgrade speeds up games, not consoles.
    EXPECT_NEAR(Formulas::GetEmployeesDevelopmentTimeDecrease(upgraded, false, false, true), 2 * 1.93681, 1e-4);
}

TEST_F(GameBalanceAlgorithmsTest, TimelineValues)
{
    // (10 c)^0.9 + 1 − (5 i)^0.9: 8.94, 1, 15.82, −10.44, −3.26.
    const std::vector<std::int32_t> correct { 1, 0, 2, 0, 0 };
    const std::vector<std::int32_t> incorrect { 0, 0, 0, 3, 1 };
    // Values are cut toward zero, so -10.44 becomes -10. The steps with nothing correct or
    // incorrect work out at 1 and are still reported as 0, a neutral result.
    EXPECT_EQ(Formulas::GetTimelineValues(correct, incorrect), (std::vector<std::int32_t> { 8, 0, 15, -10, -3 }));

    // With the threshold at 9.5, 8.94 and -3.26 count as neutral and become 0, while 15.82 and
    // -10.44 lie beyond it on either side and keep their values.
    Values::SetDouble("timeline_neutral_threshold", 9.5);
    EXPECT_EQ(Formulas::GetTimelineValues(correct, incorrect), (std::vector<std::int32_t> { 0, 0, 15, -10, 0 }));

    EXPECT_TRUE(Formulas::GetTimelineValues({}, {}).empty());
    // Both lists describe the same steps, so five entries against two are refused.
    EXPECT_THROW(Formulas::GetTimelineValues(correct, std::vector<std::int32_t> { 0, 0 }), std::out_of_range);
}

TEST_F(GameBalanceAlgorithmsTest, LevelGrowth)
{
    // The growth is drawn at random, so many draws are needed to see that the range 0.3 to 0.4
    // holds, with its upper end left out.
    for (int draw = 0; draw < 200; ++draw) {
        const float prototyped = Formulas::CalculatePrototypingFeatureProgress(1);
        EXPECT_GE(prototyped, 1.3f);
        EXPECT_LT(prototyped, 1.4f);
        // However experienced the staff, a release raises a level by 1 at most.
        EXPECT_EQ(Formulas::CalculateReleaseFeatureProgress(1, 100), 2);
        EXPECT_EQ(Formulas::CalculateEmployeeProgress(3, 50, 2), 4);
    }

    // With a fixed draw r: level + r ÷ ⌊level⌋^power × experience × size.
    for (const char* key : { "prototyping_progress", "release_progress", "employee_progress" }) {
        // Equal ends leave the draw no room, so r is exactly 0.5 and the results can be worked
        // out.
        Values::SetDouble(std::string(key) + "_range_min", 0.5);
        Values::SetDouble(std::string(key) + "_range_max", 0.5);
        Values::SetDouble(std::string(key) + "_power", 1);
    }
    // Level 2.5 counts as 2 in the divisor: 2.5 + 0.5 ÷ 2 = 2.75. For the release, 0.5 ÷ 4 × 2 ×
    // 0.5 adds 0.125 to level 4.
    EXPECT_FLOAT_EQ(Formulas::CalculatePrototypingFeatureProgress(2.5f), 2.75f);
    EXPECT_FLOAT_EQ(Formulas::CalculateReleaseFeatureProgress(4, 2, 0.5f), 4.125f);
    EXPECT_FLOAT_EQ(Formulas::CalculateEmployeeProgress(9.9f, 1), 9.9f + 0.5f / 9);
    EXPECT_FLOAT_EQ(Formulas::CalculateEmployeeProgress(2, 3), 2.75f);

    // A level below 1 has the whole part 0, by which the draw would be divided, so it is refused.
    EXPECT_THROW(Formulas::CalculatePrototypingFeatureProgress(0.5f), std::invalid_argument);
}

TEST_F(GameBalanceAlgorithmsTest, StaffFactorsOfResearch)
{
    // One is added to the staff before the power is taken, so a studio without staff gets 1 ÷ 1.15
    // and not 0.
    EXPECT_NEAR(Formulas::GetEmployeesPointsDecrease(0), 1 / 1.15, 1e-6);
    EXPECT_NEAR(Formulas::GetEmployeesPointsDecrease(31), 2 / 1.15, 1e-6); // 32^0.2 = 2
    EXPECT_NEAR(Formulas::GetEmployeesCooldownIncrease(0), 1 / 1.23, 1e-6);
    EXPECT_NEAR(Formulas::GetEmployeesCooldownIncrease(7), 1.517127, 1e-5); // 8^0.3 ÷ 1.23
}

TEST_F(GameBalanceAlgorithmsTest, ConsoleProductionCost)
{
    // Aspects of 16 keep the sums simple: 16^0.25 = 2, so without extra money each costs 2 × 1 × 2
    // = 4. The deltas are percentages of extra money, one per aspect.
    const auto design = [](std::vector<std::int32_t> deltas = { 0, 0, 0, 0 }) {
        Formulas::ConsoleDesign console;
        console.consoleAspects = { 16, 16, 16, 16 };
        console.consoleFinancesDeltas = std::move(deltas);
        return console;
    };
    Formulas::ConsoleDesign everything = design();
    everything.graphicsTechnologies = 2;
    everything.soundTechnology = everything.multiplayer = everything.anticheat = true;
    everything.cloudFeatures = 3;
    Formulas::ConsoleDesign portable = design();
    portable.isPortable = true;

    // Each aspect costs 16^0.25 × (9 × extra + 1) × 2; the total adds the base 50 and is rounded down to fives.
    const struct {
        const char* what;
        Formulas::ConsoleDesign console;
        // Rounding comes after the whole sum. Half the extra money gives 4 × 22 + 50 = 138 and so
        // 135; deltas of 150 and -20 count as 100 and 0, giving 40 + 3 × 4 + 50 = 102 and so 100.
        // The portable console comes to 66 + 20 + 17.6 = 103.6, hence 100.
        std::int32_t expected;
    } cases[] = {
        { "four aspects of 4: 16 + 50 = 66", design(), 65 },
        { "all extra money: each aspect 40", design({ 100, 100, 100, 100 }), 210 },
        { "more than all counts as all, less than none as none", design({ 150, -20, 0, 0 }), 100 },
        { "half the extra money: each aspect 22", design({ 50, 50, 50, 50 }), 135 },
        { "technologies: 30 + 10 + 8 + 6 + 15", everything, 135 },
        { "portable: 20 + 1.1 × 16 more", portable, 100 },
    };
    for (const auto& row : cases)
        EXPECT_EQ(Formulas::GetConsoleProductionCost(row.console), row.expected) << row.what;

    // Aspect costs of exactly 2.5 and 3.5 round to the even neighbour: 2 + 4 + 0 + 0 + 50 = 56.
    Values::SetDouble("console_aspects_power", 1);
    Values::SetDouble("console_hardware_cost_multiplier", 0.5);
    Formulas::ConsoleDesign halves = design();
    halves.consoleAspects = { 5, 7, 1, 1 };
    EXPECT_EQ(Formulas::GetConsoleProductionCost(halves), 55);
    // The sum is still 56; it is a multiple of 4 and therefore stays as it is.
    Values::SetDouble("console_cost_rounding", 4);
    EXPECT_EQ(Formulas::GetConsoleProductionCost(halves), 56);

    // Three aspects no longer match the four deltas.
    halves.consoleAspects.pop_back();
    EXPECT_THROW(Formulas::GetConsoleProductionCost(halves), std::out_of_range);
}

TEST_F(GameBalanceAlgorithmsTest, ConsolePricesAndStartShare)
{
    // The rows sit on both sides of each step: the price rises at 250, 500 and 1000 themselves,
    // not after them, and stays at 200000 from there on.
    const struct {
        std::int32_t productionCost, price;
    } cases[] = { { 0, 50000 }, { 249, 50000 }, { 250, 100000 }, { 499, 100000 }, { 500, 150000 }, { 999, 150000 },
        { 1000, 200000 }, { 5000, 200000 } };
    for (const auto& row : cases)
        EXPECT_EQ(Formulas::GetConsoleGameDevelopmentPrice(row.productionCost), row.price) << row.productionCost;

    EXPECT_FLOAT_EQ(Formulas::GetPlayerConsoleStartMarketShare(100, 5), 3); // 100 ÷ 50 + 5 ÷ 5
    EXPECT_FLOAT_EQ(Formulas::GetPlayerConsoleStartMarketShare(0, 7.5f), 1.5f);
}

TEST_F(GameBalanceAlgorithmsTest, LargestLoanByCompanyValue)
{
    // A company worth nothing, or less, can still borrow the smallest amount. The limits at 100
    // and 500 million belong to the higher step, and the largest loan no longer grows with the
    // company's value.
    const struct {
        std::int64_t companyPrice;
        std::int32_t loan;
    } cases[] = { { -5000000, 1000000 }, { 0, 1000000 }, { 99999000, 1000000 }, { 100000000, 2500000 },
        { 499990000, 2500000 }, { 500000000, 5000000 }, { 90000000000, 5000000 } };
    for (const auto& row : cases)
        EXPECT_EQ(Formulas::MaxLoan(row.companyPrice), row.loan) << row.companyPrice;
}

TEST_F(GameBalanceAlgorithmsTest, RecordsOfTheGameCanBePassedAsTheyAre)
{
    // Has lists and texts where ConsoleDesign has counts and flags. A list counts by its length,
    // so the one graphics technology adds 15 whatever its number is; a sound technology that is
    // set adds 10, and the blank texts add nothing.
    struct Console {
        std::vector<std::int32_t> consoleAspects { 16, 16, 16, 16 };
        std::vector<std::int32_t> consoleFinancesDeltas { 0, 0, 0, 0 };
        std::vector<std::int32_t> graphicsTechnologies { 3 };
        std::string soundTechnology = "surround";
        std::string multiplayer;
        std::string anticheat;
        std::vector<std::string> cloudFeatures;
        bool isPortable = false;
        std::int32_t productionCost = 0;
        std::int64_t popularity = 50;
        float rating = 10;
    } console;
    // Writes the cost into the record. The price below reads it from there, so this call must come
    // first.
    Formulas::SetConsoleProductionCost(console);
    EXPECT_EQ(console.productionCost, 90); // 16 + 15 + 10 + 50 = 91
    EXPECT_EQ(Formulas::GetConsoleGameDevelopmentPrice(console), 50000);
    EXPECT_FLOAT_EQ(Formulas::GetPlayerConsoleStartMarketShare(console), 3);

    // Costs picks time and money out of a record with further fields, such as the key.
    struct GameFeature {
        std::string key;
        std::int32_t timeRequired;
        std::int32_t moneyRequired;
    };
    const std::vector<GameFeature> features { { "save_slots", 10, 3 }, { "cutscenes", 20, 3 } };
    UnitSpeed();
    EXPECT_EQ(Formulas::GetPrototypingDaysAndMoney(Project("Small"), Formulas::Costs(features)),
        (Formulas::DaysAndMoney { 7, 4000 }));
}

namespace {
/// One result of every formula for a varied set of studios, consoles and companies: a tunable value that no
/// formula reads, or one read under a wrong key, leaves it unchanged.
std::vector<double> EveryFormula()
{
    // Some of the formulas draw random numbers. Starting from the same seed on each call makes two
    // result lists comparable; otherwise they would differ without any change in the tunable
    // values.
    GameRandom::Initialize(11);
    std::vector<double> results;
    // Results are compared by position, so each call must add them in the same order.
    const auto add = [&results](double value) { results.push_back(value); };

    std::vector<Feature> features;
    // Spreads the features without chance: the first has time 4 and money 7, and the sixteen times
    // are all different, from 2 to 17.
    for (std::int32_t i = 1; i <= 16; ++i)
        features.push_back({ 3 * i % 17 + 1, 5 * i % 13 + 2 });
    std::vector<Studio> studios;
    for (const char* size : { "Small", "Medium", "AAA" }) {
        // With the defaults these days put the time factor at its floor of 1, at 10 while it
        // grows, and at its limit of 50.
        for (std::int32_t days : { 1, 1000, 10000 }) {
            Studio studio;
            studio.totalDays = days;
            studio.employees = 14;
            // Fewer active than employed people, so that the calls counting active staff give
            // other results than the rest.
            studio.activeEmployees = 9;
            studio.averageDesign = 40;
            studio.averageTechnology = 60;
            studio.hasProject = true;
            studio.project.gameSize = size;
            studio.project.engine = 0;
            studio.project.engineUsabilityLevel = 3;
            studio.project.graphicsTechnology = "3d_level_5";
            studio.project.costIncreasePercent = 20;
            studio.project.timeIncreasePercent = 30;
            studios.push_back(studio);
        }
    }
    // A studio without a project uses its own staff power, which the nine others would not reach.
    Studio idle = studios.front();
    idle.hasProject = false;
    studios.push_back(idle);

    for (const Studio& studio : studios) {
        const auto prototyping = Formulas::GetPrototypingDaysAndMoney(studio, features);
        const auto production = Formulas::GetProductionDaysAndMoney(studio, features);
        add(prototyping.days);
        add(prototyping.money);
        add(production.days);
        add(production.money);
        add(Formulas::GetEmployeesDevelopmentTimeDecrease(studio));
        add(Formulas::GetEmployeesDevelopmentTimeDecrease(studio, true, true));
        add(Formulas::GetEmployeesDevelopmentTimeDecrease(studio, false, false, true));
    }
    // Nine pairs of single-step timelines, with gains, losses and neutral steps among them.
    for (std::int32_t correct : { 0, 1, 3 })
        for (std::int32_t incorrect : { 0, 1, 2 })
            for (std::int32_t value : Formulas::GetTimelineValues(std::vector { correct }, std::vector { incorrect }))
                add(value);
    add(Formulas::CalculatePrototypingFeatureProgress(2.5f));
    add(Formulas::CalculateReleaseFeatureProgress(2.5f, 1.5f));
    add(Formulas::CalculateEmployeeProgress(2.5f, 1.5f));
    add(Formulas::GetEmployeesPointsDecrease(5));
    add(Formulas::GetEmployeesCooldownIncrease(5));

    Formulas::ConsoleDesign console;
    console.consoleAspects = { 16, 32, 8, 4 };
    // Includes no extra money, partial amounts and one above 100, which is limited.
    console.consoleFinancesDeltas = { 10, 50, 0, 120 };
    console.graphicsTechnologies = 2;
    console.soundTechnology = console.multiplayer = console.anticheat = true;
    console.cloudFeatures = 3;
    add(Formulas::GetConsoleProductionCost(console));
    // The same console is costed again as a portable one, which brings in the extra portable
    // costs.
    console.isPortable = true;
    add(Formulas::GetConsoleProductionCost(console));
    // One cost for each of the four price steps; the company values further down do the same for
    // the three loans.
    for (std::int32_t cost : { 100, 300, 700, 1500 })
        add(Formulas::GetConsoleGameDevelopmentPrice(cost));
    add(Formulas::GetPlayerConsoleStartMarketShare(80, 7.5f));
    for (std::int64_t price : { 0LL, 120000000LL, 600000000LL })
        add(Formulas::MaxLoan(price));
    return results;
}
} // namespace

TEST_F(GameBalanceAlgorithmsTest, TheBuiltInTableHoldsTheDefaultsOfTheFormulasButTheConsoleHardwareCost)
{
    // Must run before the table is loaded, while the formulas still fall back to their own
    // defaults.
    const std::vector<double> defaults = EveryFormula();
    Values::LoadBalanceValues(FileSystem::Current().ReadFile(Paths::Resources() / "GameData" / "balance_values.json"));
    // The balance tunes how dear a copy of a console is to make; the rest of the table keeps the defaults.
    EXPECT_LT(Values::GetDouble("console_aspects_power", 0.25), 0.25);
    EXPECT_FALSE(EveryFormula() == defaults);
    // Putting this one key back must bring every result back exactly, so no other value of the
    // table may move a result away from the defaults.
    Values::SetDouble("console_aspects_power", 0.25);
    EXPECT_EQ(EveryFormula(), defaults);
}

TEST_F(GameBalanceAlgorithmsTest, EveryTunableValueOfTheBuiltInTableIsRead)
{
    Values::LoadBalanceValues(FileSystem::Current().ReadFile(Paths::Resources() / "GameData" / "balance_values.json"));
    // A copy, so the loop walks over fixed entries while SetDouble changes the live map.
    const Values::BalanceValuesData table = Values::GetBalanceValuesData();
    const std::vector<double> baseline = EveryFormula();
    // Read outside the formulas: by the platform market, by the console project's growth and working day, by the
    // console and game sales and by the rivals' monthly growth.
    const std::set<std::string> notHere
        = { "min_platform_popularity", "console_growth_per_released_console", "console_aspect_power",
              "console_sales_multiplier", "sales_revenue_multiplier", "company_growth_multiplier_max" };
    for (const auto& [key, value] : table.doubleValues) {
        if (notHere.contains(key))
            continue;
        // The added 0.25 changes a value of 0 as well, which scaling alone would leave as it is: 0
        // becomes 0.25, and 2 becomes 3.25.
        Values::SetDouble(key, value * 1.5 + 0.25);
        EXPECT_FALSE(EveryFormula() == baseline) << "no formula reads " << key;
        // Restores the key before the next one is tried, so that a difference can come from a
        // single key.
        Values::SetDouble(key, value);
    }
}

} // namespace brannoch
