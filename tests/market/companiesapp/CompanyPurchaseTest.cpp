/*
 * Checks buying and selling a rival, from the price a slider position asks to the money,
 * ownership, delay and news that follow. The fixture opens a purchase panel on one rival, "owl";
 * tests set a balance and a chance, call MakeOffer, and read the outcome from the directory, the
 * finances and the recorded services. Sales go through CompanySale, which needs no panel.
 */
#include "market/companiesapp/CompanyPurchase.h"

#include "core/random/GlobalRandom.h"
#include "market/companiesapp/CompaniesAppFixture.h"
#include "market/companiesapp/CompanySale.h"

#include <gtest/gtest.h>

namespace brannoch::testing {
namespace {

TEST(CompanyOffer, PriceAndChanceOfASliderPosition)
{
    struct Case {
        std::int64_t price;
        double chance;
        std::int64_t offer;
        std::int32_t percent;
    };
    // The offer is the price times (0.5 + chance), rounded down to whole thousands: 1'234'567 *
    // 1.1 = 1'358'023.7 gives 1'358'000, and 909 * 1.1 = 999.9 gives 0. The 0.29 case guards the
    // percentage against truncation, as 0.29 * 100 falls just under 29 in a double. At the top of
    // the range the product is capped before rounding, so it cannot overflow.
    for (const Case& c : std::vector<Case> {
             { 1'234'567, 0.6, 1'358'000, 60 },
             { 1'234'567, 0.6f, 1'358'000, 60 }, // a slider's float
             { 1'000'000, 0, 500'000, 0 },
             { 1'000'000, 1, 1'500'000, 100 },
             { 999, 0.6, 1'000, 60 },
             { 909, 0.6, 0, 60 },
             { 10'000, 0.29, 7'000, 29 },
             { -5'000'000, 0.6, 0, 60 }, // a rival of negative value costs nothing
             { INT64_MAX, 1, INT64_MAX / 1000 * 1000, 100 },
         }) {
        EXPECT_EQ(CompanyPurchase::OfferFor(c.price, c.chance), c.offer) << c.price << " at " << c.chance;
        EXPECT_EQ(CompanyPurchase::ChancePercentOf(c.chance), c.percent) << c.chance;
    }
}

TEST(CompanySale, HalfTheValueAndNeverBelowNothing)
{
    Company company;
    company.companyPrice = 3'000'001;
    EXPECT_EQ(CompanySale::SalePrice(company), 1'500'000);
    company.companyPrice = -4'000'000;
    EXPECT_EQ(CompanySale::SalePrice(company), 0);
}

class CompanyPurchaseTest : public CompaniesAppFixture {
protected:
    CompanyPurchaseTest()
    {
        SetRivals({ Rival("owl", 1'234'567, std::vector<std::int64_t>(12, 10'000'000)) });
        // The rival must be in the directory before the panel is opened on its key.
        purchase.Open("owl");
    }
    // Dereferences the lookup unchecked, so it is meant for tests in which owl is still in the
    // directory.
    Company& Owl() { return *CompaniesController::GetCompany("owl"); }
    CompanyPurchase purchase { *this };
};

TEST_F(CompanyPurchaseTest, AnAcceptedOfferPaysOwnsReportsAndPostsTheNews)
{
    SetBalance(2'000'000);
    // A chance of 1 is taken as certain acceptance, so no seed is needed. The offer is 1'234'567 *
    // 1.5 = 1'851'850.5, cut to 1'851'000.
    purchase.SetChance(1);
    EXPECT_EQ(purchase.Offer(), 1'851'000);
    ASSERT_EQ(purchase.MakeOffer(), CompanyPurchase::Outcome::Accepted);
    EXPECT_EQ(FinancesController::Balance(), 149'000);
    EXPECT_TRUE(Owl().bought);
    EXPECT_EQ(actions, std::vector<std::string> { "CompanyBought" });
    EXPECT_EQ(actionParameters, std::vector<std::string> { "owl" });
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].titleKey, "company_acquired_title");
    EXPECT_EQ(
        news[0].parameters, (std::vector<std::string> { CompanyDataController::GetCompanyName(), "Title of owl" }));
    EXPECT_EQ(news[0].companies, std::vector<std::string> { "owl" });
    EXPECT_TRUE(news[0].aboutPlayer);
    // One offer to a showing of the panel.
    EXPECT_EQ(purchase.MakeOffer(), CompanyPurchase::Outcome::AlreadyOffered);
    EXPECT_EQ(FinancesController::Balance(), 149'000);
}

TEST_F(CompanyPurchaseTest, ARefusedOfferBlocksSixtyDaysAndCostsNothing)
{
    // Enough for the lowest offer of 617'000, so the attempt gets past the balance check and
    // reaches the refusal.
    SetBalance(2'000'000);
    purchase.SetChance(0);
    GlobalRandom::Seed(7);
    ASSERT_EQ(purchase.MakeOffer(), CompanyPurchase::Outcome::Refused);
    EXPECT_EQ(Owl().buyDelay, 60);
    EXPECT_FALSE(Owl().bought);
    EXPECT_EQ(FinancesController::Balance(), 2'000'000);
    EXPECT_TRUE(news.empty());
    EXPECT_TRUE(actions.empty());
}

TEST_F(CompanyPurchaseTest, AnOfferAboveTheBalanceLeavesTheOfferToMake)
{
    // One below the 1'358'000 asked at a chance of 0.6. No chance is set here, so the case depends
    // on the position the panel opens with.
    SetBalance(1'357'999);
    EXPECT_FALSE(purchase.Affordable());
    EXPECT_EQ(purchase.MakeOffer(), CompanyPurchase::Outcome::BalanceShort);
    // A short balance does not use up the panel's one offer and sets no delay, which is why the
    // same panel can succeed below.
    EXPECT_FALSE(purchase.Offered());
    EXPECT_EQ(Owl().buyDelay, 0);

    purchase.SetChance(1);
    SetBalance(1'851'000); // exactly the offer
    EXPECT_TRUE(purchase.Affordable());
    EXPECT_EQ(purchase.MakeOffer(), CompanyPurchase::Outcome::Accepted);
    EXPECT_EQ(FinancesController::Balance(), 0);
}

TEST_F(CompanyPurchaseTest, ANegativeValueRivalIsBoughtForNothingAndSoldForNothing)
{
    Owl().companyPrice = -2'000'000;
    SetBalance(0);
    purchase.SetChance(1);
    EXPECT_EQ(purchase.Offer(), 0);
    ASSERT_EQ(purchase.MakeOffer(), CompanyPurchase::Outcome::Accepted);
    EXPECT_EQ(FinancesController::Balance(), 0);
    // Half of a negative value is held at 0, so the sale takes nothing from the player.
    EXPECT_TRUE(CompanySale::Sell("owl"));
    EXPECT_EQ(FinancesController::Balance(), 0);
}

TEST_F(CompanyPurchaseTest, SellingPaysHalfOnceAndSetsNoDelay)
{
    Owl().bought = true;
    SetBalance(0);
    EXPECT_TRUE(CompanySale::Sell("owl"));
    // Half of 1'234'567, rounded down.
    EXPECT_EQ(FinancesController::Balance(), 617'283);
    EXPECT_FALSE(Owl().bought);
    EXPECT_EQ(Owl().buyDelay, 0);
    // Selling needs a company that is owned now: a second sale and an unknown key both return
    // false and pay nothing.
    EXPECT_FALSE(CompanySale::Sell("owl"));
    EXPECT_FALSE(CompanySale::Sell("gone"));
    EXPECT_EQ(FinancesController::Balance(), 617'283);
}

TEST_F(CompanyPurchaseTest, ACompanyGoneWhileThePanelWasOpenIsNoOffer)
{
    directory.RemoveBankruptCompany("owl");
    SetBalance(5'000'000);
    // An offer of 0 alone does not tell a vanished company from a worthless one, which can be
    // bought for 0; the outcome does.
    EXPECT_EQ(purchase.Offer(), 0);
    EXPECT_EQ(purchase.MakeOffer(), CompanyPurchase::Outcome::CompanyGone);
    EXPECT_EQ(FinancesController::Balance(), 5'000'000);
}

TEST(CompanyOffer, MonthlyIncomeIsAThirdOfTheLastRevenue)
{
    Company company;
    EXPECT_EQ(CompanyPurchase::MonthlyIncome(company), 0);
    company.revenue = { 1, 2, 10'000'000 };
    // The last entry is divided by 3 in whole numbers; an empty record gives 0 instead of reading
    // a missing entry.
    EXPECT_EQ(CompanyPurchase::MonthlyIncome(company), 3'333'333);
}

} // namespace
} // namespace brannoch::testing
