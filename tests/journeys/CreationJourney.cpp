#include "journeys/Journey.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/scenes/ScenesController.h"
#include "interface/desktop/AppsManager.h"
#include "menu/CompanyCreationController.h"
#include "studio/research/Researches.h"

#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {
namespace {

class CreationJourney : public Journey {
protected:
    void Play()
    {
        CompanyCreationController::NewCompany company;
        ASSERT_TRUE(CompanyCreationController::CreateSave(company));
        ASSERT_TRUE(
            AdvanceUntil([&] { return Find("gameScene") && !ScenesController::Instance().GetOverlay().active; }, 20));
        Advance(1);
        FinancesController::AddMoney(1'000'000, FinancesController::IncomeType::Game);
    }
    static QString FirstTheme() { return QString::fromStdString("choice_" + Researches::GetUnlockedThemes().front()); }
    void Choose(const QString& slot, const QString& choice)
    {
        Click(slot);
        Advance(0.5);
        Click(choice);
        Advance(0.5);
    }
};

TEST_F(CreationJourney, APlayerNamesChoosesAndStartsAGame)
{
    Play();
    const std::int64_t balance = FinancesController::Balance();
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(0.8);
    ASSERT_NE(Find("creationFirstPage"), nullptr);

    // An empty page is refused and stays.
    Click("creationContinue");
    Advance(0.3);
    EXPECT_TRUE(Get("creationFirstPage")->isVisible());

    Choose("themeSlot0", FirstTheme());
    Choose("genreSlot0", "choice_adventure");
    Click("platform_pc");
    Advance(0.3);
    Click("creationName");
    Type("Orbit Courier");
    Advance(0.3);
    Click("creationContinue");
    Advance(0.5);
    ASSERT_TRUE(Get("creationSecondPage")->isVisible());

    // Back to the first page keeps the choices.
    Click("pageClose");
    Advance(0.5);
    ASSERT_TRUE(Get("creationFirstPage")->isVisible());
    Click("creationContinue");
    Advance(0.5);

    Click("graphics_0");
    Advance(0.3);
    Click("creationCreate");
    Advance(0.5);
    ASSERT_TRUE(Get("creationLogoPage")->isVisible());
    Click("creationConfirm");
    Advance(1);

    ASSERT_TRUE(CompanyDataController::HasProject());
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.title, "Orbit Courier");
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.platforms, std::vector<std::string> { "pc" });
    EXPECT_EQ(FinancesController::Balance(), balance - 10'000 - 10'000 - 10'000);
    EXPECT_FALSE(AppsManager::AppOpened()) << "the app closes once the game is started";
    EXPECT_FALSE(AppsManager::OpenApp("Creation")) << "the staff is busy";
}

TEST_F(CreationJourney, ClosingOnTheFirstPageLeavesNothingBehind)
{
    Play();
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(0.8);
    Choose("themeSlot0", FirstTheme());
    Click("pageClose");
    Advance(0.8);
    EXPECT_FALSE(AppsManager::AppOpened());
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(0.8);
    const QList<QQuickItem*> titles = FindAll("slotTitle");
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles.at(0)->property("text").toString(), "Choose a theme") << "the next opening starts empty";
    EXPECT_FALSE(CompanyDataController::HasProject());
}

} // namespace
} // namespace brannoch::testing
