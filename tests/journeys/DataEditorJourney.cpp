/*
 * Drives the data editor with clicks and typing, then checks what its tables do outside it. The
 * first test saves a start balance and a theme title, switches the custom tables on, founds a
 * company on them, and reads the balance once more after a restart. The second puts a plain file
 * where the table folder belongs and follows the error panel. The screenshot test walks the same
 * pages and blocks the folder last, because every earlier page needs it usable.
 */
#include "journeys/EditorsJourney.h"
#include "journeys/ScreenshotJourney.h"

#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "platform/files/Paths.h"

#include <fstream>

namespace brannoch::testing {

namespace {
/// The data editor scene and the new company that starts on its tables.
class DataEditorJourney : public EditorsJourney {
protected:
    // Expects the menu of editors to be showing, with the start page beneath it, so it takes two
    // closes. The wait also needs the overlay to be inactive, since the main menu can already be
    // found while the scene change still covers it.
    void BackToMenu()
    {
        Click("pageClose");
        Advance(0.4);
        Click("pageClose");
        ASSERT_TRUE(AdvanceUntil(
            [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 5));
    }
};

class DataEditorScreenshots : public ScreenshotJourney<DataEditorJourney> { };
} // namespace

TEST_F(DataEditorJourney, EditsAThemeAndTheStartBalanceAndFindsBothInANewCompany)
{
    OpenDataEditor();
    ShowEditors("openBalanceValues");

    Click("openBalanceValues");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("balanceValuesPage") != nullptr; }, 1));
    Retype("balanceValue_start_balance (Long)Input", "2500000");
    Click("balanceValuesPageSave");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("balanceValuesPage") == nullptr; }, 1));

    Click("openThemes");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("themeTitleKey_0") != nullptr; }, 1));
    Retype("themeTitleKey_0", "theme_fantasy");
    Click("themesPageSave");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("themesPage") == nullptr; }, 1));

    // The settings page's custom data switch.
    SavesController::SetBoolSetting("custom_data_files", true);
    BackToMenu();

    ASSERT_NO_FATAL_FAILURE(FoundCompanyOnCustomData("Tables"));
    EXPECT_EQ(FinancesController::Balance(), 2500000);
    ASSERT_NE(DataManager::GetGameTheme("space"), nullptr);
    // Only the title key was edited, so the theme is still looked up under its own key, "space".
    EXPECT_EQ(DataManager::GetGameTheme("space")->titleKey, "theme_fantasy");

    // The company and the player's tables outlive the run.
    SavesController::Save();
    Restart();
    OpenDataEditor();
    ShowEditors("openBalanceValues");
    Click("openBalanceValues");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("balanceValuesPage") != nullptr; }, 1));
    // Reads the field rather than the running balance, which shows that the edited table itself
    // was kept across the restart.
    EXPECT_EQ(Get("balanceValue_start_balance (Long)")->property("value").toDouble(), 2500000);
}

TEST_F(DataEditorJourney, AResetThatCannotWriteSaysSoAndChangesNothing)
{
    OpenDataEditor();
    // A file where the custom data folder should be: no table can be written.
    const auto folder = Paths::DataFolder() / "GameData";
    // The folder has to go first, because a file stream cannot open a path that is a directory.
    // The temporary stream closes at the end of its statement, so the file is in place before the
    // reset is clicked.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "in the way";

    Click("resetData");
    EXPECT_EQ(Find("saveErrorPanel"), nullptr) << "the first click only arms the reset";
    Click("resetData");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("closeSaveError") != nullptr; }, 1));
    Advance(0.4);
    Click("closeSaveError");
    EXPECT_TRUE(AdvanceUntil([&] { return Find("saveErrorPanel") == nullptr; }, 1));
    // Still a regular file, so the failed reset did not replace it with a folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder));

    Click("openEditors");
    EXPECT_TRUE(AdvanceUntil([&] { return Find("closeSaveError") != nullptr; }, 1))
        << "the editors cannot open on tables that could not be written";
    EXPECT_EQ(Find("openBalanceValues"), nullptr);
}

TEST_F(DataEditorScreenshots, EveryPageOfTheDataEditor)
{
    OpenDataEditor();
    Advance(0.5);
    Shoot("data-start");
    Click("openSendData");
    Advance(0.5);
    Click("sendToggle_themes");
    Shoot("data-send");
    Click("pageClose");
    Advance(0.5);
    ShowEditors("openBalanceValues");
    Shoot("data-editors");

    Click("openBalanceValues");
    Advance(0.5);
    Shoot("data-balance-values");
    Click("pageClose");
    Advance(0.4);

    Click("openThemes");
    Advance(0.5);
    Shoot("data-themes");
    Click("pageClose");
    Advance(0.4);

    Click("openPlatforms");
    Advance(0.5);
    Shoot("data-platforms");
    Click("platformPopularity_0");
    Advance(0.3);
    Shoot("data-platform-popularity");
    Click("platformSlidersApply");
    Click("pageClose");
    Advance(0.4);

    Click("openSprites");
    Advance(0.5);
    Shoot("data-sprites");
    Click("pageClose");
    Advance(0.4);

    Click("pageClose");
    Advance(0.4);
    const auto folder = Paths::DataFolder() / "GameData";
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "in the way";
    Click("resetData");
    // The first click arms the reset and the second runs it, which brings up the error panel for
    // the picture.
    Click("resetData");
    Advance(0.5);
    Shoot("data-save-error");
}

} // namespace brannoch::testing
