/*
 * Drives the data editor's pages for game features and key features, then checks that the edits
 * reach a company founded on custom data. Fields and buttons are addressed by a name ending in
 * their row number, so the names follow the position in the list and not the entry. The tests edit
 * and save, remove and add rows, and hover over long keys. A second fixture reuses the same
 * helpers to take screenshots of the pages and their popups.
 */
#include "journeys/EditorsJourney.h"
#include "journeys/ScreenshotJourney.h"

#include "core/data/DataManager.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"

#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {

namespace {
/// The game features and key features pages of the data editor, reached from the settings page of the main menu
/// through the menu of editors.
class FeatureDataEditorsJourney : public EditorsJourney {
protected:
    // Popups take a moment to appear, so the item is awaited first, and the extra 0.3 lets it
    // settle before the click.
    void ClickWhenShown(const QString& name)
    {
        ASSERT_TRUE(AdvanceUntil([&] { return Find(name) != nullptr; }, 1)) << name.toStdString();
        Advance(0.3);
        Click(name);
    }
    // Existing is not enough here: a tooltip at opacity 0.2 is found yet counts as hidden. Only
    // the item's own opacity is read, not that of its parents, and a missing item gives false.
    bool Shown(const QString& name)
    {
        QQuickItem* item = Find(name);
        return item != nullptr && item->opacity() > 0.5;
    }
};

// Adds the screenshot support on top of the editor helpers; the body is empty because both come
// from the base classes.
class FeatureDataEditorsScreenshots : public ScreenshotJourney<FeatureDataEditorsJourney> { };
} // namespace

TEST_F(FeatureDataEditorsJourney, EditsAFeatureAndAKeyFeatureAndFindsBothInANewCompany)
{
    OpenEditors("openFeatures");

    // The first mechanics feature: effects still summing to 100, a genre and its fit with the next feature.
    Open("openFeatures", "feature_gameplayEffect_0");
    // 50 and 45 make 95, which leaves 5 for the feature's other effects if the sum is to stay at
    // 100.
    Retype("feature_gameplayEffect_0", "50");
    Retype("feature_polishEffect_0", "45");
    Click("featureGenres_0");
    ClickWhenShown("compatibility_action");
    Retype("compatibility_action", "99");
    Click("compatibilityApply");
    Advance(0.3);
    Click("featureCompatibility_0");
    ClickWhenShown("featurePartnerValue_0");
    Retype("featurePartnerValue_0", "12");
    Click("featureCompatibilityConfirm");
    Advance(0.3);
    SaveAndWaitClosed("featuresList");

    // The first key feature: an effect, and its fit with its first partner, which that partner's map takes too.
    Open("openKeyFeatures", "keyFeature_visualsEffect_0");
    Retype("keyFeature_visualsEffect_0", "44");
    Click("keyFeatureCompatibility_0");
    ClickWhenShown("keyFeaturePartnerValue_0");
    Retype("keyFeaturePartnerValue_0", "12");
    Click("keyFeatureCompatibilityConfirm");
    Advance(0.3);
    SaveAndWaitClosed("keyFeaturesList");

    // The settings page's custom data switch.
    SavesController::SetBoolSetting("custom_data_files", true);
    // Two closes, one for the menu of editors and one for the settings page, lead back to the main
    // menu. The custom data switch is set before the company is founded, because the tables are
    // checked in that new company.
    Click("pageClose");
    Advance(0.4);
    Click("pageClose");
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 5));
    // A failed founding must stop the test here, since the lookups below read the data that
    // company plays on.
    ASSERT_NO_FATAL_FAILURE(FoundCompanyOnCustomData("Features"));

    const GameFeature* feature = DataManager::GetFeature("simple_controls");
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(feature->gameplayEffect, 50);
    EXPECT_EQ(feature->polishEffect, 45);
    // The second argument is the value for a missing entry, so a genre that was never stored would
    // give 0 and fail.
    EXPECT_EQ(feature->genresCompatibility.Get("action", 0), 99);
    EXPECT_EQ(DataManager::GetFeatureCompatibility("simple_controls", "save_system"), 12);
    const GameKeyFeature* keyFeature = DataManager::GetKeyFeature("open_world");
    ASSERT_NE(keyFeature, nullptr);
    EXPECT_EQ(keyFeature->visualsEffect, 44);
    EXPECT_EQ(keyFeature->keyFeaturesCompatibility.Get("rich_story", 0), 12);
    ASSERT_NE(DataManager::GetKeyFeature("rich_story"), nullptr);
    // The fit was typed once, in the row of open_world, but must read 12 from both sides.
    EXPECT_EQ(DataManager::GetKeyFeature("rich_story")->keyFeaturesCompatibility.Get("open_world", 0), 12);

    // The company and the player's tables outlive the run.
    SavesController::Save();
    Restart();
    OpenEditors("openFeatures");
    Open("openFeatures", "feature_gameplayEffect_0");
    EXPECT_EQ(TextOf("feature_gameplayEffect_0"), "50");
    Click("pageClose");
    Advance(0.4);
    Open("openKeyFeatures", "keyFeature_visualsEffect_0");
    EXPECT_EQ(TextOf("keyFeature_visualsEffect_0"), "44");
}

TEST_F(FeatureDataEditorsJourney, AKeyFeatureAddedAfterARemovalComesBackWhereTheRemovedOneStood)
{
    OpenEditors("openFeatures");
    Open("openKeyFeatures", "keyFeature_key_1");
    // Remembered because row names shift: this key moves from row 2 to row 1 after the removal,
    // and back to row 2 once the new entry takes row 1.
    const QString third = TextOf("keyFeature_key_2");
    // One removal takes two clicks. If the first click already removed the row, the second would
    // take the next one too, and row 1 would not hold the remembered key.
    Click("keyFeatureRemove_1");
    Advance(0.2);
    Click("keyFeatureRemove_1");
    Advance(0.3);
    EXPECT_EQ(TextOf("keyFeature_key_1"), third);

    // The add button under the last row.
    QMetaObject::invokeMethod(Get("keyFeaturesListRows"), "positionViewAtEnd");
    Advance(0.3);
    Click("keyFeaturesListAdd");
    Advance(0.3);
    QMetaObject::invokeMethod(Get("keyFeaturesListRows"), "positionViewAtBeginning");
    Advance(0.3);
    ASSERT_NE(Find("keyFeature_key_1"), nullptr);
    EXPECT_EQ(TextOf("keyFeature_key_1"), "") << "the new key feature stands in the removed place";
    // The key starts out empty, but the effect already has a starting value of 25.
    EXPECT_EQ(TextOf("keyFeature_visualsEffect_1"), "25");
    EXPECT_EQ(TextOf("keyFeature_key_2"), third);
}

TEST_F(FeatureDataEditorsJourney, ALongKeyEndsShortInItsFieldAndShowsWholeUnderThePointer)
{
    OpenEditors("openKeyFeatures");
    ASSERT_NO_FATAL_FAILURE(Open("openKeyFeatures", "keyFeature_key_0"));
    // 64 characters and 40 more make 104, too long for the field to show whole.
    const QString name = "open_world_with_seasons_weather_and_a_day_that_turns_into_night_" + QString(40, 'x');
    Retype("keyFeature_key_0", name);
    Key(Qt::Key_Return);
    // Parks the pointer in the corner, away from the field. The wait is as long as the one used
    // for hovering, so the missing tooltip is not just a late one.
    QTest::mouseMove(Window(), QPoint(2, 2));
    Advance(0.6);
    EXPECT_FALSE(Shown("keyFeature_key_0Whole")) << "no tooltip while the pointer is elsewhere";
    QTest::mouseMove(Window(), CentreOf(Get("keyFeature_key_0")).toPoint());
    Advance(0.6);
    ASSERT_TRUE(Shown("keyFeature_key_0Whole"));
    EXPECT_EQ(Get("keyFeature_key_0Whole")->property("text").toString(), name);

    // A key that fits shows no tooltip.
    QTest::mouseMove(Window(), CentreOf(Get("keyFeature_key_1")).toPoint());
    Advance(0.6);
    EXPECT_FALSE(Shown("keyFeature_key_0Whole"));
    EXPECT_FALSE(Shown("keyFeature_key_1Whole"));
}

TEST_F(FeatureDataEditorsScreenshots, TheFeaturesAndKeyFeaturesPages)
{
    OpenEditors("openFeatures");
    Shoot("data-editors-features");

    Open("openFeatures", "feature_gameplayEffect_0");
    Shoot("data-features");
    Click("featureGenres_0");
    Advance(0.4);
    Shoot("data-feature-genres");
    // Each popup is closed before the next button is clicked, so that it neither covers the button
    // nor appears in the next picture.
    Click("compatibilityApply");
    Advance(0.3);
    Click("featureTimeline_0");
    Advance(0.4);
    Click("featureConnector_1");
    Advance(0.2);
    Shoot("data-feature-timeline");
    Click("featureTimelineClose");
    Advance(0.3);
    Click("featureUpgrade_0");
    Advance(0.3);
    Click("featureIsUpgradeTrack");
    Advance(0.3);
    Shoot("data-feature-upgrade");
    Click("featureUpgradeClose");
    Advance(0.3);
    Click("featureCompatibility_0");
    Advance(0.4);
    Shoot("data-feature-compatibility");
    Click("featureCompatibilityConfirm");
    Advance(0.3);
    Click("featureSorting");
    Advance(0.4);
    Shoot("data-feature-sorting");
    Click("featureSortingRevert");
    Advance(0.3);
    // A new feature under the last row, outlined until it could be saved.
    QMetaObject::invokeMethod(Get("featuresListRows"), "positionViewAtEnd");
    Advance(0.3);
    Click("featuresListAdd");
    Advance(0.3);
    // The new row lies below the old end of the list, so the view has to be moved down once more.
    QMetaObject::invokeMethod(Get("featuresListRows"), "positionViewAtEnd");
    Advance(0.3);
    Shoot("data-features-added");
    // Each click moves on by one kind, from mechanics to production and then to incremental.
    Click("featureKindNext");
    Advance(0.4);
    Shoot("data-features-production");
    Click("featureKindNext");
    Advance(0.4);
    Shoot("data-features-incremental");
    Click("pageClose");
    Advance(0.4);

    Open("openKeyFeatures", "keyFeature_visualsEffect_0");
    Shoot("data-key-features");
    Click("keyFeatureCompatibility_0");
    Advance(0.4);
    Shoot("data-key-feature-compatibility");
    Click("keyFeatureCompatibilityConfirm");
    Advance(0.3);
    Click("keyFeatureGenres_0");
    Advance(0.4);
    Shoot("data-key-feature-genres");
}

} // namespace brannoch::testing
