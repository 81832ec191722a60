/*
 * Tests the pages that look back on released consoles: the list and its sorting, details,
 * features, weekly revenue and the rating analysis. The fixture releases consoles into the
 * company's data, and a console's id is its place in the order of release. The history object
 * holds little more than the selection; the page contents come from static functions that take an
 * id or a console, so most tests call those without opening anything.
 */
#include "development/consoles/history/ConsolesHistory.h"
#include "development/consoles/release/ConsoleReleaseController.h"

#include "core/text/LanguageController.h"
#include "development/consoles/rating/ConsoleRatingFixture.h"

namespace brannoch::testing {
namespace {

/// A studio with a few released consoles, paged through in the history.
class ConsolesHistoryTest : public ConsoleRatingFixture {
protected:
    // Releases on the same date each time, so order rests on the sequence of the calls: the first
    // console gets id 0.
    void Add(const std::string& title, float rating, std::int64_t profit)
    {
        PlayerConsole console = MakeConsole(title);
        console.profit = profit;
        Released(console, rating, "01.03.1999");
    }

    ConsolesHistory history;
};

TEST_F(ConsolesHistoryTest, OpensOnTheNewestAndOnlyWithSomethingToShow)
{
    EXPECT_FALSE(ConsolesHistory::Available());
    EXPECT_FALSE(history.OpenConsolesHistory());
    Add("Heron", 6, 100);
    Add("Osprey", 7, 200);
    Add("Kestrel", 8, 300);
    EXPECT_TRUE(ConsolesHistory::Available());
    ASSERT_TRUE(history.OpenConsolesHistory());
    EXPECT_EQ(history.Selected(), 2);
    // The counter counts from 1, so id 2 of three consoles reads 3 / 3.
    EXPECT_EQ(ConsolesHistory::DetailsOf(2).counter, "3 / 3");
    EXPECT_EQ(history.SelectedConsole().title, "Kestrel");

    ASSERT_TRUE(history.OpenListConsole(0));
    EXPECT_EQ(history.Selected(), 0);
    EXPECT_FALSE(history.ConsolesListItemChanged(3));
    EXPECT_EQ(history.Selected(), 0) << "an index out of range changes nothing";
    ASSERT_TRUE(history.OpenListConsole(7));
    // Two rules for a bad index: ConsolesListItemChanged() refuses it and keeps the selection,
    // while OpenListConsole() falls back to the newest console.
    EXPECT_EQ(history.Selected(), 2) << "a stopped sale of an unknown console opens on the newest";
}

TEST_F(ConsolesHistoryTest, TheListSortsAndTiesKeepTheReleaseOrder)
{
    Add("Heron", 6, 500);
    Add("Osprey", 8, 100);
    Add("Kestrel", 6, 900);
    struct Case {
        int sort;
        std::vector<int> ids;
    };
    // Sorts 0 to 2 put the newest, the highest profit and the highest rating first; 3 to 5 are the
    // same keys upwards, and other numbers act like 0. Heron (0) and Kestrel (2) share a rating of
    // 6 and stay in release order both ways: sort 5 gives 0, 2, 1, where simply reversing sort 2
    // would give 2, 0, 1.
    for (const Case& c : { Case { 0, { 2, 1, 0 } }, { 1, { 2, 0, 1 } }, { 2, { 1, 0, 2 } }, { 3, { 0, 1, 2 } },
             { 4, { 1, 0, 2 } }, { 5, { 0, 2, 1 } }, { 9, { 2, 1, 0 } }, { -1, { 2, 1, 0 } } })
        EXPECT_EQ(ConsolesHistory::SortedIds(c.sort), c.ids) << "sort " << c.sort;

    ASSERT_TRUE(history.OpenConsolesHistory());
    EXPECT_TRUE(history.OpenConsoleFromList("Osprey"));
    EXPECT_EQ(history.Selected(), 1);
    EXPECT_FALSE(history.OpenConsoleFromList("Nobody"));
}

TEST_F(ConsolesHistoryTest, StarsAndRatingText)
{
    struct Case {
        float rating;
        float star6;
        float star7;
        float star9;
        const char* text;
    };
    for (const Case& c : { Case { 10, 1, 1, 1, "10 / 10" }, { 7.5f, 1, 0.5f, 0, "7.5 / 10" },
             { 7.25f, 1, 0.25f, 0, "7.25 / 10" }, { 1, 0, 0, 0, "1 / 10" } }) {
        // Star i is filled by rating - i, held between 0 and 1: 7.25 fills star 6, a quarter of
        // star 7 and nothing of star 9. The text drops zeros after the point.
        const std::array<float, 10> stars = ConsoleReleaseController::StarFills(c.rating);
        EXPECT_FLOAT_EQ(stars[6], c.star6) << c.rating;
        EXPECT_FLOAT_EQ(stars[7], c.star7) << c.rating;
        EXPECT_FLOAT_EQ(stars[9], c.star9) << c.rating;
        EXPECT_EQ(ConsolesHistory::RatingText(c.rating), c.text);
    }
}

TEST_F(ConsolesHistoryTest, DetailsMeasureAgainstTheBestAndListAwards)
{
    PlayerConsole big = MakeConsole("Heron");
    big.technology = 1000;
    big.consoleAspects = { 800000, 400000, 200000, 100000 };
    big.copiesSold = 123'456;
    big.profit = 9'876'543;
    big.awards = { "platform_of_the_year.1999", "platform_of_the_year.2001" };
    Released(big, 8, "01.03.1999");
    Add("Osprey", 7, -1999);

    const ConsolesHistory::Details heron = ConsolesHistory::DetailsOf(0);
    EXPECT_FLOAT_EQ(heron.technologyBar, 1);
    EXPECT_FLOAT_EQ(heron.aspectBars[0], 1);
    // The four aspects share one best value, 800000, so the last bar is 100000 / 800000 = 0.125
    // and not full.
    EXPECT_FLOAT_EQ(heron.aspectBars[3], 0.125f);
    EXPECT_NE(heron.statsText.find("9,876,000$"), std::string::npos) << heron.statsText;
    EXPECT_NE(heron.statsText.find("123,000"), std::string::npos) << heron.statsText;
    const std::string award = LanguageController::GetCapString("platform_of_the_year");
    EXPECT_EQ(heron.awardsText, award + " 1999, " + award + " 2001");

    const ConsolesHistory::Details osprey = ConsolesHistory::DetailsOf(1);
    EXPECT_FLOAT_EQ(osprey.technologyBar, 0.5f);
    EXPECT_FLOAT_EQ(osprey.aspectBars[0], 250000.0f / 800000.0f);
    EXPECT_TRUE(osprey.awardsText.empty());
    // Amounts are cut to whole thousands, 9,876,543 to 9,876,000. Rounding down instead of toward
    // zero would turn -1999 into -2,000.
    EXPECT_NE(osprey.statsText.find("-1,000$"), std::string::npos) << "cut toward zero: " << osprey.statsText;
}

TEST_F(ConsolesHistoryTest, FeaturesListGraphicsFirstAndTheTitleOnlyForTheRest)
{
    PlayerConsole plain = MakeConsole("Heron");
    plain.graphicsTechnologies = { 4, 0, 2, 99 };
    const ConsolesHistory::Features only = ConsolesHistory::FeaturesOf(plain);
    ASSERT_EQ(only.rows.size(), 3u) << "an unknown index is left out";
    EXPECT_EQ(only.rows[0].title, LanguageController::GetCapString("3d_level_1"));
    EXPECT_EQ(only.rows[0].icon, "icon.3d");
    EXPECT_EQ(only.rows[1].icon, "icon.text");
    EXPECT_EQ(only.rows[2].icon, "icon.2d");
    EXPECT_FALSE(only.showTitle);

    plain.soundTechnology = "stereo";
    plain.multiplayer = "local";
    plain.cloudFeatures = { "cloud_saves", "leaderboards" };
    const ConsolesHistory::Features full = ConsolesHistory::FeaturesOf(plain);
    // Three graphics rows, then sound, multiplayer and two cloud services make seven. The order
    // matters, since graphicsRows tells where the rest begins.
    ASSERT_EQ(full.rows.size(), 7u);
    EXPECT_EQ(full.graphicsRows, 3u);
    EXPECT_TRUE(full.showTitle);
    EXPECT_EQ(full.rows[3].icon, "icon.sound");
    EXPECT_EQ(full.rows[4].icon, "feature.multiplayer");
    EXPECT_EQ(full.rows[6].title, "leaderboards") << "a key without a text shows as it stands";
}

TEST_F(ConsolesHistoryTest, StatisticsNeedRevenueAndTheAnalysisReadsTheStoredText)
{
    PlayerConsole console = MakeConsole();
    console.revenue = { 0, 0 };
    EXPECT_FALSE(ConsolesHistory::StatisticsOf(console)) << "not yet sold";
    console.revenue = { 0, 1'500'000, 2'500'999 };
    console.expenses = 2'345'678;
    const auto statistics = ConsolesHistory::StatisticsOf(console);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->weeks, (std::vector<std::int64_t> { 1'500'000, 2'500'999 }));
    // Week numbers come from the position in revenue, counted from 1. The first entry is 0 and is
    // left out, so the remaining two stay weeks 2 and 3.
    EXPECT_EQ(statistics->weekNumbers, (std::vector<int> { 2, 3 })) << "a week that earned nothing keeps its place";
    EXPECT_EQ(statistics->weekTexts, (std::vector<std::string> { "Week 2: 1,500,000$", "Week 3: 2,500,999$" }));
    // The total 4,000,999 is cut to thousands after adding, while the weekly texts above show the
    // exact amounts.
    EXPECT_NE(statistics->revenueText.find("4,000,000$"), std::string::npos) << statistics->revenueText;
    EXPECT_NE(statistics->expensesText.find("2,345,000$"), std::string::npos) << statistics->expensesText;

    // Has to run before the analysis string is fetched, because the controller hands out the
    // result of its last calculation. The rows are then read from the text stored in the console.
    ConsoleRatingController::CalculateRatingAndReviews(console);
    console.ratingAnalysis = ConsoleRatingController::GetRatingAnalysisString();
    EXPECT_EQ(ConsolesHistory::AnalysisRows(console, 0).size(), 10u);
    const auto points = ConsolesHistory::AnalysisRows(console, 2);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_TRUE(points[0].hasBar);
    console.ratingAnalysis.clear();
    EXPECT_TRUE(ConsolesHistory::AnalysisRows(console, 1).empty()) << "an old console without analysis";
}

} // namespace
} // namespace brannoch::testing
