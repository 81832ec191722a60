/*
 * Plays the game scene from founding a company to continuing it after a restart, restoring a
 * backup in play and meeting a damaged company record. Play and BackInMenu carry the tests between
 * menu and scene, and both wait for the loading overlay to go, since a scene can exist while the
 * overlay still covers it. What the controllers hold is compared with what the interface shows,
 * and in the damaged case the slot's files are compared before and after as well.
 */
#include "journeys/Journey.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/DataLoadingOrderController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "platform/files/FileSystem.h"
#include "platform/web/SystemBrowser.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brannoch::testing {

namespace {
/// Every file of a folder and its content, to see that nothing was written.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder)
{
    // The map sorts by relative path, so two snapshots can be compared directly although a
    // directory iterator promises no order.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).string()] = FileSystem::Current().ReadFile(entry.path());
    }
    return files;
}
} // namespace

class GameSceneJourney : public Journey {
protected:
    // True for a scene whose loading failed too, because the failure panel is shown inside it.
    // Tests must ask DataLoaded() to tell the two apart.
    bool InGame() { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }
    /// Back in the menu once its loading overlay has gone, so that its buttons take clicks again.
    void BackInMenu()
    {
        ASSERT_TRUE(AdvanceUntil(
            [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    }
    void Play()
    {
        // A negative id means that no slot is loaded, so the first Play of a new profile founds a
        // company, and a later one continues the loaded slot through the play button.
        if (SavesController::GetSaveId() < 0)
            PlayNewCompany();
        else
            Click("playButton");
        // A fatal failure here ends only this helper, and the test that called it goes on to its
        // own next check.
        ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
        Advance(1);
    }
};

TEST_F(GameSceneJourney, PlayFoundsACompanyThatComesBack)
{
    EXPECT_EQ(SavesController::GetSaveId(), -1);
    Play();
    ASSERT_TRUE(DataLoadingOrderController::DataLoaded());
    EXPECT_EQ(SavesController::GetSaveId(), 0);
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 1);
    EXPECT_FALSE(SavesController::LastLoadWasNewGame()) << "reported once, then cleared";
    EXPECT_EQ(CompanyDataController::GetCompanyName(), CompanyDataController::DefaultName);
    EXPECT_EQ(FinancesController::Balance(), 1000000);
    EXPECT_NE(Find("timeControls"), nullptr);
    EXPECT_EQ(Find("loadFailedPanel"), nullptr);

    // A few days pass, money moves, and leaving for the menu saves it all into the slot.
    TimeController::Instance().Tick();
    TimeController::Instance().Tick();
    FinancesController::AddMoney(4321, FinancesController::IncomeType::DevelopmentTools);
    // Read before leaving, so that the comparison after the restart does not depend on how many
    // days a tick is worth.
    const int days = TimeController::TotalDays();
    ScenesController::LoadMainMenu();
    BackInMenu();
    EXPECT_FALSE(DataLoadingOrderController::Exists()) << "the scene's world went with it";

    Restart();
    ASSERT_EQ(SavesController::GetSaveId(), 0) << "the slot is loaded again at start";
    Play();
    ASSERT_TRUE(DataLoadingOrderController::DataLoaded());
    EXPECT_EQ(TimeController::TotalDays(), days);
    // 1,000,000 at the start plus the 4,321 earned. The exact sum also shows that the two ticks
    // cost nothing.
    EXPECT_EQ(FinancesController::Balance(), 1004321);
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 1) << "continuing makes no new slot";
}

TEST_F(GameSceneJourney, ABackupRestoredInPlayOpensTheSceneAgainOnIt)
{
    Play();
    ASSERT_TRUE(DataLoadingOrderController::DataLoaded());
    SavesController::MakeBackup();
    // The list of backups is read after half a second of frames, not straight after the call.
    Advance(0.5);
    ASSERT_FALSE(SavesController::Backups().empty());
    FinancesController::AddMoney(4321, FinancesController::IncomeType::DevelopmentTools);

    // The scene that shows is the one the backup replaces: it goes before the restored one is made.
    ASSERT_TRUE(SavesController::LoadBackup(SavesController::Backups().front(), -1));
    // The overlay has to be seen first. The old scene still satisfies InGame() right after
    // LoadBackup, so waiting for InGame() alone could end on the scene that is about to go.
    ASSERT_TRUE(AdvanceUntil([&] { return ScenesController::Instance().GetOverlay().active; }, 2));
    ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
    EXPECT_EQ(Find("loadFailedPanel"), nullptr);
    EXPECT_NE(Find("timeControls"), nullptr);
    EXPECT_EQ(FinancesController::Balance(), 1000000) << "the restored slot, without the money made after it";
}

TEST_F(GameSceneJourney, ABrokenRecordShowsTheFailureAndWritesNothing)
{
    Play();
    ScenesController::LoadMainMenu();
    BackInMenu();
    // The company record is damaged while the game is away.
    SavesController::SetFile(CompanyDataController::FileKey, "{ \"name\": ");
    const auto slot = SavesController::GetSaveDirectory();
    // Taken after the record was damaged, so the broken text is itself part of what has to stay as
    // it is.
    const auto before = Snapshot(slot);

    Play();
    EXPECT_FALSE(DataLoadingOrderController::DataLoaded());
    ASSERT_NE(Find("loadFailedPanel"), nullptr);
    const QString text = Get("loadFailedText")->property("text").toString();
    EXPECT_TRUE(text.contains("could not be read")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString("game version: ") + BRANNOCH_VERSION)) << text.toStdString();
    // Finances and time load before the company record, so their controllers exist although
    // loading stopped here.
    EXPECT_EQ(DataLoadingOrderController::Instance().FailedStep(), "company record");
    EXPECT_TRUE(FinancesController::Exists() && TimeController::Exists()) << "the steps before it ran";
    EXPECT_EQ(Find("timeControls"), nullptr) << "no half-loaded game is shown";

    // A save of any kind writes nothing into the slot.
    SavesController::Save();
    EXPECT_EQ(Snapshot(slot), before);

    std::vector<std::string> opened;
    // The handler keeps a reference to the local list. It is taken out again right after the click
    // and before the next ASSERT, which could leave the test and end the list's life.
    SystemBrowser::Install([&opened](const std::string& address) { opened.push_back(address); });
    Click("loadFailedSupport");
    SystemBrowser::Install({});
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the address begins with the scheme.
    EXPECT_EQ(opened.front().rfind("mailto:", 0), 0u) << opened.front();

    // Leaving a loaded scene saves it into the slot, as the first test relies on. Leaving a failed
    // one must not.
    Click("loadFailedMenu");
    BackInMenu();
    EXPECT_EQ(Snapshot(slot), before) << "leaving the failed scene saved nothing of it either";
}

} // namespace brannoch::testing
