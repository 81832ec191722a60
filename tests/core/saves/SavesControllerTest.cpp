/*
 * Checks the static calls of the save service against a temporary data folder: stored values, the
 * settings file on disk, events, log lines and locks. The fixture points the process-wide paths,
 * configuration, log and file system at its own members, and each test then steers one controller
 * held as a member. LoadSettings has to run before Save will write anything, and slot values need
 * a save in memory first. What reached the disk is judged by reading the raw bytes and deciphering
 * them with the test key, apart from the service's own reading. Failing file steps are simulated
 * through the installed file system.
 */
#include "core/saves/SavesController.h"
#include "core/saves/FaultyFileSystem.h"
#include "core/saves/RecordJson.h"
#include "platform/config/Config.h"
#include "platform/crypto/Cipher.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace brannoch {

namespace {
using SaveObject = SavesController::SaveObject;

// The same text goes into the configuration and into the tests' own Encrypt and Decrypt calls; if
// the two differed, files written by the service could not be read back here.
const std::string Key = "Test0key0of024characters";

// The controller is a member, so it is built before the constructor body sets the folder, key and
// file system. Those are in place by the time a test calls it.
class SavesControllerTest : public ::testing::Test {
protected:
    SavesControllerTest()
    {
        Paths::SetDataFolder(_data.Path());
        Config config;
        config.Merge(R"({"cipher_key":")" + Key + "\"}", "test");
        Config::Set(config);
        // The sink captures this fixture and appends to `logged`, so it has to be taken out again
        // before the fixture's members go. SetSink hands back the former sink for that purpose.
        _previousSink = Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
        FileSystem::Install(&files);
    }
    // The body runs before the members are destroyed, so the file system and the log sink are
    // detached while `files` and `logged` still exist.
    ~SavesControllerTest() override
    {
        FileSystem::Install(nullptr);
        Log::SetSink(_previousSink);
        Paths::SetDataFolder({});
    }

    std::filesystem::path SettingsFile() const { return _data / "SaveData" / "settings.json"; }

    // Writes with the standard library directly, so these writes do not count as steps of the
    // faulty file system. The parent folders come first because an output stream does not create
    // them.
    void WriteRaw(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A missing file gives an empty string, not an error, because the stream fails to open and the
    // iterators meet at once.
    std::string ReadRaw(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    /// The settings on disk, as a fresh start of the game reads them.
    SaveObject SettingsOnDisk()
    {
        // Parses the file anew instead of asking the controller, so a value that is held only in
        // memory does not show up here.
        return RecordJson::FromText<SaveObject>(Cipher::Decrypt(ReadRaw(SettingsFile()), Key));
    }

    // Matches a whole line, so "Save locked" is not satisfied by "Save locked: only the settings
    // saved".
    bool Logged(const std::string& line) const { return std::find(logged.begin(), logged.end(), line) != logged.end(); }

    testing::TempFolder _data;
    testing::FaultyFileSystem files;
    std::vector<std::string> logged;
    Log::Sink _previousSink;
    SavesController saves;
};
} // namespace

TEST_F(SavesControllerTest, SettingAccessorsUseTheCallersDefaultAndStoreOnlyWhenSet)
{
    // The key is missing, so the sum starts from the default given last: 0 + 1 = 1, which is then
    // stored.
    EXPECT_EQ(SavesController::AddIntSetting("saves_number", 1, 0), 1);
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 1);
    EXPECT_EQ(SavesController::GetFloatSetting("sounds_volume", 0.5f), 0.5f);
    // The read above returned its default of 0.5 without creating an entry.
    EXPECT_FALSE(saves.Settings().floats.Contains("sounds_volume"));
    std::string language;
    EXPECT_FALSE(SavesController::TryGetStringSetting("language", language));
    SavesController::SetStringSetting("language", "de");
    EXPECT_TRUE(SavesController::TryGetStringSetting("language", language));
    EXPECT_EQ(language, "de");

    SavesController::SetIntSetting("minutes_in_game", INT32_MAX);
    // INT32_MAX + 1 does not fit. The call throws instead of wrapping round, and the stored value
    // stays as it was.
    EXPECT_THROW(SavesController::AddIntSetting("minutes_in_game", 1, 0), std::overflow_error);
    EXPECT_EQ(SavesController::GetIntSetting("minutes_in_game", 0), INT32_MAX);
}

TEST_F(SavesControllerTest, SaveAccessorsAndTheFileTableNeedALoadedSave)
{
    // Unlike the settings, the values of a save have no home until one is loaded, so even a read
    // with a default throws.
    EXPECT_THROW(SavesController::GetInt("office_level", 0), std::logic_error);
    EXPECT_THROW(SavesController::SetFile("company_data", "{}"), std::logic_error);

    saves.ReplaceSave(SavesController::CreateSave(), {});
    EXPECT_EQ(SavesController::GetFloat("speed", 2.0f), 2.0f);
    // The default 1 plus 5,000,000,000 gives 5,000,000,001, a sum too large for 32 bits, so a
    // narrowing anywhere on the way would show.
    EXPECT_EQ(SavesController::AddLong("total_earned", 5'000'000'000, 1), 5'000'000'001);
    EXPECT_FALSE(SavesController::HasString("company_name"));
    SavesController::SetString("company_name", "Nimbus Works");
    EXPECT_TRUE(SavesController::HasString("company_name"));

    SavesController::SetFile("company_data", R"({"name":"a"})");
    SavesController::SetFile("game_state", "{}");
    SavesController::SetFile("company_data", R"({"name":"b"})");
    EXPECT_EQ(SavesController::GetFile("company_data", ""), R"({"name":"b"})");
    EXPECT_EQ(SavesController::GetFile("finances_data", "none"), "none");
    EXPECT_TRUE(SavesController::HasFile("game_state"));
    // Setting "company_data" twice replaced its text but left one name in the list, at its first
    // position.
    EXPECT_EQ(saves.SaveDocument().files, (std::vector<std::string> { "company_data", "game_state" }));
}

TEST_F(SavesControllerTest, AClockRecordIsRefusedOnlyForAYearBelowOne)
{
    saves.ReplaceSave(SavesController::CreateSave(), {});
    const std::string first = R"({"day":1,"month":1,"year":1995,"speed":1})";
    SavesController::SetFile("time_data", first);
    struct Case {
        std::string record;
        bool stored;
        // The year as the log line is expected to quote it, left empty for records that are
        // stored.
        std::string year = {};
    };
    // The limit lies between 0 and 1: a year of 0 or -12 is refused, 1 is stored. Records whose
    // year is text or absent are stored too, since there is no number to refuse.
    const Case cases[] = {
        { R"({"day":1,"year":0,"month":3})", false, "0" },
        { R"({"day":1,"year": -12 })", false, "-12" },
        { R"({"day":1,"year":1})", true },
        { R"({"day":1,"year":1994,"month":3})", true },
        { R"({"day":1,"year":2101,"month":3})", true },
        { R"({"day":1,"year":"soon","month":3})", true },
        { R"({"day":1,"year" :0})", true }, // not directly followed by its colon: not a year the check reads
        { R"({"day":1,"month":3})", true },
    };
    for (const Case& c : cases) {
        // Puts the known record back, so a refused case is compared with `first` and not with what
        // the case before it stored. The log is cleared afterwards to hold this case's lines
        // alone.
        SavesController::SetFile("time_data", first);
        logged.clear();
        SavesController::SetFile("time_data", c.record);
        EXPECT_EQ(SavesController::GetFile("time_data", ""), c.stored ? c.record : first) << c.record;
        EXPECT_EQ(logged,
            c.stored ? std::vector<std::string> {}
                     : std::vector<std::string> { "[SavesController.SetFile] Invalid year in time_data: " + c.year })
            << c.record;
    }
}

TEST_F(SavesControllerTest, SettingsStartEmptyWhenTheFileIsMissingOrBlankAndReadBackAfterASave)
{
    saves.LoadSettings();
    EXPECT_TRUE(SavesController::SettingsLoaded());
    EXPECT_TRUE(saves.Settings() == SaveObject {});
    EXPECT_FALSE(SavesController::SettingsReadError());

    // White space alone counts as an empty file, not as an unreadable one, so no read error
    // follows.
    WriteRaw(SettingsFile(), " \n");
    saves.LoadSettings();
    EXPECT_TRUE(saves.Settings() == SaveObject {});

    SavesController::SetIntSetting("save_id", 2);
    // The largest 64-bit value would come back changed if it passed through a double on its way to
    // or from the file.
    SavesController::SetLongSetting("best_balance", INT64_MAX);
    SavesController::SetFloatSetting("music_volume", 0.7f);
    SavesController::Save();
    EXPECT_TRUE(Logged("Game saved"));
    EXPECT_EQ(RecordJson::ToText(SettingsOnDisk()), RecordJson::ToText(saves.Settings()));
    // Plain JSON would begin with a brace, so another first byte shows that the text was
    // enciphered.
    EXPECT_NE(ReadRaw(SettingsFile()).front(), '{');

    // Empties the settings in memory, so the values checked below can have come only from the
    // file.
    saves.ReplaceSettings({}, false);
    saves.LoadSettings();
    EXPECT_EQ(SavesController::GetIntSetting("save_id", -1), 2);
    EXPECT_EQ(SavesController::GetLongSetting("best_balance", 0), INT64_MAX);
    EXPECT_EQ(SavesController::GetFloatSetting("music_volume", 0), 0.7f);
}

TEST_F(SavesControllerTest, UnreadableSettingsAreKeptAsideAndNeverSavedOver)
{
    const std::string foreign
        = Cipher::Encrypt(R"({"ints":{"keys":["save_id"],"values":[4]}})", "Another0key0of24bytes!!!");
    // Three ways to be unreadable: no cipher text at all, text enciphered under another key, and
    // text that deciphers well but lists one key and no values.
    for (const std::string& unreadable : { std::string("this is no cipher text"), foreign,
             Cipher::Encrypt(R"({"ints":{"keys":["a"],"values":[]}})", Key) }) {
        WriteRaw(SettingsFile(), unreadable);
        saves.LoadSettings();
        // Settings count as loaded despite the read error, which is what allows the Save below to
        // write a new file in the old one's place.
        EXPECT_TRUE(SavesController::SettingsLoaded());
        EXPECT_TRUE(SavesController::SettingsReadError());
        SavesController::SetIntSetting("save_id", 1);
        SavesController::Save();
        EXPECT_EQ(SettingsOnDisk().ints.Get("save_id", -1), 1);
        EXPECT_EQ(ReadRaw(_data / "SaveData" / "settings.json.unreadable"), unreadable);
        // Frees the name for the next round; otherwise its file would be put aside as ".2" and the
        // check above would read the wrong one.
        std::filesystem::remove(_data / "SaveData" / "settings.json.unreadable");
    }

    // A second unreadable file does not replace the first one kept aside.
    WriteRaw(SettingsFile(), "first");
    saves.LoadSettings();
    WriteRaw(SettingsFile(), "second");
    saves.LoadSettings();
    EXPECT_EQ(ReadRaw(_data / "SaveData" / "settings.json.unreadable"), "first");
    EXPECT_EQ(ReadRaw(_data / "SaveData" / "settings.json.unreadable.2"), "second");
}

TEST_F(SavesControllerTest, SettingsThatCannotBeReadOrMovedAsideAreNotWrittenThisRun)
{
    WriteRaw(SettingsFile(), "unreadable but precious");
    files.failFrom = 0;
    saves.LoadSettings();
    // The file system works again before Save, so the file survives because the service holds
    // back, not because the write fails.
    files.failFrom.reset();
    EXPECT_TRUE(SavesController::SettingsReadError());
    SavesController::SetIntSetting("save_id", 1);
    SavesController::Save();
    EXPECT_EQ(ReadRaw(SettingsFile()), "unreadable but precious");
}

TEST_F(SavesControllerTest, AFailedSaveLeavesTheOldSettingsOrTheNewOnesWhole)
{
    saves.LoadSettings();
    SavesController::SetStringSetting("language", "en");
    SavesController::Save();
    const std::string before = ReadRaw(SettingsFile());

    int finished = 0;
    SavesController::OnSaveFinishedEvent().connect([&finished] { ++finished; });
    // Fails the save from file step 0 on, then from step 1 on, and so forth, until a save has
    // fewer steps than that and goes through.
    for (int step = 0;; ++step) {
        // A different value in each round proves that the text found at the end belongs to this
        // attempt.
        SavesController::SetStringSetting("language", "fr" + std::to_string(step));
        files.steps = 0;
        files.failFrom = step;
        // With this off, the later steps fail as well, so a retry cannot rescue the save.
        files.once = false;
        bool failed = false;
        try {
            SavesController::Save();
        } catch (const IoError&) {
            failed = true;
        }
        files.failFrom.reset();
        const std::string language = SettingsOnDisk().strings.Get("language", "");
        if (!failed) {
            EXPECT_EQ(language, "fr" + std::to_string(step));
            break;
        }
        EXPECT_EQ(ReadRaw(SettingsFile()), before) << "failed at step " << step;
        EXPECT_EQ(finished, 0);
        // Stops the loop if saving fails however late the fault is placed.
        ASSERT_LT(step, 10);
    }

    // A single failing step is retried and the save goes through.
    files.steps = 0;
    files.failFrom = 1;
    files.once = true;
    SavesController::SetStringSetting("language", "it");
    SavesController::Save();
    EXPECT_EQ(SettingsOnDisk().strings.Get("language", ""), "it");
}

TEST_F(SavesControllerTest, SavingRaisesItsEventsInOrderAndHonoursTheLocks)
{
    saves.LoadSettings();
    std::vector<std::string> events;
    SavesController::OnSaveStartedEvent().connect([&events] { events.push_back("started"); });
    SavesController::OnSaveEvent().connect([&events] {
        events.push_back("save");
        SavesController::Save(); // a listener that saves again does not start a second save
    });
    SavesController::OnSaveFinishedEvent().connect([&events] { events.push_back("finished"); });
    SavesController::OnCloudUploadRequested().connect([&events] { events.push_back("upload"); });

    // A locked save asks no component for its record, but the device's settings are written all the same.
    SavesController::LockSave(false);
    SavesController::SetIntSetting("tutorial_page", 9);
    SavesController::Save();
    EXPECT_TRUE(Logged("Save locked: only the settings saved"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(SettingsOnDisk().ints.Get("tutorial_page", 0), 9);

    // While a copy of the saves reads the folder, a locked save writes nothing at all.
    SavesController::LockSaveForTransfer();
    SavesController::SetIntSetting("tutorial_page", 10);
    SavesController::Save();
    EXPECT_TRUE(Logged("Save locked"));
    EXPECT_EQ(SettingsOnDisk().ints.Get("tutorial_page", 0), 9);
    SavesController::UnlockSaveForTransfer();
    EXPECT_TRUE(events.empty());

    // Passing true saves at once. The nested Save in the listener is turned away with a log line,
    // so each event appears once, and the page number 10 that was held in memory reaches the disk.
    SavesController::UnlockSave(true);
    EXPECT_EQ(events, (std::vector<std::string> { "started", "save", "finished" }));
    EXPECT_TRUE(Logged("Not saved: race conditions"));
    EXPECT_EQ(SettingsOnDisk().ints.Get("tutorial_page", 0), 10);

    events.clear();
    SavesController::SetIntSetting("cloud_saves_mode", 2);
    SavesController::Save(true);
    // Saves before it locks. With the cloud mode at 2 this save asks for an upload just before it
    // finishes, while the Save(true) before it did not.
    SavesController::LockSave(true);
    EXPECT_EQ(
        events, (std::vector<std::string> { "started", "save", "finished", "started", "save", "upload", "finished" }));
    EXPECT_TRUE(SavesController::SaveLocked());
}

TEST_F(SavesControllerTest, NothingIsWrittenBeforeTheSettingsWereReadOrWithoutAConfiguration)
{
    WriteRaw(SettingsFile(), "kept");
    SavesController::Save();
    EXPECT_TRUE(Logged("Not saved: the settings were never read"));

    Config::Set(Config {}); // no key, as after a configuration that failed to load
    // Without a key the file cannot be judged, so loading throws before anything is moved aside,
    // and the settings stay unloaded. The Save that follows therefore leaves "kept" alone.
    EXPECT_THROW(saves.LoadSettings(), ConfigError);
    EXPECT_FALSE(SavesController::SettingsLoaded());
    SavesController::Save();
    EXPECT_EQ(ReadRaw(SettingsFile()), "kept");
    EXPECT_FALSE(std::filesystem::exists(_data / "SaveData" / "settings.json.unreadable"));
}

TEST_F(SavesControllerTest, SlotFilesAreEncipheredInTheSlotFolder)
{
    // Appending an empty part makes the path end in a separator, and path comparison tells "Save3"
    // from "Save3/".
    EXPECT_EQ(SavesController::GetSaveDirectory(3), _data.Path() / "SaveData" / "Save3" / "");
    EXPECT_EQ(SavesController::GetSaveDirectory(3).string().back(), '/');
    // No save is loaded, so a write that names no slot has no folder to go to.
    EXPECT_THROW(SavesController::WriteFile("save_info.json", "{}"), std::logic_error);

    WriteRaw(SavesController::GetSaveDirectory(0) / "save_info.json", SavesController::Encrypt(R"({"balance":5})"));
    EXPECT_EQ(SavesController::ReadFile("save_info.json", 0), R"({"balance":5})");
    EXPECT_THROW(SavesController::ReadFile("missing.json", 0), IoError);
}

} // namespace brannoch
