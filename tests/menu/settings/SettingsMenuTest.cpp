/*
 * Exercises the settings menu against a real settings store in a data folder of its own, with web
 * answers given by hand and a clock the test moves. Much of the menu is static and reads
 * SavesController directly, so a value stored there shows through the menu's functions without a
 * new object. A further SettingsMenu within a test stands for the next time the screen is started.
 * Quitting is a callback that merely counts, which lets a test look at the files after the game
 * would have closed.
 */
#include "menu/settings/SettingsMenu.h"
#include "core/saves/SavesController.h"
#include "core/services/RemoteConfigController.h"
#include "core/text/LanguageController.h"
#include "interface/graphics/FrameRateSettings.h"
#include "menu/MenuTestClock.h"
#include "platform/files/Paths.h"
#include "platform/services/GameService.h"
#include "platform/web/SystemBrowser.h"
#include "platform/web/WebClient.h"
#include "support/FakeWebClient.h"
#include "support/OwnDataFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace brannoch {

namespace {
namespace fs = std::filesystem;
using testing::FakeWebClient;

class SettingsMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings and language are shared by the whole program, so each test starts from those of
        // a new save and from a reset language table.
        saves.ReplaceSettings(SavesController::CreateSave(), true);
        LanguageController::Reset();
    }
    void TearDown() override
    {
        PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
        WebClient::Install(nullptr);
        LanguageController::Reset();
    }

    /// A web client of the test's own, answered by hand.
    FakeWebClient& Web()
    {
        auto fake = std::make_unique<FakeWebClient>();
        // Taken before the move; the reference is good until the next Install replaces the client.
        FakeWebClient& web = *fake;
        WebClient::Install(std::move(fake));
        return web;
    }
    static void Touch(const fs::path& file)
    {
        // An output stream creates no folders and would fail without a word, so the parents are
        // made first. The temporary stream closes at the end of its statement, which puts the file
        // on disk at once.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

    // Declared first, so the folder exists before the saves and the menu are built and is removed
    // only after they are gone.
    testing::OwnDataFolder data;
    SavesController saves;
    testing::MenuTestClock clock;
    int quits = 0;
    SettingsMenu menu { [this] { ++quits; } };
};
} // namespace

TEST_F(SettingsMenuTest, VersionsCompareNumberByNumber)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Parts compare as numbers, so 1.10 beats 1.9 because 10 is more than 9. A missing part counts
    // as 0, and so does one that does not begin with a digit: 1.x equals 1, and v2 is below 1.
    for (const Case c :
        { Case { "1.2.3", "1.2.3", 0 }, Case { "1", "1.0", 0 }, Case { "1.x", "1", 0 }, Case { "1.10", "2.0", -1 },
            Case { "1.10", "1.9", 1 }, Case { "1.0.12", "1.1", -1 }, Case { "2.0", "1.99.99", 1 },
            Case { "1.2.3.4.5.6", "1.2.3.4.5.7", -1 }, Case { "", "0", 0 }, Case { "v2", "1", -1 } }) {
        const int order = SettingsMenu::CompareVersions(c.a, c.b);
        // Reduces the result to its sign, so any negative or positive number will do: -7 gives 0 -
        // 1 = -1.
        EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " against " << c.b;
    }
}

TEST_F(SettingsMenuTest, TheNoticeShowsOnlyAVersionNewerThanTheGame)
{
    saves.SetRunningVersion("1.10");
    FakeWebClient& web = Web();
    RemoteConfigController remote("https://values.example/config.json");
    menu.Start();
    EXPECT_FALSE(menu.UpdateNotice()) << "nothing before the values are in";
    ASSERT_EQ(web.calls.size(), 1u);
    web.Answer(0, R"({"version":"1.9"})");
    EXPECT_FALSE(menu.UpdateNotice()) << "1.9 is older than 1.10";

    // No second answer is given, so the later screens have to work from the values already
    // received.
    SettingsMenu next([] {});
    next.Start();
    EXPECT_FALSE(next.UpdateNotice());

    // 1.8.12 is older than 1.9 because the second part decides, 8 against 9, before the 12 is
    // looked at.
    saves.SetRunningVersion("1.8.12");
    SettingsMenu older([] {});
    older.Start();
    ASSERT_TRUE(older.UpdateNotice());
    EXPECT_EQ(*older.UpdateNotice(), "1.9");
}

TEST_F(SettingsMenuTest, ANoticeAnsweredAfterTheScreenIsGoneIsDropped)
{
    saves.SetRunningVersion("1.0");
    FakeWebClient& web = Web();
    RemoteConfigController remote("https://values.example/config.json");
    {
        // Started and destroyed while the answer is still pending, so the callback outlives the
        // screen that asked.
        SettingsMenu gone([] {});
        gone.Start();
    }
    web.Answer(0, R"({"version":"2.0"})");
    // No object is left to inspect; the test passes if the answer is handled without touching the
    // destroyed menu.
    SUCCEED();
}

TEST_F(SettingsMenuTest, TheStorePageIsOpenedOnlyWhenItIsAWebAddress)
{
    std::vector<std::string> opened;
    SystemBrowser::Install([&](const std::string& address) { opened.push_back(address); });
    EXPECT_EQ(SettingsMenu::StorePage(), "") << "no link configured";
    EXPECT_FALSE(SettingsMenu::OpenAppPage());

    for (const char* address : { "file:///etc/passwd", "https://store.example/brannoch" }) {
        // Changes a copy of the current configuration, so each round replaces only the store page
        // and keeps the rest.
        Config config = Config::Get();
        config.Merge(std::string(R"({"links":{"store_page":")") + address + "\"}}", "test");
        Config::Set(config);
        SettingsMenu::OpenAppPage();
    }
    EXPECT_EQ(opened, std::vector<std::string> { "https://store.example/brannoch" });
    // The handler refers to the local list, so it is removed before that list goes out of scope.
    SystemBrowser::Install(nullptr);
}

TEST_F(SettingsMenuTest, SteppersStandOnTheStoredValueOrTheirFirstPlace)
{
    struct Case {
        int fps;
        int backups;
        int fpsPosition;
        int backupsPosition;
    };
    // A value among the choices gives its index and an unknown one gives 0: 144 stands at 4, while
    // 45 frames and 7 backups both fall back to the first place.
    for (const Case c : { Case { 60, 5, 1, 3 }, Case { 144, 10, 4, 4 }, Case { 30, 0, 0, 0 }, Case { 45, 7, 0, 0 } }) {
        SavesController::SetIntSetting(FrameRateSettings::KeyTargetFps, c.fps);
        SavesController::SetIntSetting(SettingsMenu::MaxBackupsKey, c.backups);
        EXPECT_EQ(SettingsMenu::FpsPosition(), c.fpsPosition) << c.fps;
        EXPECT_EQ(SettingsMenu::BackupsPosition(), c.backupsPosition) << c.backups;
    }
    // Showing the first place does not write it back, so an unusual value survives being looked
    // at.
    EXPECT_EQ(SavesController::GetIntSetting(FrameRateSettings::KeyTargetFps, 0), 45) << "kept until the player steps";

    SettingsMenu::SetFpsPosition(0);
    // Setters take the position and store the value behind it: place 2 of the backups is stored as
    // 3.
    SettingsMenu::SetBackupsPosition(2);
    SettingsMenu::SetCloudSavesMode(2);
    EXPECT_EQ(FrameRateSettings::TargetFps(), 30);
    EXPECT_EQ(SavesController::GetIntSetting(SettingsMenu::MaxBackupsKey, 0), 3);
    EXPECT_EQ(SettingsMenu::CloudSavesMode(), 2);
}

TEST_F(SettingsMenuTest, TheRowsFollowTheDeviceAndTheTutorial)
{
    // The setting is on before the start, so the false below comes from the unfinished tutorial
    // and not from an empty store.
    SavesController::SetBoolSetting(SettingsMenu::BottomLayoutSettingKey, true);
    menu.Start();
    EXPECT_FALSE(SettingsMenu::BottomLayoutShown());
    EXPECT_FALSE(SettingsMenu::BottomLayout()) << "off until the tutorial was finished once";
    EXPECT_TRUE(SettingsMenu::InterfaceScaleShown());
    EXPECT_FALSE(SettingsMenu::PhoneRowsShown());

    SavesController::SetBoolSetting(SettingsMenu::TutorialFinishedKey, true);
    SettingsMenu::SetBottomLayout(true);
    // With the tutorial finished, the choice has to survive the next start of the screen.
    SettingsMenu later([] {});
    later.Start();
    EXPECT_TRUE(SettingsMenu::BottomLayoutShown());
    EXPECT_TRUE(SettingsMenu::BottomLayout());

    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    EXPECT_FALSE(SettingsMenu::InterfaceScaleShown());
    EXPECT_TRUE(SettingsMenu::PhoneRowsShown());
}

TEST_F(SettingsMenuTest, CustomDataFilesSaveAndQuitHalfASecondLater)
{
    menu.SetCustomDataFiles(true);
    EXPECT_TRUE(SettingsMenu::CustomDataFiles());
    EXPECT_TRUE(SavesController::GetBoolSetting("custom_data_files", false)) << "new saves read the custom data";
    EXPECT_FALSE(SavesController::CustomDataFiles()) << "the loaded slot keeps the data it was made with";
    EXPECT_TRUE(fs::exists(SavesController::SettingsPath())) << "saved at once";
    // The quit waits half a second: at 0.4 it has not come, and 0.2 later the total of 0.6 is past
    // it.
    clock.Run(0.4);
    EXPECT_EQ(quits, 0);
    clock.Run(0.2);
    EXPECT_EQ(quits, 1);
    // A second change while the game is closing must not start another countdown, so the count
    // stays at 1 a full second later.
    menu.SetCustomDataFiles(false);
    clock.Run(1);
    EXPECT_EQ(quits, 1) << "the game is closing already";
}

TEST_F(SettingsMenuTest, RemovingDataEmptiesItsFolderQuitsAndWritesNothingBack)
{
    const fs::path saved = data.Path() / "SaveData" / "0" / "company.json";
    const fs::path own = data.Path() / "GameData" / "themes.json";
    Touch(saved);
    Touch(own);
    // Writes the settings first, so that their absence later is the work of the removal.
    SavesController::Save();
    ASSERT_TRUE(fs::exists(SavesController::SettingsPath()));
    menu.RemoveSaveData();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(fs::exists(data.Path() / "SaveData"));
    EXPECT_TRUE(fs::is_empty(data.Path() / "SaveData"));
    EXPECT_TRUE(fs::exists(own));
    // Stands in for the save made while closing; unless it is held back after a removal, it would
    // create the settings file again.
    SavesController::SaveGuarded("Saving on quit");
    EXPECT_FALSE(fs::exists(SavesController::SettingsPath())) << "the quit's save brings no settings back";

    SettingsMenu again([this] { ++quits; });
    // This time the game's own data goes too, and the quit adds to the same counter.
    again.RemoveAllData();
    EXPECT_EQ(quits, 2);
    // This form of is_empty throws when the folder is missing, so the check also requires the data
    // folder itself to remain.
    EXPECT_TRUE(fs::is_empty(data.Path()));
}

TEST_F(SettingsMenuTest, TheFirstLanguageChoiceIsRecordedAndOffersTheImportOnPhones)
{
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    menu.Start();
    ASSERT_TRUE(menu.Languages().IsOpen()) << "the very first start opens the picker";
    // One choice does three things here: it records that a language was picked, closes the picker
    // and, on a phone, offers the import.
    menu.Languages().SelectLanguage(0);
    EXPECT_TRUE(SavesController::GetBoolSetting(SettingsMenu::LanguageSelectedKey, false));
    EXPECT_FALSE(menu.Languages().IsOpen());
    EXPECT_EQ(menu.ImportInfoPage(), SettingsMenu::ImportInfo::Offer);
    menu.SwitchToImportInfo();
    EXPECT_EQ(menu.ImportInfoPage(), SettingsMenu::ImportInfo::Instructions);
    menu.CloseImportInfo();

    // Later choices offer nothing, and a language without its text table is still stored.
    menu.Languages().OpenLanguageSelection();
    menu.Languages().SelectLanguage(1);
    EXPECT_EQ(menu.ImportInfoPage(), SettingsMenu::ImportInfo::Closed);
    EXPECT_EQ(SavesController::GetStringSetting("language", ""), "de");
    EXPECT_EQ(LanguageSelectionPanel::CurrentLanguage().icon, "DE");
    // The panel passes over an index beyond its list, so the language chosen just before stays in
    // force.
    menu.Languages().SelectLanguage(7);
    EXPECT_EQ(LanguageController::CurrentLanguage(), "de") << "an index outside the list is ignored";

    // The recorded choice is what keeps the picker shut on later starts.
    SettingsMenu later([] {});
    later.Start();
    EXPECT_FALSE(later.Languages().IsOpen());
}

TEST_F(SettingsMenuTest, OnADesktopTheFirstChoiceOffersNoImport)
{
    // No platform is set because the desktop is the state each TearDown leaves behind.
    menu.Start();
    menu.Languages().SelectLanguage(0);
    EXPECT_EQ(menu.ImportInfoPage(), SettingsMenu::ImportInfo::Closed);
    EXPECT_TRUE(SavesController::GetBoolSetting(SettingsMenu::LanguageSelectedKey, false));
}

} // namespace brannoch
