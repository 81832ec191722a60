#include "core/saves/SavesController.h"

#include "core/random/GameRandom.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SaveBackups.h"
#include "core/saves/SlotFolders.h"
#include "core/saves/SlotReader.h"
#include "core/utility/FileUtility.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/config/Config.h"
#include "platform/crypto/Cipher.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace brannoch {

namespace {
SavesController* instance = nullptr;

const char* const SettingsFile = "settings.json";
const char* const SeedFileName = "random_seed";

/// The loaded slot's "random_seed" file, for the game's random source.
GameRandom::SeedFile SlotSeedFile()
{
    return {
        []() -> std::optional<std::string> {
            if (SavesController::GetSaveId() < 0)
                return std::nullopt;
            if (!FileSystem::Current().Exists(SavesController::GetSaveDirectory() / SeedFileName))
                return std::nullopt;
            return SavesController::ReadFile(SeedFileName);
        },
        [](const std::string& text) {
            // Without a slot the seed stays in memory: a scene of its own, such as a test's, has nowhere to keep it.
            if (SavesController::GetSaveId() >= 0)
                SavesController::WriteFile(SeedFileName, text);
        },
        [] { return SavesController::GetSaveId() < 0 ? std::string() : SavesController::GetSaveDirectory().string(); },
    };
}
const char* const SaveDataFile = "save_data.json";
const char* const SaveInfoFile = "save_info.json";
const char* const StagedSuffix = ".tmp";

std::string TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.substr(0, 1)))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.substr(text.size() - 1)))
        text.remove_suffix(1);
    return text;
}

/// The year of a clock record when it can be read as a whole number after the member "year" and its colon.
std::optional<std::int64_t> YearIn(std::string_view json)
{
    constexpr std::string_view member = "\"year\":";
    const std::size_t start = json.find(member);
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = json.substr(start + member.size());
    std::size_t end = rest.find(',');
    if (end == std::string_view::npos)
        end = rest.find('}');
    const std::string_view digits = Trim(rest.substr(0, end));
    std::int64_t year = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
    if (error != std::errc() || last != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return year;
}

/// A stored count plus an amount; a sum beyond the type's range throws instead of wrapping round.
template <typename Whole> Whole CheckedSum(Whole value, Whole amount, const std::string& key)
{
    Whole sum {};
    if (__builtin_add_overflow(value, amount, &sum))
        throw std::overflow_error("Adding to \"" + key + "\" goes beyond the range of its number");
    return sum;
}

/// Marks a save or a load under way for as long as it lives, also when the work throws.
class Busy {
public:
    explicit Busy(bool& flag)
        : _flag(flag)
    {
        _flag = true;
    }
    ~Busy() { _flag = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& _flag;
};
} // namespace

SavesController::SavesController()
    : _runningVersion(BRANNOCH_VERSION)
{
    if (instance)
        throw std::logic_error("A second save service was created");
    instance = this;
    _frames = FrameClock::Instance().onFrame.connect([this](double seconds) { AddPlayedTime(seconds); });
    // The slot's seed lives with the slot, from the moment a new company is made in the menu.
    GameRandom::SetSeedFile(SlotSeedFile());
}

SavesController::~SavesController()
{
    GameRandom::SetSeedFile({});
    _frames.disconnect();
    for (sigc::connection& writer : _sceneWriters)
        writer.disconnect();
    if (instance == this)
        instance = nullptr;
}

SavesController& SavesController::Instance()
{
    if (!instance)
        throw std::logic_error("The save service is not running");
    return *instance;
}

bool SavesController::Exists()
{
    return instance != nullptr;
}

int SavesController::GetIntSetting(const std::string& key, int fallback)
{
    return Instance()._settings.ints.Get(key, fallback);
}

std::int64_t SavesController::GetLongSetting(const std::string& key, std::int64_t fallback)
{
    return Instance()._settings.longs.Get(key, fallback);
}

bool SavesController::GetBoolSetting(const std::string& key, bool fallback)
{
    return Instance()._settings.bools.Get(key, fallback);
}

float SavesController::GetFloatSetting(const std::string& key, float fallback)
{
    return Instance()._settings.floats.Get(key, fallback);
}

std::string SavesController::GetStringSetting(const std::string& key, const std::string& fallback)
{
    return Instance()._settings.strings.Get(key, fallback);
}

bool SavesController::TryGetStringSetting(const std::string& key, std::string& value)
{
    const std::string* found = Instance()._settings.strings.Find(key);
    if (found)
        value = *found;
    return found != nullptr;
}

void SavesController::SetIntSetting(const std::string& key, int value)
{
    Instance()._settings.ints.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetLongSetting(const std::string& key, std::int64_t value)
{
    Instance()._settings.longs.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetBoolSetting(const std::string& key, bool value)
{
    Instance()._settings.bools.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetFloatSetting(const std::string& key, float value)
{
    Instance()._settings.floats.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetStringSetting(const std::string& key, const std::string& value)
{
    Instance()._settings.strings.Set(key, value);
    OnSettingChanged().emit(key);
}

int SavesController::AddIntSetting(const std::string& key, int amount, int fallback)
{
    const int sum = CheckedSum(GetIntSetting(key, fallback), amount, key);
    SetIntSetting(key, sum);
    return sum;
}

std::int64_t SavesController::AddLongSetting(const std::string& key, std::int64_t amount, std::int64_t fallback)
{
    const std::int64_t sum = CheckedSum(GetLongSetting(key, fallback), amount, key);
    SetLongSetting(key, sum);
    return sum;
}

float SavesController::AddFloatSetting(const std::string& key, float amount, float fallback)
{
    const float sum = GetFloatSetting(key, fallback) + amount;
    SetFloatSetting(key, sum);
    return sum;
}

SavesController::SaveObject& SavesController::Document()
{
    if (!_save)
        throw std::logic_error("No save is loaded yet");
    return *_save;
}

const SavesController::SaveObject& SavesController::SaveDocument() const
{
    return const_cast<SavesController*>(this)->Document();
}

int SavesController::GetInt(const std::string& key, int fallback)
{
    return Instance().Document().ints.Get(key, fallback);
}

std::int64_t SavesController::GetLong(const std::string& key, std::int64_t fallback)
{
    return Instance().Document().longs.Get(key, fallback);
}

bool SavesController::GetBool(const std::string& key, bool fallback)
{
    return Instance().Document().bools.Get(key, fallback);
}

float SavesController::GetFloat(const std::string& key, float fallback)
{
    return Instance().Document().floats.Get(key, fallback);
}

std::string SavesController::GetString(const std::string& key, const std::string& fallback)
{
    return Instance().Document().strings.Get(key, fallback);
}

bool SavesController::TryGetString(const std::string& key, std::string& value)
{
    const std::string* found = Instance().Document().strings.Find(key);
    if (found)
        value = *found;
    return found != nullptr;
}

bool SavesController::HasString(const std::string& key)
{
    return Instance().Document().strings.Contains(key);
}

void SavesController::SetInt(const std::string& key, int value)
{
    Instance().Document().ints.Set(key, value);
}

void SavesController::SetLong(const std::string& key, std::int64_t value)
{
    Instance().Document().longs.Set(key, value);
}

void SavesController::SetBool(const std::string& key, bool value)
{
    Instance().Document().bools.Set(key, value);
}

void SavesController::SetFloat(const std::string& key, float value)
{
    Instance().Document().floats.Set(key, value);
}

void SavesController::SetString(const std::string& key, const std::string& value)
{
    Instance().Document().strings.Set(key, value);
}

int SavesController::AddInt(const std::string& key, int amount, int fallback)
{
    const int sum = CheckedSum(GetInt(key, fallback), amount, key);
    SetInt(key, sum);
    return sum;
}

std::int64_t SavesController::AddLong(const std::string& key, std::int64_t amount, std::int64_t fallback)
{
    const std::int64_t sum = CheckedSum(GetLong(key, fallback), amount, key);
    SetLong(key, sum);
    return sum;
}

float SavesController::AddFloat(const std::string& key, float amount, float fallback)
{
    const float sum = GetFloat(key, fallback) + amount;
    SetFloat(key, sum);
    return sum;
}

void SavesController::SetFile(const std::string& key, const std::string& json)
{
    SavesController& self = Instance();
    SaveObject& document = self.Document();
    // A clock record without a real year would send the calendar back on the next load. Any year from 1 on is a
    // date the game can reach (a custom start date or a long career), so only those below are refused.
    if (key == "time_data" && !json.empty()) {
        if (const auto year = YearIn(json); year && *year < 1) {
            Log::Error("[SavesController.SetFile] Invalid year in time_data: " + std::to_string(*year));
            return;
        }
    }
    self._files.Set(key, json);
    if (std::find(document.files.begin(), document.files.end(), key) == document.files.end())
        document.files.push_back(key);
}

std::string SavesController::GetFile(const std::string& key, const std::string& fallback)
{
    return Instance()._files.Get(key, fallback);
}

bool SavesController::TryGetFile(const std::string& key, std::string& json)
{
    const std::string* found = Instance()._files.Find(key);
    if (found)
        json = *found;
    return found != nullptr;
}

bool SavesController::HasFile(const std::string& key)
{
    return Instance()._files.Contains(key);
}

int SavesController::GetSaveId()
{
    return Instance()._saveId;
}

std::filesystem::path SavesController::GetSaveDirectory()
{
    return GetSaveDirectory(GetSaveId());
}

std::filesystem::path SavesController::GetSaveDirectory(int saveId)
{
    return FileUtility::SaveFolder() / ("Save" + std::to_string(saveId)) / "";
}

std::filesystem::path SavesController::SettingsPath()
{
    return FileUtility::SaveFolder() / SettingsFile;
}

std::string SavesController::ReadFile(const std::string& name)
{
    return ReadFile(name, GetSaveId());
}

std::string SavesController::ReadFile(const std::string& name, int saveId)
{
    const auto path = GetSaveDirectory(saveId) / name;
    return Decrypt(FileUtility::RetryIO([&path] { return FileSystem::Current().ReadFile(path); }));
}

void SavesController::WriteFile(const std::string& name, const std::string& text)
{
    const int saveId = GetSaveId();
    if (saveId < 0)
        throw std::logic_error("No slot is loaded to write " + name + " into");
    const auto folder = GetSaveDirectory(saveId);
    FileSystem& files = FileSystem::Current();
    FileUtility::RetryIO([&] { files.CreateDirectories(folder); });
    // Each try enciphers afresh, so no two writes share a vector.
    FileUtility::RetryIO([&] { files.ReplaceFile(folder / name, Encrypt(text)); });
}

std::string SavesController::Encrypt(std::string_view text)
{
    return Cipher::Encrypt(text, Config::Get().CipherKey());
}

std::string SavesController::Decrypt(std::string_view text)
{
    return Cipher::Decrypt(text, Config::Get().CipherKey());
}

SavesController::SaveObject SavesController::CreateSave()
{
    return SaveObject {};
}

void SavesController::LoadSettings()
{
    // A configuration that is missing or wrong throws here, before any file is touched.
    Config::Get().Validate();
    const std::string& key = Config::Get().CipherKey();
    FileSystem& files = FileSystem::Current();
    const auto path = SettingsPath();
    _settingsReadError.reset();
    _settingsWritable = true;
    bool fresh = false;
    try {
        std::string text;
        if (FileUtility::RetryIO([&] { return files.Exists(path); }))
            text = FileUtility::RetryIO([&] { return files.ReadFile(path); });
        if (IsBlank(text)) {
            _settings = SaveObject {};
            fresh = true;
        } else {
            _settings = RecordJson::FromText<SaveObject>(Cipher::Decrypt(text, key));
        }
    } catch (const std::exception& error) {
        _settingsReadError = error.what();
        Log::Error(std::string("The settings file cannot be read: ") + error.what());
        _settings = SaveObject {};
        fresh = true;
        SetAsideUnreadableSettings();
    }
    // New settings would count no slot, and the next new company would be written over the first one.
    if (fresh) {
        if (const int slots = SlotFolders::CountSlotFolders(); slots > 0) {
            _settings.ints.Set("saves_number", slots);
            Log::Warning("The settings were new; " + std::to_string(slots) + " slots were found in the save folder");
        }
    }
    _settingsLoaded = true;
    LoadSavedSlotAtStart();
}

void SavesController::LoadSavedSlotAtStart()
{
    const int saveId = GetIntSetting("save_id", -1);
    if (saveId < 0) {
        _saveId = -1;
        return;
    }
    try {
        LoadSave(saveId);
    } catch (const std::exception& error) {
        _saveId = -1;
        Log::Error("The slot " + std::to_string(saveId)
            + " cannot be loaded; the game starts with no slot loaded: " + error.what());
    }
}

void SavesController::SetAsideUnreadableSettings()
{
    FileSystem& files = FileSystem::Current();
    const auto path = SettingsPath();
    try {
        auto aside = path;
        aside += ".unreadable";
        for (int n = 2; FileUtility::RetryIO([&] { return files.Exists(aside); }); ++n) {
            aside = path;
            aside += ".unreadable." + std::to_string(n);
        }
        FileUtility::RetryIO([&] { files.MoveFile(path, aside); });
        Log::Warning("The unreadable settings file was kept as " + aside.filename().string()
            + "; the game starts with new settings.");
    } catch (const std::exception& error) {
        _settingsWritable = false;
        Log::Error(std::string("The unreadable settings file could not be moved aside (") + error.what()
            + "); the settings are not written until the game starts again.");
    }
}

bool SavesController::SettingsLoaded()
{
    return Exists() && Instance()._settingsLoaded;
}

const std::optional<std::string>& SavesController::SettingsReadError()
{
    return Instance()._settingsReadError;
}

void SavesController::WriteSettings()
{
    if (!_settingsWritable) {
        Log::Warning("Settings not written: the unreadable settings file is kept as it is");
        return;
    }
    FileSystem& files = FileSystem::Current();
    const auto path = SettingsPath();
    const std::string text = RecordJson::ToText(_settings);
    FileUtility::RetryIO([&] { files.CreateDirectories(path.parent_path()); });
    FileUtility::RetryIO([&] { files.ReplaceFile(path, Encrypt(text)); });
}

bool SavesController::SaveNow(bool ignoreCloud)
{
    if (_lockSave) {
        Log::Info("Save locked");
        return false;
    }
    if (_saveLock) {
        Log::Info("Not saved: race conditions");
        return false;
    }
    if (!_settingsLoaded) {
        Log::Warning("Not saved: the settings were never read");
        return false;
    }
    // A game scene still loading has records that are half read, or another game's: none of them is asked for.
    if (_slotWritesHeld) {
        if (_transferLock) {
            _heldSave = true;
            Log::Info("Save held until the copy of the saves ends");
            return false;
        }
        const Busy busy(_saveLock);
        WriteSettings();
        Log::Info("Only the settings saved: the game is not loaded");
        return false;
    }
    {
        const Busy busy(_saveLock);
        _saveStarted.emit();
        _saving.emit();
        GatherSummary();
    }
    // The records are in memory now; the files wait until the copy of the save folder has read it.
    if (_transferLock) {
        _heldSave = true;
        _heldSaveWantsCloud = _heldSaveWantsCloud || !ignoreCloud;
        Log::Info("Save held until the copy of the saves ends");
        return false;
    }
    WriteEverything();
    if (!ignoreCloud && GetIntSetting("cloud_saves_mode", 0) == 2)
        _cloudUploadRequested.emit();
    _saveFinished.emit();
    Log::Info("Game saved");
    return true;
}

void SavesController::GatherSummary()
{
    if (_summarySource && !_slotWritesHeld && _saveId >= 0)
        _summaryToWrite = CurrentSummary();
}

SaveInfo SavesController::CurrentSummary() const
{
    const SummaryFields fields = _summarySource();
    SaveInfo info;
    info.companyName = fields.companyName;
    info.balance = fields.balance;
    info.date = fields.date;
    info.saveVersion = _slot.saveVersion;
    info.difficulty = _slot.difficulty;
    info.sandboxEnabled = _slot.sandboxEnabled;
    info.customDataFiles = _slot.customDataFiles;
    info.lastSaveVersion = _runningVersion;
    info.backups = _slot.backups;
    return info;
}

void SavesController::WriteEverything()
{
    const Busy busy(_saveLock);
    WriteSettings();
    if (_saveId >= 0 && _save && !_slotWritesHeld)
        WriteSlot();
    _heldSave = false;
    _heldSaveWantsCloud = false;
}

void SavesController::WriteSlot()
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, json] : _files) {
        if (SlotFolders::IsFileKey(key))
            texts.emplace_back(key + ".json", json);
        else
            Log::Warning("A file key that names no file in the slot is not written: " + key);
    }
    texts.emplace_back(SaveDataFile, RecordJson::ToText(*_save));
    if (_summaryToWrite)
        texts.emplace_back(SaveInfoFile, RecordJson::ToText(*_summaryToWrite));

    // Every file is written aside first, so that a full disk stops the save before any old file was replaced.
    FileSystem& files = FileSystem::Current();
    const auto folder = SlotFolders::Slot(_saveId);
    FileUtility::RetryIO([&] { files.CreateDirectories(folder); });
    std::vector<std::filesystem::path> staged;
    std::size_t placed = 0;
    try {
        for (const auto& [name, text] : texts) {
            auto aside = folder / (name + StagedSuffix);
            FileUtility::RetryIO([&] { files.ReplaceFile(aside, Encrypt(text)); });
            staged.push_back(std::move(aside));
        }
        for (; placed < staged.size(); ++placed)
            FileUtility::RetryIO([&] { files.MoveFile(staged[placed], folder / texts[placed].first); });
    } catch (...) {
        for (std::size_t i = placed; i < staged.size(); ++i) {
            try {
                files.RemoveFile(staged[i]);
            } catch (const std::exception&) {
                // Left for the next save to write over; loading never reads it.
            }
        }
        throw;
    }
    _summaryToWrite.reset();
}

void SavesController::Save(bool ignoreCloud)
{
    Instance().SaveNow(ignoreCloud);
}

bool SavesController::SaveGuarded(const std::string& trigger, bool ignoreCloud) noexcept
{
    try {
        Save(ignoreCloud);
        return true;
    } catch (const std::exception& error) {
        ReportSaveFailure(trigger, error.what());
    } catch (...) {
        ReportSaveFailure(trigger, "unknown error");
    }
    return false;
}

void SavesController::ReportSaveFailure(const std::string& where, const std::string& what) noexcept
{
    try {
        const std::string message = where + ": " + what;
        Log::Error(message);
        if (Exists())
            Instance()._saveFailed.emit(message);
    } catch (...) {
        // The report itself failed; the log has what could be said.
    }
}

void SavesController::LockSave(bool save)
{
    if (save)
        Save();
    Instance()._lockSave = true;
}

void SavesController::UnlockSave(bool save)
{
    Instance()._lockSave = false;
    if (save)
        Save();
}

bool SavesController::SaveLocked()
{
    return Instance()._lockSave;
}

void SavesController::LockSaveForTransfer()
{
    Instance()._transferLock = true;
}

void SavesController::UnlockSaveForTransfer()
{
    SavesController& self = Instance();
    self._transferLock = false;
    if (self._heldSave)
        SaveGuarded("Saving after the copy of the saves", !self._heldSaveWantsCloud);
}

bool SavesController::TransferLocked()
{
    return Instance()._transferLock;
}

void SavesController::FinishHeldSave()
{
    if (!Exists())
        return;
    SavesController& self = Instance();
    if (!self._heldSave || self._saveLock)
        return;
    try {
        self.WriteEverything();
        Log::Info("Game saved");
    } catch (const std::exception& error) {
        ReportSaveFailure("Saving after the copy of the saves", error.what());
    }
}

void SavesController::BeginGameScene()
{
    SavesController& self = Instance();
    self._inGameScene = true;
    self._slotWritesHeld = true;
}

void SavesController::AddSceneWriter(std::function<void()> writer)
{
    SavesController& self = Instance();
    self._sceneWriters.push_back(self._saving.connect(std::move(writer)));
}

void SavesController::SetSummarySource(SummarySource source)
{
    Instance()._summarySource = std::move(source);
}

void SavesController::GameSceneLoaded()
{
    SavesController& self = Instance();
    if (self._inGameScene)
        self._slotWritesHeld = false;
}

void SavesController::EndGameScene()
{
    SavesController& self = Instance();
    for (sigc::connection& writer : self._sceneWriters)
        writer.disconnect();
    self._sceneWriters.clear();
    self._summarySource = nullptr;
    self._inGameScene = false;
    self._slotWritesHeld = false;
}

bool SavesController::InGameScene()
{
    return Instance()._inGameScene;
}

bool SavesController::SlotWritesHeld()
{
    return Instance()._slotWritesHeld;
}

void SavesController::DetachGameScene()
{
    for (sigc::connection& writer : _sceneWriters)
        writer.disconnect();
    _sceneWriters.clear();
    _summarySource = nullptr;
    _summaryToWrite.reset();
    _slotWritesHeld = true;
}

bool SavesController::LoadSave(int saveId)
{
    if (_saveLock) {
        Log::Warning("Cannot load save while another save operation is in progress");
        return false;
    }
    {
        const Busy busy(_saveLock);
        Log::Info("Loading save: " + std::to_string(saveId));
        if (saveId < 0) {
            _saveId = -1;
            SetIntSetting("save_id", -1);
            return false;
        }
        SlotReader::Slot loaded = SlotReader::Read(
            saveId, { _runningVersion, _migrations, GetBoolSetting("custom_data_files", false), Now() });
        _save = std::move(loaded.save);
        _files = std::move(loaded.files);
        _slot = std::move(loaded.slot);
        _migrations = std::move(loaded.migrations);
        _summaryToWrite.reset();
        _saveId = saveId;
        SetIntSetting("save_id", saveId);
        _crashReportKey.emit("save_version", _slot.saveVersion);
        _crashReportKey.emit("custom_data_files", TrueOrFalse(_slot.customDataFiles));
    }
    _saveLoaded.emit();
    return true;
}

SaveInfo SavesController::ReadSaveInfo(int saveId)
{
    return RecordJson::FromText<SaveInfo>(ReadFile(SaveInfoFile, saveId));
}

void SavesController::WriteSaveInfo(int saveId, const SaveInfo& info)
{
    FileSystem& files = FileSystem::Current();
    const auto folder = SlotFolders::Slot(saveId);
    const std::string text = RecordJson::ToText(info);
    FileUtility::RetryIO([&] { files.CreateDirectories(folder); });
    FileUtility::RetryIO([&] { files.ReplaceFile(folder / SaveInfoFile, Encrypt(text)); });
}

const std::string& SavesController::SaveVersion()
{
    return Instance()._slot.saveVersion;
}

SaveInfo::Difficulty SavesController::GetDifficulty()
{
    return Instance()._slot.difficulty;
}

void SavesController::SetDifficulty(SaveInfo::Difficulty difficulty)
{
    Instance()._slot.difficulty = difficulty;
}

bool SavesController::SandboxEnabled()
{
    return Instance()._slot.sandboxEnabled;
}

void SavesController::SetSandboxEnabled(bool enabled)
{
    Instance()._slot.sandboxEnabled = enabled;
}

bool SavesController::CustomDataFiles()
{
    return Instance()._slot.customDataFiles;
}

void SavesController::SetCustomDataFiles(bool enabled)
{
    Instance()._slot.customDataFiles = enabled;
}

const std::vector<SaveInfo::BackupData>& SavesController::Backups()
{
    return Instance()._slot.backups;
}

bool SavesController::LastLoadWasNewGame()
{
    return Instance()._lastLoadWasNewGame;
}

void SavesController::SetLastLoadWasNewGame(bool newGame)
{
    Instance()._lastLoadWasNewGame = newGame;
}

MigrationSystem& SavesController::Migrations()
{
    return Instance()._migrations;
}

const std::string& SavesController::RunningVersion()
{
    return Instance()._runningVersion;
}

void SavesController::SetRunningVersion(std::string version)
{
    _runningVersion = std::move(version);
}

void SavesController::SetWallClock(std::function<std::tm()> now)
{
    _wallClock = std::move(now);
}

std::tm SavesController::WallTime()
{
    return Instance().Now();
}

std::tm SavesController::Now() const
{
    if (_wallClock)
        return _wallClock();
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return local;
}

void SavesController::DuplicateSave(int saveId)
{
    Log::Info("Duplicating save: " + std::to_string(saveId));
    const int count = GetIntSetting("saves_number", 0);
    SlotFolders::CopySlot(saveId, count);
    SetIntSetting("saves_number", count + 1);
    WriteSettings();
}

void SavesController::DeleteSave(int saveId)
{
    Log::Info("Deleting save: " + std::to_string(saveId));
    const int count = GetIntSetting("saves_number", 0);
    if (saveId < 0 || saveId >= count)
        throw std::out_of_range("There is no slot " + std::to_string(saveId) + " to delete");
    // A slot without a summary (never started, or a copy cut short) lists no backups; one that cannot be read
    // stops the delete before anything is touched.
    const bool summarised = FileSystem::Current().Exists(SlotFolders::Slot(saveId) / SaveInfoFile);
    const SaveInfo summary = summarised ? ReadSaveInfo(saveId) : SaveInfo {};

    const std::vector<std::filesystem::path> trash = SlotFolders::RemoveSlot(saveId, count);
    SetIntSetting("saves_number", count - 1);
    if (_saveId == saveId)
        _saveId = -1;
    else if (_saveId > saveId)
        --_saveId;
    WriteSettings();

    SaveBackups::Delete(summary.backups);
    for (const auto& folder : trash)
        SlotFolders::DeleteFolderQuietly(folder);
    SlotFolders::DeleteFolderQuietly(SlotFolders::TrashFolder());
}

void SavesController::MakeBackup()
{
    // The save runs after the step that asked for it, so that the backup holds the whole day with all its periods.
    MainThreadDispatcher::EnqueueAfter(0.1, [] {
        if (Exists())
            Instance().BackUpLoadedSlot();
    });
}

void SavesController::BackUpLoadedSlot()
{
    try {
        if (_saveId < 0 || !_summarySource || _slotWritesHeld) {
            Log::Info("Backup skipped: no game is loaded");
            return;
        }
        if (!SaveNow(true)) {
            Log::Info("Backup skipped: the save did not go ahead");
            return;
        }
        const int saveId = _saveId;
        const SummaryFields fields = _summarySource();
        const SaveInfo::BackupData entry = SaveBackups::CopySlot(saveId, fields.date, fields.balance, Now());
        std::vector<SaveInfo::BackupData> backups = _slot.backups;
        backups.push_back(entry);
        SaveBackups::SortNewestFirst(backups);
        const auto surplus = SaveBackups::Trim(backups, GetIntSetting("max_backups_number", 5));
        SaveInfo info = CurrentSummary();
        info.backups = backups;
        try {
            WriteSaveInfo(saveId, info);
        } catch (...) {
            SlotFolders::DeleteFolderQuietly(*SlotFolders::BackupFolder(entry.path));
            throw;
        }
        _slot.backups = std::move(backups);
        SaveBackups::Delete(surplus);
        if (GetIntSetting("cloud_saves_mode", 0) == 2)
            _cloudUploadRequested.emit();
    } catch (const std::exception& error) {
        ReportSaveFailure("Backing up the slot", error.what());
    }
}

bool SavesController::LoadBackup(const SaveInfo::BackupData& data, int saveId)
{
    SavesController& self = Instance();
    FileSystem& files = FileSystem::Current();
    const auto folder = SlotFolders::BackupFolder(data.path);
    if (!folder) {
        Log::Warning("Not restored, it names no backup folder: " + data.path);
        return false;
    }
    if (files.IsLink(*folder) || !files.IsDirectory(*folder)) {
        Log::Warning("Directory not found (skipping restore): " + folder->string());
        return false;
    }
    const int target = saveId < 0 ? self._saveId : saveId;
    if (target < 0) {
        Log::Warning("No slot is loaded to restore the backup into");
        return false;
    }
    const bool loaded = target == self._saveId;
    const auto summaryPath = SlotFolders::Slot(target) / SaveInfoFile;
    const SaveInfo summary = files.Exists(summaryPath) ? ReadSaveInfo(target) : SaveInfo {};
    const auto listed = SaveBackups::BuildList(target, summary, self.Now());

    // The game on screen is the one being replaced: from here nothing of it may be written again.
    if (loaded && self._inGameScene)
        self.DetachGameScene();
    FileUtility::CopyDirectory(*folder, SlotFolders::Slot(target));
    const long long restored = SlotFolders::DateOrder(data.gameDate);
    std::vector<SaveInfo::BackupData> newer;
    for (const auto& backup : listed) {
        if (SlotFolders::DateOrder(backup.gameDate) >= restored)
            newer.push_back(backup);
    }
    SaveBackups::Delete(newer);
    if (!loaded)
        return true;
    try {
        self.LoadSave(target);
    } catch (...) {
        // The old game stays in memory; it must not be written over the restored files.
        self._saveId = -1;
        throw;
    }
    if (self._inGameScene)
        self._sceneReload.emit();
    return true;
}

void SavesController::AddPlayedTime(double seconds)
{
    _timeLeft += static_cast<float>(seconds);
    if (_timeLeft >= 60.0f) {
        AddIntSetting("minutes_in_game", 1, 0);
        _timeLeft -= 60.0f;
    }
}

sigc::signal<void(const std::string&)>& SavesController::OnSettingChanged()
{
    return Instance()._settingChanged;
}

sigc::signal<void()>& SavesController::OnSaveStartedEvent()
{
    return Instance()._saveStarted;
}

sigc::signal<void()>& SavesController::OnSaveEvent()
{
    return Instance()._saving;
}

sigc::signal<void()>& SavesController::OnSaveFinishedEvent()
{
    return Instance()._saveFinished;
}

sigc::signal<void()>& SavesController::OnSaveLoadedEvent()
{
    return Instance()._saveLoaded;
}

sigc::signal<void()>& SavesController::OnCloudUploadRequested()
{
    return Instance()._cloudUploadRequested;
}

sigc::signal<void(const std::string&)>& SavesController::OnSaveFailedEvent()
{
    return Instance()._saveFailed;
}

sigc::signal<void(const std::string&, const std::string&)>& SavesController::OnCrashReportKey()
{
    return Instance()._crashReportKey;
}

sigc::signal<void()>& SavesController::OnGameSceneReloadRequested()
{
    return Instance()._sceneReload;
}

void SavesController::ReplaceSettings(SaveObject settings, bool loaded)
{
    _settings = std::move(settings);
    _settingsLoaded = loaded;
    _settingsWritable = true;
    _settingsReadError.reset();
}

void SavesController::ReplaceSave(SaveObject save, StringDictionary files)
{
    _save = std::move(save);
    _files = std::move(files);
}

} // namespace brannoch
