/*
 * Checks the section that buys the next office and sells the current one. The Offices class plays
 * both partners that OfficeUpgrades takes, the one that moves offices and the one that receives
 * reports, while the money goes through the real FinancesController. A purchase takes one press
 * and needs money and points; a sale takes a first press to arm it and a second before the time
 * runs out. After either deal the button is hidden until the selection is moved or reset. The
 * section picks its first selection when it is made, so a test sets `level` before that.
 */
#include "studio/upgrades/OfficeUpgrades.h"

#include "core/finances/FinancesController.h"
#include "studio/StudioWorldFixture.h"
#include "studio/finances/ActionReports.h"
#include "studio/upgrades/OfficeMoves.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

/// Three offices of 4, 8 and 16 seats.
class Offices : public OfficeMoves, public ActionReports {
public:
    Offices()
    {
        for (const auto& [capacity, price] : { std::pair { 4, 0 }, { 8, 3000001 }, { 16, 9000000 } }) {
            Office office;
            office.capacity = capacity;
            office.price = price;
            // 40, 80 and 160 points for the three offices.
            office.researchPoints = capacity * 10;
            offices.push_back(office);
        }
    }
    std::int32_t CurrentOfficeLevel() const override { return level; }
    std::int32_t MaxOfficeLevel() const override { return 2; }
    const Office& GetOffice(std::int32_t at) const override { return offices.at(static_cast<std::size_t>(at)); }
    void UpdateOffice(std::int32_t to) override { level = to; }
    std::int32_t EmployeesNumber() const override { return employees; }
    std::int32_t ResearchPoints() const override { return points; }
    void AddResearchPoints(std::int32_t add) override { points += add; }
    void ReportAction(const std::string& type, std::vector<std::string> parameters) override
    {
        // Expects three parameters or more; with fewer, `at` throws and the test fails.
        reports.push_back(type + " " + parameters.at(0) + " " + parameters.at(1) + " " + parameters.at(2));
    }

    std::vector<Office> offices;
    std::int32_t level = 0;
    std::int32_t employees = 3;
    std::int32_t points = 0;
    std::vector<std::string> reports;
};

class OfficeUpgradesTest : public testing::StudioWorldFixture {
protected:
    OfficeUpgradesTest() { Found(); }
    Offices offices;
};

TEST_F(OfficeUpgradesTest, BuyingNeedsBothMoneyAndResearchPoints)
{
    OfficeUpgrades section(offices, offices);
    // The selection starts one above the current level 0, on the office that can be bought next.
    EXPECT_EQ(section.Selection(), 1);
    EXPECT_EQ(section.Button(), OfficeUpgrades::BuyButton::Buy);
    // Enough for the price of 3,000,001, so the refusal below can come from the points alone: 0 of
    // the 80 needed.
    FinancesController::AddMoney(5000000 - FinancesController::Balance(), FinancesController::IncomeType::Game);
    EXPECT_EQ(section.BuyButtonClick(), OfficeUpgrades::Result::Refused) << "too few research points";
    EXPECT_EQ(offices.level, 0);
    EXPECT_EQ(FinancesController::Balance(), 5000000);

    offices.points = 100;
    EXPECT_EQ(section.BuyButtonClick(), OfficeUpgrades::Result::Bought);
    EXPECT_EQ(offices.level, 1);
    EXPECT_EQ(offices.points, 20);
    EXPECT_EQ(FinancesController::Balance(), 5000000 - 3000001);
    EXPECT_EQ(offices.reports, (std::vector<std::string> { "OfficeUpgrade 1 2 8" }));
    EXPECT_EQ(section.Button(), OfficeUpgrades::BuyButton::Hidden) << "a quick second press cannot sell it again";
    EXPECT_EQ(section.BuyButtonClick(), OfficeUpgrades::Result::Nothing);
    EXPECT_EQ(offices.level, 1);
    ASSERT_TRUE(section.ChangeOffice(1));
    ASSERT_TRUE(section.ChangeOffice(-1));
    EXPECT_EQ(section.Button(), OfficeUpgrades::BuyButton::Sell)
        << "once the selection moved, it is the current office";
    // From level 1 two steps down would be -1, outside the offices, so the move is refused. The
    // progress is level 1 of a highest level of 2.
    EXPECT_FALSE(section.ChangeOffice(-2));
    EXPECT_FLOAT_EQ(section.GetOfficesProgress(), 0.5f);
}

TEST_F(OfficeUpgradesTest, ASaleTakesTwoPressesAndTheStaffMustFitBelow)
{
    offices.level = 1;
    offices.employees = 6;
    OfficeUpgrades section(offices, offices);
    // With level 1 the selection starts at 2; one step down brings it to the current office, which
    // is the one on sale.
    ASSERT_TRUE(section.ChangeOffice(-1));
    EXPECT_EQ(section.Button(), OfficeUpgrades::BuyButton::Sell);
    // Six employees do not fit the four seats of the office below. The first press still arms the
    // sale; the staff is checked on the second.
    EXPECT_TRUE(section.SaleNeedsFiring());
    EXPECT_EQ(section.BuyButtonClick(), OfficeUpgrades::Result::Armed);
    EXPECT_EQ(section.BuyButtonClick(), OfficeUpgrades::Result::Refused);
    EXPECT_TRUE(section.SaleArmed()) << "a refused press leaves it armed";
    // True reports that the time ran out during this call and the sale was disarmed.
    EXPECT_TRUE(section.Update(OfficeUpgrades::SellArmedTime));
    EXPECT_FALSE(section.SaleArmed());

    // Exactly as many as the lower office seats, which is enough.
    offices.employees = 4;
    const std::int64_t balance = FinancesController::Balance();
    EXPECT_EQ(section.BuyButtonClick(), OfficeUpgrades::Result::Armed);
    EXPECT_EQ(section.BuyButtonClick(), OfficeUpgrades::Result::Sold);
    // A quarter of the price, in whole units: 3,000,001 / 4 is 750,000.25.
    EXPECT_EQ(FinancesController::Balance(), balance + 750000);
    EXPECT_EQ(offices.level, 0);
    EXPECT_EQ(section.Button(), OfficeUpgrades::BuyButton::Hidden) << "gone until the selection moves";
    section.ResetSelection();
    EXPECT_EQ(section.Button(), OfficeUpgrades::BuyButton::Buy) << "the app opened again; level 0 cannot be sold";
}

TEST_F(OfficeUpgradesTest, MovingTheSelectionOrClosingDisarmsTheSale)
{
    offices.level = 1;
    // Points and money for either office, so that no press in this test is refused for want of
    // means.
    offices.points = 1000;
    FinancesController::AddMoney(20000000, FinancesController::IncomeType::Game);
    OfficeUpgrades section(offices, offices);
    ASSERT_TRUE(section.ChangeOffice(-1));
    ASSERT_EQ(section.BuyButtonClick(), OfficeUpgrades::Result::Armed);
    ASSERT_TRUE(section.ChangeOffice(+1));
    EXPECT_FALSE(section.SaleArmed());
    EXPECT_FALSE(section.Update(OfficeUpgrades::SellArmedTime)) << "nothing left to run out";
    ASSERT_TRUE(section.ChangeOffice(-1));
    EXPECT_EQ(section.BuyButtonClick(), OfficeUpgrades::Result::Armed) << "a fresh first press";
    section.Disarm();
    // Armed and not Sold: after Disarm the press counts as a first one again, and the office is
    // kept.
    EXPECT_EQ(section.BuyButtonClick(), OfficeUpgrades::Result::Armed);
    EXPECT_EQ(offices.level, 1);
}

} // namespace
} // namespace brannoch
