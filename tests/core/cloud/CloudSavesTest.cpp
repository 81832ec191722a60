/*
 * Drives the cloud save components through whole uploads and downloads against a fake game
 * service, or against one backed by a folder, and checks what callers are told and what the save
 * folder holds afterwards. A typical test makes a company, starts the cloud components, begins a
 * transfer and calls `Settle()`, which runs the background work and the main thread's share of it.
 * Checks placed before `Settle()` look at the state in mid-transfer, and those after it at the
 * outcome. `DownloadLog` turns the two download callbacks into one ordered list, so that the
 * number and order of answers can be compared too.
 */
#include "core/cloud/SaveTransferFixture.h"
#include "platform/services/FolderGameService.h"

#include <gtest/gtest.h>

namespace brannoch::testing {

namespace {
class CloudSavesTest : public SaveTransferFixture { };

/// What a download told its caller, in order.
struct DownloadLog {
    // One entry for each callback, such as "true Success", "false Save deprecated" or "older 121
    // 120" (local minutes first, then cloud).
    std::vector<std::string> calls;
    // Sampled inside the answer itself, so it shows whether the lock was already released when the
    // caller was told. Stays false if no answer comes.
    bool lockedAtAnswer = false;

    // The callback keeps a pointer to this log, so the log has to outlive the transfer it is
    // handed to.
    CloudCopySource::Loaded Loaded()
    {
        return [this](bool success, const std::string& text) {
            lockedAtAnswer = SavesController::SaveLocked();
            calls.push_back(std::string(success ? "true " : "false ") + text);
        };
    }
    CloudCopySource::Older Older()
    {
        return [this](int local, int cloud) {
            calls.push_back("older " + std::to_string(local) + " " + std::to_string(cloud));
        };
    }
};
} // namespace

TEST_F(CloudSavesTest, TheCopyMayReplaceTheSavesWhenItHoldsSettingsAndCountsAsManyMinutes)
{
    struct Case {
        // Empty means that no settings file is written on that side, which differs from a file
        // that counts 0 minutes.
        std::optional<int> local;
        std::optional<int> cloud;
        SavesController::CloudSaveCheck expected;
    };
    // A tie goes to the cloud: 120 against 120 applies, while 121 against 120 does not. Without
    // cloud settings both counts are reported as 0, even though the local file says 120.
    const Case cases[] = {
        { 120, std::nullopt, { false, 0, 0 } },
        { std::nullopt, 5, { true, 0, 5 } },
        { 120, 120, { true, 120, 120 } },
        { 121, 120, { false, 121, 120 } },
        { 0, 300, { true, 0, 300 } },
    };
    for (const Case& c : cases) {
        // Both folders start empty in each round, otherwise the settings of the round before would
        // fill in for a side that is meant to have none.
        std::filesystem::remove_all(SaveData());
        std::filesystem::remove_all(Transfer());
        if (c.local)
            WriteRaw(SaveData() / "settings.json", Settings(*c.local));
        if (c.cloud)
            WriteRaw(Transfer() / "settings.json", Settings(*c.cloud));
        const auto check = SavesController::CheckCloudSaveActual();
        EXPECT_EQ(check.applicable, c.expected.applicable);
        EXPECT_EQ(check.localMinutes, c.expected.localMinutes);
        EXPECT_EQ(check.cloudMinutes, c.expected.cloudMinutes);
    }
    WriteRaw(Transfer() / "settings.json", "another key's text");
    EXPECT_ANY_THROW(SavesController::CheckCloudSaveActual()) << "a copy whose settings do not read is never applied";
    // With local settings absent, a readable copy would be accepted, as in the second case above,
    // so the throw here comes from the unreadable text alone.
    std::filesystem::remove(SaveData() / "settings.json");
    EXPECT_ANY_THROW(SavesController::CheckCloudSaveActual()) << "not even where there are no local settings";
    // Applying turns the same unreadable settings into a plain false and empties the transfer
    // folder, so the bad copy is not met again.
    EXPECT_FALSE(CloudSavesController::ApplyCloudData());
    EXPECT_TRUE(TransferEmpty());
}

TEST_F(CloudSavesTest, AnUploadedCopyContinuesTheSameCompanyOnAnotherDevice)
{
    // This folder plays the storage both devices share. The service installed here takes the place
    // of the fixture's fake, so the test looks at the folder and not at `service`.
    TempFolder synced;
    GameService::Install(std::make_unique<FolderGameService>(synced.Path()));
    const int slot = NewCompany("Copper Moth", 4200);
    // 50 minutes here against 49 on the other device is the smallest lead, so the copy wins by the
    // minutes rule.
    SavesController::SetIntSetting("minutes_in_game", 50);
    SavesController::Save();
    StartCloud();
    ASSERT_TRUE(CloudServicesController::IsAuthenticated());

    std::vector<bool> uploads;
    CloudSavesController::SaveToCloud([&](bool success) { uploads.push_back(success); });
    // Nothing has been settled yet, so the upload is still under way and its lock can be seen.
    EXPECT_TRUE(cloud->UploadInProgress());
    EXPECT_TRUE(SavesController::TransferLocked()) << "the folder is packed with saving held";
    Settle();
    EXPECT_EQ(uploads, std::vector<bool> { true });
    EXPECT_FALSE(SavesController::TransferLocked());
    EXPECT_TRUE(std::filesystem::exists(synced / "SaveData.zip"));

    // The other device has a company of its own, played for fewer minutes.
    TempFolder other;
    Paths::SetDataFolder(other.Path());
    StartSaves();
    NewCompany("Blue Lantern", 10);
    SavesController::SetIntSetting("minutes_in_game", 49);
    SavesController::Save();

    DownloadLog log;
    cloud->LoadFromCloud(log.Loaded(), log.Older());
    EXPECT_TRUE(SavesController::SaveLocked());
    Settle();
    EXPECT_EQ(log.calls, std::vector<std::string> { "true Success" });
    EXPECT_FALSE(SavesController::SaveLocked());
    EXPECT_EQ(SavesController::GetSaveId(), slot);
    // The slot number alone would not prove the switch, since a first company on either device can
    // get the same number. The company's name does.
    EXPECT_NE(SavesController::GetFile("company_data", "").find("Copper Moth"), std::string::npos);
    EXPECT_EQ(SavesController::GetIntSetting("minutes_in_game", 0), 50);
    EXPECT_TRUE(std::filesystem::is_empty(other / "CloudSaveData"));
    // No set-aside folder may remain beside the saves once the copy is in place.
    EXPECT_FALSE(std::filesystem::exists(other / "SaveData.replaced"));

    const auto applied = Contents();
    EXPECT_FALSE(CloudSavesController::ApplyCloudData()) << "a download that applied leaves nothing to apply";
    EXPECT_EQ(Contents(), applied);
}

TEST_F(CloudSavesTest, EveryFailedDownloadUnlocksAnswersOnceAndChangesNoLocalFile)
{
    NewCompany("Copper Moth", 100);
    SavesController::SetIntSetting("minutes_in_game", 121);
    SavesController::Save();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // Each text is compared as a prefix, so a message may carry more detail after it.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { "no saved games", [&] { service->savedGames = false; }, { "false Saved game client is null" } },
        { "open fails", [&] { service->openStatus = ServiceStatus::Failure("NETWORK_ERROR"); },
            { "false Failed to open cloud save (NETWORK_ERROR)" } },
        { "read fails", [&] { service->readStatus = ServiceStatus::Failure("TIMEOUT"); },
            { "false Failed to read cloud data: TIMEOUT" } },
        { "nothing stored", [&] { service->savedGame.clear(); }, { "false Failed to read cloud data: SUCCESS" } },
        { "no settings in the archive",
            [&] {
                // The archive has no settings at its top level, so the check reports 0 and 0
                // although the local saves count 121 minutes.
                service->savedGame = Archive({ { "Save0/save_info.json", "x" } });
            },
            { "false Save deprecated", "older 0 0" } },
        { "settings of another key",
            [&] {
                // Settings that are present but unreadable are an error and not an older copy, so
                // no "older" call follows.
                service->savedGame
                    = Archive({ { "settings.json", Cipher::Encrypt("{}", "Other00key00of24chars000") } });
            },
            { "false The cloud copy cannot be read" } },
        { "an older copy",
            [&] {
                // One minute short of the local 121, so the copy is refused and both counts are
                // passed on.
                service->savedGame = Archive({ { "settings.json", Settings(120) } });
            },
            { "false Save deprecated", "older 121 120" } },
    };
    StartCloud();
    const auto before = Contents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *service = FakeGameService {};
        // Overwriting the fake drops whatever the previous case arranged, and its sign-in state
        // with it. That must be set again, or the download would end at the authentication check
        // before reaching the failure under test.
        service->signedIn = true;
        c.arrange();
        DownloadLog log;
        cloud->LoadFromCloud(log.Loaded(), log.Older());
        Settle();
        // Asserted, not merely expected, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(log.calls.size(), c.expected.size());
        for (std::size_t i = 0; i < log.calls.size(); ++i)
            EXPECT_EQ(log.calls[i].substr(0, c.expected[i].size()), c.expected[i]);
        // The lock is gone before the callback runs, so a caller may save from within its answer.
        EXPECT_FALSE(log.lockedAtAnswer);
        EXPECT_FALSE(SavesController::SaveLocked());
        EXPECT_EQ(Contents(), before);
        EXPECT_EQ(SavesController::GetSaveId(), 0);
    }

    // The last case changed nothing on the fake but the stored bytes, so replacing them is enough
    // for one more download.
    service->savedGame = "these bytes are no archive";
    DownloadLog garbage;
    cloud->LoadFromCloud(garbage.Loaded(), garbage.Older());
    Settle();
    ASSERT_EQ(garbage.calls.size(), 1u);
    EXPECT_EQ(garbage.calls[0].rfind("false Unzip failed: ", 0), 0u) << garbage.calls[0];
    EXPECT_TRUE(TransferEmpty()) << "a copy that failed to unpack leaves nothing half unpacked";
    EXPECT_EQ(Contents(), before);
}

TEST_F(CloudSavesTest, ADownloadWhileSignedOutAnswersAtOnceWithoutLocking)
{
    StartCloud(false);
    service->signInSucceeds = false;
    DownloadLog log;
    cloud->LoadFromCloud(log.Loaded(), log.Older());
    // Checked without settling: the answer arrives during the call itself.
    EXPECT_EQ(log.calls, std::vector<std::string> { "false User not authenticated" });
    EXPECT_FALSE(log.lockedAtAnswer);

    std::vector<bool> uploads;
    CloudSavesController::SaveToCloud([&](bool success) { uploads.push_back(success); });
    // The second upload is asked for with no component alive, and still has to answer false
    // instead of staying silent.
    cloud.reset();
    CloudSavesController::SaveToCloud([&](bool success) { uploads.push_back(success); });
    EXPECT_EQ(uploads, (std::vector<bool> { false, false }));
}

TEST_F(CloudSavesTest, AnAbandonedDownloadUnlocksAndALateAnswerAppliesNothing)
{
    NewCompany("Copper Moth", 100);
    StartCloud();
    // The copy counts 500 minutes and names no loaded slot, so applying it by mistake would show
    // in both the files and the slot.
    service->savedGame = Archive({ { "settings.json", Settings(500, -1) } });
    service->holdSavedGames = true;
    DownloadLog log;
    cloud->LoadFromCloud(log.Loaded(), log.Older());
    EXPECT_TRUE(SavesController::SaveLocked());
    const auto before = Contents();

    cloud->AbandonLoad();
    EXPECT_FALSE(SavesController::SaveLocked());
    EXPECT_FALSE(cloud->Downloading());
    // Delivers the service's answer after the download was given up. Neither callback may run
    // then, not even with a failure.
    service->RunHeld();
    Settle();
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(SavesController::GetSaveId(), 0);
}

TEST_F(CloudSavesTest, OneUploadAtATimeAndEveryEndReleasesSaving)
{
    NewCompany("Copper Moth", 100);
    StartCloud();
    std::vector<std::string> answers;
    CloudSavesController::SaveToCloud([&](bool success) { answers.push_back(success ? "first ok" : "first failed"); });
    CloudSavesController::SaveToCloud(
        [&](bool success) { answers.push_back(success ? "second ok" : "second refused"); });
    // The refusal comes at once, while the first upload is still running, and so stands ahead of
    // it in the list.
    EXPECT_EQ(answers, std::vector<std::string> { "second refused" });
    Settle();
    EXPECT_EQ(answers, (std::vector<std::string> { "second refused", "first ok" }));
    EXPECT_EQ(ZipReader(service->savedGame).Count(), FileUtility::GetDirectoryFiles(SaveData()).size());

    for (const auto& failure : { "open", "commit", "no client" }) {
        SCOPED_TRACE(failure);
        // All three settings are assigned in every round, which also undoes the failure of the
        // round before.
        service->openStatus = std::string(failure) == "open" ? ServiceStatus::Failure("X") : ServiceStatus::Success();
        service->commitStatus
            = std::string(failure) == "commit" ? ServiceStatus::Failure("X") : ServiceStatus::Success();
        service->savedGames = std::string(failure) != "no client";
        // Stays empty if the callback never runs, which a plain bool could not tell from false.
        std::optional<bool> result;
        CloudSavesController::SaveToCloud([&](bool success) { result = success; }, 0);
        Settle(0.2);
        EXPECT_EQ(result, false);
        EXPECT_FALSE(cloud->UploadInProgress());
        EXPECT_FALSE(SavesController::TransferLocked());
    }
}

TEST_F(CloudSavesTest, QuittingWaitsForTheUploadsResultButNoLongerThanItsLimit)
{
    NewCompany("Copper Moth", 100);
    StartCloud();
    // The wait calls this over and over, so work queued for the main thread can go on while
    // quitting blocks it.
    const auto runMainThread = [] { FrameClock::Instance().Advance(0.01); };
    EXPECT_TRUE(CloudSavesController::UploadBeforeQuit(std::chrono::seconds(5), runMainThread));
    EXPECT_EQ(service->commits, 1) << "the upload reached the service before the program ended";

    service->holdSavedGames = true;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(CloudSavesController::UploadBeforeQuit(std::chrono::milliseconds(300), runMainThread));
    // Far above the 300 ms limit to allow for a slow machine, yet well below the 5 seconds allowed
    // before.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_TRUE(Logged("Quitting without the result of the cloud upload"));
    // Lets the held answer arrive while the cloud components still exist, since the fixture
    // destroys them only at the end.
    service->RunHeld();
}

TEST_F(CloudSavesTest, ACopyWithNoLoadedSlotUnloadsTheOldOneSoThatItIsNeverWrittenIntoTheNewSaves)
{
    NewCompany("Copper Moth", 100);
    ASSERT_EQ(SavesController::GetSaveId(), 0);
    // The save id of -1 stands for no loaded slot, and the archive's place is taken by a file
    // written straight into the transfer folder.
    WriteRaw(Transfer() / "settings.json", Settings(10, -1));
    ASSERT_TRUE(CloudSavesController::ApplyCloudData());
    EXPECT_EQ(SavesController::GetSaveId(), -1);
    // If the old company were still in memory, this save would write it into the folder that has
    // just been replaced.
    SavesController::Save();
    for (const auto& [file, text] : Contents())
        EXPECT_EQ(text.find("Copper Moth"), std::string::npos) << file;
}

} // namespace brannoch::testing
