/*
 * Checks how the yearly awards are decided, shown and paid, with the controller working on a world
 * that each test fills by hand. A test adds player and rival games and companies, then calls
 * HandOutAwards directly or lets DailyUpdate reach it on an award day. The work has two stages:
 * the winners and their award texts are there at once, while the prize money waits for the
 * after-effects, which a test flushes, lets the Tweener time out or forces with a save or scene
 * change. Money is then read from FinancesController, and news, counts and reports from the
 * journal in AwardsWorld.
 */
#include "market/awards/AwardsController.h"

#include "core/company/CompanyDataController.h"
#include "core/company/CompanyServices.h"
#include "core/data/Company.h"
#include "core/data/CompanyGame.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/finances/FinancesServices.h"
#include "core/market/MarketFixture.h"
#include "core/scenes/ScenesController.h"
#include "interface/logo/CustomImageController.h"
#include "market/awards/AwardsServices.h"
#include "market/companies/CompaniesController.h"
#include "platform/time/Tweener.h"
#include "support/QuietStudio.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace brannoch::testing {
namespace {

/// The world around the awards as a test sets it: the rival games of the year and the player's, the shop, and a
/// journal of the prize texts, news, counts and error reports.
class AwardsWorld final : public AwardsServices {
public:
    // A map keeps its elements in place when others are added, so pointers handed to the
    // controller and references held by a test stay valid until the map is cleared or replaced.
    std::map<std::string, CompanyGame> rivalGames;
    // The order in which rival releases are reported, which the map, sorted by key, would lose.
    // Each key listed here must also be in rivalGames.
    std::vector<std::string> releaseOrder;
    // Ids with the newest game first, as PlayerGame inserts them.
    std::vector<std::int32_t> playerGames;
    // The tests here leave the revenues empty and the value at 0, so the player's studio competes
    // without a revenue history.
    std::vector<std::int64_t> revenues;
    std::int64_t value = 0;
    std::set<std::int32_t> onSale;
    std::vector<std::pair<std::string, std::int64_t>> incomes;
    std::vector<MarketNews> news;
    std::vector<std::int32_t> awardsWon;
    std::vector<std::string> reports;

    // Gives out pointers into the map instead of copies, so an award text the controller writes to
    // a game can be read by the test afterwards.
    std::vector<CompanyGame*> LastYearRivalReleases() override
    {
        std::vector<CompanyGame*> games;
        for (const std::string& key : releaseOrder)
            games.push_back(&rivalGames.at(key));
        return games;
    }
    CompanyGame* RivalGame(const std::string& key) override
    {
        const auto it = rivalGames.find(key);
        // An unknown key gives null; at() would throw here and operator[] would quietly add an
        // empty game.
        return it == rivalGames.end() ? nullptr : &it->second;
    }
    std::vector<std::int32_t> PlayerLastYearReleases() const override { return playerGames; }
    std::vector<std::int64_t> PlayerRevenues() const override { return revenues; }
    std::int64_t PlayerCompanyValue() const override { return value; }
    bool GameOnSale(std::int32_t id) const override { return onSale.count(id) > 0; }
    void ShowIncome(const std::string& key, std::int64_t sum) override { incomes.emplace_back(key, sum); }
    void AddNew(const MarketNews& item) override { news.push_back(item); }
    void AwardsWon(std::int32_t count) override { awardsWon.push_back(count); }
    void ReportException(const std::string& message) override { reports.push_back(message); }
};

/// January 1996 in a studio whose market holds two platforms, with the awards of 1995 about to be handed out.
class AwardsFixture : public MarketFixture {
protected:
    // The date is stored before Start runs, and the awards controller is built last, after the
    // company, finances and companies it is tested with.
    AwardsFixture()
    {
        // 5 January with the count 375 is an award day: 53 * 7 = 371 leaves 4. DailyUpdate can
        // therefore hold the ceremony without any day being played first.
        StoreDay(5, 1, 1996, 375);
        Start({ Platform("desk", 60), Platform("tv", 40) });
        company = std::make_unique<CompanyDataController>(companyServices);
        company->LoadData();
        finances = std::make_unique<FinancesController>(books);
        finances->LoadData();
        companies = std::make_unique<CompaniesController>();
        companies->LoadData();
        awards = std::make_unique<AwardsController>(awardsWorld);
    }
    ~AwardsFixture() override
    {
        // After-effects still pending wait in the shared Tweener. They are dropped before the
        // controller goes, so that none can run against a destroyed object or in the next test;
        // the controllers then go in the reverse order of their construction.
        Tweener::Instance().KillAll();
        awards.reset();
        companies.reset();
        finances.reset();
        company.reset();
    }

    // Writes the date as the saved time record instead of moving a clock forward. The start year
    // is fixed at 1995, so a date in 1996 lies in the studio's second year.
    void StoreDay(int day, int month, int year, int totalDays)
    {
        TimeController::SaveData date;
        date.day = day;
        date.month = month;
        date.year = year;
        date.totalDays = totalDays;
        date.timeScaleMultiplier = 1;
        date.startYear = 1995;
        SavesController::SetFile("time_data", RecordJson::ToText(date));
    }

    /// A player's game of last year, on sale; returns its id.
    std::int32_t PlayerGame(const std::string& size, float rating, const std::string& title = "")
    {
        Game game;
        game.title
            = title.empty() ? "Own " + size + " " + std::to_string(CompanyDataController::GetGamesNumber()) : title;
        game.gameSize = size;
        game.rating = rating;
        game.releaseDate = "10.06.1995";
        // The popularity tests count from this 40: one indie award makes it 65.
        game.popularity = 40;
        CompanyDataController::AddGame(game);
        // Ids are positions in the company's list, so the game just added has the last one.
        const std::int32_t id = CompanyDataController::GetGamesNumber() - 1;
        awardsWorld.playerGames.insert(awardsWorld.playerGames.begin(), id);
        awardsWorld.onSale.insert(id);
        return id;
    }
    // Use a key once per world: a second call with the same key replaces the game but lists it
    // twice among the releases. The returned reference is to the stored game, so a test can still
    // change it or read its awards later.
    CompanyGame& RivalGame(
        const std::string& key, const std::string& size, float rating, const std::string& developer = "northwind")
    {
        CompanyGame game;
        game.key = key;
        game.title = key + " title";
        game.gameSize = size;
        game.rating = rating;
        game.developer = developer;
        game.releaseDate = "10.06.1995";
        game.themes = { "pirates" };
        awardsWorld.rivalGames[key] = game;
        awardsWorld.releaseOrder.push_back(key);
        return awardsWorld.rivalGames[key];
    }
    static Company Rival(const std::string& key, std::int64_t value, std::vector<std::string> games = {})
    {
        Company company;
        company.key = key;
        company.title = key + " studio";
        company.logo = "logo." + key;
        company.companyPrice = value;
        // Twelve equal months, so the newest is neither above nor below the oldest.
        company.revenue = std::vector<std::int64_t>(12, 100'000);
        company.games = std::move(games);
        return company;
    }

    // The controller works on this very object. A test that wants a clean world assigns a new
    // value to it in place, and the controller sees the change.
    AwardsWorld awardsWorld;
    QuietCompany companyServices;
    QuietBooks books;
    std::unique_ptr<CompanyDataController> company;
    std::unique_ptr<FinancesController> finances;
    std::unique_ptr<CompaniesController> companies;
    std::unique_ptr<AwardsController> awards;
};

TEST(AwardDay, IsTheDayOfThirdToNinthJanuaryWhoseDayCountLeavesFour)
{
    // 1 January 1996 is day 366 of a company founded on 1 January 1995: 3 January has the count 368, whose
    // remainder is 4, and 10 January (375) is past the week.
    for (int day = 1; day <= 12; ++day)
        EXPECT_EQ(AwardsController::IsAwardDay(365 + day, day, 1), day == 3) << day;
    // The count 368 leaves 4 and day 3 is inside the week, so the month alone turns this day down.
    EXPECT_FALSE(AwardsController::IsAwardDay(368, 3, 2)) << "only January";
    // 4 January of the first year has the count 4, which also leaves 4 when divided by 7, so
    // remainder and date alone would not rule it out.
    for (int day = 3; day <= 9; ++day)
        EXPECT_FALSE(AwardsController::IsAwardDay(day, day, 1)) << "a company's first January has none";
    EXPECT_TRUE(AwardsController::IsAwardDay(375, 5, 1));
}

TEST_F(AwardsFixture, EachGameAwardGoesToTheBestCandidateOfItsSizeAndThePlayerWinsTies)
{
    struct Entry {
        bool player;
        const char* size;
        float rating;
    };
    // The two kinds of index count differently: p counts the player's entries only, while r is the
    // position among all entries. With a medium player game followed by a small rival game the
    // winners are therefore p0 and r1.
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        // Winners as "p<index>" for the player's n-th entry or the rival entry's key "r<index>".
        const char* indie;
        const char* medium;
        const char* best;
    };
    // Best game compares the rating times a size factor: 1 for small, 1.15 for medium, 1.3 for
    // AAA. In the last two cases 7.5 * 1.15 = 8.625 beats 8, and 7 * 1.3 = 9.1 beats 9. With no
    // rival indie, the small game's 5 beats the medium game's 4 * 1.15 = 4.6.
    const std::vector<Case> cases = {
        { "rival better everywhere",
            { { true, "Small", 6 }, { true, "Medium", 6 }, { false, "Small", 7 }, { false, "Medium", 8 } }, "r2", "r3",
            "r3" },
        { "equal ratings go to the player",
            { { true, "Small", 7 }, { true, "Medium", 8 }, { false, "Small", 7 }, { false, "Medium", 8 } }, "p0", "p1",
            "p1" },
        { "no player indie: a rival wins it", { { true, "Medium", 9 }, { false, "Small", 2 } }, "r1", "p0", "p0" },
        { "no rival indie: the player's best small game",
            { { true, "Small", 3 }, { true, "Small", 5 }, { false, "Medium", 4 } }, "p1", "r2", "p1" },
        { "a medium game's bonus beats a higher small rating", { { true, "Small", 8 }, { false, "Medium", 7.5f } },
            "p0", "r1", "r1" },
        { "a AAA game scores 1.3 times its rating",
            { { true, "Small", 9 }, { true, "Medium", 5 }, { false, "AAA", 7 } }, "p0", "p1", "r2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This empties the candidates but not the company's own list, where the games of earlier
        // cases remain. Player ids thus keep rising from case to case, and the expected winner has
        // to be looked up by the id noted here, not by its index.
        awardsWorld = AwardsWorld();
        std::vector<std::string> names;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const Entry& entry = c.entries[i];
            if (entry.player) {
                names.push_back(std::to_string(PlayerGame(entry.size, entry.rating)));
            } else {
                names.push_back("r" + std::to_string(i));
                RivalGame(names.back(), entry.size, entry.rating);
            }
        }
        const auto expected = [&](const char* winner) {
            const std::string text = winner;
            if (text[0] == 'r')
                return AwardResult { false, text };
            // The count goes up only at player entries, because && skips the increment for rivals.
            // For p1 the first player entry compares 0 with 1 and the second compares 1 with 1 and
            // supplies its id.
            int seen = 0;
            for (std::size_t i = 0; i < c.entries.size(); ++i)
                if (c.entries[i].player && seen++ == std::stoi(text.substr(1)))
                    return AwardResult { true, names[i] };
            return AwardResult {};
        };
        const std::optional<AwardResults> results = awards->HandOutAwards();
        ASSERT_TRUE(results);
        // The ceremony in January 1996 honours the year before.
        EXPECT_EQ(results->year, 1995);
        EXPECT_EQ(results->BestIndieGame, expected(c.indie));
        EXPECT_EQ(results->BestMediumGame, expected(c.medium));
        EXPECT_EQ(results->BestGame, expected(c.best));
    }
}

TEST_F(AwardsFixture, AWinningGameKeepsAnAwardTextPerCategoryWithTheYear)
{
    // The small game takes two awards: 9 beats the rival's 6 * 1.15 = 6.9 for game of the year.
    // The player's medium game loses its category with 5 against 6.
    const std::int32_t small = PlayerGame("Small", 9);
    PlayerGame("Medium", 5);
    CompanyGame& rival = RivalGame("harbour", "Medium", 6);
    ASSERT_TRUE(awards->HandOutAwards());

    EXPECT_EQ(CompanyDataController::GetGame(small).awards,
        (std::vector<std::string> { "best_indie_game.1995", "game_of_the_year.1995" }));
    EXPECT_EQ(rival.awards, (std::vector<std::string> { "best_medium_game.1995" }));
}

TEST_F(AwardsFixture, ADayWithoutCandidatesIsSkippedReportedAndChangesNothing)
{
    struct Case {
        std::vector<const char*> sizes;
        const char* report;
    };
    // An empty year is reported as having no releases, not as lacking indie games, and each day
    // gives a single report. In the last case the AAA game does not stand in for a medium one.
    const std::vector<Case> cases = {
        { {}, "Awards skipped (no releases), year 1995" },
        { { "Medium" }, "Awards skipped (no indie games), year 1995" },
        { { "Small", "AAA" }, "Awards skipped (no medium games), year 1995" },
    };
    for (const Case& c : cases) {
        awardsWorld.rivalGames.clear();
        awardsWorld.releaseOrder.clear();
        awardsWorld.reports.clear();
        int i = 0;
        for (const char* size : c.sizes)
            RivalGame("g" + std::to_string(i++), size, 7);
        EXPECT_FALSE(awards->HandOutAwards()) << c.report;
        EXPECT_EQ(awardsWorld.reports, (std::vector<std::string> { c.report }));
        // One missing category cancels the whole day: the small game of the last case would have
        // won its category, yet it gets no award text.
        for (const auto& [key, game] : awardsWorld.rivalGames)
            EXPECT_TRUE(game.awards.empty()) << c.report;
        EXPECT_FALSE(awards->AfterEffectsPending());
    }
}

TEST_F(AwardsFixture, TheScoresFollowRatingSizeRevenueGrowthAndCompanySize)
{
    EXPECT_FLOAT_EQ(AwardsController::GetGameOfTheYearPoints(8, "Small"), 8);
    EXPECT_FLOAT_EQ(AwardsController::GetGameOfTheYearPoints(8, "Medium"), 9.2f);
    EXPECT_FLOAT_EQ(AwardsController::GetGameOfTheYearPoints(8, "AAA"), 10.4f);

    // The front is the oldest month and the back the newest. The 500s between them leave the
    // results below unaffected.
    const auto months = [](std::int64_t oldest, std::int64_t newest) {
        std::vector<std::int64_t> revenue(12, 500);
        revenue.front() = oldest;
        revenue.back() = newest;
        return revenue;
    };
    // The figures fit 25 points for a growth of 100 %: 1000 to 1500 gives 12.5 and 1000 to 800
    // gives -5. A loss stops at -6.25, so a fall of 30 % counts as 25 %, and a gain stops at 50,
    // reached when revenue triples. An oldest month without revenue gives -12.5 whatever the
    // newest one is.
    EXPECT_FLOAT_EQ(AwardsController::RevenueGrowth(months(0, 900)), -12.5f);
    EXPECT_FLOAT_EQ(AwardsController::RevenueGrowth(months(1000, 700)), -6.25f);
    EXPECT_FLOAT_EQ(AwardsController::RevenueGrowth(months(1000, 800)), -5);
    EXPECT_FLOAT_EQ(AwardsController::RevenueGrowth(months(1000, 1500)), 12.5f);
    EXPECT_FLOAT_EQ(AwardsController::RevenueGrowth(months(1000, 3000)), 50);
    EXPECT_FLOAT_EQ(AwardsController::RevenueGrowth(months(1000, 9000)), 50);
    // Revenue doubled here, but the missing ten months count as 0, so the oldest month has no
    // revenue.
    EXPECT_FLOAT_EQ(AwardsController::RevenueGrowth(std::vector<std::int64_t> { 1000, 2000 }), -12.5f)
        << "a short history is led by months without revenue";

    // The factor fits the fifth root of the value in millions, held between 1 and 5: 32 million
    // gives 2, since 2 to the fifth is 32, and 3125 million gives 5. A value of 0 still has the
    // factor 1, but a negative one has no factor at all.
    EXPECT_EQ(AwardsController::SizeFactor(0), 1.0f);
    EXPECT_EQ(AwardsController::SizeFactor(1'000'000), 1.0f);
    EXPECT_NEAR(*AwardsController::SizeFactor(32'000'000), 2.0f, 1e-5f);
    EXPECT_EQ(AwardsController::SizeFactor(3'125'000'000), 5.0f);
    EXPECT_EQ(AwardsController::SizeFactor(900'000'000'000), 5.0f);
    EXPECT_FALSE(AwardsController::SizeFactor(-1));
}

TEST_F(AwardsFixture, TheCompanyOfTheYearGoesToTheBestRivalOnlyWhenItScoresHigher)
{
    PlayerGame("Small", 5);
    PlayerGame("Medium", 5);
    // Both rival games beat the player's 5s in their categories, so northwind goes into the
    // company award with the year's game awards behind it.
    RivalGame("storm", "Medium", 9, "northwind");
    RivalGame("drift", "Small", 9, "northwind");
    const Company big = Rival("northwind", 400'000'000, { "storm", "drift" });
    const Company ruined = Rival("ashgrove", -5'000'000, {});

    companies->SetCompanies({ ruined, big }, {});
    std::optional<AwardResults> results = awards->HandOutAwards();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->BestCompany, (AwardResult { false, "northwind" }));
    EXPECT_EQ(awards->GetCompanyPoints(ruined, *results), AwardsController::LowestScore);
    EXPECT_GT(
        awards->GetCompanyPoints(big, *results), awards->GetPlayerCompanyPoints(awardsWorld.playerGames, *results));

    // A rival of negative value never beats the player, however poor the player's year.
    companies->SetCompanies({ ruined }, {});
    // The two rival games still win their awards, but their developer is no longer among the
    // companies, so the player is compared with ashgrove alone.
    results = awards->HandOutAwards();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->BestCompany, (AwardResult { true, "" }));

    // And with no rivals at all the player is the company of the year.
    companies->SetCompanies({}, {});
    results = awards->HandOutAwards();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->BestCompany, (AwardResult { true, "" }));
}

TEST_F(AwardsFixture, AllFiveAwardsPayOnceAndFileTheNewsUnderThePlayerAlone)
{
    // The medium game is game of the year with 8 * 1.15 = 9.2 against 9, which leaves the small
    // game with the indie award only.
    const std::int32_t small = PlayerGame("Small", 9);
    PlayerGame("Medium", 8);
    // Starting at 90, the indie award's 25 would lead to 115, which shows the limit of 100.
    CompanyDataController::GetGameForUpdate(small).popularity = 90;
    PlayerConsole console;
    console.title = "Lumen Deck";
    console.rating = 9;
    console.popularity = 50;
    console.releaseDate = "01.03.1995";
    CompanyDataController::AddConsole(console);
    // The console is entered both in the company's records and in the market's list; the checks on
    // its popularity and award text read the company's record.
    world.consoles = { { "Lumen Deck", 9, "01.03.1995", 50 } };
    // The console is the only platform of last year: the catalogue's came out this January.
    const std::int64_t balance = FinancesController::Balance();
    const std::optional<AwardResults> results = awards->HandOutAwards();
    ASSERT_TRUE(results);
    ASSERT_EQ(results->BestConsole, (AwardResult { true, "Lumen Deck" }));
    EXPECT_EQ(FinancesController::Balance(), balance) << "nothing before the after-effects";

    awards->FlushAfterEffects();
    // The second flush must find nothing left to do: the single income and single news item below
    // would otherwise be doubled.
    awards->FlushAfterEffects();
    // The prizes add up as 250,000 for indie, 500,000 for medium, 1,000,000 for game of the year,
    // 1,000,000 for platform and 500,000 for company.
    EXPECT_EQ(FinancesController::Balance() - balance, 3'250'000);
    EXPECT_EQ(awardsWorld.incomes, (std::vector<std::pair<std::string, std::int64_t>> { { "awards", 3'250'000 } }));
    // Five prizes are paid but the count is 4, the same as in the later test where the player wins
    // everything except the platform.
    EXPECT_EQ(awardsWorld.awardsWon, (std::vector<std::int32_t> { 4 }));
    ASSERT_EQ(awardsWorld.news.size(), 1u);
    const MarketNews& news = awardsWorld.news.front();
    EXPECT_EQ(news.type, "game_awards");
    EXPECT_EQ(news.titleKey, "game_rewards_title");
    EXPECT_EQ(news.textKey, "game_rewards_text");
    EXPECT_EQ(news.iconKey, "feature.achievements");
    EXPECT_EQ(news.parameters[0], "1995");
    EXPECT_EQ(news.parameters[1], CompanyDataController::GetGame(small).title);
    // After the year, the parameters follow the ceremony's places shifted by one: indie is place 0
    // and parameter 1, platform is place 3 and parameter 4.
    EXPECT_EQ(news.parameters[4], "Lumen Deck");
    EXPECT_EQ(news.parameters[5], CompanyDataController::GetCompanyName());
    EXPECT_TRUE(news.companies.empty());
    EXPECT_TRUE(news.aboutPlayer);
    EXPECT_EQ(CompanyDataController::GetGame(small).popularity, 100) << "+25 for the indie award only, clamped";
    // The platform award adds 30 to the console's 50.
    EXPECT_EQ(CompanyDataController::GetConsole(0).popularity, 80);
    EXPECT_EQ(CompanyDataController::GetConsole(0).awards, (std::vector<std::string> { "platform_of_the_year.1995" }));
}

TEST_F(AwardsFixture, OnlyTheFirstGameAwardRaisesPopularityAndAGameOffSaleGetsNone)
{
    // 9 beats storm's 7 * 1.15 = 8.05, so this game wins both the indie award and game of the
    // year.
    const std::int32_t small = PlayerGame("Small", 9);
    RivalGame("storm", "Medium", 7, "northwind");
    ASSERT_TRUE(awards->HandOutAwards());
    awards->FlushAfterEffects();
    EXPECT_EQ(CompanyDataController::GetGame(small).awards.size(), 2u);
    EXPECT_EQ(CompanyDataController::GetGame(small).popularity, 65) << "the indie award's 25, not the 50 as well";
    ASSERT_EQ(awardsWorld.incomes.size(), 1u);
    EXPECT_EQ(awardsWorld.incomes[0].second, 250'000 + 1'000'000 + 500'000 /* no rival company: the player's */);
    EXPECT_EQ(awardsWorld.news[0].companies, (std::vector<std::string> { "northwind" }));

    // Next year only the game of the year, won by a game no longer on sale.
    awardsWorld = AwardsWorld();
    // 9 * 1.3 = 11.7 beats reef's 8 * 1.15 = 9.2, while tide and reef take the other two game
    // awards. The year's only player game is thus also the only one that could gain popularity.
    const std::int32_t aaa = PlayerGame("AAA", 9);
    awardsWorld.onSale.erase(aaa);
    RivalGame("tide", "Small", 8);
    RivalGame("reef", "Medium", 8);
    ASSERT_TRUE(awards->HandOutAwards());
    awards->FlushAfterEffects();
    EXPECT_EQ(CompanyDataController::GetGame(aaa).popularity, 40);
    EXPECT_EQ(CompanyDataController::GetGame(small).popularity, 65) << "no other game takes its place";
}

TEST_F(AwardsFixture, ASaveOrASceneChangeInTheMomentAfterTheCeremonyKeepsThePrize)
{
    PlayerGame("Small", 9);
    PlayerGame("Medium", 9);
    const std::int64_t balance = FinancesController::Balance();
    awards->DailyUpdate(); // 5 January 1996, day 375
    ASSERT_TRUE(awards->AfterEffectsPending());

    // The start of a save settles the pending after-effects at once; otherwise the slot would hold
    // the award texts without the money.
    SavesController::OnSaveStartedEvent().emit();
    EXPECT_FALSE(awards->AfterEffectsPending());
    EXPECT_EQ(FinancesController::Balance() - balance, 3'250'000 - 1'000'000)
        << "paid before the records are written; the platform went to the catalogue";

    // Time moves past the point where the delayed call was due, so a timer left running after the
    // early payment would pay a second time here.
    Tweener::Instance().Update(AwardsController::AfterEffectsDelay + 0.1);
    EXPECT_EQ(FinancesController::Balance() - balance, 2'250'000) << "and never twice";
    EXPECT_EQ(awardsWorld.news.size(), 1u);

    // The same for a scene change.
    ASSERT_TRUE(awards->HandOutAwards());
    ScenesController::ON_START_LOADING_SCENE().emit("SampleScene");
    EXPECT_FALSE(awards->AfterEffectsPending());
    EXPECT_EQ(awardsWorld.news.size(), 2u);
}

TEST_F(AwardsFixture, TheAfterEffectsFollowOneSecondAfterTheCeremonyIsAskedFor)
{
    PlayerGame("Small", 9);
    PlayerGame("Medium", 9);
    int shows = 0;
    awards->Ceremony().onShowRequested.connect([&shows] { ++shows; });
    awards->DailyUpdate();
    EXPECT_EQ(shows, 1);
    // The steps of 0.5 and 0.6 lie on either side of the delay: at 0.5 the after-effects still
    // wait, at 1.1 they have run.
    Tweener::Instance().Update(0.5);
    EXPECT_TRUE(awards->AfterEffectsPending());
    Tweener::Instance().Update(0.6);
    EXPECT_FALSE(awards->AfterEffectsPending());
    EXPECT_EQ(awardsWorld.awardsWon, (std::vector<std::int32_t> { 4 }));
}

TEST_F(AwardsFixture, TheCeremonyIgnoresTapsOnItsTitleCardCompletesARevealAndClosesAfterTheFifth)
{
    PlayerGame("Small", 9);
    // 9.5 wins the medium award, for a developer that is not among the companies set below.
    CompanyGame& rival = RivalGame("harbour", "Medium", 9.5f, "nowhere_studio");
    // A logo of spaces counts as none, so the nomination falls back to the default logo for the
    // game's theme.
    rival.logo = "  ";
    companies->SetCompanies({ Rival("northwind", 0) }, {});
    awards->DailyUpdate();
    AwardsCeremony& ceremony = awards->Ceremony();
    int closes = 0;
    ceremony.onCloseRequested.connect([&closes] { ++closes; });
    EXPECT_FALSE(AwardsController::AwardsShown()) << "queued, not yet in front";

    ceremony.Opened();
    EXPECT_TRUE(AwardsController::AwardsShown());
    EXPECT_EQ(ceremony.ContinueButtonClick(), AwardsCeremony::Tap::Ignored);
    ceremony.MoveToNextWinner();
    // Each place takes two taps: the first completes the running reveal, the second moves on by
    // itself, so the next round already finds the following place. At place 4 the second tap asks
    // for the close instead.
    for (int place = 0; place < 5; ++place) {
        EXPECT_EQ(ceremony.CurrentAward(), place);
        EXPECT_EQ(ceremony.ContinueButtonClick(), AwardsCeremony::Tap::CompleteReveal);
        EXPECT_TRUE(ceremony.AnimFinished());
        EXPECT_EQ(
            ceremony.ContinueButtonClick(), place < 4 ? AwardsCeremony::Tap::NextCategory : AwardsCeremony::Tap::Close);
    }
    EXPECT_EQ(closes, 1);
    // The request to close does not end the showing by itself; Closed reports that the screen has
    // gone. The nominations can still be read afterwards, in any order.
    ceremony.Closed();
    EXPECT_FALSE(AwardsController::AwardsShown());

    const AwardsCeremony::Nomination medium = ceremony.UpdateNominationInfo(1);
    EXPECT_EQ(medium.categoryKey, "best_medium_game");
    EXPECT_EQ(medium.winnerTitle, "harbour title");
    EXPECT_EQ(medium.maker, "nowhere_studio") << "a maker outside the directory is named by its key";
    EXPECT_EQ(medium.logo, CustomImageController::GetDefaultGameLogo("pirates"));
    const AwardsCeremony::Nomination indie = ceremony.UpdateNominationInfo(0);
    EXPECT_EQ(indie.maker, CompanyDataController::GetCompanyName());
    const AwardsCeremony::Nomination platform = ceremony.UpdateNominationInfo(3);
    EXPECT_FALSE(platform.playerConsole);
    // Either catalogue platform may win, so the check is that the maker belongs to the winner.
    EXPECT_EQ(platform.maker, platform.winnerTitle == "desk title" ? "desk_maker" : "tv_maker");
    // The places run from 0 to 4.
    EXPECT_THROW(ceremony.UpdateNominationInfo(5), std::out_of_range);
}

} // namespace
} // namespace brannoch::testing
