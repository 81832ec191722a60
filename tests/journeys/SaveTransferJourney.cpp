/*
 * Takes saves out of the game and back in through the settings page, then photographs the settings
 * block, the phone's cloud block and the service's boards. The main test exports to an archive,
 * points the data folder elsewhere, restarts and imports, so the second run can know the company
 * just from that archive. The platform kind and the installed game service outlive a single test;
 * the tests that change them set Desktop and no service again at their end.
 */
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "journeys/ScreenshotJourney.h"
#include "platform/files/Paths.h"
#include "platform/services/FolderGameService.h"
#include "platform/services/GameService.h"
#include "platform/zip/ZipArchive.h"
#include "support/FakeGameService.h"

#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QUrl>

namespace brannoch::testing {
namespace {

/// The settings' export and import of every save, driven through the settings page and its file dialogs.
class SaveTransferJourney : public Journey {
protected:
    void OpenTransferBlock()
    {
        Click("settingsButton");
        // Kept in a variable so that a picture of the page can be taken before the assert ends the
        // helper.
        const bool opened = AdvanceUntil([&] { return Find("saveTransferBlock") != nullptr; }, 2);
        if (!opened)
            Screenshot("/tmp/shots-transfer/debug-settings.png");
        ASSERT_TRUE(opened);
        Advance(0.5);
        // The block is the last panel: the page scrolls down to it, as the wheel would.
        QQuickItem* scroller = Get("settingsScroller");
        // The furthest scroll is the content's height less the window's; the max keeps it at 0
        // when the page fits, as 500 - 700 would give -200.
        scroller->setProperty(
            "contentY", std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height()));
        Advance(0.2);
    }
    QObject* Transfer()
    {
        QObject* found = nullptr;
        // Found by its class name as Qt knows it, among the objects below the block.
        for (QObject* object : Get("saveTransferBlock")->findChildren<QObject*>()) {
            if (object->inherits("brannoch::SaveTransferScreen"))
                found = object;
        }
        EXPECT_NE(found, nullptr);
        return found;
    }
    // Dialogs are searched as plain objects below the block, with null if there is none.
    QObject* Dialog(const char* name) { return Get("saveTransferBlock")->findChild<QObject*>(name); }
    bool DialogOpen(const char* name) { return Dialog(name) && Dialog(name)->property("visible").toBool(); }
    /// The player picks `file` in the open dialog.
    void Answer(const char* dialog, const char* answer, const QString& file)
    {
        ASSERT_TRUE(AdvanceUntil([&] { return DialogOpen(dialog); }, 3));
        QObject* transfer = Transfer();
        // Hands the file straight to the handler that `answer` names, in place of a click in the
        // file dialog, and then closes the dialog.
        QMetaObject::invokeMethod(transfer, answer, Q_ARG(QUrl, QUrl::fromLocalFile(file)));
        QMetaObject::invokeMethod(Dialog(dialog), "close");
    }
    std::string LoadedCompany() { return SavesController::GetFile("company_data", ""); }
};

TEST_F(SaveTransferJourney, ExportOnOneComputerAndImportOnAnotherContinuesTheSameCompany)
{
    PlayNewCompany("Copper Moth");
    Advance(0.5);
    // The player leaves for the menu, which saves the company, and comes back another day.
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil([&] { return Find("settingsButton") != nullptr; }, 20));
    // The restart drops the running game, so the company found below has come from the saves.
    Restart();
    ASSERT_TRUE(AdvanceUntil([&] { return Find("settingsButton") != nullptr; }, 5));
    Advance(0.5);
    ASSERT_NE(LoadedCompany().find("Copper Moth"), std::string::npos);

    QTemporaryDir carried;
    const QString archive = carried.filePath("saves.zip");
    // A fatal failure in a helper ends just the helper; the wrapper makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(OpenTransferBlock());
    Click("saveExportButton");
    ASSERT_NO_FATAL_FAILURE(Answer("saveExportDialog", "exportChosen", archive));
    ASSERT_TRUE(AdvanceUntil([&] { return QFile::exists(archive); }, 3));
    Advance(1);
    EXPECT_FALSE(SavesController::TransferLocked());

    // Another computer, with a company of its own.
    QTemporaryDir other;
    // Set before the restart, so that the game starts on the new, empty folder. The folder object
    // must live to the end of the test, as its destructor deletes the folder.
    Paths::SetDataFolder(other.path().toStdString());
    Restart();
    ASSERT_TRUE(AdvanceUntil([&] { return Find("settingsButton") != nullptr; }, 5));
    ASSERT_TRUE(AdvanceUntil([&] { return Find("menuTransition") == nullptr; }, 5));
    Advance(0.5);
    ASSERT_NO_FATAL_FAILURE(OpenTransferBlock());
    Click("saveImportButton");
    ASSERT_NO_FATAL_FAILURE(Answer("saveImportDialog", "importChosen", archive));
    // The import has ended when the settings page has gone and the menu is back.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("settingsPage") == nullptr && Find("playButton") != nullptr; }, 20));
    Advance(1);
    EXPECT_FALSE(SavesController::SaveLocked());
    EXPECT_NE(LoadedCompany().find("Copper Moth"), std::string::npos);

    // It stays after the game is started again, and play continues it.
    Restart();
    ASSERT_TRUE(AdvanceUntil([&] { return Find("playButton") != nullptr; }, 5));
    Advance(0.5);
    EXPECT_NE(LoadedCompany().find("Copper Moth"), std::string::npos);
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    EXPECT_NE(LoadedCompany().find("Copper Moth"), std::string::npos);
    EXPECT_EQ(Find("wizardCharacterName"), nullptr) << "the imported company is continued, not founded anew";
}

TEST_F(SaveTransferJourney, ACancelledImportKeepsTheSaves)
{
    ASSERT_NO_FATAL_FAILURE(OpenTransferBlock());
    Click("saveImportButton");
    ASSERT_TRUE(AdvanceUntil([&] { return DialogOpen("saveImportDialog"); }, 3));
    // Answers the dialog as its cancel button would.
    QMetaObject::invokeMethod(Dialog("saveImportDialog"), "reject");
    Advance(1);
    EXPECT_NE(Find("settingsPage"), nullptr);
    EXPECT_TRUE(Get("saveImportButton")->isEnabled());
}

class SaveTransferScreens : public ScreenshotJourney<SaveTransferJourney> { };

TEST_F(SaveTransferScreens, TheSettingsBlockAndThePhonesCloudBlock)
{
    ASSERT_NO_FATAL_FAILURE(OpenTransferBlock());
    Shoot("save-transfer-settings");
    Click("settingsClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("settingsPage") == nullptr; }, 2));
    Advance(0.5);

    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    Click("savesButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("saveSlotsCloud") != nullptr; }, 2));
    Advance(0.5);
    Shoot("save-transfer-cloud-block");
    // The kind is global and would carry over into the next test.
    PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
}

TEST_F(SaveTransferScreens, ASignedInPhoneAsksBeforeAnOlderCloudCopyReplacesTheSaves)
{
    auto owned = std::make_unique<FakeGameService>();
    // Install takes ownership; the reference still reaches the service, because moving the pointer
    // leaves the object where it is.
    FakeGameService& service = *owned;
    GameService::Install(std::move(owned));
    SaveObject cloudSettings;
    cloudSettings.ints.Set("minutes_in_game", 45);
    ZipWriter archive;
    // The cloud copy is a zip with the encrypted settings as its one entry.
    archive.Add("settings.json", SavesController::Encrypt(RecordJson::ToText(cloudSettings)), 0);
    service.savedGame = archive.Finish();
    // 300 minutes here against 45 in the cloud make the cloud copy the older one, which brings up
    // the question.
    SavesController::SetIntSetting("minutes_in_game", 300);
    SavesController::Save();

    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    Click("savesButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("saveSlotsDownload") != nullptr; }, 2));
    Advance(0.5);
    Shoot("save-transfer-cloud-signed-in");
    Click("saveSlotsDownload");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("saveSlotsUseCloud") != nullptr; }, 3));
    Advance(0.5);
    Shoot("save-transfer-cloud-older-copy");
    Click("saveSlotsKeepLocal");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("saveSlotsUseCloud") == nullptr; }, 2));
    // Keeping the local saves leaves 300; taking the cloud copy would have brought 45.
    EXPECT_EQ(SavesController::GetIntSetting("minutes_in_game", 0), 300);
    PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
    GameService::Install(nullptr);
}

TEST_F(SaveTransferScreens, TheFolderServiceShowsItsAchievementsAndScores)
{
    QTemporaryDir synced;
    auto owned = std::make_unique<FolderGameService>(synced.path().toStdString());
    FolderGameService& service = *owned;
    GameService::Install(std::move(owned));
    service.SignIn(false, nullptr);
    service.ReportProgress("game_progress.1", 100, nullptr);
    service.ReportProgress("game_progress.2", 35, nullptr);
    service.ReportProgress("balance.2", 60, nullptr);
    service.PostScore("brannoch.balance", 1250000, nullptr);
    ShowQml("import Brannoch.Chronicle\nServiceBoards { anchors.fill: parent }");
    service.ShowAchievements();
    Advance(0.3);
    // One row for each reported achievement, finished or not: 100, 35 and 60.
    EXPECT_EQ(Get("serviceBoardsList")->property("count").toInt(), 3);
    Shoot("save-transfer-service-achievements");
    service.ShowLeaderboards();
    Advance(0.3);
    // One score was posted, so the same list now has one row.
    EXPECT_EQ(Get("serviceBoardsList")->property("count").toInt(), 1);
    Shoot("save-transfer-service-scores");
    Click("serviceBoardsClose");
    Advance(0.3);
    EXPECT_EQ(Find("serviceBoardsList"), nullptr);
    GameService::Install(nullptr);
}

} // namespace
} // namespace brannoch::testing
