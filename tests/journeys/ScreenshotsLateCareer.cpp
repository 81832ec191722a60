#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "journeys/ScreenshotJourney.h"
#include "platform/files/Paths.h"

#include <QQuickItem>
#include <QString>
#include <QtGlobal>
#include <filesystem>

namespace brannoch::testing {
namespace {

/// Pictures of a career's later decades: the slot of a long scripted career (its data folder, named by
/// BRANNOCH_LATE_CAREER), taken up where it ended, with the platform choice and the platform makers' lines.
class LateCareerScreenshots : public ScreenshotJourney<> {
protected:
    void Shoot(const QString& name)
    {
        Advance(1);
        ScreenshotJourney::Shoot(name);
    }
    void Press(const QString& name)
    {
        Click(name);
        Advance(0.8);
    }
};

TEST_F(LateCareerScreenshots, PlatformsOfALateYear)
{
    const QString career = qEnvironmentVariable("BRANNOCH_LATE_CAREER");
    if (career.isEmpty())
        GTEST_SKIP() << "set BRANNOCH_LATE_CAREER to the data folder of a long career";
    // The career's folder is copied in, so that playing on leaves it as it was.
    std::filesystem::copy(career.toStdString(), Paths::DataFolder(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Restart();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 30));
    Advance(1);
    EXPECT_GT(TimeController::Year(), 2040);
    // The scripted player never met the tutorial nor read the welcome back; a player would have.
    if (Find("tutorial_skip"))
        Press("tutorial_skip");
    if (AdvanceUntil([&] { return Find("welcomeBack") != nullptr; }, 5)) {
        AdvanceUntil(
            [&] {
                const QQuickItem* close = Find("welcomeBackClose", false);
                return close && close->opacity() > 0.99;
            },
            20);
        Press("welcomeBackClose");
    }
    FinancesController::AddMoney(50'000'000, FinancesController::IncomeType::Game);
    // The scripted player may have left a game in hand; the choice of a new one is what is looked at here.
    if (CompanyDataController::HasProject())
        CompanyDataController::DeleteGameProject();

    if (AppsManager::OpenApp("Creation")) {
        Shoot("late-creation-first");
        AppsManager::CloseApp();
        Advance(0.8);
    }
    ASSERT_TRUE(AppsManager::OpenApp("Companies"));
    Shoot("late-companies-list");
    for (int row = 0; row < 3; ++row) {
        Press(QString("companiesRow%1").arg(row));
        if (Find("companyPlatformsButton")) {
            Press("companyPlatformsButton");
            Shoot(QString("late-companies-platforms-%1").arg(row));
            Press("pageClose");
        }
        if (Find("companyGamesButton")) {
            Press("companyGamesButton");
            Shoot(QString("late-companies-games-%1").arg(row));
            Press("pageClose");
        }
        Press("pageClose");
    }
}

} // namespace
} // namespace brannoch::testing
