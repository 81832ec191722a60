/*
 * Checks the screens that look back on the studio's past: the game history with its list,
 * statistics and rating analysis, the engine history, and the preview background with its fades.
 * Tests put records into CompanyDataController and read the result from static builders such as
 * PageOf, which work without an open screen, or from shared instances that hold the current
 * selection. Ids are positions in the order of adding, from 0, so the newest record has the
 * highest id. The background is a plain object that a test creates and drives by itself.
 */
#include "chronicle/history/History.h"
#include "chronicle/history/CreatedListBackgroundTesting.h"
#include "chronicle/history/EnginesHistory.h"

#include "chronicle/ChronicleFixture.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/random/RandomGenerator.h"
#include "core/text/LanguageController.h"
#include "development/analysis/AnalysisController.h"
#include "development/rating/RatingController.h"
#include "interface/animation/Animations.h"
#include "interface/desktop/App.h"
#include "interface/desktop/AppsManager.h"
#include "studio/research/Researches.h"

namespace brannoch::testing {
namespace {

/// A studio with a past: released games, engines and consoles, looked back on in the histories.
class HistoryTest : public ChronicleFixture {
protected:
    // A fatal failure inside Enter would otherwise just return from it; the macro makes it end
    // SetUp too, and the test body is then skipped.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Enter()); }

    // Returns the stored game, not the local one, so what a test changes through the reference is
    // what the history reads. An engine of -1 means that none of the studio's own engines was
    // used.
    static Game& AddGame(const std::string& title, float rating = 7, std::int64_t profit = 0, std::int32_t engine = -1)
    {
        Game game;
        game.engine = engine;
        game.title = title;
        game.rating = rating;
        game.profit = profit;
        game.gameSize = "Small";
        game.themes = { "space" };
        game.genres = { "action" };
        game.platforms = { "pc" };
        game.releaseDate = "01.03.1999";
        CompanyDataController::AddGame(game);
        return CompanyDataController::GetGameForUpdate(CompanyDataController::GetGamesNumber() - 1);
    }

    // Keeps the menu's order, so comparing the result checks the order of the options as well as
    // their presence.
    static std::vector<std::string> Options()
    {
        std::vector<std::string> keys;
        for (const SubmenuOption& option : History::GetSubmenu())
            keys.push_back(option.titleKey);
        return keys;
    }

    static History& Shown() { return History::Instance(); }
};

TEST_F(HistoryTest, OffersEachHistoryOnceItHasSomethingInOrder)
{
    EXPECT_FALSE(History::CheckAvailability());
    EXPECT_TRUE(Options().empty());
    EXPECT_FALSE(Shown().Open());

    GameEngine engine;
    engine.name = "Driftwood";
    CompanyDataController::AddEngine(engine);
    EXPECT_TRUE(History::CheckAvailability()) << "an engine alone is something to look back on";
    EXPECT_EQ(Options(), std::vector<std::string> { History::EnginesOption });

    // The engine, the console and the game are added in an order that differs from the menu's, so
    // the expected sequence must come from the menu itself.
    PlayerConsole console;
    console.title = "Heron";
    CompanyDataController::AddConsole(console);
    AddGame("Moonlit Harbour");
    EXPECT_EQ(Options(),
        (std::vector<std::string> { History::GamesOption, History::EnginesOption, History::ConsolesOption }));
}

TEST_F(HistoryTest, OpensOnTheNewestOrTheGameASaleCardAsksFor)
{
    AddGame("Moonlit Harbour");
    AddGame("Copper Comet");
    AddGame("Tiny Lighthouse");
    // Three games have ids 0 to 2, so the newest is 2, and the counter shows id + 1, giving 3 / 3.
    ASSERT_TRUE(Shown().Open());
    EXPECT_EQ(Shown().Selected(), 2);
    EXPECT_EQ(History::PageOf(2).counter, "3 / 3");
    // 3 is one past the last id. The call reports the refusal by returning false and does not
    // clamp to 2.
    EXPECT_FALSE(Shown().GameListValueChanged(3));
    EXPECT_EQ(Shown().Selected(), 2) << "an index out of range changes nothing";

    // The app's page is registered as the desktop registers it; a sale card opens it on its game.
    App app(History::AppKey, Animations::Instance());
    // Game 0 is the oldest, so landing on it shows that the requested game wins over the usual
    // start at the newest.
    Shown().OpenListGame(0);
    EXPECT_EQ(AppsManager::OpenedApp(), History::AppKey);
    EXPECT_EQ(Shown().Selected(), 0);
    Shown().OpenListGame(1);
    EXPECT_EQ(Shown().Selected(), 1) << "an open app only changes the game";
    // AppsManager tracks the open app statically while app is a local, so it is closed before app
    // goes out of scope.
    AppsManager::CloseApp();
}

TEST_F(HistoryTest, StarsPlatformTilesAndTheAudience)
{
    struct Case {
        float rating;
        std::array<float, 10> stars;
        std::string text;
    };
    // Star i shows the part of the rating between i and i + 1, held to 0..1: 3.256 fills three
    // stars and leaves 0.256 for the fourth. The text rounds to two decimals and drops trailing
    // zeros, so 3.256 reads 3.26 and 10 stays 10.
    for (const Case& c : { Case { 10, { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, "10 / 10" },
             Case { 7.5f, { 1, 1, 1, 1, 1, 1, 1, 0.5f, 0, 0 }, "7.5 / 10" },
             Case { 3.256f, { 1, 1, 1, 0.256f, 0, 0, 0, 0, 0, 0 }, "3.26 / 10" } }) {
        AddGame("Rated", c.rating);
        const History::Page page = History::PageOf(CompanyDataController::GetGamesNumber() - 1);
        // The fraction left after subtracting whole stars from a float is not exact, hence a
        // tolerance instead of equality.
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_NEAR(page.stars[i], c.stars[i], 1e-4) << c.rating << " star " << i;
        EXPECT_EQ(page.ratingText, c.text);
    }

    using Tiles = std::vector<std::vector<std::string>>;
    struct Platforms {
        std::vector<std::string> keys;
        Tiles tiles;
    };
    // There are at most three tiles. With four platforms, a and b keep their own and the third
    // holds both c and d.
    for (const Platforms& c :
        { Platforms { { "a" }, Tiles { { "a" } } }, Platforms { { "a", "b" }, Tiles { { "a" }, { "b" } } },
            Platforms { { "a", "b", "c" }, Tiles { { "a" }, { "b" }, { "c" } } },
            Platforms { { "a", "b", "c", "d" }, Tiles { { "a" }, { "b" }, { "c", "d" } } } }) {
        AddGame("Ported").platforms = c.keys;
        EXPECT_EQ(History::PageOf(CompanyDataController::GetGamesNumber() - 1).platformTiles, c.tiles)
            << c.keys.size() << " platforms";
    }

    Game& adults = AddGame("Night Shift");
    adults.targetAudience = "adults";
    adults.gameSize = "Medium";
    adults.themes = { "space", "pirates" };
    const int id = CompanyDataController::GetGamesNumber() - 1;
    // The next check means something only while the research is missing, so that is made sure of
    // first.
    ASSERT_FALSE(Researches::CheckTechnologyResearched("target_audience"));
    EXPECT_FALSE(History::PageOf(id).audienceShown) << "no audience block before its research";
    // The missing research turns off the block's shown flag alone; its text and marker are filled
    // in all the same.
    const History::Page page = History::PageOf(id);
    EXPECT_EQ(page.audienceText, "18+");
    EXPECT_EQ(page.audienceMarker, 2);
    EXPECT_EQ(page.sizeText, LanguageController::GetCapString("medium"));
    // Medium lights two of the three bars, both in its own colour, and the last keeps the empty
    // colour.
    EXPECT_EQ(page.sizeBars,
        (std::array<std::uint32_t, 3> { History::MediumColour, History::MediumColour, History::EmptyBarColour }));
    EXPECT_EQ(page.themes.size(), 2u);
    EXPECT_EQ(page.genres.size(), 1u);
}

TEST_F(HistoryTest, ProfitIsCutToThousandsOnThePageAndWholeInTheList)
{
    // The page cuts toward zero and does not round: 98,765 copies read 98,000, and a loss of 5,500
    // reads -5,000. The price is rounded instead, to one decimal, so 29.95 reads 30.0.
    Game& hit = AddGame("Copper Comet", 9, 1'234'567);
    hit.copiesSold = 98'765;
    hit.price = 29.95f;
    Game& flop = AddGame("Damp Squib", 2, -5'500);
    // An award is stored as a key, a dot and a year. The page shows the key's text followed by the
    // year and joins several with commas.
    flop.awards = { "game_of_the_year.1999", "best_indie_game.2001" };
    const History::Page page = History::PageOf(0);
    EXPECT_NE(page.statsText.find("<color=#DDFFDD>+1,234,000$</color>"), std::string::npos) << page.statsText;
    EXPECT_NE(page.statsText.find(": 98,000"), std::string::npos) << page.statsText;
    EXPECT_EQ(page.priceText, "30.0$");
    EXPECT_FALSE(page.awardsShown);
    const History::Page lost = History::PageOf(1);
    EXPECT_NE(lost.statsText.find("<color=#FFCCCC>-5,000$"), std::string::npos) << lost.statsText;
    EXPECT_TRUE(lost.awardsShown);
    EXPECT_EQ(lost.awardsText,
        LanguageController::GetCapString("game_of_the_year") + " 1999, "
            + LanguageController::GetCapString("best_indie_game") + " 2001");

    struct Row {
        float rating;
        std::int64_t profit;
        std::string ratingText;
        std::string profitText;
    };
    // A rating of 10 or 10.4 reads 10 without a decimal, while lower ones keep one, so 7.46 reads
    // 7.5 and 0 reads 0.0. The plus sign goes to positive profits, and zero has no sign.
    for (const Row& c : { Row { 10, 1'234'567, "10", "<sprite=0> +1,234,567" }, Row { 10.4f, 0, "10", "<sprite=0> 0" },
             Row { 7.46f, -5'500, "7.5", "<sprite=0> -5,500" }, Row { 0, 1, "0.0", "<sprite=0> +1" } }) {
        Game game;
        game.rating = c.rating;
        game.profit = c.profit;
        const HistoryListViewGamePrefab row = HistoryListViewGamePrefab::Init(game, 4);
        EXPECT_EQ(row.ratingText, c.ratingText);
        EXPECT_EQ(row.profitText, c.profitText);
        EXPECT_FALSE(row.isConsole);
    }
}

TEST_F(HistoryTest, TheListSortsSixWaysAndARowOpensTheFirstOfItsTitle)
{
    AddGame("Heron", 6, 500);
    AddGame("Osprey", 8, 100);
    AddGame("Heron", 6, 900);
    struct Case {
        int sort;
        std::vector<int> ids;
    };
    // Sort 0 runs the ids from newest to oldest and 3 the other way. Sort 1 follows the profits
    // 900, 500, 100 and 4 reverses them. Sorts 2 and 5 put Osprey, rated 8, first and last, and
    // both leave the tied Herons as 0 then 2. An unknown number such as 9 behaves like 0.
    for (const Case& c : { Case { 0, { 2, 1, 0 } }, { 1, { 2, 0, 1 } }, { 2, { 1, 0, 2 } }, { 3, { 0, 1, 2 } },
             { 4, { 1, 0, 2 } }, { 5, { 0, 2, 1 } }, { 9, { 2, 1, 0 } } })
        EXPECT_EQ(History::SortedIds(c.sort), c.ids) << "sort " << c.sort;
    // In sort 1 the best earner leads, which is the second Heron with 900.
    EXPECT_EQ(History::ListRows(1).front().profitText, "<sprite=0> +900");
    EXPECT_EQ(History::ListTitle(), LanguageController::GetCapString("games_released") + ": 3");

    ASSERT_TRUE(Shown().Open());
    // A row passes its title and not its id, so a repeated title resolves to the first match. Open
    // had selected 2, so reaching 0 is a real change.
    EXPECT_TRUE(Shown().OpenGameFromList("Heron"));
    EXPECT_EQ(Shown().Selected(), 0) << "the second Heron's row opens the first";
    EXPECT_FALSE(Shown().OpenGameFromList("Nobody"));
    EXPECT_EQ(Shown().Selected(), 0);
}

TEST_F(HistoryTest, FeaturesStatisticsAndTheAnalysisButton)
{
    GameEngine engine;
    engine.name = "Driftwood";
    CompanyDataController::AddEngine(engine);
    // The key is taken from the loaded data, so the test does not depend on a particular feature
    // being there.
    const std::string feature = DataManager::GetFeatures().front().key;
    Game& game = AddGame("Copper Comet");
    game.engine = 0;
    // Three rows come out: the known feature, the sound technology and the cloud feature. The
    // unknown key adds none, and the key feature goes to a list of its own.
    game.mechanicsAndFeatures = { feature, "no_such_feature" };
    game.featureLevels.Set(feature, 3);
    game.soundTechnology = "stereo";
    game.cloudFeatures = { "cloud_saves" };
    game.keyConceptFeatures = { DataManager::GetKeyFeatures().front().key };
    History::Features features = History::FeaturesOf(game);
    EXPECT_TRUE(features.engineShown);
    EXPECT_EQ(features.engineName, "Driftwood");
    ASSERT_EQ(features.keyFeatures.size(), 1u);
    EXPECT_EQ(features.keyFeatures[0].icon, DataManager::GetKeyFeatures().front().iconKey);
    // Asserted rather than expected, because the lines below index into rows and must not run past
    // its end.
    ASSERT_EQ(features.rows.size(), 3u) << "an unknown feature is left out";
    EXPECT_EQ(features.rows[0].icon, DataManager::GetFeature(feature)->iconKey);
    EXPECT_TRUE(features.rows[0].levelShown);
    EXPECT_EQ(features.rows[0].levelText, "3");
    EXPECT_EQ(features.rows[1].icon, "icon.sound");
    EXPECT_FALSE(features.rows[1].levelShown);
    EXPECT_EQ(features.rows[2].icon, "icon.web");
    game.engine = -1;
    EXPECT_FALSE(History::FeaturesOf(game).engineShown) << "a bought engine has no name to show";
    // Level 0 hides the level but not the row, so rows[0] is still this feature.
    game.featureLevels.Set(feature, 0);
    EXPECT_FALSE(History::FeaturesOf(game).rows[0].levelShown);

    game.revenue = { 0, 0 };
    EXPECT_FALSE(History::StatisticsOf(game)) << "no week earned anything";
    // Weeks are numbered from 1, and the first, with 0, is left out, so the numbers start at 2.
    // The sum 1,500,000 + 2,500,999 = 4,000,999 is cut to 4,000,000, while the week texts keep the
    // full amounts.
    game.revenue = { 0, 1'500'000, 2'500'999 };
    game.expenses = 2'345'678;
    const auto statistics = History::StatisticsOf(game);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->weeks, (std::vector<std::int64_t> { 1'500'000, 2'500'999 }));
    EXPECT_EQ(statistics->weekNumbers, (std::vector<int> { 2, 3 })) << "a week that earned nothing keeps its place";
    EXPECT_EQ(statistics->weekTexts, (std::vector<std::string> { "Week 2: 1,500,000$", "Week 3: 2,500,999$" }));
    EXPECT_NE(statistics->revenueText.find("4,000,000$"), std::string::npos) << statistics->revenueText;
    EXPECT_NE(statistics->expensesText.find("2,345,000$"), std::string::npos) << statistics->expensesText;

    ASSERT_TRUE(Shown().Open());
    // Makes sure that a busy team cannot be what decides the button checks that follow.
    ASSERT_TRUE(CompanyDataController::CheckTeamFree());
    EXPECT_TRUE(History::PageOf(0).analysisShown);
    // The click marks the game as analysed, which hides the button on the page and makes a second
    // click return false.
    EXPECT_TRUE(Shown().AnalysisButtonClick());
    EXPECT_TRUE(CompanyDataController::GetGame(0).analysisMade);
    EXPECT_FALSE(History::PageOf(0).analysisShown);
    EXPECT_FALSE(Shown().AnalysisButtonClick()) << "one analysis a game";
}

TEST_F(HistoryTest, TheRatingAnalysisShowsAValueWithoutAFactorWithoutABar)
{
    Game& game = AddGame("Copper Comet");
    EXPECT_TRUE(History::AnalysisRows(game, 1).empty()) << "a game rated before analyses were kept";
    // The analysis string is read from the controller's static state, so it has to be taken right
    // after this game's ratings are calculated.
    RatingController::CalculateRatingsAndReviews(game);
    game.ratingAnalysis = RatingController::GetRatingAnalysisString();
    // Page 0 lists the inputs, which have no bars. Page 1 has one row for each points category,
    // with the final rating last.
    const auto inputs = History::AnalysisRows(game, 0);
    ASSERT_FALSE(inputs.empty());
    for (const auto& row : inputs)
        EXPECT_FALSE(row.hasBar) << row.text;
    const auto points = History::AnalysisRows(game, 1);
    ASSERT_EQ(points.size(), RatingController::PointsCategories().Count());
    EXPECT_TRUE(points.front().hasBar) << points.front().text;
    EXPECT_NE(points.front().text.find(" \u2013 "), std::string::npos) << "with the factor's bounds";
    // The final rating has no factor, and so no bounds to measure against.
    EXPECT_FALSE(points.back().hasBar);
    EXPECT_EQ(points.back().text.find('('), std::string::npos) << points.back().text;
}

TEST_F(HistoryTest, EngineRowsPairEntriesAndHideWhatIsEmpty)
{
    EnginesHistory& engines = EnginesHistory::Instance();
    EXPECT_FALSE(engines.OpenEnginesHistory());
    GameEngine first;
    first.name = "Driftwood";
    // Three entries make two rows: 0 and 2 share the first, and 5 stands alone on the left of the
    // second.
    first.graphicsTechnologies = { 0, 2, 5 };
    first.releaseDate = "02.02.1997";
    CompanyDataController::AddEngine(first);
    // Starting from a copy leaves the name, the coding level and the supported feature as the
    // differences between the two engines. Stored levels start at 0, so 2 is shown as 3.
    GameEngine second = first;
    second.name = "Saltglass";
    second.codingLevel = 2;
    second.supportedFeatures = { DataManager::GetFeatures().front().key };
    CompanyDataController::AddEngine(second);
    // Each release counts toward its engine.
    AddGame("Copper Comet", 7, 0, 1);
    // The game with engine -1 counts toward neither engine, so the second one ends at x2 and the
    // first has no games.
    AddGame("Bought Engine", 7, 0, -1);
    AddGame("Tiny Lighthouse", 7, 0, 1);
    ASSERT_TRUE(engines.OpenEnginesHistory());
    EXPECT_EQ(engines.Selected(), 1);
    const EnginesHistory::Info plain = EnginesHistory::ShowEngineInfo(0);
    EXPECT_EQ(plain.counter, "1 / 2");
    EXPECT_EQ(plain.releaseDateText, LanguageController::GetCapString("release_date") + ": 02.02.1997");
    EXPECT_EQ(plain.basicTechnologiesTexts[0], LanguageController::GetCapString("coding") + ": 1")
        << "levels stored as 0 show as 1";
    ASSERT_EQ(plain.graphicsTechnologiesRows.size(), 2u);
    EXPECT_EQ(plain.graphicsTechnologiesRows[0].left.icon, "icon.text");
    ASSERT_TRUE(plain.graphicsTechnologiesRows[0].right);
    EXPECT_EQ(plain.graphicsTechnologiesRows[0].right->icon, "icon.2d");
    EXPECT_EQ(plain.graphicsTechnologiesRows[1].left.icon, "icon.3d");
    EXPECT_FALSE(plain.graphicsTechnologiesRows[1].right) << "an odd entry leaves the right half empty";
    // An empty list also turns off its shown flag, so that no heading is left above nothing.
    EXPECT_FALSE(plain.supportedFeaturesShown);
    EXPECT_TRUE(plain.supportedFeaturesRows.empty());
    EXPECT_FALSE(plain.releasedGamesShown) << "no game was made with it";
    EXPECT_TRUE(plain.gamesReleasedRows.empty());

    const EnginesHistory::Info used = EnginesHistory::ShowEngineInfo(1);
    EXPECT_EQ(used.basicTechnologiesTexts[0], LanguageController::GetCapString("coding") + ": 3");
    EXPECT_TRUE(used.supportedFeaturesShown);
    ASSERT_EQ(used.supportedFeaturesRows.size(), 1u);
    EXPECT_TRUE(used.releasedGamesShown);
    EXPECT_EQ(used.releasedGamesText, LanguageController::GetCapString("games_released") + ": x2");
    // Two games fill one row, the earlier on the left and the later on the right.
    ASSERT_EQ(used.gamesReleasedRows.size(), 1u);
    EXPECT_EQ(used.gamesReleasedRows[0].left.text, "Copper Comet");
    ASSERT_TRUE(used.gamesReleasedRows[0].right);
    EXPECT_EQ(used.gamesReleasedRows[0].right->text, "Tiny Lighthouse");
    EXPECT_FALSE(engines.EngineListValueChanged(2));
    EXPECT_EQ(engines.Selected(), 1);
}

TEST_F(HistoryTest, ThePreviewBackgroundFadesInAPictureAndTintsTheOverlaysWithoutOne)
{
    using Background = CreatedListBackgroundTesting;
    // A preview key is a theme, a dot and a graphics technology. The text technology has no
    // picture, which is what separates the two halves of this test.
    EXPECT_TRUE(Background::CheckAvailable("space.2d_level_1"));
    EXPECT_FALSE(Background::CheckAvailable("space.text"));

    Background background;
    // The second argument becomes the fade's duration.
    background.UpdateValue("space.3d_level_2", 0.25f);
    EXPECT_EQ(background.Key(), "space.3d_level_2");
    EXPECT_EQ(background.ImageAlpha(), 1);
    EXPECT_EQ(background.OverlayTint(), Background::PlainTint);
    EXPECT_EQ(background.Duration(), 0.25f);

    // A text-only game: the last picture fades out and the overlays turn a faint light grey.
    const int before = background.Generation();
    background.UpdateValue("space.text", 0.5f);
    EXPECT_EQ(background.ImageAlpha(), 0);
    EXPECT_EQ(background.OverlayTint(), 0xC8C8C814u);
    EXPECT_EQ(background.Duration(), 0.5f);
    EXPECT_EQ(background.Key(), "space.3d_level_2") << "the picture stays in place while it fades out";
    EXPECT_GT(background.Generation(), before) << "each change restarts the view's fades";
}

TEST_F(HistoryTest, TheDeveloperSwitchShowsARandomPreviewOnceAndClearsItself)
{
    CreatedListBackgroundTesting background;
    // The fixed seed makes the random pick the same on each run, yet the checks below accept a
    // pick with a picture as well as one without.
    RandomGenerator random(7);
    EXPECT_FALSE(background.Update(random)) << "nothing happens while the switch is off";
    EXPECT_EQ(background.Generation(), 0);

    background.changeImage = true;
    ASSERT_TRUE(background.Update(random));
    EXPECT_FALSE(background.changeImage);
    EXPECT_EQ(background.Generation(), 1);
    const std::vector<std::string> themes = DataManager::GetThemeKeys();
    // An image alpha of 0 means that a text technology was picked, so the key is taken as empty.
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // end of the test.
    const std::string& key = background.ImageAlpha() > 0 ? background.Key() : std::string();
    if (!key.empty()) {
        // The theme is what stands before the dot, so space.2d_level_1 gives space.
        const std::string theme = key.substr(0, key.find('.'));
        EXPECT_NE(std::find(themes.begin(), themes.end(), theme), themes.end()) << key;
    } else {
        EXPECT_EQ(background.OverlayTint(), CreatedListBackgroundTesting::NoPictureTint) << "a text technology";
    }
    EXPECT_FALSE(background.Update(random)) << "the switch cleared itself";
    EXPECT_EQ(background.Generation(), 1);
}

} // namespace
} // namespace brannoch::testing
