/*
 * Checks how a ResearchSelection gathers technologies and themes, holds back their cost, and pays
 * for them in one Confirm. Selecting changes neither the balance nor the wallet; the selection
 * works out what is still available after the items it holds. Confirm takes the money and points,
 * raises levels, unlocks themes and starts a development process that keeps the staff busy. The
 * cases set balance and points first, then select, confirm and read the results back through the
 * static calls.
 */
#include "studio/research/ResearchSelection.h"
#include "studio/research/ResearchFixture.h"

namespace brannoch::testing {
namespace {

class ResearchSelectionTest : public ResearchFixture {
protected:
    ResearchSelectionTest()
    {
        Load({ Technology("level_editor", 20, 15'000, 20), Levelled("engine_coding", 1, 3),
            Technology("own_engine", 5, 5'000, 5) });
        // The own engine is available from the start, so the load topped up what it costs; these cases count
        // their points from none.
        Researches::AddResearchPoints(-Researches::GetResearchPoints());
    }
};

TEST_F(ResearchSelectionTest, ThemesAreRefusedOnceMoneyOrPointsRunShort)
{
    SetBalance(25'000);
    Researches::AddResearchPoints(30);
    ResearchSelection selection;
    // A theme costs 10,000 and 10 points. Two of them take 20,000 of the 25,000 and 20 of the 30
    // points, so the third fails on money although its points would be covered. Deselecting one
    // gives its share back at once.
    EXPECT_TRUE(selection.SelectTheme("space"));
    EXPECT_TRUE(selection.SelectTheme("pirates"));
    EXPECT_FALSE(selection.SelectTheme("robots")) << "30,000 would be needed";
    EXPECT_EQ(selection.GetAvailableMoney(), 5'000);
    EXPECT_EQ(selection.GetAvailableResearchPoints(), 10);
    selection.DeselectTheme("space");
    EXPECT_TRUE(selection.SelectTheme("robots"));
}

TEST_F(ResearchSelectionTest, ALevelledTechnologyCostsItsNextLevelAndStaysAvailableUntilItsLast)
{
    SetBalance(1'000'000);
    Researches::AddResearchPoints(500);
    const auto& coding = Researches::GetTechnology("engine_coding");
    EXPECT_EQ(ResearchSelection::NextLevelCosts(coding), (ResearchSelection::Costs { 40, 80'000, 20 }));
    ResearchSelection selection;
    ASSERT_TRUE(selection.SelectTechnology("engine_coding"));
    EXPECT_FALSE(selection.SelectTechnology("engine_coding")) << "one level per confirm";
    ResearchSelection::Confirmed confirmed;
    ASSERT_TRUE(selection.Confirm(1, confirmed));
    EXPECT_EQ(Researches::GetTechnologyLevel("engine_coding"), 2);
    EXPECT_TRUE(Researches::CheckTechnologyAvailable("engine_coding"));
    // The same reference now yields the next step, because the cost follows the current level and
    // is not fixed when the technology is fetched.
    EXPECT_EQ(ResearchSelection::NextLevelCosts(coding), (ResearchSelection::Costs { 60, 120'000, 30 }));
    EXPECT_EQ(FinancesController::Balance(), 920'000);
    EXPECT_EQ(Researches::GetResearchPoints(), 460);
    EXPECT_EQ(Researches::GetTechnologiesValue(), 80'000);
    EXPECT_TRUE(CompanyDataController::HasDevelopmentProcess());
    EXPECT_FALSE(CompanyDataController::CheckTeamFree());
}

TEST_F(ResearchSelectionTest, ResearchDaysFollowTheStaffSpeedEachItemRoundedUp)
{
    SetBalance(1'000'000);
    Researches::AddResearchPoints(500);
    ResearchSelection selection;
    ASSERT_TRUE(selection.SelectTechnology("level_editor"));
    ASSERT_TRUE(selection.SelectTheme("space"));
    ASSERT_TRUE(selection.SelectTheme("pirates"));
    // At speed 1.5 the editor's 20 days become 13.3, so 14, and each theme's 10 become 6.7, so 7:
    // 28 in all. Rounding the sum of 40 days once would give 27.
    EXPECT_EQ(selection.TotalDays(1.5f), 14 + 7 + 7);
    EXPECT_THROW(ResearchSelection::Days(10, 0), std::domain_error);
}

TEST_F(ResearchSelectionTest, AConfirmEmptiesTheSelectionSoASecondClickPaysNothing)
{
    SetBalance(100'000);
    Researches::AddResearchPoints(100);
    ResearchSelection selection;
    ASSERT_TRUE(selection.SelectTechnology("level_editor"));
    ASSERT_TRUE(selection.SelectTheme("space"));
    ResearchSelection::Confirmed confirmed;
    ASSERT_TRUE(selection.Confirm(1, confirmed));
    EXPECT_TRUE(selection.Empty());
    // The editor's 15,000 and the theme's 10,000; the days add up the same way, 20 and 10. The
    // refused second Confirm leaves the balance at 100,000 - 25,000.
    EXPECT_EQ(confirmed.money, 25'000);
    EXPECT_EQ(confirmed.days, 30);
    EXPECT_FALSE(selection.Confirm(1, confirmed));
    EXPECT_EQ(FinancesController::Balance(), 75'000);
    EXPECT_EQ(Researches::GetResearchPoints(), 70);
    EXPECT_TRUE(Researches::CheckThemeUnlocked("space"));
    EXPECT_TRUE(Researches::CheckTechnologyResearched("level_editor"));
}

TEST_F(ResearchSelectionTest, AConfirmPaysNothingWhenTheMoneyWasSpentMeanwhile)
{
    SetBalance(20'000);
    Researches::AddResearchPoints(100);
    ResearchSelection selection;
    ASSERT_TRUE(selection.SelectTechnology("level_editor"));
    // The selection was valid when made, but this leaves 10 points against the 20 the editor
    // costs. Confirm has to check again at the moment of paying, and a refusal must leave the
    // money, the technology and the staff untouched.
    Researches::RemoveResearchPoints(90);
    ResearchSelection::Confirmed confirmed;
    EXPECT_FALSE(selection.Confirm(1, confirmed));
    EXPECT_EQ(FinancesController::Balance(), 20'000);
    EXPECT_FALSE(Researches::CheckTechnologyResearched("level_editor"));
    EXPECT_FALSE(CompanyDataController::HasDevelopmentProcess());
}

TEST_F(ResearchSelectionTest, TheRecentActionNamesTheHeaviestItems)
{
    SetBalance(1'000'000);
    Researches::AddResearchPoints(500);
    {
        ResearchSelection selection;
        selection.SelectTheme("space");
        selection.SelectTechnology("level_editor");
        selection.SelectTechnology("own_engine");
        ResearchSelection::Confirmed confirmed;
        ASSERT_TRUE(selection.Confirm(1, confirmed));
        // Weights: level editor 20, the theme 10, own engine 5.
        EXPECT_EQ(confirmed.reportParameters, (std::vector<std::string> { "level_editor", "space", "own_engine" }));
        EXPECT_TRUE(confirmed.ownEngineResearched);
    }
    // The first confirm keeps the staff busy, so the days are run until the team is free before
    // the second one.
    while (!CompanyDataController::CheckTeamFree())
        CompanyDataController::DevelopmentProcessDailyUpdate();
    ResearchSelection selection;
    selection.SelectTechnology("engine_coding");
    for (const char* theme : { "pirates", "robots", "zombies" })
        selection.SelectTheme(theme);
    ResearchSelection::Confirmed confirmed;
    ASSERT_TRUE(selection.Confirm(1, confirmed));
    // With four items the three heaviest are named and the last parameter is the number of all
    // items. The themes weigh the same and keep the order in which they were selected, so
    // "zombies" is the one left out.
    EXPECT_EQ(confirmed.reportParameters, (std::vector<std::string> { "engine_coding", "pirates", "robots", "4" }));
}

TEST_F(ResearchSelectionTest, TheOwnEngineFocusAllowsNothingElse)
{
    SetBalance(1'000'000);
    Researches::AddResearchPoints(500);
    ResearchSelection selection(true);
    EXPECT_FALSE(selection.SelectTechnology("level_editor"));
    EXPECT_FALSE(selection.SelectTheme("space"));
    // The refused items were not added, so the selection is still empty and there is nothing to
    // confirm.
    EXPECT_FALSE(selection.CanConfirm());
    EXPECT_TRUE(selection.SelectTechnology("own_engine"));
    EXPECT_TRUE(selection.CanConfirm());
}

} // namespace
} // namespace brannoch::testing
