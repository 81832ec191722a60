/*
 * Edits the panels that open from a row of the themes and platforms pages, and checks that the
 * edits survive a restart. An edit goes through two steps: the panel's apply button hands it to
 * the page, and the page's save button stores it. The test therefore clicks both before it
 * restarts, opens the same panels again and reads the fields back. The screenshot test opens the
 * same panels but never saves a page.
 */
#include "journeys/EditorsJourney.h"
#include "journeys/ScreenshotJourney.h"

namespace brannoch::testing {

namespace {
/// The themes and platforms pages of the data editor with their compatibility and condition panels.
class EditorPanelsJourney : public EditorsJourney {
protected:
    // Needs the conditions panel to be open, because the row list is read without a null check.
    int ConditionCount() { return Get("conditionRows")->property("count").toInt(); }
};

class EditorPanelsScreenshots : public ScreenshotJourney<EditorPanelsJourney> { };
} // namespace

TEST_F(EditorPanelsJourney, ATypedCompatibilityAndAnAddedConditionAreSavedAndFoundAgain)
{
    OpenEditors("openThemes");
    Open("openThemes", "themeKey_0");
    Click("themeGenres_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("compatibilityApply") != nullptr; }, 1));
    Retype("compatibility_action", "85");
    Click("compatibilityApply");
    Advance(0.3);
    Click("themesPageSave");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("themesPage") == nullptr; }, 1));

    Open("openPlatforms", "platform_key_0");
    Click("platformConditions_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("conditionAdd") != nullptr; }, 1));
    // Rows are numbered from 0, so the old count is also the new row's number: with three rows,
    // the added one is number 3 and the count becomes 4.
    const int before = ConditionCount();
    Click("conditionAdd");
    Advance(0.3);
    const QString added = QString::number(before);
    ASSERT_EQ(ConditionCount(), before + 1);
    EXPECT_EQ(TextOf("conditionType_" + added + "Choice"), "character_level") << "a new row is of the first type";
    // Two steps on: the days played.
    Click("conditionType_" + added + "Next");
    Click("conditionType_" + added + "Next");
    Advance(0.3);
    EXPECT_EQ(TextOf("conditionType_" + added + "Choice"), "game_days_passed");
    // The letter is typed on purpose. The field should keep only digits, and the last check
    // expects 70.
    Retype("conditionNumber_" + added, "7x0");
    Click("conditionsApply");
    Advance(0.3);
    Click("platformsPageSave");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("platformsPage") == nullptr; }, 1));

    Restart();
    OpenEditors("openThemes");
    Open("openThemes", "themeKey_0");
    Click("themeGenres_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("compatibilityApply") != nullptr; }, 1));
    EXPECT_EQ(TextOf("compatibility_action"), "85");
    Click("compatibilityApply");
    Advance(0.3);
    // Closes the page without saving, since this run only reads.
    Click("pageClose");
    Advance(0.4);

    Open("openPlatforms", "platform_key_0");
    Click("platformConditions_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("conditionAdd") != nullptr; }, 1));
    // Stops the test if the row is missing, because the checks below look it up by its number.
    ASSERT_EQ(ConditionCount(), before + 1);
    EXPECT_EQ(TextOf("conditionType_" + added + "Choice"), "game_days_passed");
    EXPECT_EQ(TextOf("conditionNumber_" + added), "70") << "only the digits were kept";
}

TEST_F(EditorPanelsScreenshots, TheCompatibilityAndConditionPanels)
{
    OpenEditors("openThemes");
    Open("openThemes", "themeKey_0");
    Shoot("data-themes-buttons");
    Click("themeGenres_0");
    Advance(0.4);
    Retype("compatibility_action", "15");
    Advance(0.3);
    Shoot("data-theme-genres");
    Click("compatibilityApply");
    Advance(0.3);
    Click("themeAudiences_0");
    Advance(0.4);
    Shoot("data-theme-audiences");
    Click("compatibilityApply");
    Advance(0.3);
    Click("pageClose");
    Advance(0.4);

    Open("openPlatforms", "platform_key_0");
    Shoot("data-platforms-buttons");
    Click("platformConditions_0");
    Advance(0.4);
    Click("conditionAdd");
    Click("conditionAdd");
    Advance(0.3);
    // Steps only the last of the two added rows, so the picture shows two different condition
    // types.
    Click("conditionType_" + QString::number(ConditionCount() - 1) + "Next");
    Advance(0.4);
    Shoot("data-platform-conditions");
}

} // namespace brannoch::testing
