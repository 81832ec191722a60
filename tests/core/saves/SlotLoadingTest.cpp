/*
 * Drives company slots through loading, saving, restarts, locks and damaged files, and judges the
 * result by both the controller's state and the files on disk. The usual path is NewCompany,
 * LoadSave, EnterGame, a change to the company, Save and LeaveGame, with StartSaves standing for a
 * restart of the program. The saves object and the static SavesController calls work on the same
 * state, so the order of calls matters. Snapshots from Contents, taken before and after a step,
 * show whether that step touched the folder. A save id of -1 means that no slot is loaded.
 */
#include "core/saves/GameSceneSaves.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/saves/SlotLoadError.h"

namespace brannoch {

namespace {
using SaveObject = SavesController::SaveObject;

class SlotLoadingTest : public testing::SaveFolderFixture { };
} // namespace

TEST_F(SlotLoadingTest, PlaySaveLoadAndSaveAgainGivesTheSameRecords)
{
    const int slot = NewCompany("Nimbus Works", 120000);
    ASSERT_TRUE(saves->LoadSave(slot));
    // A reference, since the game entered below goes on reading this object: what is changed here
    // after EnterGame is what the next Save writes.
    testing::SaveFolderFixture::Company& company = companies[slot];
    EnterGame(company);
    company.day = 17;
    company.balance = -4500;
    // Nine billion does not fit in 32 bits and 0.1f has no exact binary value, so both would
    // reveal a loss on the way through text that small round figures would hide.
    SavesController::SetLong("total_earned", 9'000'000'000);
    SavesController::SetFloat("speed", 0.1f);
    SavesController::Save();
    LeaveGame();
    const auto first = Contents();
    const SaveObject document = saves->SaveDocument();

    StartSaves(); // the program ends and starts again
    ASSERT_EQ(SavesController::GetSaveId(), slot);
    EXPECT_TRUE(saves->SaveDocument() == document);
    EnterGame(company);
    SavesController::Save();
    LeaveGame();
    EXPECT_EQ(Contents(), first);
    EXPECT_EQ(SavesController::ReadSaveInfo(slot).date, "17.01.1995");
}

TEST_F(SlotLoadingTest, DamagedSlotsFailClearlyAndAreNeverWrittenOver)
{
    struct Damage {
        const char* name;
        const char* file;
        std::function<void(std::string&)> apply; // nothing: the file is deleted
    };
    const Damage damages[] = {
        { "empty", "company_data.json", [](std::string& text) { text.clear(); } },
        { "empty", "save_data.json", [](std::string& text) { text.clear(); } },
        { "missing", "save_data.json", nullptr },
        { "empty summary", "save_info.json", [](std::string& text) { text.clear(); } },
        { "zeroed", "save_data.json", [](std::string& text) { text.assign(text.size(), '\0'); } },
        { "cut short", "save_data.json", [](std::string& text) { text.resize(text.size() / 2); } },
        { "cut short", "time_data.json", [](std::string& text) { text.resize(text.size() - 3); } },
        { "flipped bit", "company_data.json", [](std::string& text) { text[text.size() / 2] ^= 0x01; } },
        { "not JSON", "company_data.json",
            [](std::string& text) {
                // The cut is made in the plain record, which is then encrypted again, so
                // decryption succeeds and the JSON reader is the one that must refuse it.
                const std::string record = Cipher::Decrypt(text, Key);
                text = Cipher::Encrypt(record.substr(0, record.size() / 2), Key);
            } },
        { "another key", "save_info.json",
            [](std::string& text) { text = Cipher::Encrypt(Cipher::Decrypt(text, Key), "Another0key0of24bytes!!!"); } },
        { "missing", "save_info.json", nullptr },
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(std::string(damage.name) + " " + damage.file);
        std::filesystem::remove_all(SaveData());
        // The settings live in memory as well as in the folder, so clearing the folder alone would
        // carry the last round's values into this one.
        saves->ReplaceSettings({}, true);
        companies.clear();
        const int damaged = NewCompany("Copper Moth", 50000);
        const int healthy = NewCompany("Blue Lantern", 80000);
        const auto path = Slot(damaged) / damage.file;
        if (damage.apply) {
            std::string text = ReadRaw(path);
            damage.apply(text);
            WriteRaw(path, text);
        } else {
            std::filesystem::remove(path);
        }
        // Taken after the damage, so the comparison below also fails if a save repairs or replaces
        // the damaged file.
        const auto before = Contents();
        // The healthy slot must be the loaded one when the damaged one is tried, as the checks
        // below expect the failed load to leave it in place.
        const std::string healthyRecord = LoadedCompany(healthy);

        try {
            saves->LoadSave(damaged);
            ADD_FAILURE() << "the damaged slot loaded";
        } catch (const SlotLoadError& error) {
            EXPECT_NE(std::string(error.what()).find(damage.file), std::string::npos) << error.what();
        }
        EXPECT_EQ(SavesController::GetSaveId(), healthy);
        EXPECT_EQ(SavesController::GetIntSetting("save_id", -1), healthy);
        EXPECT_EQ(SavesController::GetFile("company_data", ""), healthyRecord);
        SavesController::Save(); // leaving for the menu, or quitting
        EXPECT_EQ(Contents(), before);

        // Starting the game with the damaged slot chosen goes on with no slot loaded.
        SavesController::SetIntSetting("save_id", damaged);
        SavesController::Save();
        saves->LoadSettings();
        EXPECT_EQ(SavesController::GetSaveId(), -1);
        SavesController::Save();
        for (const auto& [file, text] : before) {
            // A prefix test: it keeps paths such as Save0/save_info.json and passes over
            // settings.json, which was rewritten with the changed save_id.
            if (file.rfind("Save", 0) == 0) {
                EXPECT_EQ(Contents()[file], text) << file;
            }
        }
        EXPECT_EQ(LoadedCompany(healthy), healthyRecord);
    }
}

TEST_F(SlotLoadingTest, ABlankSlotLoadsAsANewCompanyAndMinusOneUnloads)
{
    int loadedEvents = 0;
    SavesController::OnSaveLoadedEvent().connect([&loadedEvents] { ++loadedEvents; });
    EXPECT_TRUE(saves->LoadSave(4));
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(saves->SaveDocument() == SavesController::CreateSave());
    EXPECT_EQ(SavesController::SaveVersion(), "1.2.0");
    EXPECT_TRUE(SavesController::Backups().empty());

    EXPECT_FALSE(saves->LoadSave(-1));
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(SavesController::GetIntSetting("save_id", 0), -1);
    SavesController::Save();
    // Slot 4 was loaded, but no save ran while it was the current slot, so no folder may appear
    // for it.
    EXPECT_FALSE(std::filesystem::exists(Slot(4)));
    EXPECT_TRUE(std::filesystem::exists(SaveData() / "settings.json"));
}

TEST_F(SlotLoadingTest, MissingSettingsCountTheSlotsThatAreThere)
{
    NewCompany("Copper Moth", 1);
    NewCompany("Blue Lantern", 2);
    NewCompany("Iron Finch", 3);
    // An empty file, blanks alone and text that does not decrypt must end alike: the count is
    // rebuilt from the three slots on disk and no slot is chosen.
    for (const char* settings : { "", "  \n", "not a cipher text" }) {
        WriteRaw(SaveData() / "settings.json", settings);
        saves->LoadSettings();
        EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 3) << settings;
        EXPECT_EQ(SavesController::GetSaveId(), -1);
    }
    std::filesystem::remove(SaveData() / "settings.json");
    std::filesystem::remove(Slot(2) / "save_data.json"); // a slot that was never played counts for nothing
    saves->LoadSettings();
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 2);
}

TEST_F(SlotLoadingTest, TheGameSceneWritesItsSlotOnlyBetweenItsLoadAndItsEnd)
{
    const int slot = NewCompany("Copper Moth", 100);
    ASSERT_TRUE(saves->LoadSave(slot));
    const auto saved = Contents();

    // A load order that has not finished (or failed) writes the settings only.
    testing::SaveFolderFixture::Company other { "Wrong Game", 999, 30 };
    // While this object exists without a finished load, a Save leaves the slot files alone,
    // although a writer and a summary source are registered.
    auto scene = std::make_unique<GameSceneSaves>();
    SavesController::AddSceneWriter([&other] { SavesController::SetFile("company_data", CompanyRecord(other)); });
    SavesController::SetSummarySource([&other] { return SavesController::SummaryFields { other.name, 999, "" }; });
    SavesController::SetIntSetting("music_volume", 3);
    SavesController::Save();
    EXPECT_EQ(SavesController::GetIntSetting("music_volume", 0), 3);
    auto now = Contents();
    EXPECT_NE(now["settings.json"], saved.at("settings.json"));
    now["settings.json"] = saved.at("settings.json");
    EXPECT_EQ(now, saved);
    // Destroying the scene drops its writer and summary source. Without that, the Save below,
    // which is no longer held back, would store the name and the 999 of the other company.
    scene = nullptr; // the load failed, and the player went back to the menu

    // In the main menu, the writers of the game that ended are gone, and the summary stays as it was.
    const std::string record = SavesController::GetFile("company_data", "");
    SavesController::Save();
    EXPECT_EQ(Contents()["Save0/save_info.json"], saved.at("Save0/save_info.json"));
    EXPECT_NE(record, CompanyRecord(other));
    EXPECT_EQ(LoadedCompany(slot), CompanyRecord(companies[slot]));
}

TEST_F(SlotLoadingTest, FileKeysThatLeaveTheSlotAreSkipped)
{
    const int slot = NewCompany("Copper Moth", 100);
    // The file lies beside the slot folders, where "../outside" leads from inside one. It is
    // encrypted with the right key, so nothing but the form of the file key stands in the way of
    // loading it.
    WriteRaw(SaveData() / "outside.json", Cipher::Encrypt("secret", Key));
    SaveObject document = RecordJson::FromText<SaveObject>(Plain(Slot(slot) / "save_data.json"));
    document.files.push_back("../outside");
    document.files.push_back("sub/x");
    WriteRaw(Slot(slot) / "save_data.json", Cipher::Encrypt(RecordJson::ToText(document), Key));

    ASSERT_TRUE(saves->LoadSave(slot));
    EXPECT_FALSE(SavesController::HasFile("../outside"));
    EXPECT_TRUE(SavesController::HasFile("company_data"));
    SavesController::SetFile("../outside", "overwritten");
    SavesController::Save();
    EXPECT_EQ(Plain(SaveData() / "outside.json"), "secret");
}

TEST_F(SlotLoadingTest, ALockedSaveLeavesTheSlotAsItWasButKeepsTheDevicesSettings)
{
    const int slot = NewCompany("Copper Moth", 100);
    ASSERT_TRUE(saves->LoadSave(slot));
    testing::SaveFolderFixture::Company& company = companies[slot];
    EnterGame(company);
    // A development stage locks the saves with a save; the player then goes on and quits the game.
    SavesController::LockSave(true);
    // LockSave(true) saves before it locks, so the snapshot comes after it and holds that save.
    const auto locked = Contents();
    company.balance = 777;
    SavesController::SetIntSetting("tutorial_page", 9);
    // True although the slot is locked: the settings are still written, and holding back the slot
    // does not count as a failure.
    EXPECT_TRUE(SavesController::SaveGuarded("Saving on quit"));
    LeaveGame();

    StartSaves(); // the program starts again
    EXPECT_EQ(SavesController::GetIntSetting("tutorial_page", 0), 9);
    EXPECT_EQ(SavesController::ReadSaveInfo(slot).balance, 100);
    auto slotFiles = [this] {
        auto contents = Contents();
        contents.erase("settings.json");
        return contents;
    };
    auto before = locked;
    before.erase("settings.json");
    EXPECT_EQ(slotFiles(), before);
}

TEST_F(SlotLoadingTest, ASaveDuringACopyOfTheSavesRunsWhenTheCopyEnds)
{
    const int slot = NewCompany("Copper Moth", 100);
    ASSERT_TRUE(saves->LoadSave(slot));
    testing::SaveFolderFixture::Company& company = companies[slot];
    EnterGame(company);
    int uploads = 0;
    SavesController::OnCloudUploadRequested().connect([&uploads] { ++uploads; });
    SavesController::SetIntSetting("cloud_saves_mode", 2);

    // A stage screen locks with a save; in this mode the save starts an upload, which holds its own lock.
    SavesController::LockSave(true);
    EXPECT_EQ(uploads, 1);
    SavesController::LockSaveForTransfer();
    SavesController::UnlockSaveForTransfer(); // the upload ends: the stage screen's lock stays
    EXPECT_TRUE(SavesController::SaveLocked());
    // Passing false releases the lock without a save. That is why uploads ends at 2: one from the
    // save made with the lock above, one from the save delayed below.
    SavesController::UnlockSave(false);

    // A save asked during an upload (leaving for the menu, quitting) is written once the upload read the folder.
    SavesController::LockSaveForTransfer();
    const auto during = Contents();
    company.balance = 777;
    SavesController::Save();
    EXPECT_EQ(Contents(), during);
    // The delayed save has to carry the company's values past the end of the scene, because the
    // scene's writers are gone when the transfer lock is released.
    LeaveGame(); // the scene goes before the upload ends
    SavesController::UnlockSave(false); // another lock's release does not end the upload's
    EXPECT_EQ(Contents(), during);
    SavesController::UnlockSaveForTransfer();
    EXPECT_EQ(SavesController::ReadSaveInfo(slot).balance, 777);
    EXPECT_EQ(LoadedCompany(slot), CompanyRecord(company));
    EXPECT_EQ(uploads, 2);
}

TEST_F(SlotLoadingTest, AFailedSaveIsReportedWhereNoCallerCanHandleIt)
{
    const int slot = NewCompany("Copper Moth", 100);
    ASSERT_TRUE(saves->LoadSave(slot));
    std::vector<std::string> reports;
    SavesController::OnSaveFailedEvent().connect([&reports](const std::string& what) { reports.push_back(what); });
    // The save fails from here until the reset; SaveGuarded turns that into false and one report
    // instead of letting an exception out.
    files.failFrom = 0;
    EXPECT_FALSE(SavesController::SaveGuarded("Saving on quit"));
    files.failFrom.reset();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("Saving on quit: ", 0), 0u) << reports[0];
}

TEST_F(SlotLoadingTest, MigrationsPendAfterAnUpdateAndABadVersionFailsTheLoad)
{
    struct Case {
        std::string lastSaveVersion;
        std::string running;
        bool pending;
    };
    // The rows fit a change that came with 1.0.5: it is pending when the last save is older or
    // blank and the running version has reached 1.0.5. So 1.0.4 under 1.0.5 is pending, while
    // 1.0.4 under 1.0.4 is not yet.
    const Case cases[] = {
        { "1.0.4", "1.0.5", true },
        { "", "1.2.0", true },
        { "  ", "1.2.0", true },
        { "1.0.5", "1.2.0", false },
        { "1.1", "1.2.0", false },
        { "1.3", "1.2.0", false },
        { "1.0.4", "1.0.4", false },
    };
    const int slot = NewCompany("Copper Moth", 100);
    for (const Case& c : cases) {
        SaveInfo info = SavesController::ReadSaveInfo(slot);
        info.lastSaveVersion = c.lastSaveVersion;
        SavesController::WriteSaveInfo(slot, info);
        saves->SetRunningVersion(c.running);
        ASSERT_TRUE(saves->LoadSave(slot));
        EXPECT_EQ(SavesController::Migrations().IsPending("engine_technologies"), c.pending)
            << c.lastSaveVersion << " running " << c.running;
    }
    EXPECT_TRUE(SavesController::Migrations().Complete("engine_technologies") == false);

    SaveInfo info = SavesController::ReadSaveInfo(slot);
    info.lastSaveVersion = "1.x";
    SavesController::WriteSaveInfo(slot, info);
    // A version with a part that is not a number stops the load; it is not taken as old, as a
    // blank one is.
    EXPECT_THROW(saves->LoadSave(slot), std::invalid_argument);

    EXPECT_EQ(MigrationSystem::SaveVersionToInt("1.10"), 110000);
    EXPECT_GT(MigrationSystem::SaveVersionToInt("1.10"), MigrationSystem::SaveVersionToInt("1.9"));
    EXPECT_EQ(MigrationSystem::SaveVersionToInt("2.0"), 200000);
    EXPECT_EQ(MigrationSystem::SaveVersionToInt("1.0.5.7"), 100005);
    EXPECT_THROW(MigrationSystem::SaveVersionToInt("3"), std::invalid_argument);
    EXPECT_THROW(MigrationSystem::SaveVersionToInt("1..2"), std::invalid_argument);
}

TEST_F(SlotLoadingTest, ASlotMarkedNewerWithTheOldResearchTableIsCorrected)
{
    const int slot = NewCompany("Copper Moth", 100);
    // The id in the table decides. With engine_coding_level_2 the claimed 1.1 drops to 1.0.4 and
    // GameData is removed; with engine_coding both stay.
    for (const bool oldTable : { true, false }) {
        SaveInfo info = SavesController::ReadSaveInfo(slot);
        info.saveVersion = "1.1";
        info.lastSaveVersion = "1.1";
        SavesController::WriteSaveInfo(slot, info);
        WriteRaw(Slot(slot) / "GameData" / "research_technologies.json",
            oldTable ? R"([{"id":"engine_coding_level_2"}])" : R"([{"id":"engine_coding"}])");
        saves->SetRunningVersion("1.2.0");
        ASSERT_TRUE(saves->LoadSave(slot));
        EXPECT_EQ(SavesController::SaveVersion(), oldTable ? "1.0.4" : "1.1");
        // Read again with no Save in between, so the load itself must store the corrected version.
        EXPECT_EQ(SavesController::ReadSaveInfo(slot).saveVersion, oldTable ? "1.0.4" : "1.1");
        EXPECT_EQ(std::filesystem::exists(Slot(slot) / "GameData"), !oldTable);
    }
}

TEST_F(SlotLoadingTest, EveryMinuteOfPlayIsCounted)
{
    // 236 steps of 0.25 make exactly 59 seconds, one short of a minute; a quarter has an exact
    // binary value, so no rounding error builds up.
    for (int i = 0; i < 59 * 4; ++i)
        saves->AddPlayedTime(0.25);
    EXPECT_EQ(SavesController::GetIntSetting("minutes_in_game", 0), 0);
    saves->AddPlayedTime(1.5);
    EXPECT_EQ(SavesController::GetIntSetting("minutes_in_game", 0), 1);
    // The call before reached 60.5 seconds: one minute counted and 0.5 kept. That 0.5 plus 59.5
    // gives the second minute; if the rest were dropped, the count would stay at 1.
    saves->AddPlayedTime(59.5);
    EXPECT_EQ(SavesController::GetIntSetting("minutes_in_game", 0), 2);
}

} // namespace brannoch
