/*
 * Lets a month's office costs push the balance below zero and checks the panels that answer: the
 * credit notice, or bankruptcy with its backups and the way to the menu. JourneyStudio supplies
 * the costs and records which backup or menu was asked for.
 */
#include "journeys/FinancesJourney.h"

namespace brannoch::testing {

TEST_F(FinancesJourney, TheFirstMonthBelowZeroExplainsTheCreditAndTheGameGoesOnAfterwards)
{
    // With salaries and debts at zero, the month ends at -1,000, within the credit.
    studio.office = FinancesController::Balance() + 1000;
    EndMonth();
    EXPECT_EQ(Find("loanPanel"), nullptr) << "the notice waits a moment after the month's charge";
    ASSERT_TRUE(AdvanceUntil([this] { return Find("loanPanel") != nullptr; }, 4));
    Advance(0.6);
    EXPECT_TRUE(TimeController::IsPaused());
    EXPECT_TRUE(Get("loanText")->property("text").toString().contains("1,000,000$"));

    Click("loanClose");
    Advance(0.5);
    EXPECT_EQ(Find("loanPanel"), nullptr);
    EXPECT_EQ(clock->PanelLayers(), 0);
    EndMonth();
    // Long enough for a second notice to have appeared, so its absence counts.
    Advance(3);
    EXPECT_EQ(Find("loanPanel"), nullptr) << "only the crossing below zero is explained";
}

TEST_F(FinancesJourney, ABankruptCompanyGoesBackToABackupChosenFromTheList)
{
    // Ends at -1,000,001, one past the 1,000,000 of credit.
    studio.office = FinancesController::Balance() + 1000001;
    EndMonth();
    Advance(0.7);
    ASSERT_NE(Find("bankruptPanel"), nullptr);
    EXPECT_TRUE(TimeController::IsPaused());
    Click("bankruptBackups");
    Advance(0.5);
    ASSERT_NE(Find("bankruptBackup1"), nullptr);
    EXPECT_EQ(Find("bankruptMainPage"), nullptr);
    Click("bankruptBackup1");
    // Backups count from 0, so this is the second of two.
    EXPECT_EQ(studio.restored, (std::vector<int> { 1 }));
}

TEST_F(FinancesJourney, WithoutBackupsTheOnlyWayOutIsTheMenu)
{
    studio.backups = 0;
    studio.office = FinancesController::Balance() + 1000001;
    EndMonth();
    Advance(0.7);
    ASSERT_NE(Find("bankruptPanel"), nullptr);
    EXPECT_FALSE(Get("bankruptBackups")->isEnabled());
    Click("bankruptBackups");
    Advance(0.5);
    EXPECT_EQ(Find("bankruptBackupsPage"), nullptr);
    Click("bankruptExit");
    Advance(0.2);
    EXPECT_EQ(studio.menuLoads, 1);
}

} // namespace brannoch::testing
