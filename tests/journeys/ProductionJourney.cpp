#include "journeys/ProductionJourney.h"

#include "core/saves/SavesController.h"
#include "studio/employees/EmployeesController.h"

namespace brannoch::testing {
namespace {

TEST_F(ProductionJourney, APlayerChoosesConceptsSharesTheEffortAndNamesManagers)
{
    GameProject& project = StartProject("Medium", 0);
    OpenPreProduction();
    const QList<QQuickItem*> tiles = FindAll("keyFeatureTile");
    ASSERT_EQ(tiles.size(), 8);
    Click("keyFeaturesConfirm");
    EXPECT_NE(Find("keyFeaturesPage"), nullptr) << "both rows need a choice";
    ClickItem(tiles[1]);
    ClickItem(tiles[2]); // the second choice in the same row moves it
    ClickItem(tiles[5]);
    EXPECT_TRUE(tiles[2]->property("selected").toBool());
    EXPECT_FALSE(tiles[1]->property("selected").toBool());
    Click("keyFeaturesConfirm");
    Advance(0.6);
    ASSERT_NE(Find("aspectSliders"), nullptr);

    // The first slider to the far right: gameplay takes the largest share, the others keep their floor.
    const QList<QQuickItem*> sliders = FindAll("aspectSlider");
    ASSERT_EQ(sliders.size(), 4);
    DragTo(sliders[0], CentreOf(sliders[0]) + QPointF(600, 0));
    const auto shares = PreProductionStageController::Instance().GetDevelopmentAspects();
    EXPECT_GT(shares[0], 25);
    EXPECT_GE(shares[1], 15);

    Click("aspectsContinue");
    Advance(0.6);
    ASSERT_NE(Find("responsiblePanel"), nullptr);
    Click("aspectsContinue");
    EXPECT_NE(Find("responsiblePanel"), nullptr) << "every aspect needs a manager first";
    // The founder takes all four: first the card, then an area; then an area, then the card.
    ClickItem(Get("staffCard"));
    ClickItem(FindAll("aspectAreaButton").at(0));
    ClickItem(FindAll("aspectAreaButton").at(0));
    ClickItem(Get("staffCard"));
    for (int area = 0; area < 2; ++area) {
        ClickItem(Get("staffCard"));
        ClickItem(FindAll("aspectAreaButton").at(0));
    }
    EXPECT_EQ(FindAll("aspectAreaCard").size(), 4);
    bool red = false;
    for (QQuickItem* energy : FindAll("responsibleEnergy"))
        red = red || energy->property("text").toString().startsWith("-");
    EXPECT_TRUE(red) << "one person for all four is overdrawn";
    Click("aspectsContinue");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("responsiblePanel") == nullptr; }, 3));
    EXPECT_EQ(project.stage, 1);
    EXPECT_EQ(project.game.keyConceptFeatures.size(), 2u);
    EXPECT_EQ(EmployeesController::GetEmployees().front().state.developmentAspectResponsible, 3);
    EXPECT_FALSE(SavesController::SaveLocked());
}

TEST_F(ProductionJourney, APlayerChoosesFeaturesAndDragsThemOntoTheTimeline)
{
    GameProject& project = StartProject("Small", 1);
    OpenProduction();
    EXPECT_TRUE(SavesController::SaveLocked());
    QList<QQuickItem*> tiles = FindAll("featureTile");
    ASSERT_EQ(tiles.size(), 3);
    ClickItem(tiles[0]);
    ClickItem(tiles[1]);
    ClickItem(tiles[2]); // beyond the slots: refused
    EXPECT_EQ(ProductionStageController::Instance().SelectedFeatures().size(), 2u);
    Click("productionContinue");
    Advance(0.6);
    ASSERT_NE(Find("productionCategories"), nullptr);
    // Two of the first category fill a small game's four slots; one more of the second is refused.
    ClickItem(FindAll("featureTile").at(0));
    ClickItem(FindAll("featureTile").at(1));
    for (QQuickItem* section : FindAll("section1"))
        if (section->parentItem() == Get("productionCategories"))
            ClickItem(section);
    Advance(0.8);
    ClickItem(FindAll("featureTile").at(0));
    ASSERT_EQ(ProductionStageController::Instance().SelectedFeatures().size(), 4u);
    Click("productionContinue");
    Advance(0.6);
    ASSERT_NE(Find("timelinePage"), nullptr);
    ASSERT_EQ(GridBlocks().size(), 4);

    // The first block is held over the strip: the marker shows where it would land; let go, it lands there.
    DragTo(GridBlocks().front(), StripEnd(), true);
    EXPECT_NE(Find("timelineMarker"), nullptr);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, StripEnd().toPoint());
    Advance(0.4);
    EXPECT_EQ(GridBlocks().size(), 3);
    // One let go above the grid goes back there.
    DragTo(GridBlocks().front(), CentreOf(Get("timelineGrid")) + QPointF(0, -150));
    EXPECT_EQ(GridBlocks().size(), 3);
    Click("timelineConfirm");
    EXPECT_EQ(project.stage, 1) << "every block must be on the timeline";
    while (!GridBlocks().isEmpty()) {
        const auto before = GridBlocks().size();
        DragTo(GridBlocks().front(), StripEnd());
        ASSERT_LT(GridBlocks().size(), before);
    }
    EXPECT_EQ(ProductionStageController::Instance().Timeline().strip.features.size(), 4u);
    const std::int64_t balance = FinancesController::Balance();
    Click("timelineConfirm");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("timelinePage") == nullptr; }, 3));
    EXPECT_EQ(project.stage, 2);
    EXPECT_EQ(project.game.mechanicsAndFeatures.size(), 4u);
    EXPECT_LT(FinancesController::Balance(), balance);
    EXPECT_FALSE(SavesController::SaveLocked());
}

} // namespace
} // namespace brannoch::testing
