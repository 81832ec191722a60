/*
 * Covers the table of tunable balance values: one map each for whole numbers, texts and reals,
 * filled from JSON or by setters and read with a default for a missing key. The maps are static
 * and shared by the whole program, so the fixture clears them around each test. The tests fix
 * which reader sees which map, how reals are narrowed, and that a load replaces the maps
 * completely or leaves them untouched.
 */
#include "core/balance/BalanceValuesController.h"
#include "core/saves/RecordError.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

#include <gtest/gtest.h>
#include <limits>

namespace brannoch {

namespace {
class BalanceValuesControllerTest : public ::testing::Test {
protected:
    // Cleared before as well as after, so that neither values left by other tests nor those set
    // here leak across.
    void SetUp() override { BalanceValuesController::Reset(); }
    void TearDown() override { BalanceValuesController::Reset(); }
};

// Keys and values are parallel lists, paired by position: first_week_days has 7.9 and
// min_platform_popularity has 4.5. The adjacent literals join into one JSON text.
constexpr const char* kTable = R"({"longValues":{"keys":["start_balance"],"values":[2500000]},)"
                               R"("stringValues":{"keys":["start_date"],"values":["03.02.1996"]},)"
                               R"("doubleValues":{"keys":["first_week_days","min_platform_popularity"],)"
                               R"("values":[7.9,4.5]}})";
} // namespace

TEST_F(BalanceValuesControllerTest, EveryReadGivesItsDefaultUntilATableIsLoaded)
{
    // The defaults given here differ from the values in kTable, so a table left over from another
    // test would show.
    EXPECT_EQ(BalanceValuesController::GetLong("start_balance", 1000000), 1000000);
    EXPECT_EQ(BalanceValuesController::GetString("start_date", "01.01.1995"), "01.01.1995");
    EXPECT_EQ(BalanceValuesController::GetDouble("min_platform_popularity", 5), 5);
    EXPECT_EQ(BalanceValuesController::GetFloat("min_platform_popularity", 5), 5);
    EXPECT_EQ(BalanceValuesController::GetInt("first_week_days", 7), 7);
}

TEST_F(BalanceValuesControllerTest, ReadsEachKeyFromItsOwnMap)
{
    BalanceValuesController::LoadBalanceValues(kTable);
    EXPECT_EQ(BalanceValuesController::GetLong("start_balance", 1), 2500000);
    EXPECT_EQ(BalanceValuesController::GetString("start_date", ""), "03.02.1996");
    EXPECT_EQ(BalanceValuesController::GetDouble("min_platform_popularity", 5), 4.5);
    // 4.5 has an exact form in both float and double, so exact equality is sound here.
    EXPECT_EQ(BalanceValuesController::GetFloat("min_platform_popularity", 5), 4.5f);

    // A key is seen only through the readers of its map.
    EXPECT_EQ(BalanceValuesController::GetFloat("start_balance", 3), 3);
    // GetInt reads the map of reals, not that of whole numbers; the 2,500,000 stored as a long is
    // therefore out of its sight and the default comes back.
    EXPECT_EQ(BalanceValuesController::GetInt("start_balance", 3), 3);
    EXPECT_EQ(BalanceValuesController::GetLong("first_week_days", 3), 3);
    EXPECT_EQ(BalanceValuesController::GetString("first_week_days", "none"), "none");
}

TEST_F(BalanceValuesControllerTest, WholeNumberReadsOfRealsTruncateTowardZero)
{
    // The last two rows are the ends of the 32-bit range and must still be accepted. The lowest is
    // written as -2147483647 - 1 because 2147483648 does not fit an int, so its negation would
    // have a wider type.
    const struct {
        double stored;
        std::int32_t read;
    } cases[]
        = { { 7.9, 7 }, { -2.5, -2 }, { 0.99, 0 }, { 2147483647.0, 2147483647 }, { -2147483648.0, -2147483647 - 1 } };
    for (const auto& row : cases) {
        BalanceValuesController::SetDouble("first_week_days", row.stored);
        EXPECT_EQ(BalanceValuesController::GetInt("first_week_days", 7), row.read) << row.stored;
    }
}

TEST_F(BalanceValuesControllerTest, AValueThatDoesNotFitItsReaderThrows)
{
    // One above the largest 32-bit integer, the first whole value that must be refused.
    BalanceValuesController::SetDouble("first_week_days", 2147483648.0);
    EXPECT_THROW(BalanceValuesController::GetInt("first_week_days", 7), std::out_of_range);
    // Far beyond the largest float, about 3.4e38, so narrowing it has no finite result.
    BalanceValuesController::SetDouble("first_week_days", 1e300);
    EXPECT_THROW(BalanceValuesController::GetFloat("first_week_days", 7), std::out_of_range);
    // NaN compares false with any bound, so a range check has to be written in a form that refuses
    // it.
    BalanceValuesController::SetDouble("first_week_days", std::numeric_limits<double>::quiet_NaN());
    EXPECT_THROW(BalanceValuesController::GetInt("first_week_days", 7), std::out_of_range);
}

TEST_F(BalanceValuesControllerTest, LoadingReplacesAllThreeMaps)
{
    BalanceValuesController::LoadBalanceValues(kTable);
    BalanceValuesController::SetDouble("loan_base", 200000);
    // Holds a map of reals and nothing else. The loaded 50000 also replaces the 200000 set by
    // hand, so edits do not outlive a load.
    BalanceValuesController::LoadBalanceValues(R"({"doubleValues":{"keys":["loan_base"],"values":[50000]}})");

    EXPECT_EQ(BalanceValuesController::GetDouble("loan_base", 100000), 50000);
    // Keys only the first table had are gone, and so is a map the second table lacks.
    EXPECT_EQ(BalanceValuesController::GetDouble("min_platform_popularity", 5), 5);
    EXPECT_EQ(BalanceValuesController::GetLong("start_balance", 1000000), 1000000);
    EXPECT_EQ(BalanceValuesController::GetString("start_date", "01.01.1995"), "01.01.1995");
}

TEST_F(BalanceValuesControllerTest, BlankTextChangesNothingAndABrokenTableLeavesTheMapsAsTheyWere)
{
    BalanceValuesController::LoadBalanceValues(kTable);
    // A copy to compare with after the live maps have been through each load.
    const auto before = BalanceValuesController::GetBalanceValuesData();

    for (const char* blank : { "", "  \n\t " })
        BalanceValuesController::LoadBalanceValues(blank);
    EXPECT_EQ(BalanceValuesController::GetBalanceValuesData(), before);

    // In order: unfinished text, two roots that are not objects, two keys for one value, a
    // repeated key, a fraction among whole numbers and a number among texts. Since the maps must
    // survive each of them, a table has to be read through before any map is replaced.
    for (const char* broken : { "{", "null", "[1]", R"({"doubleValues":{"keys":["a","b"],"values":[1]}})",
             R"({"doubleValues":{"keys":["a","a"],"values":[1,2]}})", R"({"longValues":{"keys":["a"],"values":[1.5]}})",
             R"({"stringValues":{"keys":["a"],"values":[3]}})" }) {
        EXPECT_THROW(BalanceValuesController::LoadBalanceValues(broken), RecordError) << broken;
        EXPECT_EQ(BalanceValuesController::GetBalanceValuesData(), before) << broken;
    }
}

TEST_F(BalanceValuesControllerTest, TheDataWrittenByTheEditorsReadsBackTheSame)
{
    BalanceValuesController::LoadBalanceValues(kTable);
    // The magnitude is 2^53 + 1, which a double cannot hold; a trip through one would end in 992
    // instead of 993.
    BalanceValuesController::SetLong("fans_offset", -9007199254740993);
    // 0.1 has no exact binary form, so the written text needs enough digits to give back the same
    // double.
    BalanceValuesController::SetDouble("prototyping_days_base", 0.1);
    const auto data = BalanceValuesController::GetBalanceValuesData();

    // Without this the comparison could pass on values still in memory and not on those read from
    // the text.
    BalanceValuesController::Reset();
    BalanceValuesController::LoadBalanceValues(BalanceValuesController::ToText(data));
    EXPECT_EQ(BalanceValuesController::GetBalanceValuesData(), data);
    EXPECT_EQ(BalanceValuesController::GetLong("fans_offset", 0), -9007199254740993);
}

TEST_F(BalanceValuesControllerTest, TheBuiltInTableLoadsWithTheStartValues)
{
    BalanceValuesController::LoadBalanceValues(
        FileSystem::Current().ReadFile(Paths::Resources() / "GameData" / "balance_values.json"));
    // The default passed is 0, not the expected value, so a key missing from the shipped table
    // fails here.
    EXPECT_EQ(BalanceValuesController::GetLong("start_balance", 0), 1000000);
    EXPECT_EQ(BalanceValuesController::GetString("start_date", ""), "01.01.1995");
    EXPECT_EQ(BalanceValuesController::GetFloat("min_platform_popularity", 0), 5);
}

TEST_F(BalanceValuesControllerTest, FixedTables)
{
    const auto& graphics = BalanceValuesController::GRAPHICS_TECHNOLOGY_MULTIPLIERS();
    EXPECT_EQ(graphics.Count(), 9u);
    EXPECT_EQ(graphics.At("text"), 1.0f);
    EXPECT_EQ(graphics.At("2d_level_3"), 1.25f);
    EXPECT_EQ(graphics.At("3d_level_5"), 1.65f);
    EXPECT_EQ(BalanceValuesController::PriceGameSizeMultiplier("Small"), 0.4f);
    EXPECT_EQ(BalanceValuesController::PriceGameSizeMultiplier("Medium"), 0.6f);
    EXPECT_EQ(BalanceValuesController::PriceGameSizeMultiplier("AAA"), 0.8f);
    // A size other than the three above gets the same 0.4 as Small.
    EXPECT_EQ(BalanceValuesController::PriceGameSizeMultiplier("Huge"), 0.4f);
    EXPECT_EQ(BalanceValuesController::CONSOLE_ASPECTS_MULTIPLIERS[1], 30);
}

} // namespace brannoch
