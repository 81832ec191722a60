/*
 * Checks the form through which the tools change balance values, and the number format it relies
 * on. Accepted text goes into the live table at once and is remembered as typed; writing then
 * merges the typed keys into the player's file, or into a copy of the built-in table if there is
 * none. The tests read the files back directly and parse them as records, so they see what was
 * really stored. Failing reads and writes must leave the player's file untouched.
 */
#include "tools/TunableValuesForm.h"

#include "core/data/DataLoader.h"
#include "core/saves/FaultyFileSystem.h"
#include "core/saves/RecordError.h"
#include "core/saves/RecordJson.h"
#include "tools/InvariantNumber.h"
#include "tools/ToolFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace brannoch::testing {
namespace {

using Table = BalanceValuesController::BalanceValuesData;

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty text.
std::string Read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& path, const std::string& text)
{
    // An output stream does not create folders, and would fail silently without this one. The
    // unnamed stream closes at the end of its statement, so the text is on disk before the next
    // read.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class TunableValuesFormTest : public ToolTest {
protected:
    // Set after the base class has been constructed, so the test's own data folder is already in
    // place.
    std::filesystem::path custom = DataLoader::CustomPath("balance_values");
};

TEST(InvariantNumberTest, ReadsAndWritesOneFormWhateverTheLanguage)
{
    EXPECT_EQ(InvariantNumber::ParseReal("2.5"), 2.5);
    EXPECT_EQ(InvariantNumber::ParseReal(" -0.75 "), -0.75);
    EXPECT_EQ(InvariantNumber::ParseReal("+3"), 3.0);
    // A comma is refused instead of being read as the end of 1, and so are trailing letters and
    // the words for values that are not finite.
    for (const char* text : { "1,5", "", "abc", "1.5x", "nan", "inf" })
        EXPECT_FALSE(InvariantNumber::ParseReal(text).has_value()) << text;
    EXPECT_EQ(InvariantNumber::ParseInt("12"), 12);
    // Four billion is past the 2,147,483,647 of a 32-bit integer and is refused, not wrapped.
    EXPECT_FALSE(InvariantNumber::ParseInt("4000000000").has_value());
    EXPECT_FALSE(InvariantNumber::ParseInt("1.5").has_value());

    EXPECT_EQ(InvariantNumber::FormatReal(0.25), "0.25");
    EXPECT_EQ(InvariantNumber::FormatReal(2), "2");
    // At most four decimals are written, rounded. A negative number that rounds to nothing also
    // loses its sign, so "-0" never appears here.
    EXPECT_EQ(InvariantNumber::FormatReal(1.23456), "1.2346");
    EXPECT_EQ(InvariantNumber::FormatReal(0.00004), "0");
    EXPECT_EQ(InvariantNumber::FormatReal(-0.00001), "0");
}

TEST_F(TunableValuesFormTest, StoresOnlyWhatWasTyped)
{
    TunableValuesForm form({ "console_base_price", "console_aspects_power" });
    BalanceValuesController::SetDouble("console_aspects_power", 0.35);

    EXPECT_EQ(TunableValuesForm::Shown("console_base_price"), "1") << "a key the table lacks shows 1";
    EXPECT_EQ(TunableValuesForm::Shown("console_aspects_power"), "0.35");
    EXPECT_FALSE(form.Type("console_base_price", "1,5"));
    // Getting the fallback of 50 back shows that the refused text has put nothing into the live
    // table, not even the 1 that the form displays.
    EXPECT_EQ(BalanceValuesController::GetDouble("console_base_price", 50), 50) << "the rules keep their default";
    EXPECT_TRUE(form.Typed().Empty());

    EXPECT_TRUE(form.Type("console_base_price", "62.5"));
    EXPECT_EQ(BalanceValuesController::GetDouble("console_base_price", 50), 62.5);
    EXPECT_EQ(form.Typed().Get("console_base_price", 0), 62.5);
}

TEST_F(TunableValuesFormTest, WritesOnlyTheToolsKeysIntoThePlayersTable)
{
    Table players;
    players.longValues.Set("start_money", 123456);
    // Smaller than the four decimals of the display format can hold: passed through that format it
    // would come back as 0.
    players.doubleValues.Set("office_rent_multiplier", 0.00004);
    players.doubleValues.Set("fans_power", 0.07);
    Write(custom, RecordJson::ToText(players));

    // The live table is the built-in one (custom data off): its other values must not reach the player's file.
    BalanceValuesController::SetDouble("sales_rating_power", 9);
    // Two keys belong to the form but only one is typed, so the other must not turn up in the
    // file.
    TunableValuesForm form({ "fans_power", "console_base_price" });
    ASSERT_TRUE(form.Type("fans_power", "0.06"));
    form.Write();

    const Table written = RecordJson::FromText<Table>(Read(custom));
    EXPECT_EQ(written.longValues.Get("start_money", 0), 123456);
    EXPECT_EQ(written.doubleValues.Get("office_rent_multiplier", 0), 0.00004);
    EXPECT_EQ(written.doubleValues.Get("fans_power", 0), 0.06);
    EXPECT_FALSE(written.doubleValues.Contains("sales_rating_power"));
    EXPECT_FALSE(written.doubleValues.Contains("console_base_price")) << "an untyped key the table lacks stays out";
    EXPECT_NE(Read(custom).find("\n    "), std::string::npos) << "indented";
}

TEST_F(TunableValuesFormTest, WithoutAPlayersTableStartsFromTheBuiltInOne)
{
    ASSERT_FALSE(std::filesystem::exists(custom));
    TunableValuesForm form({ "min_market_growth" });
    ASSERT_TRUE(form.Type("min_market_growth", "0.99"));
    form.Write();

    // The whole tables are compared, so a value lost or altered on the way would show, not just
    // the edited one.
    Table builtIn = RecordJson::FromText<Table>(Read(DataLoader::BuiltInPath("balance_values")));
    builtIn.doubleValues.Set("min_market_growth", 0.99);
    EXPECT_EQ(RecordJson::FromText<Table>(Read(custom)), builtIn);
}

TEST_F(TunableValuesFormTest, AFailedWriteLeavesThePlayersTableAsItWas)
{
    Write(custom, "{ not a table");
    TunableValuesForm form({ "fans_power" });
    ASSERT_TRUE(form.Type("fans_power", "0.06"));
    // The old table has to be read before the new one can be merged into it, so the error comes
    // before anything is written.
    EXPECT_THROW(form.Write(), RecordError) << "an unreadable table is never written over";
    EXPECT_EQ(Read(custom), "{ not a table");

    // A valid table gets the next attempt past the reading, so that it fails at the replacement
    // instead.
    Write(custom, RecordJson::ToText(Table {}));
    const std::string before = Read(custom);
    FaultyFileSystem faulty;
    faulty.failFrom = 2; // read, create the folder, then the replace fails
    FileSystem::Install(&faulty);
    EXPECT_THROW(form.Write(), IoError);
    // The installed pointer refers to a local object and has to be withdrawn before that object
    // goes out of scope.
    FileSystem::Install(nullptr);
    EXPECT_EQ(Read(custom), before);
}

} // namespace
} // namespace brannoch::testing
