#pragma once

#include "journeys/HudJourney.h"

#include "core/data/DataManager.h"
#include "core/data/GameFeature.h"
#include "core/finances/FinancesController.h"
#include "development/preproduction/PreProductionStageController.h"
#include "development/production/ProductionStageController.h"
#include "support/StageProject.h"

#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {

/// The game scene with a game project at the end of a stage, ready for pre-production or production.
class ProductionJourney : public HudJourney {
protected:
    GameProject& StartProject(const std::string& size, int stage) { return StartStageProject(size, stage); }
    void OpenPreProduction()
    {
        PreProductionStageController::Instance().StartPreProductionStage();
        ASSERT_TRUE(AdvanceUntil([&] { return Find("keyFeaturesPage") != nullptr; }, 3));
        Advance(0.6);
    }
    void OpenProduction()
    {
        ASSERT_TRUE(ProductionStageController::Instance().StartProductionStage());
        ASSERT_TRUE(AdvanceUntil([&] { return Find("productionTiles") != nullptr; }, 3));
        Advance(0.6);
    }
    void ClickItem(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QPoint at = CentreOf(item).toPoint();
        QTest::mouseMove(Window(), at);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, at);
        Advance(0.3);
    }
    /// Presses on `item`, moves the pointer to `to` in steps and, unless `hold`, lets go there.
    void DragTo(QQuickItem* item, QPointF to, bool hold = false)
    {
        ASSERT_NE(item, nullptr);
        const QPointF from = CentreOf(item);
        QTest::mousePress(Window(), Qt::LeftButton, {}, from.toPoint());
        constexpr int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(Window(), (from + (to - from) * i / steps).toPoint());
            Advance(1.0 / 60);
        }
        Advance(0.3);
        if (!hold) {
            QTest::mouseRelease(Window(), Qt::LeftButton, {}, to.toPoint());
            Advance(0.4);
        }
    }
    /// The creation app's first page after its slots: the PC, the title, and on to the second page.
    void NameGameAndContinue(const QString& title)
    {
        Click("platform_pc");
        Advance(0.3);
        Click("creationName");
        Type(title);
        Advance(0.3);
        Click("creationContinue");
    }
    /// The creation app's second page: the first graphics choice, and the project is made.
    void ChooseGraphicsAndCreate()
    {
        Click("graphics_0");
        Advance(0.3);
        Click("creationCreate");
    }
    /// Picks the first two prototype features on the prototyping screen and confirms them.
    void ConfirmTwoPrototypes()
    {
        const QList<QQuickItem*> prototypes = FindAll("prototypingTile");
        ASSERT_GE(prototypes.size(), 2);
        ClickItem(prototypes[0]);
        ClickItem(prototypes[1]);
        Click("prototypingConfirm");
    }
    /// Reads the prototype's results level by level until the screen has gone.
    void ReadPrototypingResults()
    {
        for (int page = 0; page < 4 && ScreenShown("prototypingResults"); ++page) {
            Advance(5);
            Click("prototypingContinue");
            Advance(1);
        }
        ASSERT_FALSE(ScreenShown("prototypingResults"));
    }
    /// Pre-production's key concepts: one in each row, confirmed.
    void ConfirmTwoConcepts()
    {
        const QList<QQuickItem*> concepts = FindAll("keyFeatureTile");
        ASSERT_EQ(concepts.size(), 8);
        ClickItem(concepts[0]);
        ClickItem(concepts[4]);
        Click("keyFeaturesConfirm");
    }
    /// Clicks the production's feature tiles not yet chosen, one after another, until one is refused.
    void ChooseFeatures()
    {
        auto& production = ProductionStageController::Instance();
        for (int tile = 0; tile < FindAll("featureTile").size(); ++tile) {
            QQuickItem* item = FindAll("featureTile").at(tile);
            if (item->property("selected").toBool())
                continue;
            const auto before = production.SelectedFeatures().size();
            ClickItem(item);
            if (production.SelectedFeatures().size() == before)
                return;
        }
    }
    /// Both production pages, each with every feature it still takes, on to the timeline.
    void ChooseFeaturesToTimeline()
    {
        ChooseFeatures();
        Click("productionContinue");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("productionCategories") != nullptr; }, 3));
        Advance(0.6);
        ChooseFeatures();
        Click("productionContinue");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("timelinePage") != nullptr; }, 3));
    }
    /// Drags every block of the grid to the strip's end, then confirms the timeline.
    void PlaceBlocksAndConfirm()
    {
        while (!GridBlocks().isEmpty()) {
            const auto before = GridBlocks().size();
            DragTo(GridBlocks().front(), StripEnd());
            ASSERT_LT(GridBlocks().size(), before);
        }
        Click("timelineConfirm");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("timelinePage") == nullptr; }, 3));
    }
    /// The release ceremony's first three pages as they stand.
    void ConfirmReleaseStart()
    {
        ClickWhenShown("releasePreviewContinue");
        ClickWhenShown("releaseAspectsContinue");
        ClickWhenShown("releasePriceConfirm");
    }
    /// The blocks still in the timeline's grid.
    QList<QQuickItem*> GridBlocks()
    {
        QList<QQuickItem*> blocks;
        for (QQuickItem* block : FindAll("timelineBlock")) {
            if (!block->property("info").toMap().value("onStrip").toBool())
                blocks.push_back(block);
        }
        return blocks;
    }
    /// A point on the strip right of everything on it.
    QPointF StripEnd()
    {
        QQuickItem* strip = Get("timelineStrip");
        const qreal used = ProductionStageController::Instance().Timeline().strip.Width();
        const qreal x = std::min(strip->width() - 250.0, used + 120.0);
        return strip->mapToScene(QPointF(x, strip->height() / 2));
    }
};

} // namespace brannoch::testing
