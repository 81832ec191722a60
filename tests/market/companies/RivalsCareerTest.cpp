/*
 * Runs the directory of rivals over game time and checks what must hold afterwards. One test goes
 * through the whole game world: its start state, play up to the next month, then a save and reload
 * that must give back equal data. The other saves a new game, drops the world and drives a
 * separate clock and controller over a whole career, calling the daily, monthly and quarterly
 * steps itself.
 */
#include "market/companies/CompaniesController.h"

#include "chronicle/ChronicleFixture.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "market/companies/CompanyValue.h"

#include <algorithm>

namespace brannoch {
namespace {

class RivalsCareerTest : public testing::ChronicleFixture { };

TEST_F(RivalsCareerTest, ANewGameTakesTheTableAndASaveKeepsTheRivals)
{
    Enter();
    const std::int32_t today = TimeController::GetDateDays();
    const std::vector<brannoch::Company> active = CompaniesController::GetCompanies();
    ASSERT_FALSE(active.empty());
    ASSERT_FALSE(world->Companies().FutureCompanies().empty());
    for (const brannoch::Company& company : active) {
        SCOPED_TRACE(company.key);
        EXPECT_LE(TimeController::GetDateDays(company.establishmentDate), today);
        EXPECT_EQ(company.revenue.size(), CompaniesController::RevenueMonths);
        // A new company's history holds a single entry, its current price.
        EXPECT_EQ(company.priceHistory, (std::vector<std::int64_t> { company.companyPrice }));
    }
    for (const brannoch::Company& company : world->Companies().FutureCompanies())
        EXPECT_GT(TimeController::GetDateDays(company.establishmentDate), today) << company.key;
    // The start market's platforms are filed under their makers, who are loaded before it.
    EXPECT_TRUE(std::any_of(
        active.begin(), active.end(), [](const brannoch::Company& company) { return !company.consoles.empty(); }));
    EXPECT_GT(world->CompanyPrice(), 0) << "the loan limit reads the studio's value";

    const std::string owned = active.front().key;
    // The list above is a copy, so the flag is set through GetCompany; setting it on an element of
    // the copy would not reach the directory.
    CompaniesController::GetCompany(owned)->bought = true;
    const int month = TimeController::Month();
    // Plays until the month changes, wherever in the month the game starts, so that the bought
    // company has revenue on record before the save.
    while (TimeController::Month() == month)
        PlayDays(1);
    ASSERT_GT(world->Companies().CompaniesRevenues().Get(owned, 0), 0);
    const CompaniesController::SaveData before = world->Companies().GetSaveData();

    SaveAndReenter();
    EXPECT_EQ(world->Companies().GetSaveData(), before);
    EXPECT_TRUE(CompaniesController::GetCompany(owned)->bought);
}

TEST_F(RivalsCareerTest, ALongCareerOfRivalsNeitherWrapsNorFails)
{
    Enter();
    SavesController::Save();
    // Saving comes before the reset, because the clock and the rivals below load their own state
    // afterwards.
    world.reset();

    // The rivals alone on the saved calendar, driven as the clock drives them, so that a failure surfaces here.
    TimeController clock(DaySteps {});
    clock.LoadData();
    CompaniesController rivals;
    rivals.LoadData();
    // Bankrupt companies are not counted here, so the closing equality also relies on that list
    // being empty at the start.
    const std::size_t founded = CompaniesController::GetCompanies().size() + rivals.FutureCompanies().size();
    // As long as the longest career, so that the last company of the table is founded too.
    for (int day = 0; day < 126 * 365; ++day) {
        // Read before the tick: a different month afterwards marks the first day of a new one,
        // which gets the monthly step after its daily step.
        const int month = TimeController::Month();
        clock.Tick();
        ASSERT_NO_THROW(rivals.DailyUpdate());
        if (TimeController::Month() == month)
            continue;
        ASSERT_NO_THROW(rivals.MonthlyUpdate());
        // Months 1, 4, 7 and 10 leave a remainder of 1, so the quarterly step follows the monthly
        // one there.
        if (TimeController::Month() % 3 == 1) {
            ASSERT_NO_THROW(rivals.QuarterUpdate());
        }
        // The limits are checked once a month, after the updates due that day; ASSERT stops at the
        // first company to break one.
        for (const brannoch::Company& company : CompaniesController::GetCompanies()) {
            ASSERT_GE(company.companyPrice, 1) << company.key << " on " << TimeController::GetDateString();
            ASSERT_GE(company.fans, 1) << company.key;
            ASSERT_EQ(company.revenue.size(), CompaniesController::RevenueMonths) << company.key;
            ASSERT_LE(company.priceHistory.size(), CompaniesController::PriceHistoryLength) << company.key;
        }
        ASSERT_GE(CompanyValue::GetCompanyPrice(), 0);
        ASSERT_GE(CompanyValue::GetMaxCompanyPrice(), 1);
    }
    EXPECT_TRUE(rivals.FutureCompanies().empty()) << "every company of the table was founded";
    // No company may be lost or doubled: with the future list empty, each one counted at the start
    // is now either active or bankrupt.
    EXPECT_EQ(CompaniesController::GetCompanies().size() + rivals.BankruptedCompanies().size(), founded);
}

} // namespace
} // namespace brannoch
