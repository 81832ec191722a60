/*
 * Checks how the text of a condition is parsed and when the parsed condition holds. Parsing yields
 * a type and its arguments, a null pointer for an unknown type, or an exception for bad arguments.
 * IsMet() then asks the connected progress, which the fixture supplies and the tests change
 * between calls.
 */
#include "core/conditions/GameCondition.h"
#include "core/balance/BalanceValuesController.h"
#include "core/conditions/ConditionFormatError.h"
#include "core/conditions/FakeProgress.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
struct ParseCase {
    const char* text;
    const char* type;
    std::vector<std::string> values;
};

class GameConditionTest : public ::testing::Test {
protected:
    // Balance values are shared between tests, and one test moves the start date, so they are
    // reset on both sides.
    GameConditionTest() { BalanceValuesController::Reset(); }
    ~GameConditionTest() override { BalanceValuesController::Reset(); }

    testing::FakeProgress progress;

    // Parses the text anew on each call. A null result is reported as a failure and then counts as
    // not met, so it is not dereferenced.
    static bool Holds(const std::string& text)
    {
        const auto condition = GameCondition::Parse(text);
        EXPECT_NE(condition, nullptr) << text;
        return condition && condition->IsMet();
    }
};
} // namespace

TEST_F(GameConditionTest, ParsesEachTypeIntoItsArguments)
{
    // The type decides how the rest is split: a single number drops what follows the next point, a
    // key or date keeps everything, and a feature level takes a key and a number.
    const std::vector<ParseCase> cases {
        { "character_level.3", "character_level", { "3" } },
        { "game_days_passed.120.extra", "game_days_passed", { "120" } },
        { "employees_number.4", "employees_number", { "4" } },
        { "games_developed.2", "games_developed", { "2" } },
        // A key or a date keeps its own points.
        { "technology_researched.engine.v2.beta", "technology_researched", { "engine.v2.beta" } },
        { "date_passed.01.06.1996", "date_passed", { "01.06.1996" } },
        { "feature_level.split_screen.3.ignored", "feature_level", { "split_screen", "3" } },
    };
    for (const ParseCase& parse : cases) {
        const auto condition = GameCondition::Parse(parse.text);
        ASSERT_NE(condition, nullptr) << parse.text;
        EXPECT_EQ(condition->Type(), parse.type);
        EXPECT_EQ(condition->Values(), parse.values) << parse.text;
    }
}

TEST_F(GameConditionTest, UnknownTypesGiveNothingAndBadArgumentsFailTheParse)
{
    // The type must match exactly, including its case, and the empty text counts as an unknown
    // type.
    for (const char* text : { "", "level.3", "Character_level.3", "games_released.1" })
        EXPECT_EQ(GameCondition::Parse(text), nullptr) << text;
    // Here the types are known, so the fault lies in the argument: missing, empty, not a number,
    // too large, or a date with a part that is not a number.
    for (const char* text : { "character_level", "games_developed.", "games_developed.two", "employees_number.3x",
             "game_days_passed.99999999999", "feature_level.split_screen", "feature_level.split_screen.",
             "games_developed.1,5", "date_passed", "date_passed.01.xx.1996" })
        EXPECT_THROW(GameCondition::Parse(text), ConditionFormatError) << text;
}

TEST_F(GameConditionTest, NumbersAreDecimalWholeNumbersWithAnOptionalSign)
{
    EXPECT_EQ(GameCondition::ParseNumber(" 12 "), 12);
    EXPECT_EQ(GameCondition::ParseNumber("+7"), 7);
    EXPECT_EQ(GameCondition::ParseNumber("-3"), -3);
    // The last value is one more than the largest signed 32-bit number, 2147483647, and must fail
    // rather than wrap round.
    for (const char* text : { "", " ", "+", "+-3", "0x10", "1e3", "2147483648" })
        EXPECT_THROW(GameCondition::ParseNumber(text), ConditionFormatError) << text;
}

TEST_F(GameConditionTest, EachTypeAsksTheCompanysProgress)
{
    EXPECT_TRUE(Holds("character_level.1"));
    EXPECT_FALSE(Holds("character_level.2"));
    // The level may be fractional: 2.5 meets a required 2, since reaching the number is enough.
    progress.characterLevel = 2.5f;
    EXPECT_TRUE(Holds("character_level.2"));

    EXPECT_FALSE(Holds("technology_researched.engine.v2"));
    progress.researched.insert("engine.v2");
    EXPECT_TRUE(Holds("technology_researched.engine.v2"));

    progress.totalDays = 119;
    EXPECT_FALSE(Holds("game_days_passed.120.later"));
    progress.totalDays = 120;
    EXPECT_TRUE(Holds("game_days_passed.120.later"));

    progress.employees = 3;
    EXPECT_TRUE(Holds("employees_number.3"));
    EXPECT_FALSE(Holds("employees_number.4"));

    EXPECT_TRUE(Holds("games_developed.0"));
    EXPECT_FALSE(Holds("games_developed.1"));
    progress.gamesDeveloped = 1;
    EXPECT_TRUE(Holds("games_developed.1"));
}

TEST_F(GameConditionTest, AFeatureNeverLevelledCountsAsLevelOne)
{
    EXPECT_TRUE(Holds("feature_level.split_screen.1"));
    EXPECT_FALSE(Holds("feature_level.split_screen.2"));
    progress.featureLevels["split_screen"] = 2;
    EXPECT_TRUE(Holds("feature_level.split_screen.2"));
}

TEST_F(GameConditionTest, ADateHoldsFromItsOwnDayOn)
{
    // Day 1 is the start date itself, so a date holds once the total days reach its distance from
    // the start plus one: 2 January is one day away and needs day 2.
    progress.totalDays = 1;
    EXPECT_TRUE(Holds("date_passed.01.01.1995"));
    EXPECT_FALSE(Holds("date_passed.02.01.1995"));
    progress.totalDays = 2;
    EXPECT_TRUE(Holds("date_passed.02.01.1995"));

    // 1 March 1995 is the 60th day of the game: the calendar has no leap years.
    progress.totalDays = 59;
    // January and February make 31 + 28 = 59 days, so day 59 is still 28 February.
    EXPECT_FALSE(Holds("date_passed.01.03.1995"));
    progress.totalDays = 60;
    EXPECT_TRUE(Holds("date_passed.01.03.1995"));
    progress.totalDays = 365;
    // Day 365 is 31 December 1995, and the new year begins on day 366.
    EXPECT_FALSE(Holds("date_passed.01.01.1996"));
    progress.totalDays = 366;
    EXPECT_TRUE(Holds("date_passed.01.01.1996"));

    // The distance is counted from the game's own start date.
    BalanceValuesController::SetString("start_date", "01.01.1996");
    progress.totalDays = 1;
    EXPECT_TRUE(Holds("date_passed.01.01.1996"));
    EXPECT_FALSE(Holds("date_passed.02.01.1996"));
}

TEST_F(GameConditionTest, AskingWithoutAConnectedGameIsAnError)
{
    const auto condition = GameCondition::Parse("games_developed.1");
    // The condition was parsed while a game was connected, yet it still throws, because the
    // progress is looked up when IsMet() is called.
    GameProgress::Connect(nullptr);
    EXPECT_THROW(condition->IsMet(), std::logic_error);
    GameProgress::Connect(&progress);
}

} // namespace brannoch
