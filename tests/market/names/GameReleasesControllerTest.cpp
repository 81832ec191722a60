/*
 * Checks how game titles and studio names are put together by replacing the random source with
 * scripted indices, so each expected name follows from known draws. The recorded list sizes show
 * which list each draw went to and in what order. One loop uses the global random source instead,
 * with a fixed seed, and checks only the shape of the names.
 */
#include "market/names/GameReleasesController.h"

#include "core/data/GameGenre.h"
#include "core/data/GameTheme.h"
#include "core/random/GlobalRandom.h"
#include "market/names/GameNameGenerator.h"

#include <deque>
#include <gtest/gtest.h>

namespace brannoch {
namespace {

/// Hands out the given indices in turn and notes the size of each list drawn from.
struct ScriptedDraws {
    // Taken from the front, one for each draw, so a script needs at least as many indices as the
    // generator asks for.
    std::deque<std::int32_t> indices;
    std::vector<std::int32_t> counts;

    GameNameGenerator::Draw Draw()
    {
        // The function captures this, so the ScriptedDraws must stay alive and in place while the
        // generator uses it.
        return [this](std::int32_t count) {
            counts.push_back(count);
            const std::int32_t index = indices.front();
            indices.pop_front();
            return index;
        };
    }
};

GameTheme Theme(std::string key)
{
    GameTheme theme;
    theme.key = std::move(key);
    return theme;
}

GameGenre Genre(std::string key)
{
    GameGenre genre;
    genre.key = std::move(key);
    return genre;
}

TEST(GameReleasesController, EachPatternBuildsItsTitle)
{
    struct Case {
        std::string genre;
        // The first index picks the genre word, the second one of nine patterns, and further ones
        // the words that pattern needs: { 0, 5, 9 } is Quest, pattern 5 and joining word 9,
        // "beneath".
        std::deque<std::int32_t> draws;
        std::string title;
        std::vector<std::int32_t> counts;
    };
    // The rpg list's word 0 is "Quest"; the common words' 1 is "Quest" too.
    const std::vector<Case> cases {
        { "rpg", { 0, 3 }, "Quest of Pirates", { 50, 9 } },
        { "rpg", { 0, 2 }, "Pirates: Quest", { 50, 9 } },
        { "rpg", { 0, 8 }, "Pirates Quest", { 50, 9 } },
        { "rpg", { 0, 7 }, "Quest: Pirates", { 50, 9 } },
        { "rpg", { 0, 0, 7 }, "Return to Pirates", { 50, 9, 20 } },
        { "rpg", { 0, 4, 2 }, "Pirates Redux", { 50, 9, 20 } },
        { "rpg", { 0, 5, 9 }, "Quest beneath Pirates", { 50, 9, 10 } },
        { "rpg", { 0, 6, 0 }, "The Quest", { 50, 9, 20 } },
        // The last word of pattern 1 is a common word whatever the genre.
        { "action", { 0, 1, 1, 0 }, "Pirates and Empire", { 47, 9, 10, 51 } },
        // A genre without its own list takes the common words.
        { "racing", { 50, 8 }, "Pirates Signal", { 51, 9 } },
    };
    for (const Case& c : cases) {
        ScriptedDraws draws { c.draws, {} };
        EXPECT_EQ(GameNameGenerator::GenerateGameName(Theme("pirates"), Genre(c.genre), draws.Draw()), c.title);
        // Quest stands in both the rpg and the common list, so the title alone cannot tell them
        // apart; the sizes 50 and 51 can.
        EXPECT_EQ(draws.counts, c.counts) << c.title;
        EXPECT_TRUE(draws.indices.empty()) << c.title;
    }
}

TEST(GameReleasesController, ThemeKeysBecomeOneCapitalisedPhrase)
{
    EXPECT_EQ(GameNameGenerator::ThemeWord("deep_sea"), "Deep sea");
    EXPECT_EQ(GameNameGenerator::ThemeWord("post_apocalypse"), "Post apocalypse");
    ScriptedDraws draws { { 0, 2 }, {} };
    EXPECT_EQ(GameNameGenerator::GenerateGameName(Theme("deep_sea"), Genre("casual"), draws.Draw()), "Deep sea: Fun");
}

TEST(GameReleasesController, StudioNamesHaveTwoOrThreeWordsAndEndWithAnEnding)
{
    // The first of the five forms' draws decides the shape: 1 gives two words, here word 0 of 18
    // and ending 1 of 15.
    ScriptedDraws twoWords { { 1, 0, 1 }, {} };
    EXPECT_EQ(GameNameGenerator::GenerateStudioName(twoWords.Draw()), "Dark Games");
    EXPECT_EQ(twoWords.counts, (std::vector<std::int32_t> { 5, 18, 15 }));
    ScriptedDraws noun { { 3, 3, 14 }, {} };
    EXPECT_EQ(GameNameGenerator::GenerateStudioName(noun.Draw()), "Nova Realm");
    ScriptedDraws threeWords { { 4, 2, 0, 5 }, {} };
    EXPECT_EQ(GameNameGenerator::GenerateStudioName(threeWords.Draw()), "Pixel Void Forge");
    EXPECT_EQ(threeWords.counts, (std::vector<std::int32_t> { 5, 18, 17, 15 }));

    // The fixed seed makes the 200 names the same on each run; fresh entropy afterwards keeps
    // later tests off that sequence.
    GlobalRandom::Seed(5);
    for (int i = 0; i < 200; ++i) {
        const std::string name = GameNameGenerator::GenerateStudioName();
        const auto words = std::count(name.begin(), name.end(), ' ') + 1;
        EXPECT_TRUE(words == 2 || words == 3) << name;
        EXPECT_FALSE(GameNameGenerator::GenerateGameName(Theme("space"), Genre("strategy")).empty());
    }
    GlobalRandom::SeedFromEntropy();
}

TEST(GameReleasesController, ADrawOutsideItsListThrows)
{
    // The action list has 47 words, so 47 is the first index past its end.
    ScriptedDraws draws { { 47 }, {} };
    EXPECT_THROW(GameNameGenerator::GenerateGameName(Theme("space"), Genre("action"), draws.Draw()), std::out_of_range);
}

} // namespace
} // namespace brannoch
