/*
 * Drives the rival companies through days, months and quarters and checks founding, growth,
 * bankruptcy, the top of the market, income from owned companies, valuation and saving. Tests load
 * a prepared market into CompaniesController and then either play whole days or call a single
 * update step. Effects on the rest of the game land in FakeServices, while money and fans go
 * through the static FinancesController. The balance, random and sales state is shared as well, so
 * the fixture pins part of it at the start and resets it at the end.
 */
#include "market/companies/CompaniesController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/finances/FinancesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/RecordJson.h"
#include "core/time/TimeController.h"
#include "market/companies/CompaniesServices.h"
#include "market/companies/CompanyAcquisitions.h"
#include "market/companies/CompanyGrowth.h"
#include "market/companies/CompanyValue.h"
#include "market/sales/SalesController.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace brannoch {
namespace {

// The edge of the 64-bit range, used where values must stop growing instead of wrapping.
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

/// The rest of the game as the rivals see it, with what they posted and paid.
class FakeServices final : public CompaniesServices {
public:
    std::string PlayerCompanyName() const override { return "Tidewrack Games"; }
    std::string PlayerLogoKey() const override { return "logo.player"; }
    std::int64_t PlayerLastYearRevenue() const override { return lastYear; }
    std::int64_t OfficePrice() const override { return office; }
    std::int64_t TechnologiesValue() const override { return technologies; }
    std::int64_t CompanyUpgradesValue() const override { return upgrades; }
    // Gives the release as a day count, or nothing for a game that no test entered, so an unknown
    // release differs from one on day 0.
    std::optional<std::int32_t> RivalGameReleaseDays(const std::string& game) const override
    {
        const auto found = games.find(game);
        return found == games.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<std::int32_t> PlatformReleaseDays(const std::string& platform) const override
    {
        const auto found = platforms.find(platform);
        return found == platforms.end() ? std::nullopt : std::optional(found->second);
    }
    void AddResearchPoints(std::int32_t added) override { points += added; }
    void AddNew(const MarketNews& item) override { news.push_back(item); }
    // Keeps only the quarter's label; the amounts are checked through the balance, the points and
    // lastCollected.
    void AddCompanyIncomeReport(const std::string& quarter, const LongDictionary&, const IntDictionary&) override
    {
        reports.push_back(quarter);
    }
    void SetLastCollectedCompanyRevenue(std::int64_t revenue) override { lastCollected = revenue; }

    // The pointers lead into news, so they hold only until the list is cleared or grows.
    std::vector<const MarketNews*> NewsOfType(const std::string& titleKey) const
    {
        std::vector<const MarketNews*> found;
        for (const MarketNews& item : news)
            if (item.titleKey == titleKey)
                found.push_back(&item);
        return found;
    }

    std::int64_t lastYear = 0;
    std::int64_t office = 0;
    std::int64_t technologies = 0;
    std::int64_t upgrades = 0;
    std::map<std::string, std::int32_t> games;
    std::map<std::string, std::int32_t> platforms;
    std::int32_t points = 0;
    std::vector<MarketNews> news;
    std::vector<std::string> reports;
    // Starts at -1 so that a collection of 0 can be told from none at all.
    std::int64_t lastCollected = -1;
};

/// Twelve equal months.
std::vector<std::int64_t> Flat(std::int64_t month)
{
    return std::vector<std::int64_t>(12, month);
}

// The defaults describe a healthy company a year old on the first day: steady income, some fans
// and a price set by the test. Title and logo are derived from the key, and the news checks rely
// on that form.
Company Rival(const std::string& key, std::int64_t price, std::int64_t fans = 1000,
    std::vector<std::int64_t> revenue = Flat(1000), const std::string& date = "01.01.0")
{
    Company company;
    company.key = key;
    company.title = "Title of " + key;
    company.logo = "company." + key;
    company.companyPrice = price;
    company.fans = fans;
    company.revenue = std::move(revenue);
    company.establishmentDate = date;
    return company;
}

/// Rivals on a bare calendar that starts on 01.01.1 (day count 366); a company dated "01.01.0" is a year old.
/// Growth draws are pinned to 1 unless a test sets them, so the figures follow the rules alone.
class RivalsTest : public ::testing::Test {
protected:
    RivalsTest()
        : clock(DaySteps {})
        , rivals(services)
    {
        GameRandom::Reset();
        // A fixed seed makes the remaining draws repeat from run to run.
        GameRandom::Initialize(7);
        BalanceValuesController::Reset();
        SetRandomFactor(1.0);
        SetBalance(0);
        FinancesController::SetFans(0);
    }
    ~RivalsTest() override
    {
        BalanceValuesController::Reset();
        GameRandom::Reset();
        SalesController::ResetMultipliers();
        SetBalance(0);
    }

    // With minimum and maximum equal, the draw has just one possible result.
    static void SetRandomFactor(double factor)
    {
        BalanceValuesController::SetDouble("company_growth_random_factor_min", factor);
        BalanceValuesController::SetDouble("company_growth_random_factor_max", factor);
    }
    // Reaches the wanted balance by adding the difference: from 1,234 to 0 it adds -1,234. Unlike
    // AddMoney alone, it does not depend on what an earlier step left behind.
    static void SetBalance(std::int64_t balance)
    {
        FinancesController::AddMoney(balance - FinancesController::Balance(), FinancesController::IncomeType::Sandbox);
    }
    // Replaces the whole record, bankrupt keys included, so a test can load again for each of its
    // cases.
    void Load(std::vector<Company> active, std::vector<Company> waiting = {}, bool playerTop = false)
    {
        CompaniesController::SaveData data;
        data.companies = std::move(active);
        data.futureCompanies = std::move(waiting);
        data.playerTop1 = playerTop;
        rivals.Load(std::move(data));
    }
    /// One game day as the clock runs it for the rivals.
    void PlayDay()
    {
        // The month is read before the tick because a change of month is what starts the monthly
        // step. The daily update comes first, then the month, then the quarter, which starts in
        // months 1, 4, 7 and 10, where the remainder by 3 is 1.
        const int month = TimeController::Month();
        clock.Tick();
        rivals.DailyUpdate();
        if (TimeController::Month() != month) {
            rivals.MonthlyUpdate();
            if (TimeController::Month() % 3 == 1)
                rivals.QuarterUpdate();
        }
    }
    // The key must belong to an active company, as the pointer is used without a check.
    static std::int64_t Price(const std::string& key) { return CompaniesController::GetCompany(key)->companyPrice; }

    // Members are built in this order and destroyed in reverse, so the clock and services exist
    // before rivals and outlast it.
    TimeController clock;
    FakeServices services;
    CompaniesController rivals;
};

TEST_F(RivalsTest, ANewGameFoundsCompaniesByTheirDatesOnePerDay)
{
    // Companies dated today or without a date start active, and later dates wait. Two share
    // 02.01.1 to show what happens when more than one is due.
    rivals.Load(CompaniesController::NewGameData({ Rival("today", 10, 10, Flat(10), "01.01.1"),
        Rival("undated", 10, 10, Flat(10), ""), Rival("tomorrow", 10, 10, Flat(10), "02.01.1"),
        Rival("twin_a", 10, 10, Flat(10), "02.01.1"), Rival("later", 10, 10, Flat(10), "10.02.1") }));
    std::vector<std::string> active;
    for (const Company& company : CompaniesController::GetCompanies())
        active.push_back(company.key);
    EXPECT_EQ(active, (std::vector<std::string> { "today", "undated" }));
    EXPECT_EQ(rivals.FutureCompanies().size(), 3u);
    EXPECT_EQ(
        rivals.NextCompanyRelease(), std::make_pair(TimeController::GetDateDays("02.01.1"), std::string("tomorrow")));

    // Two companies due on one day are founded on two days, the first of the table first.
    const std::vector<std::pair<const char*, const char*>> days { { "02.01.1", "tomorrow" }, { "03.01.1", "twin_a" },
        { "04.01.1", "" } };
    for (const auto& [date, founded] : days) {
        SCOPED_TRACE(date);
        services.news.clear();
        PlayDay();
        ASSERT_EQ(TimeController::GetDateString(), date);
        // The empty key stands for a day on which nobody is due, so no news may appear.
        if (*founded == '\0') {
            EXPECT_TRUE(services.news.empty());
            continue;
        }
        EXPECT_EQ(CompaniesController::GetCompanies().back().key, founded);
        ASSERT_EQ(services.news.size(), 1u);
        const MarketNews& news = services.news[0];
        EXPECT_EQ(news.type, "companies_new");
        EXPECT_EQ(news.titleKey, "company_established_title");
        EXPECT_EQ(news.textKey, "company_established_description");
        EXPECT_EQ(news.iconKey, std::string("company.") + founded);
        EXPECT_EQ(news.parameters, (std::vector<std::string> { std::string("Title of ") + founded }));
        EXPECT_EQ(news.companies, (std::vector<std::string> { founded }));
        EXPECT_FALSE(news.aboutPlayer);
    }
    EXPECT_EQ(rivals.NextCompanyRelease().second, "later");
}

TEST_F(RivalsTest, LoadingPadsRevenueAndStartsPriceHistory)
{
    Company none = Rival("none", 500);
    none.revenue.clear();
    // Lists shorter than twelve months are filled with zeros at the front, which keeps the latest
    // month last: 1, 2 becomes ten zeros, 1, 2.
    Company shortList = Rival("short", 500, 10, { 7, 8, 9 });
    Company duplicate = Rival("short", 900, 10, { 1, 2 });
    Load({ none, shortList, duplicate }, { Rival("waiting", 300, 10, {}, "01.01.9") });
    ASSERT_EQ(CompaniesController::GetCompanies().size(), 2u);
    EXPECT_EQ(CompaniesController::GetCompany("none")->revenue, Flat(0));
    // A later row with a known key replaces the earlier one.
    EXPECT_EQ(CompaniesController::GetCompany("short")->revenue,
        (std::vector<std::int64_t> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2 }));
    // The history starts with the price of the row that won, 900, and keeps nothing of the
    // replaced 500.
    EXPECT_EQ(CompaniesController::GetCompany("short")->priceHistory, (std::vector<std::int64_t> { 900 }));
    EXPECT_EQ(rivals.FutureCompanies().at(0).revenue, Flat(0));
    EXPECT_EQ(rivals.FutureCompanies().at(0).priceHistory, (std::vector<std::int64_t> { 300 }));

    // The padded company ran dry: it goes bankrupt at the next monthly step, also when it is young.
    rivals.MonthlyUpdate();
    EXPECT_FALSE(CompaniesController::CompanyExists("none"));
}

TEST_F(RivalsTest, GrowthFollowsAgeRevenueAndReleases)
{
    // The draw is above 1 but leaves the young company below the growth maximum, so its exact
    // growth can be checked.
    SetRandomFactor(1.02);
    std::vector<std::int64_t> rising = Flat(1000);
    rising.back() = 1100;
    Company young = Rival("young", 1000000, 1000, rising, "01.06.0");
    Company old = Rival("old", 1000000, 1000, Flat(1000));
    old.games = { "hit" };
    old.consoles = { "box" };
    services.games["hit"] = TimeController::GetDateDays() - 10;
    services.platforms["box"] = TimeController::GetDateDays() - 100;
    Load({ young, old });

    // Each month is divided by the one before: 110/100, 121/110 and 0/121, then averaged over the
    // three steps.
    EXPECT_DOUBLE_EQ(CompanyGrowth::CalculateAverageGrowth({ 100, 110, 121, 0 }), (1.1 + 1.1 + 0.0) / 3);
    // No step here starts from a month with income, so there is no ratio to form and growth stays
    // neutral at 1. A single month gives the same result.
    EXPECT_DOUBLE_EQ(CompanyGrowth::CalculateAverageGrowth({ 0, 0, 5 }), 1.0);
    EXPECT_DOUBLE_EQ(CompanyGrowth::CalculateAverageGrowth({ 5 }), 1.0);
    // The game is 10 days old and the console 100, and their bonuses multiply.
    EXPECT_DOUBLE_EQ(CompanyGrowth::CalculateRecentReleasesMultiplier(old), 1.05 * 1.025);
    EXPECT_DOUBLE_EQ(CompanyGrowth::CalculateRecentReleasesMultiplier(young), 1.0);
    services.games["hit"] -= 30;
    services.platforms["box"] -= 30;
    // At 130 days the console adds nothing and the game, at 40 days, still gives 1.025. After
    // another 30 days the game's bonus is gone too.
    EXPECT_DOUBLE_EQ(CompanyGrowth::CalculateRecentReleasesMultiplier(old), 1.025);
    services.games["hit"] -= 30;
    EXPECT_DOUBLE_EQ(CompanyGrowth::CalculateRecentReleasesMultiplier(old), 1.0);
    // The releases are made recent again so that the old company would grow by 1 * 1.02 * 1.05 *
    // 1.025, about 1.098, which is above the maximum.
    services.games["hit"] = TimeController::GetDateDays() - 10;
    services.platforms["box"] = TimeController::GetDateDays() - 100;

    rivals.UpdateCompaniesRevenues();
    // The young company's months stay while its value and fans grow.
    const Company& grownYoung = *CompaniesController::GetCompany("young");
    EXPECT_EQ(grownYoung.revenue, rising);
    // The average is 11.1 / 11, about 1.0091, and with the draw about 1.0293, so 1,000 fans become
    // 1,029. The draw passes through a float, and the expected value needs the same rounding,
    // since 1.02f is not exactly 1.02.
    const double youngGrowth = CompanyGrowth::CalculateAverageGrowth(rising) * static_cast<double>(1.02f);
    EXPECT_EQ(grownYoung.fans, static_cast<std::int64_t>(youngGrowth * 1000));
    EXPECT_EQ(grownYoung.companyPrice, static_cast<std::int64_t>(youngGrowth * 1000000));
    // The old one is held at the growth maximum of 1.05; the market grew too fast, so its new month is the last.
    const Company& grownOld = *CompaniesController::GetCompany("old");
    EXPECT_EQ(grownOld.companyPrice, 1050000);
    EXPECT_EQ(grownOld.revenue, Flat(1000));
}

TEST_F(RivalsTest, AMarketThatGrowsTooFastIsHeldAtItsMonth)
{
    // Every company grows by 5 %, above the market's 3 %: the correction factor is held at 1, so values and fans
    // keep their growth and each company older than a year has its last month set to the one before.
    SetRandomFactor(1.1);
    Load({ Rival("old", 1000000, 2000, Flat(1000)), Rival("young", 1000000, 2000, Flat(1000), "01.06.0") });
    rivals.UpdateCompaniesRevenues();
    for (const char* key : { "old", "young" }) {
        SCOPED_TRACE(key);
        const Company& company = *CompaniesController::GetCompany(key);
        EXPECT_EQ(company.companyPrice, 1050000);
        EXPECT_EQ(company.fans, 2100);
        EXPECT_EQ(company.revenue, Flat(1000));
    }

    // A shrinking market is lifted to its minimum for the old companies only.
    SetRandomFactor(0.9);
    rivals.UpdateCompaniesRevenues();
    EXPECT_EQ(Price("young"), static_cast<std::int64_t>(0.97 * 1050000));
    EXPECT_GT(Price("old"), Price("young"));
}

TEST_F(RivalsTest, BankruptcyRemovesTheCompanyAndWhatItOwed)
{
    struct Case {
        const char* name;
        Company company;
    };
    // Each case breaks one condition for survival: income in the last month, fans, or a value
    // above zero. The first shows that eleven good months do not help when the last is 0.
    const std::vector<Case> cases {
        { "no revenue last month", Rival("dry", 5000, 100, { 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0 }) },
        { "no fans", Rival("dry", 5000, 0) },
        { "no value", Rival("dry", 0) },
        { "negative value", Rival("dry", -4000) },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Company owned = item.company;
        // Ownership makes the company accrue income, so there is something to lose. Loading also
        // brings the key back after the previous case made it bankrupt.
        owned.bought = true;
        Load({ Rival("steady", 900000), owned });
        rivals.UpdateBoughtCompanies();
        // An entry must exist before the month runs, even at an income of 0, or the checks below
        // would pass without a removal.
        ASSERT_TRUE(rivals.CompaniesRevenues().Contains("dry"));
        services.news.clear();
        rivals.MonthlyUpdate();
        EXPECT_FALSE(CompaniesController::CompanyExists("dry"));
        EXPECT_TRUE(CompaniesController::CompanyBankrupted("dry"));
        EXPECT_EQ(CompaniesController::GetCompanyName("dry"), "dry");
        EXPECT_EQ(rivals.BankruptedCompanies().back(), "dry");
        // This is the working list of the month and must be empty afterwards; BankruptedCompanies
        // is the lasting record.
        EXPECT_TRUE(rivals.BankruptCompanies.empty());
        // The owned company's uncollected income and points go down with it.
        EXPECT_FALSE(rivals.CompaniesRevenues().Contains("dry"));
        EXPECT_FALSE(rivals.CompaniesResearchPoints().Contains("dry"));
        const auto posted = services.NewsOfType("company_went_bankrupt_title");
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0]->type, "company_went_bankrupt");
        EXPECT_EQ(posted[0]->textKey, "company_went_bankrupt_description");
        EXPECT_EQ(posted[0]->parameters, (std::vector<std::string> { "Title of dry" }));
        // The item names the company by its title alone, because its key no longer leads to a
        // company.
        EXPECT_TRUE(posted[0]->companies.empty());
        EXPECT_FALSE(posted[0]->aboutPlayer);
    }
}

TEST_F(RivalsTest, TheTopOfTheMarketIsReported)
{
    struct Case {
        const char* name;
        bool playerTopBefore;
        std::int64_t playerValue;
        bool topGoesBankrupt;
        /// Parameters of the item, empty for none.
        std::vector<std::string> parameters;
        std::vector<std::string> companies;
        bool aboutPlayer;
        bool playerTopAfter;
    };
    // Parameters run new top, former top, value of the new top, while the companies list puts the
    // former top first and leaves the player out. The 515k in the second case is 500,000 * 1.03,
    // so the comparison uses prices after the month's growth. A player who equals the best rival
    // counts as top.
    const std::vector<Case> cases {
        { "same top above the player", false, 1000, false, {}, {}, false, false },
        { "new top above the player", false, 1000, true, { "Title of second", "Title of top", "515k" },
            { "top", "second" }, false, false },
        { "player reaches the top", false, 900000, false, { "Tidewrack Games", "Title of top", "900k" }, { "top" },
            true, true },
        { "player equal to the top", false, 800000, false, { "Tidewrack Games", "Title of top", "800k" }, { "top" },
            true, true },
        { "player stays on top", true, 900000, false, {}, {}, false, true },
        { "player loses the top", true, 1000, false, { "Title of top", "Tidewrack Games", "800k" }, { "top" }, true,
            false },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // With no offices, fans or owned companies, the player's value is the balance alone.
        SetBalance(item.playerValue);
        Company top = Rival("top", 800000);
        // A last month of 0 removes the leader in the same monthly step, before the top is
        // compared.
        if (item.topGoesBankrupt)
            top.revenue.back() = 0;
        Load({ Rival("small", 1000), top, Rival("second", 500000) }, {}, item.playerTopBefore);
        services.news.clear();
        rivals.MonthlyUpdate();
        const auto posted = services.NewsOfType("top_company_change_title");
        if (item.parameters.empty()) {
            EXPECT_TRUE(posted.empty());
        } else {
            ASSERT_EQ(posted.size(), 1u);
            EXPECT_EQ(posted[0]->type, "companies_new");
            EXPECT_EQ(posted[0]->textKey, "top_company_change_text");
            EXPECT_EQ(posted[0]->parameters, item.parameters);
            EXPECT_EQ(posted[0]->companies, item.companies);
            EXPECT_EQ(posted[0]->aboutPlayer, item.aboutPlayer);
            // The icon belongs to whoever leads now, not to the one who was overtaken.
            EXPECT_EQ(posted[0]->iconKey,
                item.aboutPlayer && item.playerTopAfter ? "logo.player"
                    : item.topGoesBankrupt              ? "company.second"
                                                        : "company.top");
        }
        EXPECT_EQ(rivals.PlayerTop1(), item.playerTopAfter);
    }
}

TEST_F(RivalsTest, PriceHistoryKeepsTwelveMonths)
{
    Load({ Rival("steady", 1000000) });
    ASSERT_EQ(CompaniesController::GetCompany("steady")->priceHistory.size(), 1u);
    for (int month = 1; month <= 20; ++month) {
        rivals.MonthlyUpdate();
        // One price comes from loading and each month adds one: 2 after the first month, 12 after
        // the eleventh, and then the oldest gives way.
        EXPECT_EQ(CompaniesController::GetCompany("steady")->priceHistory.size(), std::min<std::size_t>(month + 1, 12));
    }
    EXPECT_EQ(CompaniesController::GetCompany("steady")->priceHistory.back(), Price("steady"));
}

TEST_F(RivalsTest, TunableMinimumsAboveTheirMaximumsFailTheMonth)
{
    Load({ Rival("steady", 1000000) });
    BalanceValuesController::SetDouble("company_growth_multiplier_min", 1.2);
    EXPECT_THROW(rivals.MonthlyUpdate(), std::invalid_argument);
    // Ends the first conflict so that the second exception can come only from the market's
    // minimum. The reset also drops the pinned draws, which does not matter here because the month
    // fails either way.
    BalanceValuesController::Reset();
    BalanceValuesController::SetDouble("min_market_growth", 1.5);
    EXPECT_THROW(rivals.MonthlyUpdate(), std::invalid_argument);
    // Both months failed before any price was changed.
    EXPECT_EQ(Price("steady"), 1000000);
}

TEST_F(RivalsTest, OwnedCompaniesAccrueAndPayAtTheQuarter)
{
    // The pairs sit on both sides of each threshold: 9,999,999 still gives 5 points and 10,000,000
    // gives 10. Max shows that the highest band has no upper end.
    const std::vector<std::pair<std::int64_t, std::int32_t>> points { { 0, 5 }, { 9999999, 5 }, { 10000000, 10 },
        { 24999999, 10 }, { 25000000, 15 }, { 49999999, 15 }, { 50000000, 20 }, { 99999999, 20 }, { 100000000, 25 },
        { Max, 25 } };
    for (const auto& [revenue, expected] : points)
        EXPECT_EQ(CompanyAcquisitions::GetMonthlyResearchPointsGeneration(revenue), expected) << revenue;

    Company owned = Rival("owned", 900000000, 1000, Flat(10000000));
    owned.bought = true;
    Load({ Rival("other", 900000000, 1000, Flat(10000000)), owned });
    int shown = 0;
    rivals.onShowCompaniesRevenue.connect([&shown] { ++shown; });
    rivals.ShowCompaniesRevenue();
    EXPECT_EQ(shown, 0) << "an empty accrual shows no report";

    rivals.UpdateBoughtCompanies();
    // A third of the month's 10,000,000 goes to the player, cut to whole money. The points follow
    // the full revenue, since a third of it would earn only 5.
    EXPECT_EQ(rivals.CompaniesRevenues().Get("owned", 0), 3333333);
    EXPECT_EQ(rivals.CompaniesResearchPoints().Get("owned", 0), 10);
    EXPECT_FALSE(rivals.CompaniesRevenues().Contains("other"));
    rivals.UpdateBoughtCompanies();
    EXPECT_EQ(rivals.CompaniesRevenues().Get("owned", 0), 6666666);

    // The fourth quarter's report waits for 2 January; the others open at their quarter.
    rivals.QuarterUpdate();
    EXPECT_EQ(shown, 0);
    PlayDay();
    EXPECT_EQ(TimeController::GetDateString(), "02.01.1");
    EXPECT_EQ(shown, 1);

    const std::int64_t balance = FinancesController::Balance();
    rivals.CollectCompaniesRevenue();
    // Two months are paid in one sum, 2 * 3,333,333, along with 2 * 10 points. Collecting also
    // empties both accruals, so nothing can be paid twice.
    EXPECT_EQ(FinancesController::Balance(), balance + 6666666);
    EXPECT_EQ(services.points, 20);
    EXPECT_EQ(services.reports, (std::vector<std::string> { "0 Q4" }));
    EXPECT_EQ(services.lastCollected, 6666666);
    EXPECT_TRUE(rivals.CompaniesRevenues().Empty());
    EXPECT_TRUE(rivals.CompaniesResearchPoints().Empty());

    // January names the fourth quarter of the year before, which is why year 1 gave 0 Q4 above.
    // Months 4, 7 and 10 name the quarter just ended, and the other months tried here, 2 and 12,
    // give Q1.
    const std::vector<std::pair<int, const char*>> labels { { 1, "2000 Q4" }, { 2, "2001 Q1" }, { 4, "2001 Q1" },
        { 7, "2001 Q2" }, { 10, "2001 Q3" }, { 12, "2001 Q1" } };
    for (const auto& [month, label] : labels)
        EXPECT_EQ(CompanyAcquisitions::GetQuarterLabel(month, 2001), label) << month;
}

TEST_F(RivalsTest, ARefusedOfferBlocksForItsDays)
{
    Company blocked = Rival("blocked", 1000);
    blocked.buyDelay = 2;
    Load({ blocked });
    PlayDay();
    EXPECT_EQ(CompaniesController::GetCompany("blocked")->buyDelay, 1);
    PlayDay();
    // A third day shows that the count stops at 0 and does not turn negative.
    PlayDay();
    EXPECT_EQ(CompaniesController::GetCompany("blocked")->buyDelay, 0);
}

TEST_F(RivalsTest, ThePlayersValueCountsTheStudioInWholeThousands)
{
    // Without fans or revenue, the owned company adds nothing but its price to the sums below.
    Company owned = Rival("owned", 1000, 0, Flat(0));
    owned.bought = true;
    Load({ owned, Rival("other", 3000000, 50, Flat(250000)) });

    SetBalance(-5000000);
    EXPECT_EQ(CompanyValue::GetCompanyPrice(), 0) << "a debt counts as nothing";
    SetBalance(1234);
    EXPECT_EQ(CompanyValue::GetCompanyPrice(), 1000);

    // Owned companies count three quarters of their value.
    CompaniesController::GetCompany("owned")->companyPrice = 2000000;
    // 2,000,000 * 3/4 is 1,500,000, and the balance of 1,234 counts as 1,000.
    EXPECT_EQ(CompanyValue::GetCompanyPrice(), 1501000);
    CompaniesController::GetCompany("owned")->companyPrice = 2004000;
    EXPECT_EQ(CompanyValue::GetCompanyPrice(), 1501000 + 3000);

    SetBalance(0);
    CompaniesController::GetCompany("owned")->companyPrice = 0;
    FinancesController::SetFans(300);
    services.lastYear = 1000000;
    services.office = 40000;
    services.technologies = 100000;
    services.upgrades = 8000;
    // The parts in order: twice last year's revenue, 10 for each of the 300 fans, the office in
    // full, and a quarter each of technologies and upgrades.
    EXPECT_EQ(CompanyValue::GetCompanyPrice(), 2000000 + 3000 + 40000 + 25000 + 2000);

    // The market: the rival's 3,000,000 a year against the player's 1,000,000.
    EXPECT_FLOAT_EQ(CompanyValue::GetMarketShare(*CompaniesController::GetCompany("other")), 75.0f);
    EXPECT_FLOAT_EQ(CompanyValue::GetPlayerMarketShare(), 25.0f);
    EXPECT_EQ(CompanyValue::GetMaxCompanyAnnualRevenue(), 3000000);
    // The player takes part in this maximum, with 300 fans against the rival's 50.
    EXPECT_EQ(CompanyValue::GetMaxCompanyFans(), 300);
    EXPECT_EQ(CompanyValue::GetMaxCompanyPrice(), 3000000);

    services.lastYear = 0;
    Load({});
    // With no rivals the highest price falls back to 1, although the player's studio still has a
    // value. The fans' maximum keeps counting the player.
    EXPECT_EQ(CompanyValue::GetMaxCompanyPrice(), 1);
    EXPECT_EQ(CompanyValue::GetMaxCompanyFans(), 300);
    // Nobody earns anything here, so the share is 0 rather than the result of a division by zero.
    EXPECT_FLOAT_EQ(CompanyValue::GetPlayerMarketShare(), 0.0f);
}

TEST_F(RivalsTest, FiguresHoldAtTheEdgeOfTheRangeAndPricesAtZero)
{
    // Values that grew for decades stop at the top of the range instead of wrapping.
    SetRandomFactor(1.05);
    // Growth of 5 % would carry the price past the range in the first month, and twelve months of
    // Max / 2 pass it when summed. The twin makes the sum over owned companies overflow too.
    Company huge = Rival("huge", Max - 10, Max - 10, Flat(Max / 2));
    huge.bought = true;
    Company twin = huge;
    twin.key = "twin";
    Load({ huge, twin });
    rivals.MonthlyUpdate();
    rivals.MonthlyUpdate();
    for (const char* key : { "huge", "twin" }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Price(key), Max);
        EXPECT_GT(CompaniesController::GetCompany(key)->fans, 0);
        EXPECT_GT(CompaniesController::GetCompany(key)->revenue.back(), 0);
    }
    EXPECT_EQ(CompaniesController::GetOwnedCompaniesPriceSum(), Max);
    EXPECT_EQ(CompanyValue::GetAnnualRevenue(*CompaniesController::GetCompany("huge")), Max);
    // Three quarters of two such prices is still more than the range holds, so a wrapped result
    // would show here as a negative value.
    EXPECT_GT(CompanyValue::GetCompanyPrice(), 0);
    EXPECT_GT(rivals.CompaniesRevenues().Get("huge", 0), 0);
    EXPECT_GT(CompanyValue::GetMarketShare(*CompaniesController::GetCompany("huge")), 0.0f);

    // A rival left with a negative value sells for nothing, not for a charge.
    EXPECT_EQ(CompanyAcquisitions::GetSalePrice(Rival("sunk", -5000)), 0);
    // A sale brings half the value, cut to whole money: 5001 gives 2500.
    EXPECT_EQ(CompanyAcquisitions::GetSalePrice(Rival("half", 5001)), 2500);
}

TEST_F(RivalsTest, ARecordSurvivesItsText)
{
    // The data touches many parts of the record: an owned company with games and news, an accrual,
    // a bankrupt key, a waiting company and the player on top.
    Company owned = Rival("owned", 7000, 20, Flat(30000000));
    owned.bought = true;
    owned.games = { "g1" };
    owned.news = { 4, 9 };
    Load({ owned, Rival("other", 5000) }, { Rival("later", 300, 3, Flat(3), "05.05.9") }, true);
    rivals.UpdateBoughtCompanies();
    rivals.RemoveBankruptCompany("other");

    const CompaniesController::SaveData saved = rivals.GetSaveData();
    const std::string text = RecordJson::ToText(saved);
    // Position 1 means the companies come first, directly after the opening brace with no blank
    // between.
    EXPECT_EQ(text.find("\"companies\""), 1u);
    CompaniesController::SaveData read = RecordJson::FromText<CompaniesController::SaveData>(text);
    EXPECT_EQ(read, saved);
    rivals.Load(std::move(read));
    // Loading pads lists and starts price histories, so this shows that a record which already has
    // them comes through unchanged.
    EXPECT_EQ(rivals.GetSaveData(), saved);
    // A month of 30,000,000 earns 15 points; the accrued third alone would lie in the band for 10.
    EXPECT_EQ(rivals.CompaniesResearchPoints().Get("owned", 0), 15);
    EXPECT_TRUE(CompaniesController::CompanyBankrupted("other"));
    EXPECT_EQ(rivals.NextCompanyRelease().second, "later");
    EXPECT_TRUE(rivals.PlayerTop1());
}

} // namespace
} // namespace brannoch
