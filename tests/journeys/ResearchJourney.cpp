#include "journeys/HudJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "interface/desktop/AppsManager.h"
#include "studio/research/Researches.h"

namespace brannoch::testing {

/// The research app of the game scene, opened as the launcher opens it.
class ResearchJourney : public HudJourney {
protected:
    void OpenResearch()
    {
        ASSERT_TRUE(AppsManager::OpenApp("Researches"));
        Advance(1);
        ASSERT_NE(Find("appFrame_Researches"), nullptr);
    }
    QList<QQuickItem*> Tiles(const QString& kind)
    {
        QList<QQuickItem*> tiles;
        for (QQuickItem* item : FindAll("researchTile"))
            if (item->property("kind").toString() == kind)
                tiles.push_back(item);
        return tiles;
    }
};

TEST_F(ResearchJourney, ChoosingThemesAndConfirmingPaysOnceAndKeepsTheStaffBusy)
{
    Researches::AddResearchPoints(25);
    OpenResearch();
    ASSERT_EQ(Tiles("theme").size(), 4) << "four locked themes are offered";
    const std::int64_t balance = FinancesController::Balance();
    // The tiles are made anew after each choice.
    for (int theme = 0; theme < 3; ++theme) { // the third would need 30 points
        ClickAt(CentreOf(Tiles("theme").at(theme)));
        Advance(0.3);
    }
    EXPECT_EQ(Get("researchPointsLeft")->property("text").toString(), "5");
    Click("researchConfirm");
    Click("researchConfirm"); // a second click while the app closes
    Advance(1);
    EXPECT_EQ(Find("appFrame_Researches"), nullptr) << "the confirm closes the app";
    EXPECT_EQ(FinancesController::Balance(), balance - 20'000);
    EXPECT_EQ(Researches::GetResearchPoints(), 5);
    EXPECT_EQ(Researches::GetUnlockedThemes().size(), 6u);
    EXPECT_TRUE(CompanyDataController::HasDevelopmentProcess());
}

TEST_F(ResearchJourney, CancelEmptiesTheChoiceFirstAndClosesTheSecondTime)
{
    Researches::AddResearchPoints(25);
    OpenResearch();
    ClickAt(CentreOf(Tiles("theme")[0]));
    Advance(0.3);
    EXPECT_TRUE(Get("researchConfirm")->isEnabled());
    Click("researchCancel");
    Advance(0.3);
    EXPECT_NE(Find("appFrame_Researches"), nullptr);
    EXPECT_FALSE(Get("researchConfirm")->isEnabled());
    Click("researchCancel");
    Advance(1);
    EXPECT_EQ(Find("appFrame_Researches"), nullptr);
    EXPECT_EQ(Researches::GetResearchPoints(), 25);
}

TEST_F(ResearchJourney, AnotherCategoryFadesTheTilesOutAndBackIn)
{
    // A section with nothing to show is dimmed and refuses the choice: a researched graphics generation opens its own.
    Researches::Instance().ResearchNextLevel("graphics_technology_2d_level_2");
    OpenResearch();
    ASSERT_FALSE(Tiles("theme").isEmpty());
    QMetaObject::invokeMethod(Get("researchCategories"), "selectSection", Q_ARG(int, 1));
    Advance(0.1);
    EXPECT_EQ(Get("researchTiles")->opacity(), 1) << "the engine section has nothing yet";
    QMetaObject::invokeMethod(Get("researchCategories"), "selectSection", Q_ARG(int, 2));
    Advance(0.1);
    EXPECT_LT(Get("researchTiles")->opacity(), 1);
    EXPECT_FALSE(Tiles("theme").isEmpty()) << "the old tiles fade out before they change";
    Advance(0.6);
    EXPECT_EQ(Get("researchTiles")->opacity(), 1);
    EXPECT_TRUE(Tiles("theme").isEmpty()) << "themes belong to the first category only";
}

TEST_F(ResearchJourney, EveryCategoryOfTheTechnologyTableHasASectionThatListsIt)
{
    // Each section shows the technologies of one category of the table, with the technology's own picture: here
    // a researched graphics generation, and the first production feature still to come.
    Researches::Instance().ResearchNextLevel("graphics_technology_2d_level_2");
    Researches::Instance().ResearchNextLevel("foley_effects");
    OpenResearch();
    for (const auto& [section, kind, key] : { std::tuple { 2, "researched", "graphics_technology_2d_level_2" },
             std::tuple { 4, "coming", "achievements" } }) {
        SCOPED_TRACE(key);
        QMetaObject::invokeMethod(Get("researchCategories"), "selectSection", Q_ARG(int, section));
        Advance(0.8);
        const QList<QQuickItem*> tiles = Tiles(kind);
        const auto tile
            = std::ranges::find_if(tiles, [&](QQuickItem* t) { return t->property("key").toString() == key; });
        ASSERT_NE(tile, tiles.end());
        EXPECT_EQ((*tile)->property("modelData").toMap().value("sprite").toString(),
            QString::fromStdString(Researches::GetTechnology(key).iconKey));
    }
}

} // namespace brannoch::testing
