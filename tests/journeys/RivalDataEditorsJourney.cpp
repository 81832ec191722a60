/*
 * Clicks through the technologies, companies and games pages of the data editor, first to prove
 * that edits last and then to photograph the pages. The saving test changes a value, saves, opens
 * the page again and compares, so what it reads comes from a freshly opened page and not from the
 * form it typed into. Each page is left before the next one is opened from the menu of editors.
 * The picture test runs on the same fixture wrapped in ScreenshotJourney and checks a few states
 * on its way.
 */
#include "journeys/EditorsJourney.h"
#include "journeys/ScreenshotJourney.h"

#include "interface/logo/CustomImageController.h"

namespace brannoch::testing {

namespace {
/// The technologies, companies and rival releases pages of the data editor, reached from the settings page of the
/// main menu through the menu of editors.
class RivalDataEditorsJourney : public EditorsJourney { };

// A fixture of its own gives the pictures a separate suite name, so they can be filtered apart
// from the saving test.
class RivalDataEditorsScreenshots : public ScreenshotJourney<RivalDataEditorsJourney> { };
} // namespace

TEST_F(RivalDataEditorsJourney, EachPageKeepsAnEditAfterSavingAndReopening)
{
    OpenEditors("openTechnologies");

    Open("openTechnologies", "technology_moneyRequired_0");
    Retype("technology_moneyRequired_0", "12345");
    // One more appearance condition: a new row holds the first type's condition.
    Click("technologyConditions_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("conditionAdd") != nullptr; }, 1));
    // Counted before the click, so the later check holds whatever conditions the table starts
    // with: 2 rows here must read 3 after the page is opened again.
    const int conditions = Get("conditionRows")->property("count").toInt();
    Click("conditionAdd");
    Advance(0.3);
    Click("conditionsApply");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("conditionAdd") == nullptr; }, 1));
    SaveAndWaitClosed("technologiesPage");
    Open("openTechnologies", "technology_moneyRequired_0");
    EXPECT_EQ(TextOf("technology_moneyRequired_0"), "12345");
    Click("technologyConditions_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("conditionAdd") != nullptr; }, 1));
    EXPECT_EQ(Get("conditionRows")->property("count").toInt(), conditions + 1);
    Click("conditionsLeave");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("conditionAdd") == nullptr; }, 1));
    Click("pageClose");
    Advance(0.4);

    Open("openCompanies", "company_fans_0");
    Retype("company_fans_0", "4242");
    Click("companyRevenues_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("companyRevenue_11") != nullptr; }, 1));
    Retype("companyRevenue_11", "77000");
    Click("companyRevenuesDone");
    SaveAndWaitClosed("companiesPage");
    Open("openCompanies", "company_fans_0");
    // The fans field groups its thousands, so the typed 4242 reads back as 4,242; the revenue
    // field below shows 77000 as typed.
    EXPECT_EQ(TextOf("company_fans_0Input"), "4,242");
    Click("companyRevenues_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("companyRevenue_11") != nullptr; }, 1));
    EXPECT_EQ(TextOf("companyRevenue_11"), "77000");
    Click("companyRevenuesDone");
    Click("pageClose");
    Advance(0.4);

    // Save applies the quarter (Q2 1995 holds the first game), and on the quarter buttons writes the table.
    Open("openGames", "gamesQuarter_0");
    Click("gamesQuarter_1");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("game_developer_0") != nullptr; }, 1));
    Retype("game_rating_0", "6.5");
    // The game's logo: a word layer with its title on the default logo, confirmed in the logo editor.
    Click("gameLogo_0");
    // The editor fades in, so the first click waits until it is nearly opaque.
    ASSERT_TRUE(AdvanceUntil([&] { return Get("logoEditor")->opacity() > 0.99; }, 2));
    Click("logoAddText");
    Advance(0.4);
    Click("logoUseTitle");
    Click("logoNewTextAdd");
    Advance(0.4);
    // Taken while the editor is open, since logoEditor is gone after the confirm. The text is the
    // reference for the logo that the reopened page must hand back.
    const QString logo = Get("logoEditor")->property("screen").value<QObject*>()->property("logo").toString();
    Click("logoConfirm");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("logoEditor") == nullptr; }, 2));
    Click("gamesPageSave");
    // The quarter buttons are back, so this first save has applied the quarter within the page;
    // the next one closes the page.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("gamesQuarter_0") != nullptr; }, 1));
    SaveAndWaitClosed("gamesPage");
    Open("openGames", "gamesQuarter_0");
    Click("gamesQuarter_1");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("game_rating_0") != nullptr; }, 1));
    EXPECT_EQ(TextOf("game_rating_0"), "6.5");
    const std::optional<CustomImageController::SaveData> saved = CustomImageController::Read(logo.toStdString());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->imageObjects.size(), 2u) << "the theme's picture and the title";
    EXPECT_EQ(Get("gameLogoImage_0")->property("logo").toString(), logo);
    EXPECT_TRUE(Get("gameLogoImage_0")->property("drawn").toBool());
}

TEST_F(RivalDataEditorsScreenshots, TheTechnologiesCompaniesAndRivalReleasesPages)
{
    OpenEditors("openTechnologies");
    Shoot("data-editors-all");

    Open("openTechnologies", "technology_moneyRequired_0");
    Shoot("data-technologies");
    Click("technologyLevels_0");
    Advance(1);
    // The first technology has levels already: the switch turns them off, and on again.
    ASSERT_TRUE(Get("technologyMultiLevel")->property("selected").toBool());
    Click("technologyMultiLevelTrack");
    Advance(0.5);
    EXPECT_FALSE(Get("technologyMultiLevel")->property("selected").toBool());
    EXPECT_EQ(Find("technologyMaxLevel"), nullptr);
    Click("technologyMultiLevelTrack");
    Advance(0.5);
    // The field exists again because the switch is back on; with levels off it is missing from the
    // page, as checked above.
    Retype("technologyMaxLevel", "4");
    Advance(0.3);
    Shoot("data-technology-levels");
    Click("technologyLevelsApply");
    Click("technologySorting");
    Advance(0.3);
    Shoot("data-technology-sorting");
    Click("technologySortingRevert");
    Click("pageClose");
    Advance(0.4);

    Open("openCompanies", "company_fans_0");
    Shoot("data-companies");
    Click("companyRevenues_0");
    Advance(0.3);
    Click("companyRevenueChart");
    Advance(0.3);
    Shoot("data-company-revenues");
    Click("companyRevenuesDone");
    Click("pageClose");
    Advance(0.4);

    Open("openGames", "gamesQuarter_0");
    Shoot("data-games-quarters");
    Click("gamesQuarter_1");
    Advance(0.4);
    Click("gamesPageAdd");
    // This save leaves the quarter open: the logo of its first game is clicked right after the
    // picture, while the save in the test above led back to the quarter buttons.
    Click("gamesPageSave");
    Advance(0.3);
    Shoot("data-games-quarter");
    Click("gameLogo_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("logoCancel") != nullptr; }, 2));
    Advance(0.5);
    Shoot("data-game-logo");
    Click("logoCancel");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("logoEditor") == nullptr; }, 2));
}

} // namespace brannoch::testing
