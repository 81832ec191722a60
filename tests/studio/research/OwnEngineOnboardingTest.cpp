/*
 * Checks how the studio is led to its first own engine: first the research step, then the creation
 * step, each with enough resources to finish it. Unlocking the technology, researching it and
 * loading a save can all raise the balance, and the fixture listens to the income signal to see
 * how much was given. Owning an engine ends the guidance and the help.
 */
#include "studio/research/OwnEngineOnboardingController.h"

#include "core/data/GameEngine.h"
#include "studio/research/ResearchFixture.h"
#include "studio/research/ResearchSelection.h"

#include <vector>

namespace brannoch::testing {
namespace {

/// A studio whose own engine costs 15 points and 25,000 and becomes available after 90 days.
class OwnEngineOnboardingTest : public ResearchFixture {
protected:
    OwnEngineOnboardingTest()
    {
        // The handler captures this, and the signal is reached through a static function, so the
        // destructor has to disconnect it before the fixture goes.
        incomes = FinancesController::OnMoneyAdded().connect(
            [this](std::int64_t added, std::int64_t, FinancesController::IncomeType type) {
                if (type == FinancesController::IncomeType::DevelopmentTools)
                    toppedUp += added;
            });
        table = { Technology("own_engine", 15, 25'000, 7, { "game_days_passed.90" }),
            Technology("level_editor", 5, 5'000, 3) };
    }
    ~OwnEngineOnboardingTest() override { incomes.disconnect(); }

    /// The studio on its 100th day, once the own engine has just become available.
    void Unlock(std::int32_t points, std::int64_t balance)
    {
        // Loading on day 1 keeps own_engine locked, as it needs 90 days. The jump to day 100 then
        // makes it the only newly available technology, since level_editor has no condition.
        days = 1;
        Load(table);
        Researches::AddResearchPoints(points);
        SetBalance(balance);
        toppedUp = 0;
        days = 100;
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(research->UpdateTechnologiesAvailability(), std::vector<std::string> { "own_engine" });
    }

    std::vector<ResearchTechnology> table;
    std::int64_t toppedUp = 0;
    sigc::connection incomes;
};

TEST_F(OwnEngineOnboardingTest, TheUnlockTopsUpWhatResearchAndAFirstEngineCost)
{
    Unlock(5, 30'000);
    EXPECT_TRUE(OwnEngineOnboardingController::IsOwnEngineResearchFocused());
    EXPECT_TRUE(OwnEngineOnboardingController::ShouldHighlightResearchesButton());
    EXPECT_FALSE(OwnEngineOnboardingController::IsOwnEngineCreationRequired());
    EXPECT_EQ(Researches::GetResearchPoints(), 15);
    // 25,000 for the research plus 50,000 for a first engine make 75,000, so 30,000 gets 45,000
    // added. Points rise from 5 to the 15 needed.
    EXPECT_EQ(FinancesController::Balance(), 75'000);
    EXPECT_EQ(toppedUp, 45'000) << "booked as the developer tools' income";

    Unlock(40, 1'000'000);
    // 40 and not 55: the Load in Unlock drops the earlier points. Resources above the need are
    // left alone.
    EXPECT_EQ(Researches::GetResearchPoints(), 40);
    EXPECT_EQ(FinancesController::Balance(), 1'000'000);
    EXPECT_EQ(toppedUp, 0);
}

TEST_F(OwnEngineOnboardingTest, ResearchingItLeavesEnoughForTheFirstEngineAlsoAfterALoad)
{
    Unlock(15, 35'000);
    ResearchSelection focused(OwnEngineOnboardingController::IsOwnEngineResearchFocused());
    EXPECT_FALSE(focused.SelectTechnology("level_editor")) << "nothing else during the research step";
    ASSERT_TRUE(focused.SelectTechnology("own_engine"));
    ResearchSelection::Confirmed confirmed;
    ASSERT_TRUE(focused.Confirm(1, confirmed));
    EXPECT_FALSE(OwnEngineOnboardingController::IsOwnEngineResearchFocused());
    EXPECT_TRUE(OwnEngineOnboardingController::IsOwnEngineCreationRequired());
    EXPECT_EQ(FinancesController::Balance(), 50'000) << "10,000 left after paying, raised to a first engine's cost";

    // A save from then with the money spent is in the engine step again on load.
    SetBalance(10'000);
    // Saved before Load, so that the reloaded research knows own_engine as done and the creation
    // step is due again.
    research->SaveData();
    Load(table);
    EXPECT_TRUE(OwnEngineOnboardingController::IsOwnEngineCreationRequired());
    EXPECT_EQ(FinancesController::Balance(), 50'000);

    // Owning an engine ends the step; what comes later is paid for by the studio.
    GameEngine engine;
    engine.name = "Kestrel";
    CompanyDataController::AddEngine(engine);
    SetBalance(10'000);
    // With an engine owned this call adds nothing, although 10,000 is below the 50,000 of the
    // creation step.
    OwnEngineOnboardingController::EnsureResourcesIfNeeded();
    EXPECT_FALSE(OwnEngineOnboardingController::IsOwnEngineCreationRequired());
    EXPECT_EQ(FinancesController::Balance(), 10'000);
}

TEST_F(OwnEngineOnboardingTest, WithoutTheTechnologyNoStepIsEverDue)
{
    table = { Technology("level_editor", 5, 5'000, 3) };
    Load(table);
    SetBalance(0);
    days = 100;
    research->UpdateTechnologiesAvailability();
    OwnEngineOnboardingController::EnsureResourcesIfNeeded();
    EXPECT_FALSE(OwnEngineOnboardingController::IsOwnEngineResearchFocused());
    EXPECT_FALSE(OwnEngineOnboardingController::IsOwnEngineCreationRequired());
    EXPECT_EQ(FinancesController::Balance(), 0);
    // The costs are known even though the loaded table has no own_engine entry.
    EXPECT_EQ(OwnEngineOnboardingController::GetOwnEngineResearchPointsRequired(), 15);
    EXPECT_EQ(OwnEngineOnboardingController::GetOwnEngineResearchMoneyRequired(), 25'000);
}

} // namespace
} // namespace brannoch::testing
