/*
 * Builds game records from short JSON texts and checks what the game reads from them: the defaults
 * of absent fields, equality after writing and reading back, costs per level, and when a
 * technology is available or shown. Technologies take a second step after parsing, because their
 * conditions are generated from strings before any check can use them. Those conditions are judged
 * against a fake player progress that the tests change between calls. The achievement tests use a
 * fixture with its own settings and localised strings, and compare titles and progress texts word
 * for word.
 */
#include "core/conditions/FakeProgress.h"
#include "core/data/Achievement.h"
#include "core/data/Company.h"
#include "core/data/CompanyGame.h"
#include "core/data/CompanyUpgrade.h"
#include "core/data/Employee.h"
#include "core/data/Game.h"
#include "core/data/GameEngine.h"
#include "core/data/GradientData.h"
#include "core/data/New.h"
#include "core/data/Office.h"
#include "core/data/ResearchTechnology.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
template <typename Record> Record FromText(const std::string& text)
{
    return RecordJson::FromText<Record>(text);
}

// Generates the conditions straight after parsing, since the record itself carries them only as
// strings such as "games_developed.1". The availability checks depend on this step.
ResearchTechnology Technology(const std::string& json)
{
    ResearchTechnology technology = FromText<ResearchTechnology>(json);
    technology.GenerateConditions();
    return technology;
}
} // namespace

TEST(GameDataRecordsTest, AbsentFieldsTakeTheirNonZeroDefaults)
{
    EXPECT_EQ(FromText<Achievement>(R"({"key":"a"})").iconKey, "feature.achievements");
    const auto upgrade = FromText<CompanyUpgrade>(R"({"key":"u"})");
    EXPECT_EQ(upgrade.previewIconKey, "icon.research");
    EXPECT_EQ(upgrade.placeHolder, "{0}%");
    EXPECT_EQ(upgrade.levelIncrease, 1);
    // The text marks the technology as multi-level but gives no maximum, so the 1 can only come
    // from the default.
    EXPECT_EQ(FromText<ResearchTechnology>(R"({"key":"t","isMultiLevel":true})").maxLevel, 1);
    EXPECT_EQ(FromText<Office>(R"({"capacity":4})").imageScaleFactor, 1.5f);

    const auto game = FromText<Game>(R"({"title":"Moss Knight","engine":-1})");
    EXPECT_EQ(game.targetAudience, "all");
    EXPECT_EQ(game.graphicsTechnology, "text");
    EXPECT_EQ(game.localizationMarketReach, 40);
    const auto company = FromText<Company>(R"({"key":"c"})");
    EXPECT_EQ(company.country, "California, US");
    EXPECT_EQ(company.establishmentDate, "01.01.1994");
    // The nested state is present but incomplete: it names hired only, so its other fields must
    // still take their own defaults.
    const auto employee = FromText<Employee>(R"({"name":"Ada","state":{"hired":true}})");
    EXPECT_EQ(employee.level, 1.0f);
    EXPECT_EQ(employee.energy, 100.0f);
    EXPECT_EQ(employee.type, EmployeeType::Universal);
    // Responsible for no aspect, not for gameplay.
    EXPECT_EQ(employee.state.developmentAspectResponsible, -1);
    EXPECT_TRUE(employee.state.hired);
}

TEST(GameDataRecordsTest, StoredRecordsReadBackAsWritten)
{
    Game game;
    game.title = "Star Freight";
    game.platforms = { "pc", "my_console" };
    game.featureLevels.Set("split_screen", 2);
    // The second amount does not fit in 32 bits, so revenue has to stay 64-bit through both the
    // writing and the reading.
    game.revenue = { 1200, 5'000'000'000 };
    game.rating = 7.3f;
    game.price = 19.99f;
    // Neither 7.3f nor 19.99f is exact in binary, so exact equality also demands that the text
    // keeps enough digits to restore the same float.
    EXPECT_EQ(FromText<Game>(RecordJson::ToText(game)), game);

    Employee employee;
    employee.type = EmployeeType::Programmer;
    employee.technology = 12.5f;
    employee.state.completedStudies = { "night_school" };
    EXPECT_EQ(FromText<Employee>(RecordJson::ToText(employee)), employee);

    GradientData gradient { { 0.1f, 0.2f, 0.3f, 1 }, { 1, 0.5f, 0, 0.75f }, 135 };
    const std::string text = RecordJson::ToText(gradient);
    // The values of color2 are exact in binary, which makes their text predictable. The match also
    // fixes the member order r, g, b, a and the writing of whole floats as 1.0 rather than 1.
    EXPECT_NE(text.find(R"("color2":{"r":1.0,"g":0.5,"b":0.0,"a":0.75})"), std::string::npos) << text;
    EXPECT_EQ(FromText<GradientData>(text), gradient);

    for (const auto& record : { FromText<CompanyGame>(R"({"key":"g","rating":8.5,"awards":["best_story"]})") })
        EXPECT_EQ(FromText<CompanyGame>(RecordJson::ToText(record)), record);
    const auto engine = FromText<GameEngine>(R"({"name":"Kiln","graphicsTechnologies":[0,2]})");
    EXPECT_EQ(FromText<GameEngine>(RecordJson::ToText(engine)), engine);
    const auto news = FromText<New>(R"({"type":"game_releases","parameters":["a","b"],"isRead":true})");
    EXPECT_EQ(FromText<New>(RecordJson::ToText(news)), news);
}

TEST(GameDataRecordsTest, TechnologyLevelsCostThePerLevelEntryTheyHaveElseLevelOne)
{
    // Five levels are allowed but the per-level lists have only two entries, which leaves levels
    // beyond the lists to test.
    const auto multi = Technology(R"({"key":"engine_coding","isMultiLevel":true,"maxLevel":5,
        "researchPointsRequired":10,"moneyRequired":1000,"daysRequired":7,
        "researchPointsPerLevel":[20,30],"moneyPerLevel":[2000,3000],"daysPerLevel":[14,21]})");
    EXPECT_EQ(multi.GetMaxLevel(), 5);
    // The lists start at level 2, so level L reads entry L - 2: level 2 costs 20 points and level
    // 3 costs 30. Levels 0 and 1 lie before the lists and level 4 would need a third entry, so
    // these three fall back to the base cost of 10 points, 1000 money and 7 days.
    const std::vector<std::tuple<int, int, std::int64_t, int>> costs { { 0, 10, 1000, 7 }, { 1, 10, 1000, 7 },
        { 2, 20, 2000, 14 }, { 3, 30, 3000, 21 }, { 4, 10, 1000, 7 } };
    for (const auto& [level, points, money, days] : costs) {
        EXPECT_EQ(multi.GetResearchPointsForLevel(level), points) << level;
        EXPECT_EQ(multi.GetMoneyForLevel(level), money) << level;
        EXPECT_EQ(multi.GetDaysForLevel(level), days) << level;
    }

    // Without isMultiLevel both the stated maximum of 4 and the per-level list are ignored: level
    // 2 costs the base 10, not 20.
    const auto single = Technology(R"({"key":"level_editor","maxLevel":4,"researchPointsRequired":10,
        "researchPointsPerLevel":[20,30]})");
    EXPECT_EQ(single.GetMaxLevel(), 1);
    EXPECT_EQ(single.GetResearchPointsForLevel(2), 10);
}

TEST(GameDataRecordsTest, UpgradeCostsStartAtLevelOneAndStopAtTheLastLevel)
{
    // Here the lists start at level 1, so level 2 reads the second entry, 900. Level 0 is treated
    // as level 1. A level past the end throws, unlike a technology's, which falls back to its base
    // cost.
    const auto upgrade = FromText<CompanyUpgrade>(R"({"key":"u","researchPoints":[40,80],"money":[500,900]})");
    EXPECT_EQ(upgrade.GetResearchCost(0), 40);
    EXPECT_EQ(upgrade.GetResearchCost(1), 40);
    EXPECT_EQ(upgrade.GetMoneyCost(2), 900);
    EXPECT_THROW(upgrade.GetResearchCost(3), std::out_of_range);
}

TEST(GameDataRecordsTest, AvailabilityStopsAtTheFirstUnmetConditionAndUnknownTypesNeverHold)
{
    // The progress is never handed to the technology; the conditions reach it through shared
    // state, so it must stay alive while they are checked.
    testing::FakeProgress progress;
    auto technology = Technology(R"({"key":"t","appearanceConditions":["games_developed.1","employees_number.2"]})");
    EXPECT_FALSE(technology.CheckAvailability());
    // One unmet condition is enough to make the technology unavailable, but this list must name
    // both.
    EXPECT_EQ(technology.GetUnmetConditions().size(), 2u);
    // The same technology is asked again without generating its conditions anew, so they have to
    // read the progress at each check and not keep an earlier answer.
    progress.gamesDeveloped = 1;
    progress.employees = 2;
    EXPECT_TRUE(technology.CheckAvailability());
    EXPECT_TRUE(technology.GetUnmetConditions().empty());

    std::vector<std::string> logged;
    // The sink writes into a local vector by reference, so the previous sink must be put back
    // before that vector goes out of scope.
    const auto previous = Log::SetSink([&logged](Log::Level, std::string_view line) { logged.emplace_back(line); });
    // A condition of unknown type blocks both availability and display. Building the technology
    // and asking it twice may log just one line, which names the technology's key.
    const auto unknown = Technology(R"({"key":"odd","appearanceConditions":["moon_phase.3"]})");
    EXPECT_FALSE(unknown.CheckAvailability());
    EXPECT_FALSE(unknown.CheckCanDisplayUnavaialble());
    Log::SetSink(previous);
    EXPECT_EQ(logged, std::vector<std::string> { "Condition is null: odd" });
}

TEST(GameDataRecordsTest, AnUnavailableTechnologyShowsOnlyWithFewNeedsThePlayerCanSee)
{
    testing::FakeProgress progress;
    struct Case {
        const char* category;
        std::vector<std::string> conditions;
        bool shown;
    };
    // Up to two conditions, or none, leave a feature visible, and a third hides it. The category
    // "engine" hides the technology even with a single condition that a feature may show, and a
    // need for another technology hides it even when it stands alone.
    const std::vector<Case> cases {
        { "engine", { "game_days_passed.30" }, false },
        { "features", { "game_days_passed.30" }, true },
        { "features", {}, true },
        { "features", { "game_days_passed.30", "date_passed.01.01.1997" }, true },
        { "features", { "game_days_passed.30", "employees_number.5", "character_level.4" }, false },
        { "features", { "technology_researched.dynamic_music" }, false },
    };
    for (const Case& test : cases) {
        ResearchTechnology technology;
        technology.key = "t";
        technology.categoryKey = test.category;
        technology.appearanceConditions = test.conditions;
        technology.GenerateConditions();
        EXPECT_EQ(technology.CheckCanDisplayUnavaialble(), test.shown)
            << test.category << " " << (test.conditions.empty() ? "" : test.conditions.front());
    }
}

class AchievementTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saves.ReplaceSettings({}, true);
        LanguageController::Reset();
        // Keys and texts pair up by position. The texts begin in lower case, so the capitals
        // expected below show that the first letter is raised on the way out.
        LanguageController::AddLocalizationStrings(
            { "collected", "not_collected", "games_sold" }, { "collected", "not collected", "games sold" });
    }
    // The strings are static state and would otherwise leak into later tests.
    void TearDown() override { LanguageController::Reset(); }

    // The three keys differ on purpose: "sold" finds the achievement's own progress, "copies"
    // finds the statistic, and the title key has a second part that is not in the string table.
    // The target is stored for Int and Long; a Float achievement needs floatValue set as well.
    static Achievement Make(Achievement::DataType type, Achievement::FormattingType formatting, std::int64_t target)
    {
        Achievement achievement;
        achievement.key = "sold";
        achievement.titleKey = "games_sold.tier2";
        achievement.dataType = type;
        achievement.dataKey = "copies";
        achievement.formattingType = formatting;
        achievement.longAndIntValue = target;
        return achievement;
    }

    SavesController saves;
    Achievement::Values values;
};

TEST_F(AchievementTextTest, TitlesLocaliseTheKeysFirstPartAndShowTheTarget)
{
    using F = Achievement::FormattingType;
    // "games_sold.tier2" is looked up as "games_sold". Without formatting the title leaves the
    // target out.
    EXPECT_EQ(Make(Achievement::DataType::Long, F::NoFormatting, 5).GetTitle(), "Games sold");
    EXPECT_EQ(Make(Achievement::DataType::Long, F::FormattedInt, 1500000).GetTitle(), "Games sold: 1,500,000");
    EXPECT_EQ(Make(Achievement::DataType::Long, F::Money, 2000).GetTitle(), "Games sold: 2,000$");
}

TEST_F(AchievementTextTest, ProgressReadsTheTrackedStatistic)
{
    using D = Achievement::DataType;
    using F = Achievement::FormattingType;
    // The same key holds a different value in each map, so reading the map of the wrong type would
    // show in the text.
    values.intValues.Set("copies", 2);
    values.longValues.Set("copies", 12345);
    values.floatValues.Set("copies", 0.456f);

    // Adding one applies to both sides: 2 of 9 reads as 3 of 10.
    EXPECT_EQ(Make(D::Int, F::NoFormattingAddOne, 9).GetProgressText(values), "3 / 10");
    EXPECT_EQ(Make(D::Int, F::NoFormatting, 9).GetProgressText(values), "2 / 9");
    // Progress shortens large numbers, 12345 to 12.3k, where titles write them in full. The
    // currency sign follows the suffix.
    EXPECT_EQ(Make(D::Long, F::Money, 1000000).GetProgressText(values), "12.3k$ / 1m$");
    EXPECT_EQ(Make(D::Long, F::NoFormatting, 1000000).GetProgressText(values), "12.3k / 1m");
    // The target passed to Make is not used for floats. Values are rounded to two decimals, 0.456
    // to 0.46, and 0.8 gets no trailing zero.
    auto rated = Make(D::Float, F::NoFormatting, 0);
    rated.floatValue = 0.8f;
    EXPECT_EQ(rated.GetProgressText(values), "0.46 / 0.8");
    EXPECT_EQ(Make(D::Bool, F::NoFormatting, 1).GetProgressText(values), "Not collected");
    // A missing statistic reads as 0.
    EXPECT_EQ(Make(D::Int, F::NoFormatting, 9).GetProgressText({}), "0 / 9");
}

TEST_F(AchievementTextTest, CollectedAchievementsSaySoEvenWhenSecret)
{
    // No statistic is set here, so without isHidden the text would be "0 / 9"; hiding replaces the
    // count with words.
    auto secret = Make(Achievement::DataType::Int, Achievement::FormattingType::NoFormatting, 9);
    secret.isHidden = true;
    EXPECT_EQ(secret.GetProgressText(values), "Not collected");
    // Collection is looked up by the achievement's key, not by its statistic, and a progress of 1
    // wins over hiding.
    values.achievementsProgress.Set("sold", 1.0f);
    EXPECT_EQ(secret.GetProgressText(values), "Collected");
    auto ignored = Make(Achievement::DataType::Int, Achievement::FormattingType::IgnoreValue, 9);
    // Half progress does not count as collected, and IgnoreValue shows the words instead of a
    // count.
    values.achievementsProgress.Set("sold", 0.5f);
    EXPECT_EQ(ignored.GetProgressText(values), "Not collected");
}

} // namespace brannoch
