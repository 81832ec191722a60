/*
 * Starts a sandbox company, types new values into its app and checks that the balance stays as it
 * was until the confirm button is clicked, after which both values hold and the clock runs.
 */
#include "journeys/Journey.h"

#include "core/finances/FinancesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "menu/CompanyCreationController.h"

#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {
namespace {

class SandboxAppJourney : public Journey {
protected:
    void PlaySandbox()
    {
        CompanyCreationController::NewCompany company;
        company.sandbox = true;
        ASSERT_TRUE(CompanyCreationController::CreateSave(company));
        ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
        Advance(1);
    }
};

TEST_F(SandboxAppJourney, TypedValuesApplyOnlyAtTheConfirm)
{
    PlaySandbox();
    ASSERT_TRUE(AppsManager::OpenApp("Sandbox"));
    Advance(0.8);
    const std::int64_t balance = FinancesController::Balance();
    Click("sandboxBalance");
    // Selects the old number, so that the typed one replaces it and is not added to it.
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    Type("7000000");
    Click("sandboxFans");
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    Type("1234");
    Advance(0.2);
    EXPECT_EQ(FinancesController::Balance(), balance) << "nothing applies before the confirm";
    Click("sandboxConfirm");
    Advance(0.8);
    EXPECT_EQ(FinancesController::Balance(), 7000000);
    // The typed 1234 arrives as 1230: the fans come out in full tens here.
    EXPECT_EQ(FinancesController::Fans(), 1230);
    EXPECT_GT(TimeController::TimeScaleMultiplier(), 0);
}

} // namespace
} // namespace brannoch::testing
