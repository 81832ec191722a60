/*
 * Checks the seeded generator: its draws, its ranges and how a slot comes by its seed. GameRandom
 * is static, so the fixture connects it by callbacks to its own members, which stand for the seed
 * file, the slot's folder and the game state. A load takes two steps: InitializeFromSave uses the
 * stored seed or a temporary one, then GenerateSeedFromGameStateAfterLoad replaces a temporary
 * seed with one from the game state and writes it.
 */
#include "core/random/GameRandom.h"
#include "core/random/GlobalRandom.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace brannoch {

namespace {
/// A slot's seed file in memory and the log lines of the test.
class GameRandomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameRandom::Reset();
        // The callbacks read, write and name the folder, in that order. They hold `this`, so
        // TearDown has to replace them.
        GameRandom::SetSeedFile(
            { [this] { return file; }, [this](const std::string& text) { file = text; }, [this] { return folder; } });
        GameRandom::SetGameStateSource([this] { return state; });
        _previous = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning)
                warnings.emplace_back(line);
        });
    }
    void TearDown() override
    {
        Log::SetSink(_previous);
        GameRandom::SetSeedFile({});
        GameRandom::SetGameStateSource({});
        GameRandom::Reset();
        // Initialize seeds the global generator too, so a test's seed would otherwise carry over
        // to later tests.
        GlobalRandom::SeedFromEntropy();
    }

    std::vector<std::int32_t> Draws(int count)
    {
        std::vector<std::int32_t> draws;
        for (int i = 0; i < count; ++i)
            draws.push_back(GameRandom::Range(0, 1000));
        return draws;
    }

    // No value means that the slot has no seed file.
    std::optional<std::string> file;
    std::string folder;
    std::optional<GameRandom::GameState> state;
    std::vector<std::string> warnings;

private:
    Log::Sink _previous;
};
} // namespace

TEST_F(GameRandomTest, GivesTheSameDrawsForTheSameSeedOnEveryMachine)
{
    // Pinned: a change of these numbers changes what every seeded slot plays.
    GameRandom::Initialize(12345);
    EXPECT_EQ(Draws(8), (std::vector<std::int32_t> { 389, 665, 548, 586, 27, 345, 278, 490 }));
    // This continues the sequence after the eight draws, so its value depends on the order of
    // these lines.
    EXPECT_EQ(GameRandom::Range(0.0f, 1.0f), 0.61654294f);
    EXPECT_EQ(GlobalRandom::Range(0, 1000000), 502389);

    GameRandom::Initialize(12345);
    const std::vector<std::int32_t> again = Draws(8);
    GameRandom::Initialize(12346);
    EXPECT_NE(Draws(8), again);
}

TEST_F(GameRandomTest, DrawsWithinTheirRanges)
{
    GameRandom::Initialize(7);
    EXPECT_EQ(GameRandom::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is left out, so 0 is the one possible result; equal bounds, as above,
        // give the bound itself.
        EXPECT_EQ(GameRandom::Range(0, 1), 0);
        const std::int32_t whole = GameRandom::Range(-3, 3);
        EXPECT_TRUE(whole >= -3 && whole < 3);
        const float real = GameRandom::Range(5.0f, 6.0f);
        EXPECT_TRUE(real >= 5.0f && real < 6.0f) << real;
    }
    // The range spans 4294967295 numbers, more than a signed 32-bit difference can hold.
    const std::int32_t wide = GameRandom::Range(std::numeric_limits<std::int32_t>::min(), 2147483647);
    EXPECT_LT(wide, 2147483647);
}

TEST_F(GameRandomTest, SeedsANewGameAndWritesTheSeed)
{
    GameRandom::InitializeNewGame();
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, std::to_string(GameRandom::Seed()));
    EXPECT_TRUE(GameRandom::Initialized());
}

TEST_F(GameRandomTest, ReplaysASlotFromItsSeed)
{
    file = "4242";
    GameRandom::InitializeFromSave();
    const std::vector<std::int32_t> first = Draws(5);
    // Taken after the load has seeded both generators, to show below that the global one repeats
    // as well.
    const double world = GlobalRandom::Value();
    GameRandom::GenerateSeedFromGameStateAfterLoad(); // the slot has a seed: nothing changes
    EXPECT_EQ(GameRandom::Seed(), 4242);

    GameRandom::InitializeFromSave();
    EXPECT_EQ(Draws(5), first);
    EXPECT_EQ(GlobalRandom::Value(), world);
    EXPECT_EQ(*file, "4242");
}

TEST_F(GameRandomTest, MakesASeedWhenTheSlotHasNone)
{
    state = GameRandom::GameState { 10, -12345, 0, true };
    // A zero, a text that is no number and an absent file all count as having no seed.
    for (const std::optional<std::string>& stored :
        { std::optional<std::string>("0"), std::optional<std::string>("abc"), std::optional<std::string>() }) {
        file = stored;
        folder = "/data/SaveData/Save3";
        GameRandom::InitializeFromSave();
        EXPECT_NE(GameRandom::Seed(), 0);
        EXPECT_EQ(file, stored); // a temporary seed is not written
        GameRandom::GenerateSeedFromGameStateAfterLoad();
        EXPECT_EQ(GameRandom::Seed(), 7655);
        EXPECT_EQ(file, std::optional<std::string>("7655"));
    }
}

TEST_F(GameRandomTest, DerivesSeedsFromTheGameState)
{
    struct Case {
        GameRandom::GameState state;
        std::int32_t seed;
    };
    // The first field counts 1000 each, the second adds its remainder by 10000 with its sign, and
    // the third adds 100 each if the flag is set: 10 × 1000 - 2345 is 7655. A total of zero or
    // less becomes its absolute value plus one, so 0 gives 1 and -5 gives 6. A large total is
    // reduced modulo 2147483647.
    const Case cases[] = {
        { { 10, -12345, 0, true }, 7655 },
        { { 0, 0, 0, true }, 1 },
        { { 0, -5, 0, true }, 6 },
        { { 1, 123456, 3, true }, 3456 + 1000 + 300 },
        { { 1, 123456, 3, false }, 3456 + 1000 },
        { { 3000000, 0, 0, true }, static_cast<std::int32_t>(3000000000LL % 2147483647) },
    };
    for (const Case& c : cases) {
        state = c.state;
        EXPECT_EQ(GameRandom::GenerateSeedFromGameState(), c.seed);
    }
    // Without a game state there is still a positive seed, at the price of one warning; the cases
    // above logged none.
    state.reset();
    EXPECT_GT(GameRandom::GenerateSeedFromGameState(), 0);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(GameRandomTest, TemporarySeedsAreStableForAFolder)
{
    folder = "/data/SaveData/Save1";
    const std::int32_t seed = GameRandom::GenerateTemporarySeed();
    EXPECT_GT(seed, 0);
    EXPECT_EQ(GameRandom::GenerateTemporarySeed(), seed);
    folder.clear();
    EXPECT_GT(GameRandom::GenerateTemporarySeed(), 0);
}

TEST_F(GameRandomTest, DrawsBeforeSeedingFallBackAndWarn)
{
    GameRandom::Range(0, 10);
    GameRandom::Range(0.0f, 1.0f);
    // The fallback draws do not count as seeding, so each of the two calls warns.
    EXPECT_FALSE(GameRandom::Initialized());
    EXPECT_EQ(warnings.size(), 2u);
}

} // namespace brannoch
