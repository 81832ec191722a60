#include "journeys/HudJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/saves/SavesController.h"
#include "development/release/ReleaseStageController.h"

#include <QMetaObject>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

namespace brannoch::testing {
namespace {

/// A finished game released through its ceremony, page by page, as a player clicks through it.
class ReleaseJourney : public HudJourney {
protected:
    void FinishGame(const std::string& graphicsTechnology = "text")
    {
        Game game;
        game.graphicsTechnology = graphicsTechnology;
        game.title = "Copper Tides";
        game.gameSize = "Small";
        game.genres = { "action" };
        game.themes = { "space" };
        game.technology = 40;
        game.design = 25;
        game.gameplay = 20;
        game.visuals = 30;
        game.narrative = 10;
        game.polish = 15;
        CompanyDataController::SetGameProject(game);
        CompanyDataController::GetCurrentProject()->stage = GameProject::StageReady;
    }
};

TEST_F(ReleaseJourney, ThePreviewShowsTheThemeAtTheGamesGraphicsTechnology)
{
    FinishGame("3d_level_2");
    ASSERT_TRUE(ReleaseStageController::Instance().ReleaseGame());
    ASSERT_TRUE(AdvanceUntil([&] { return Find("releasePreviewPicture"); }, 5));
    EXPECT_EQ(Get("releasePreviewPicture")->property("source").toString(), "image://preview/space.3d_level_2");
    EXPECT_EQ(Find("releasePreviewText"), nullptr);
    // The same picture comes up behind the ceremony after five seconds.
    QQuickItem* backdrop = Find("releaseBackdrop", false);
    ASSERT_NE(backdrop, nullptr);
    Advance(3);
    EXPECT_FALSE(backdrop->isVisible());
    Advance(3);
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_DOUBLE_EQ(backdrop->opacity(), 1);
}

TEST_F(ReleaseJourney, AReviewThatNamesAMarkedUpTitleShowsItAsTyped)
{
    const QString name = "<b>x</b> {0}";
    FinishGame();
    CompanyDataController::GetCurrentProject()->game.title = name.toStdString();
    ASSERT_TRUE(ReleaseStageController::Instance().ReleaseGame());
    ASSERT_TRUE(AdvanceUntil([&] { return Find("releasePreviewText"); }, 5));
    EXPECT_TRUE(Get("releasePreviewText")->property("text").toString().contains(name));
    ClickWhenShown("releasePreviewContinue");
    ClickWhenShown("releaseAspectsContinue");
    ClickWhenShown("releasePriceConfirm");
    ASSERT_TRUE(AdvanceUntil([&] { return ReleaseStageController::Instance().ProgressShown(); }, 15));
    Advance(0.3);
    Click("releaseExperienceContinue");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("releaseOpenAnalysis"); }, 25));

    // Whatever the critics remarked, a review that names the game types it out exactly as it was typed.
    QQuickItem* card = Get("reviewCard0");
    card->setProperty("review", QString("A fine sequel to ") + name);
    ASSERT_TRUE(QMetaObject::invokeMethod(card, "animate", Q_ARG(QVariant, 0), Q_ARG(QVariant, 0)));
    Advance(2);
    QQuickItem* text = card->findChild<QQuickItem*>("reviewText");
    ASSERT_NE(text, nullptr);
    const QString shown = text->property("text").toString();
    EXPECT_FALSE(shown.contains("<b>x")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("&lt;b&gt;x&lt;/b&gt; {0}")) << shown.toStdString();
}

TEST_F(ReleaseJourney, TheCeremonyRunsItsPagesAndItsCloseReleasesTheGame)
{
    FinishGame();
    ASSERT_TRUE(ReleaseStageController::Instance().ReleaseGame());
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("releasePreview"); }, 5));
    EXPECT_TRUE(SavesController::SaveLocked());
    // A text game shows its adventure's opening screen, which names the game.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("releasePreviewText"); }, 3));
    EXPECT_TRUE(Get("releasePreviewText")->property("text").toString().contains("Copper Tides"));
    EXPECT_EQ(Find("releasePreviewPicture"), nullptr);
    ClickWhenShown("releasePreviewContinue");
    Click("releasePreviewContinue"); // a second tap while the page leaves does nothing
    Advance(0.5);
    EXPECT_EQ(ReleaseStageController::Instance().CurrentPage(), ReleaseStageController::Page::Aspects);
    ClickWhenShown("releaseAspectsContinue");
    ClickWhenShown("releasePriceConfirm");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("releaseExperience"); }, 3));
    // Once the page has slid into its place (at any window and scale), and before its rows have run.
    Advance(0.3);
    Click("releaseExperienceContinue");
    Advance(0.5);
    EXPECT_EQ(ReleaseStageController::Instance().CurrentPage(), ReleaseStageController::Page::Experience);
    ASSERT_TRUE(AdvanceUntil([&] { return ReleaseStageController::Instance().ProgressShown(); }, 10));
    Advance(0.3);
    Click("releaseExperienceContinue");
    ClickWhenShown("releaseOpenAnalysis", 25);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("releaseAnalysis"); }, 3));
    Click("analysisPoints");
    Advance(0.3);
    EXPECT_NE(Find("analysisRow0"), nullptr);
    Click("analysisBack");
    ClickWhenShown("releaseRatingClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("releaseCategories"); }, 3));
    Advance(3);
    // The info button's tooltip names the category while the pointer rests on it, and goes once the panel says more.
    QTest::mouseMove(Window(), CentreOf(Get("categoryInfo0")).toPoint());
    Advance(0.5);
    EXPECT_TRUE(Shown("categoryInfo0Tooltip"));
    Click("categoryInfo0");
    Advance(0.5);
    EXPECT_FALSE(Shown("categoryInfo0Tooltip"));
    EXPECT_TRUE(Shown("categoryInfoPanel"));
    Click("releaseCategoriesClose");
    Advance(1);

    EXPECT_FALSE(CompanyDataController::HasProject());
    ASSERT_EQ(CompanyDataController::GetGamesNumber(), 1);
    EXPECT_EQ(CompanyDataController::GetLastGame().title, "Copper Tides");
    EXPECT_GT(CompanyDataController::GetLastGame().rating, 0);
    EXPECT_FALSE(SavesController::SaveLocked());
    EXPECT_FALSE(Shown("releaseCategories"));
}

} // namespace
} // namespace brannoch::testing
