/*
 * Checks the arithmetic behind the companies app: income over the months a company has lived, the
 * twelve-month chart, rank, and the market's ranking and totals. Companies are built by hand with
 * just the fields a figure reads, and dates are passed in as day numbers, so no game world or
 * running clock is needed.
 */
#include "market/companiesapp/CompanyFigures.h"

#include "core/data/Company.h"
#include "core/time/TimeController.h"
#include "market/companiesapp/CompaniesRanking.h"

#include <gtest/gtest.h>

namespace brannoch::testing {
namespace {

Company Founded(const std::string& date, std::vector<std::int64_t> revenue)
{
    Company company;
    company.establishmentDate = date;
    company.revenue = std::move(revenue);
    return company;
}

TEST(CompanyFigures, AnnualIncomeCountsTheMonthsLived)
{
    const std::int32_t founded = TimeController::GetDateDays("01.03.1996");
    const std::vector<std::int64_t> twelve { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
    struct Case {
        std::int32_t age;
        std::size_t months;
        std::int64_t income;
    };
    // The expected months fit the age divided by 30, rounded down and held between 1 and 12: 29
    // days still count as 1, 200 days as 6, 400 days as 12. Income adds that many entries from the
    // front of the list, so 200 days give 1+2+3+4+5+6 = 21.
    for (const Case& c : std::vector<Case> { { 0, 1, 1 }, { 29, 1, 1 }, { 45, 1, 1 }, { 60, 2, 3 }, { 200, 6, 21 },
             { 400, 12, 78 }, { 4000, 12, 78 } }) {
        const Company company = Founded("01.03.1996", twelve);
        EXPECT_EQ(CompanyFigures::AnnualIncomeMonths(company, founded + c.age), c.months) << c.age;
        EXPECT_EQ(CompanyFigures::AnnualIncome(company, founded + c.age), c.income) << c.age;
    }
    // The player's record keeps the default founding date, so all its months count, however few it has.
    const Company player = Founded("01.01.1994", { 5, 7 });
    EXPECT_EQ(CompanyFigures::AnnualIncome(player, founded), 12);
    // The chart has twelve places whatever the record holds; the months present sit at the right
    // end and zeros fill the left.
    EXPECT_EQ(CompanyFigures::RevenueChart(player, founded),
        (std::vector<std::int64_t> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 7 }));
    // At 70 days two months count, so the chart shows the entries 1 and 2 and leaves out the other
    // ten.
    EXPECT_EQ(CompanyFigures::RevenueChart(Founded("01.03.1996", twelve), founded + 70),
        (std::vector<std::int64_t> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2 }));
}

TEST(CompanyFigures, RankAndSumsHoldTheirRange)
{
    const std::vector<std::int64_t> rivals { 90, 50, 50, 10 };
    EXPECT_EQ(CompanyFigures::Rank(100, rivals), 1);
    // Rank is one more than the number of rivals strictly above the value, so ties share the
    // better place: for 50 just the 90 is higher, which gives 2.
    EXPECT_EQ(CompanyFigures::Rank(90, rivals), 1);
    EXPECT_EQ(CompanyFigures::Rank(50, rivals), 2);
    EXPECT_EQ(CompanyFigures::Rank(0, rivals), 5);
    // The sum stops at INT64_MAX, since signed overflow is undefined behaviour in C++.
    EXPECT_EQ(CompanyFigures::RevenueSum(Founded("", { INT64_MAX, INT64_MAX })), INT64_MAX);
}

Company Valued(const std::string& key, std::int64_t price)
{
    Company company;
    company.key = key;
    company.companyPrice = price;
    return company;
}

TEST(CompaniesRanking, PlacesThePlayerBeforeTheFirstRivalItReaches)
{
    // Writes the rows as one string, with P for the player, whose key is empty and would not show.
    const auto order = [](const std::vector<CompaniesRanking::Row>& rows) {
        std::string keys;
        for (const CompaniesRanking::Row& row : rows)
            keys += row.player ? "P" : row.company.key;
        return keys;
    };
    // Given out of order, with b and c equal, to show that rows are sorted by falling price and
    // that equal rivals keep their given order.
    const std::vector<Company> rivals { Valued("b", 50), Valued("a", 90), Valued("c", 50), Valued("d", 10) };
    EXPECT_EQ(order(CompaniesRanking::Rows(rivals, Valued("", 90))), "Pabcd"); // equal to the top is first
    EXPECT_EQ(order(CompaniesRanking::Rows(rivals, Valued("", 60))), "aPbcd");
    EXPECT_EQ(order(CompaniesRanking::Rows(rivals, Valued("", 50))), "aPbcd");
    EXPECT_EQ(order(CompaniesRanking::Rows(rivals, Valued("", 5))), "abcdP");
    EXPECT_EQ(order(CompaniesRanking::Rows({}, Valued("", 5))), "P");
}

TEST(CompaniesRanking, TotalsAreRightAlignedAndSkipEmptyMonths)
{
    Company a = Valued("a", 0);
    a.revenue = std::vector<std::int64_t>(12, 10);
    a.priceHistory = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 }; // a longer history gives its last 12
    Company player = Valued("", 0);
    player.revenue = { 100, 200 };
    player.priceHistory = { 1000 };
    const CompaniesRanking::Totals totals = CompaniesRanking::MarketTotals({ a }, player);
    // Histories are lined up at their latest month: the player's one entry of 1000 falls on the 13
    // of the other company, giving 1013, while earlier months hold that company's prices alone.
    EXPECT_EQ(totals.values, (std::vector<std::int64_t> { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1013 }));
    EXPECT_EQ(totals.lastValue, 1013);
    EXPECT_EQ(totals.revenues.back(), 210);
    // Twelve months of 10 plus 100 and 200 make 420; the last month alone is 10 + 200 = 210.
    EXPECT_EQ(totals.revenueSum, 420);

    Company young = Valued("y", 0);
    young.priceHistory = { 0, 7 };
    const CompaniesRanking::Totals sparse = CompaniesRanking::MarketTotals({ young }, Valued("", 0));
    // The month that totals 0 is dropped, so the result has one entry instead of two.
    EXPECT_EQ(sparse.values, std::vector<std::int64_t> { 7 });
    EXPECT_TRUE(sparse.revenues.empty());
    EXPECT_EQ(sparse.revenueSum, 0);
}

} // namespace
} // namespace brannoch::testing
