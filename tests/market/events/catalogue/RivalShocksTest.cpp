/*
 * Checks the arithmetic by which market shocks lower the prices and newest revenues of rival
 * companies. Each shock test fills a directory of rivals, applies the shock through a static call
 * and reads the companies back by key.
 */
#include "market/events/catalogue/RivalShocks.h"

#include "market/companies/CompaniesController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace brannoch {
namespace {

Company Rival(const std::string& key, std::int64_t price, std::vector<std::int64_t> revenue)
{
    Company company;
    company.key = key;
    company.title = key;
    company.companyPrice = price;
    company.revenue = std::move(revenue);
    return company;
}

TEST(RivalShocks, ScalesAtTheFactorsSevenDigitsAndCutsTowardZero)
{
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    // Whole-number results pin down the cut: 123456789 x 0.75 is 92592591.75, and both signs lose
    // the fraction. Scaling by the float's full value instead of its seven digits would put the
    // 0.1 row about 1.5 billion too high.
    const struct {
        std::int64_t value;
        float factor;
        std::int64_t expected;
    } rows[] = {
        { 123456789, 0.75f, 92592591 },
        { -123456789, 0.75f, -92592591 },
        // 0.1f is 0.100000001490116...: its seven digits are exactly one tenth.
        { 1000000000000000007, 0.1f, 100000000000000000 },
        { Max, 1.0f, Max },
        { Max, 0.5f, Max / 2 },
        { 0, 0.9f, 0 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(RivalShocks::ScaleByDecimal(row.value, row.factor), row.expected) << row.value << " x " << row.factor;
    // A factor has to be above 0 and at most 1. NaN fails every comparison, so it needs rejecting
    // too.
    EXPECT_THROW(RivalShocks::ScaleByDecimal(5, 0), std::domain_error);
    EXPECT_THROW(RivalShocks::ScaleByDecimal(5, 1.5f), std::domain_error);
    EXPECT_THROW(RivalShocks::ScaleByDecimal(5, std::nanf("")), std::domain_error);
}

TEST(RivalShocks, TheDisasterTakesTheLossFromEveryRivalAndTheirNewestMonth)
{
    CompaniesController directory;
    directory.LoadData();
    directory.SetCompanies({ Rival("small", 150000, { 7000, 2001 }), Rival("new", 90000000, {}) }, {});
    RivalShocks::Catastrophe(200000);
    const Company& small = *CompaniesController::GetCompany("small");
    // One percent goes first, then the flat loss: 150,000 becomes 148,500, less 200,000 is
    // -51,500. The newest month, last in the list, loses five percent: 1900.95 is cut to 1900. A
    // rival without revenue keeps its empty list.
    EXPECT_EQ(small.companyPrice, -51500) << "a small rival is left worth less than nothing";
    EXPECT_EQ(small.revenue, (std::vector<std::int64_t> { 7000, 1900 }));
    EXPECT_EQ(CompaniesController::GetCompany("new")->companyPrice, 89100000 - 200000);
    EXPECT_TRUE(CompaniesController::GetCompany("new")->revenue.empty());
}

TEST(RivalShocks, ACrisisShrinksValuesLessThanTheNewestRevenue)
{
    CompaniesController directory;
    directory.LoadData();
    directory.SetCompanies({ Rival("big", 1000000000, { 50000000, 40000000 }), Rival("broke", -300000, { 0 }) }, {});
    // The bands below surround 891.3 million for the price and 31.78 million for the newest month;
    // the debt of 300,000 shrinks to about 267,000.
    RivalShocks::Crisis(0.75f);
    const Company& big = *CompaniesController::GetCompany("big");
    // 0.75^0.4 is about 0.8913 and 0.75^0.8 about 0.7944.
    EXPECT_GT(big.companyPrice, 891000000);
    EXPECT_LT(big.companyPrice, 891500000);
    EXPECT_EQ(big.revenue.front(), 50000000) << "only the newest month falls";
    EXPECT_GT(big.revenue.back(), 31770000);
    EXPECT_LT(big.revenue.back(), 31790000);
    EXPECT_LT(CompaniesController::GetCompany("broke")->companyPrice, 0);
    EXPECT_GT(CompaniesController::GetCompany("broke")->companyPrice, -300000) << "a debt shrinks toward zero";
}

} // namespace
} // namespace brannoch
