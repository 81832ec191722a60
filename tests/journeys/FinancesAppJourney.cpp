/*
 * Uses the finances app as a player does, borrowing, repaying, and taking and giving up a
 * contract, and compares the result with FinancesController and CompanyDataController. The tests
 * set the company's money before the app is opened, because the loan offers depend on it. One test
 * follows a small loan both ways, the other reads the sums offered to a rich studio.
 */
#include "journeys/HudJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/text/StringUtility.h"
#include "interface/desktop/AppsManager.h"
#include "studio/contracts/ContractTasks.h"

namespace brannoch::testing {
namespace {

class FinancesAppJourney : public HudJourney {
protected:
    // The app is registered under the key "Shop", while its root item is named financesApp.
    void OpenFinances()
    {
        ASSERT_TRUE(AppsManager::OpenApp("Shop"));
        Advance(0.8);
        ASSERT_NE(Find("financesApp"), nullptr);
    }
};

TEST_F(FinancesAppJourney, APlayerBorrowsRepaysAndTakesAContract)
{
    // Short of money, the small loan is offered from the first day.
    FinancesController::RemoveMoney(
        FinancesController::Balance() - 60000, FinancesController::ExpenseType::DevelopmentTools);
    OpenFinances();
    // Taking away all but 60,000 leaves 60,000, so the loan brings the balance to 560,000 and the
    // repayment back to 60,000.
    const std::int64_t start = FinancesController::Balance();
    Click("loanOffer0Button");
    Advance(0.3);
    EXPECT_TRUE(FinancesController::HasDebt());
    EXPECT_EQ(FinancesController::Balance(), start + 500000);
    ASSERT_NE(Find("runningLoan"), nullptr);
    Click("payNowButton");
    Advance(0.3);
    EXPECT_FALSE(FinancesController::HasDebt());
    EXPECT_EQ(FinancesController::Balance(), start) << "early repayment costs no interest";

    Click("taskOffer0Button");
    Advance(0.3);
    ASSERT_TRUE(CompanyDataController::HasTask());
    ASSERT_NE(Find("runningTask"), nullptr);
    Click("giveUpTaskButton");
    Advance(0.3);
    EXPECT_FALSE(CompanyDataController::HasTask());
    EXPECT_NE(Find("taskOffer0"), nullptr);
    EXPECT_TRUE(Find("taskOffer0Button")->isEnabled()) << "after giving up the next contract can be taken at once";
    AppsManager::CloseApp();
    Advance(0.6);
    EXPECT_EQ(Find("financesApp"), nullptr);
}

TEST_F(FinancesAppJourney, AValuableStudioIsOfferedFourTimesTheSums)
{
    // A company worth half a billion or more borrows four times the base sums, at the same terms.
    FinancesController::AddMoney(600000000, FinancesController::IncomeType::DevelopmentTools);
    OpenFinances();
    // Formats with the game's own number function, so the digit grouping matches the offers' text.
    const auto money
        = [](std::int64_t amount) { return QString::fromStdString(StringUtility::FormatInt(amount) + "$"); };
    const QString small = Get("loanOffer0")->property("text").toString();
    // Four times the 500,000 of the small loan in the test above.
    EXPECT_TRUE(small.contains(money(2000000))) << small.toStdString();
    EXPECT_TRUE(small.contains(money(400000))) << "the instalment of the larger sum: " << small.toStdString();
    const QString big = Get("loanOffer2")->property("text").toString();
    EXPECT_TRUE(big.contains(money(40000000))) << big.toStdString();
}

} // namespace
} // namespace brannoch::testing
