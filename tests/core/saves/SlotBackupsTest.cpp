/*
 * Plays small companies through saving, backing up, restoring, deleting, duplicating and
 * importing, then compares the folders on disk with the lists the service keeps. MakeBackup only
 * asks for a backup; the frames run afterwards carry it out, so a test has to run them before it
 * looks or leaves the game. Backups exist in two layouts, dated "Backup ..." folders and older
 * "Save0Backup3" ones beside the slots, and both have to follow their slot when it is deleted or
 * moved. The last test repeats each operation with a fault at one file step after another.
 */
#include "core/cloud/SaveTransferFixture.h"
#include "core/saves/SlotFolders.h"

#include <set>

namespace brannoch {

namespace {
using BackupData = SaveInfo::BackupData;

// Offers two views of the backups, the list in the service and the folders on disk. Tests check
// both, since a folder could be left behind after its entry is gone, or the reverse.
class SlotBackupsTest : public testing::SaveTransferFixture {
protected:
    /// Plays slot `slot` to `day` with `balance` and backs it up, as a monthly step does.
    void BackUpOn(int slot, int day, std::int64_t balance)
    {
        // A failed ASSERT leaves this helper but not the test that called it. The load comes first
        // because EnterGame plays whichever slot is loaded.
        ASSERT_TRUE(saves->LoadSave(slot));
        Company& company = companies[slot];
        EnterGame(company);
        // The scene's writer holds a reference to this company, so changes made after EnterGame
        // are what the backup records.
        company.day = day;
        company.balance = balance;
        SavesController::MakeBackup();
        // The backup happens in these frames, so they must run while the scene and its writer are
        // still there.
        RunFrames();
        LeaveGame();
    }

    // Keeps the order of the service's list, so comparing the result also checks that the newest
    // comes first.
    std::vector<std::string> BackupDates() const
    {
        std::vector<std::string> dates;
        for (const BackupData& backup : SavesController::Backups())
            dates.push_back(backup.gameDate);
        return dates;
    }

    std::vector<std::string> BackupFolders() const
    {
        std::vector<std::string> folders;
        for (const auto& folder : std::filesystem::directory_iterator(SaveData())) {
            // A match at position 0 means the name begins with "Backup ", which leaves out folders
            // of the older layout such as "Save0Backup".
            if (folder.path().filename().string().rfind("Backup ", 0) == 0)
                folders.push_back(folder.path().filename().string());
        }
        // Folder iteration has no fixed order, so the names are sorted to make results comparable.
        std::sort(folders.begin(), folders.end());
        return folders;
    }
};
} // namespace

TEST_F(SlotBackupsTest, MonthlyBackupsGetTheirOwnFoldersAndAreTrimmedToTheChosenNumber)
{
    const int slot = NewCompany("Copper Moth", 100);
    // Days 2 to 7 make six backups with balances from 2000 to 7000. The list holds five unless set
    // otherwise, so day 2 is dropped along with its folder.
    for (int day = 2; day <= 7; ++day)
        BackUpOn(slot, day, day * 1000);
    // All six fall in the same real minute, each in a folder of its own.
    EXPECT_EQ(BackupDates(),
        (std::vector<std::string> { "07.01.1995", "06.01.1995", "05.01.1995", "04.01.1995", "03.01.1995" }));
    EXPECT_EQ(BackupFolders().size(), 5u);
    const SaveInfo info = SavesController::ReadSaveInfo(slot);
    // The list was also written to the slot's summary, so a later start finds the same backups.
    EXPECT_EQ(info.backups, SavesController::Backups());
    EXPECT_EQ(info.backups.front().balance, 7000);
    for (const BackupData& backup : info.backups) {
        // A dated backup's path ends in a slash, which is cut off here to get the bare folder
        // name.
        const std::string folder = backup.path.substr(0, backup.path.size() - 1);
        EXPECT_EQ(backup.path.back(), '/');
        // The company record holds just name and balance, so the day of 0 passed here has no
        // effect.
        EXPECT_EQ(
            Plain(SaveData() / folder / "company_data.json"), CompanyRecord({ "Copper Moth", backup.balance, 0 }));
        // A backup's own summary lists only the backups older than itself.
        const auto own = RecordJson::FromText<SaveInfo>(Plain(SaveData() / folder / "save_info.json"));
        EXPECT_EQ(own.date, backup.gameDate);
        for (const BackupData& older : own.backups)
            EXPECT_LT(SlotFolders::DateOrder(older.gameDate), SlotFolders::DateOrder(backup.gameDate));
    }

    // The lower limit takes effect with the next backup: five are there, a sixth is added, and the
    // oldest four go.
    SavesController::SetIntSetting("max_backups_number", 2);
    BackUpOn(slot, 8, 8000);
    EXPECT_EQ(BackupDates(), (std::vector<std::string> { "08.01.1995", "07.01.1995" }));
    EXPECT_EQ(BackupFolders().size(), 2u);
}

TEST_F(SlotBackupsTest, ABackupIsMadeAfterTheStepThatAskedAndOnlyAfterASaveThatWentAhead)
{
    const int slot = NewCompany("Copper Moth", 100);
    ASSERT_TRUE(saves->LoadSave(slot));
    Company& company = companies[slot];
    EnterGame(company);
    company.day = 2;
    SavesController::MakeBackup();
    company.day = 3; // the rest of the day's steps run before the backup
    RunFrames();
    // The backup was asked for on day 2 but shows day 3, because its record is written when the
    // frames run.
    EXPECT_EQ(BackupDates(), (std::vector<std::string> { "03.01.1995" }));

    // With the save locked the request comes to nothing: no second folder appears, neither in the
    // frames nor after the unlock.
    SavesController::LockSave(false);
    SavesController::MakeBackup();
    RunFrames();
    SavesController::UnlockSave(false);
    EXPECT_EQ(BackupFolders().size(), 1u);

    // With a copy to the cloud after every save, the upload is asked for once the backup is there.
    int uploads = 0;
    std::size_t foldersAtUpload = 0;
    SavesController::OnCloudUploadRequested().connect([&] {
        ++uploads;
        // Counts the folders at the moment of the request. Two, the earlier backup and the new
        // one, means that the upload would include the new backup.
        foldersAtUpload = BackupFolders().size();
    });
    SavesController::SetIntSetting("cloud_saves_mode", 2);
    company.day = 4;
    SavesController::MakeBackup();
    RunFrames();
    // A backup saves the game too, yet just one upload is requested for both.
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(foldersAtUpload, 2u);
    LeaveGame();
}

TEST_F(SlotBackupsTest, RestoringABackupDeletesItAndTheNewerOnesAndReloadsTheGame)
{
    const int slot = NewCompany("Copper Moth", 100);
    BackUpOn(slot, 2, 2000);
    BackUpOn(slot, 3, 3000);
    BackUpOn(slot, 4, 4000);
    ASSERT_TRUE(saves->LoadSave(slot));
    Company& company = companies[slot];
    EnterGame(company);
    company.day = 9;
    company.balance = -90000; // bankrupt
    int reloads = 0;
    SavesController::OnGameSceneReloadRequested().connect([&reloads] { ++reloads; });
    // Keeps its own copy, because restoring shortens the list held by the service.
    const std::vector<BackupData> backups = SavesController::Backups();

    // Newest first, the list is day 4, 3, 2, so index 1 is day 3 with 3000. Restoring it removes
    // days 4 and 3 and leaves day 2. The slot number -1 stands for the loaded game.
    SavesController::LoadBackup(backups[1], -1);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(BackupDates(), (std::vector<std::string> { "02.01.1995" }));
    EXPECT_EQ(BackupFolders().size(), 1u);
    EXPECT_EQ(SavesController::GetFile("company_data", ""), CompanyRecord({ "Copper Moth", 3000, 0 }));
    // Until the scene has loaded again, losing focus or quitting writes nothing of the bankrupt game.
    SavesController::Save();
    // `company` still holds -90000 and its scene has not ended, so a Save that went ahead would
    // have overwritten the restored 3000.
    EXPECT_EQ(LoadedCompany(slot), CompanyRecord({ "Copper Moth", 3000, 0 }));
    EXPECT_EQ(SavesController::ReadSaveInfo(slot).balance, 3000);
    LeaveGame();
}

TEST_F(SlotBackupsTest, RestoringFromTheMenuIntoAnotherSlotWritesThatSlotOnly)
{
    const int first = NewCompany("Copper Moth", 100);
    NewCompany("Blue Lantern", 200);
    const int third = NewCompany("Iron Finch", 300);
    BackUpOn(third, 5, 5000);
    ASSERT_TRUE(saves->LoadSave(first));
    // Taken after the first slot is loaded, so that whatever loading does to the files is not
    // blamed on the restore.
    const auto before = Contents();
    int loads = 0;
    SavesController::OnSaveLoadedEvent().connect([&loads] { ++loads; });

    SavesController::LoadBackup(SavesController::ReadSaveInfo(third).backups.at(0), third);
    // The loaded slot is another one, so nothing in memory is replaced and no load is announced.
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(SavesController::GetSaveId(), first);
    for (const auto& [file, text] : Contents()) {
        if (file.rfind("Save2/", 0) != 0) {
            // A file outside the third slot that was not there before makes at() throw, so a stray
            // new file fails the test as well as a changed one.
            EXPECT_EQ(text, before.at(file)) << file;
        }
    }
    EXPECT_EQ(LoadedCompany(third), CompanyRecord({ "Iron Finch", 5000, 0 }));
}

TEST_F(SlotBackupsTest, BackupPathsThatNameNoBackupFolderAreIgnored)
{
    const int first = NewCompany("Copper Moth", 100);
    const int second = NewCompany("Blue Lantern", 200);
    BackUpOn(first, 2, 2000);
    WriteRaw(data / "precious.txt", "the player's own file");
    const auto before = Contents();

    // Covers empty paths, ones that climb upwards, slot folders, the save folder itself and an
    // absolute path. One begins like a real backup folder and then climbs out to a slot.
    const std::string paths[] = { "", "/", "Save1/", "../..", "..", "Backup 1.1.2026, 1.1/../../Save1", "SaveData",
        "Save1Backup4", "/tmp/Backup 1" };
    SaveInfo info = SavesController::ReadSaveInfo(first);
    for (const std::string& path : paths)
        info.backups.push_back({ path, "01.01.1990", "", 0 });
    // Puts the paths into the summary on disk, so they come in through LoadSave as a real list
    // would. Of the ten entries, the one real backup is kept.
    SavesController::WriteSaveInfo(first, info);
    ASSERT_TRUE(saves->LoadSave(first));
    EXPECT_EQ(SavesController::Backups().size(), 1u);
    for (const std::string& path : paths) {
        // Tries each path both for a slot that is not loaded and for the loaded one, since a
        // restore takes a different course for each.
        SavesController::LoadBackup({ path, "01.01.1990", "", 0 }, second);
        SavesController::LoadBackup({ path, "01.01.1990", "", 0 }, first);
    }
    saves->DeleteSave(first);
    EXPECT_EQ(ReadRaw(data / "precious.txt"), "the player's own file");
    // Deleting slot 0 moved the second company down, so its record from "Save1" is now found in
    // slot 0, unchanged.
    EXPECT_EQ(LoadedCompany(0), before.at("Save1/company_data.json"));
    EXPECT_TRUE(BackupFolders().empty());
}

TEST_F(SlotBackupsTest, DeletingNeverFollowsALink)
{
    const int slot = NewCompany("Copper Moth", 100);
    WriteRaw(data / "elsewhere" / "keep.txt", "kept");
    // Three links lead to the same outside folder: one named like a dated backup, one like an
    // older backup and one inside the slot. A delete may take away the links but must not reach
    // what they point to.
    std::filesystem::create_directory_symlink(data / "elsewhere", SaveData() / "Backup 2.2.2026, 2.2");
    std::filesystem::create_directory_symlink(data / "elsewhere", SaveData() / "Save0Backup");
    SaveInfo info = SavesController::ReadSaveInfo(slot);
    // Lists the link as a backup of this slot, so deleting the slot has a reason to remove it.
    info.backups.push_back({ "Backup 2.2.2026, 2.2/", "01.01.1995", "", 0 });
    SavesController::WriteSaveInfo(slot, info);
    std::filesystem::create_directory_symlink(data / "elsewhere", Slot(slot) / "GameData");

    saves->DeleteSave(slot);
    EXPECT_EQ(ReadRaw(data / "elsewhere" / "keep.txt"), "kept");
    // The count going from 1 to 0 shows that the links did not stop the deletion halfway.
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 0);
}

TEST_F(SlotBackupsTest, DeletingASlotMovesTheLaterOnesDownWithTheirOlderBackups)
{
    NewCompany("Copper Moth", 100);
    NewCompany("Blue Lantern", 200);
    NewCompany("Iron Finch", 300);
    BackUpOn(0, 2, 2000);
    // Backups of the older layout: the deleted slot's go, the later slot's move with it.
    std::filesystem::copy(Slot(0), SaveData() / "Save0Backup", std::filesystem::copy_options::recursive);
    std::filesystem::copy(Slot(2), SaveData() / "Save2Backup2", std::filesystem::copy_options::recursive);
    // Loads the last slot, so the deletion below has to renumber the company that is in memory
    // too.
    ASSERT_TRUE(saves->LoadSave(2));

    saves->DeleteSave(0);
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 2);
    EXPECT_TRUE(BackupFolders().empty());
    EXPECT_FALSE(std::filesystem::exists(SaveData() / "Save0Backup"));
    // Slot 2 became slot 1, so its older backup is renamed from "Save2Backup2" to "Save1Backup2"
    // and keeps the suffix.
    EXPECT_TRUE(std::filesystem::exists(SaveData() / "Save1Backup2"));
    EXPECT_FALSE(std::filesystem::exists(Slot(2)));
    EXPECT_FALSE(std::filesystem::exists(SaveData() / "Deleting"));
    // The loaded company kept its folder under its new number.
    EXPECT_EQ(SavesController::GetSaveId(), 1);
    // Saves under the new number. Had the service kept the old one, this would bring the "Save2"
    // folder back.
    SavesController::Save();
    EXPECT_FALSE(std::filesystem::exists(Slot(2)));
    // The test's map still uses the numbers from before the deletion, so slot 0 is compared with
    // company 1 and slot 1 with company 2.
    EXPECT_EQ(LoadedCompany(0), CompanyRecord(companies[1]));
    EXPECT_EQ(LoadedCompany(1), CompanyRecord(companies[2]));
    EXPECT_EQ(BackupDates(), (std::vector<std::string> { "01.01.1995" })); // Save1Backup2, read from the old layout

    saves->DeleteSave(1); // the last slot: nothing moves
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 1);
    // The slot just deleted was the loaded one, so no slot is loaded afterwards.
    EXPECT_EQ(SavesController::GetSaveId(), -1);
    EXPECT_FALSE(std::filesystem::exists(SaveData() / "Save1Backup2"));
}

TEST_F(SlotBackupsTest, TheOlderBackupLayoutIsListedNewestFirst)
{
    const int slot = NewCompany("Copper Moth", 100);
    // Builds an older backup from the slot's present summary with another date and balance. The
    // summary is the one file it needs to be listed.
    const auto olderBackup = [&](const std::string& suffix, int day, std::int64_t balance) {
        SaveInfo info = SavesController::ReadSaveInfo(slot);
        info.date = DateOf(day);
        info.balance = balance;
        std::filesystem::create_directories(SaveData() / ("Save0" + suffix));
        WriteRaw(SaveData() / ("Save0" + suffix) / "save_info.json", Cipher::Encrypt(RecordJson::ToText(info), Key));
    };
    olderBackup("Backup", 3, 300);
    olderBackup("Backup3", 5, 500);
    ASSERT_TRUE(saves->LoadSave(slot));
    ASSERT_EQ(SavesController::Backups().size(), 2u);
    // The order follows the game date, day 5 before day 3. Paths in this layout carry no trailing
    // slash.
    EXPECT_EQ(SavesController::Backups()[0].path, "Save0Backup3");
    EXPECT_EQ(SavesController::Backups()[0].balance, 500);
    EXPECT_EQ(SavesController::Backups()[1].gameDate, "03.01.1995");
    // Comes from the fixture's standing clock: year 126 counted from 1900 is 2026, and month 11
    // counted from 0 is December.
    EXPECT_EQ(SavesController::Backups()[0].realTime, "28.12.2026, 23:05");

    // The list reaches the summary with the next save in the game, and a restore reads from that folder.
    EnterGame(companies[slot]);
    SavesController::Save();
    EXPECT_EQ(SavesController::ReadSaveInfo(slot).backups, SavesController::Backups());
    // Index 1 is day 3. Day 5 is newer, so both folders go, just as with dated backups.
    SavesController::LoadBackup(SavesController::Backups()[1], -1);
    EXPECT_FALSE(std::filesystem::exists(SaveData() / "Save0Backup3"));
    EXPECT_FALSE(std::filesystem::exists(SaveData() / "Save0Backup"));
    LeaveGame();
}

TEST_F(SlotBackupsTest, DuplicatingCountsTheNewSlotOnlyOnceItIsCopied)
{
    const int slot = NewCompany("Copper Moth", 100);
    // Steps 0, 1 and 2 succeed and step 3 is cut off, which falls before the new slot is counted.
    files.failFrom = 3;
    files.killed = true;
    files.steps = 0;
    EXPECT_THROW(saves->DuplicateSave(slot), testing::FaultyFileSystem::Killed);
    files.failFrom.reset();
    // Reads the settings from disk again, since the count in memory would not show what a fresh
    // start finds.
    saves->LoadSettings();
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 1);

    // Starts over on top of what the interrupted copy left behind and must still end with a
    // complete slot.
    saves->DuplicateSave(slot);
    saves->LoadSettings();
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 2);
    EXPECT_EQ(LoadedCompany(1), CompanyRecord(companies[slot]));
}

// Each operation is cut off at its first file step, then at its second, and so on, as a full disk or a killed
// program would. After each, every company still loads and every file is wholly its old or its new version.
TEST_F(SlotBackupsTest, EveryFileStepOfEveryOperationCanFailWithoutLosingACompany)
{
    struct Operation {
        const char* name;
        std::function<void()> run;
        std::string deleted; // the company the operation removes
    };
    // A backup runs inside later frames, so its failure arrives through an event instead of an
    // exception from MakeBackup. The text is kept here and checked after the frames.
    std::string failure;
    const auto connectFailures = [&failure] {
        SavesController::OnSaveFailedEvent().connect([&failure](const std::string& what) { failure = what; });
    };
    // Lies outside the data folder, so clearing the saves between rounds leaves the archive in
    // place.
    testing::TempFolder carried;
    const Operation operations[] = {
        { "save",
            [&] {
                companies[0].day = 20;
                companies[0].balance = 20000;
                SavesController::Save();
            } },
        { "backup",
            [&] {
                companies[0].day = 21;
                SavesController::MakeBackup();
                RunFrames();
                if (!failure.empty())
                    throw std::runtime_error(failure);
            } },
        { "duplicate",
            [&] {
                LeaveGame();
                saves->DuplicateSave(1);
            } },
        { "delete",
            [&] {
                LeaveGame();
                saves->DeleteSave(0);
            },
            "Copper Moth" },
        { "restore", [&] { SavesController::LoadBackup(SavesController::Backups().at(1), -1); } },
        // The saves of another device replace these, from an archive the player picked or from the cloud.
        { "import",
            [&] {
                LeaveGame();
                sheets.pick = carried / "saves.zip";
                // A refusal is reported by callback. Turning it into an exception lets the loop
                // below treat it like any other failure.
                bool refused = false;
                FileUtility::ImportSave([&refused] { refused = true; });
                Settle(0.3);
                if (refused)
                    throw std::runtime_error("the import was refused");
            } },
        { "cloud copy",
            [&] {
                LeaveGame();
                // Tells three outcomes apart: no value means no answer came, an empty text means
                // success, and any other text is the reason for failure.
                std::optional<std::string> answer;
                cloud->LoadFromCloud([&answer](bool ok, const std::string& text) { answer = ok ? "" : text; }, nullptr);
                Settle(0.3);
                if (!answer || !answer->empty())
                    throw std::runtime_error("the cloud copy was not applied: " + answer.value_or("no answer"));
            } },
    };

    // Builds the same starting state for each round: three companies in slots 0 to 2, the first
    // being played with two backups. The fault is cleared first so that the setup itself succeeds,
    // and the service is dropped before its folders are removed.
    const auto setUp = [&] {
        files.failFrom.reset();
        saves = nullptr;
        std::filesystem::remove_all(SaveData());
        std::filesystem::remove_all(data / "CloudSaveData");
        std::filesystem::remove_all(data / "SaveData.replaced");
        StartSaves();
        connectFailures();
        failure.clear();
        companies.clear();
        NewCompany("Copper Moth", 100);
        NewCompany("Blue Lantern", 200);
        NewCompany("Iron Finch", 300);
        ASSERT_TRUE(saves->LoadSave(0));
        EnterGame(companies[0]);
        for (int day = 2; day <= 3; ++day) {
            companies[0].day = day;
            SavesController::MakeBackup();
            RunFrames();
        }
        ASSERT_EQ(SavesController::Backups().size(), 2u);
    };
    // Drops the file names and keeps the texts, because deleting and restoring move files between
    // folders. A file that moved unchanged still counts as old or new.
    const auto texts = [](const std::map<std::string, std::string>& contents) {
        std::set<std::string> set;
        for (const auto& [file, text] : contents)
            set.insert(text);
        return set;
    };

    // The other device's saves: the same companies, Copper Moth a few days on.
    setUp();
    companies[0].day = 9;
    SavesController::Save();
    LeaveGame();
    WriteRaw(carried / "saves.zip", ArchiveOfSaves());
    StartCloud();
    service->savedGame = ReadRaw(carried / "saves.zip");

    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        setUp();
        // One complete run without faults gives the two sets of permitted texts. They hold for
        // later rounds because the setup and the clock are the same each time.
        const std::set<std::string> before = texts(Contents());
        operation.run();
        LeaveGame();
        const std::set<std::string> after = texts(Contents());
        const std::set<std::string> names { "Copper Moth", "Blue Lantern", "Iron Finch" };

        // Moves the cut one file step later each round and ends with the first round in which the
        // operation finishes without a failure. The limit of 400 keeps a fault that is always hit
        // from looping on.
        for (int step = 0;; ++step) {
            SCOPED_TRACE("cut off at step " + std::to_string(step));
            ASSERT_LT(step, 400);
            setUp();
            // The setup used file steps of its own, so counting starts again here and step 0 is
            // the operation's first.
            files.steps = 0;
            files.failFrom = step;
            files.killed = true;
            bool failed = false;
            try {
                operation.run();
            } catch (const std::exception&) {
                failed = true;
            }
            failed = failed || !failure.empty();
            // Lifts the fault before leaving the game and checking, so that the checks see what
            // the cut left and add no failures of their own.
            files.failFrom.reset();
            LeaveGame();

            for (const auto& [file, text] : Contents()) {
                if (file.size() > 5 && file.compare(file.size() - 5, 5, ".torn") == 0)
                    continue; // the half-written temporary file of an atomic replace
                // A text in neither set would be a mixture of both versions or a half-written
                // file.
                EXPECT_TRUE(before.count(text) || after.count(text)) << file << " is neither old nor new";
            }
            // Takes the number of slots from disk, as a new start would, so a company that the
            // settings no longer count is reported as lost.
            saves->LoadSettings();
            std::set<std::string> found;
            const int count = SavesController::GetIntSetting("saves_number", 0);
            for (int slot = 0; slot < count; ++slot) {
                try {
                    ASSERT_TRUE(saves->LoadSave(slot));
                } catch (const std::exception& error) {
                    ADD_FAILURE() << "slot " << slot << " does not load: " << error.what();
                    // Goes on with the next slot, so one report covers all the slots that do not
                    // load.
                    continue;
                }
                const std::string record = SavesController::GetFile("company_data", "");
                for (const std::string& name : names) {
                    if (record.find(name) != std::string::npos)
                        found.insert(name);
                }
            }
            for (const std::string& name : names) {
                // A company being deleted may be there or not after a cut, so either is accepted.
                // The others have to be found in some slot, whatever its number.
                if (name != operation.deleted) {
                    EXPECT_TRUE(found.count(name)) << name << " is lost";
                }
            }
            // Without a failure the deletion has to be complete, so its company must be gone from
            // the slots. This is also the last round for the operation.
            if (!failed) {
                if (!operation.deleted.empty()) {
                    EXPECT_FALSE(found.count(operation.deleted));
                }
                break;
            }
        }
    }
}

} // namespace brannoch
