/*
 * Keeps the settings and the loaded slot's records in memory and decides when they go to disk.
 * Most static methods reach the one instance through Instance(); setters change memory only, and a
 * later save writes the result. SaveNow first lets listeners store their records, then gathers the
 * summary, then calls WriteEverything, while `_locks` can refuse the save, reduce it to the
 * settings or hold it until a copy of the saves ends. LoadSave exchanges document, slot data and
 * migrations together. LoadSettings has to come first, because nothing is saved until the settings
 * were read.
 */
#include "core/saves/SavesController.h"

#include "core/random/GameRandom.h"
#include "core/saves/CheckedSum.h"
#include "core/saves/LoadedSlotBackups.h"
#include "core/saves/SaveCipher.h"
#include "core/saves/SaveTransfers.h"
#include "core/saves/SlotFiles.h"
#include "core/saves/SlotFolders.h"
#include "core/saves/SlotHousekeeping.h"
#include "core/saves/SlotReader.h"
#include "core/saves/SlotSeedFile.h"
#include "core/saves/SlotWriter.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/config/Config.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"

#include <stdexcept>

namespace brannoch {

namespace {
std::string TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

/// Copies a stored text out when its key is there.
bool CopyFound(const std::string* found, std::string& value)
{
    // Without the key, `value` stays as the caller set it.
    if (found)
        value = *found;
    return found != nullptr;
}
} // namespace

SavesController::SavesController()
    : _runningVersion(BRANNOCH_VERSION)
{
    // The callback captures `this`, so the connection is kept for the destructor to cut.
    _frames = FrameClock::Instance().onFrame.connect([this](double seconds) { AddPlayedTime(seconds); });
    // The slot's seed lives with the slot, from the moment a new company is made in the menu.
    GameRandom::SetSeedFile(SlotSeedFile::OfLoadedSlot());
}

// Releases what outlives the controller: the seed file registered with GameRandom and the frame
// callback, which would otherwise run on a destroyed object.
SavesController::~SavesController()
{
    GameRandom::SetSeedFile({});
    _frames.disconnect();
    _scene.End();
}

int SavesController::GetIntSetting(const std::string& key, int fallback)
{
    return Instance()._settings.Values().ints.Get(key, fallback);
}

std::int64_t SavesController::GetLongSetting(const std::string& key, std::int64_t fallback)
{
    return Instance()._settings.Values().longs.Get(key, fallback);
}

bool SavesController::GetBoolSetting(const std::string& key, bool fallback)
{
    return Instance()._settings.Values().bools.Get(key, fallback);
}

float SavesController::GetFloatSetting(const std::string& key, float fallback)
{
    return Instance()._settings.Values().floats.Get(key, fallback);
}

std::string SavesController::GetStringSetting(const std::string& key, const std::string& fallback)
{
    return Instance()._settings.Values().strings.Get(key, fallback);
}

bool SavesController::TryGetStringSetting(const std::string& key, std::string& value)
{
    return CopyFound(Instance()._settings.Values().strings.Find(key), value);
}

// The value is stored before the signal goes out, so a listener that reads the key gets the new
// one. The signal also goes out when the value is the same as before.
void SavesController::SetIntSetting(const std::string& key, int value)
{
    Instance()._settings.Values().ints.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetLongSetting(const std::string& key, std::int64_t value)
{
    Instance()._settings.Values().longs.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetBoolSetting(const std::string& key, bool value)
{
    Instance()._settings.Values().bools.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetFloatSetting(const std::string& key, float value)
{
    Instance()._settings.Values().floats.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetStringSetting(const std::string& key, const std::string& value)
{
    Instance()._settings.Values().strings.Set(key, value);
    OnSettingChanged().emit(key);
}

// A missing key counts from `fallback`: with fallback 10 and amount 5 it becomes 15. The sum is
// complete before anything is stored, and storing through SetIntSetting also tells the listeners.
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

// Floats are added directly, without the CheckedSum of the integer versions.
float SavesController::AddFloatSetting(const std::string& key, float amount, float fallback)
{
    const float sum = GetFloatSetting(key, fallback) + amount;
    SetFloatSetting(key, sum);
    return sum;
}

const SavesController::SaveObject& SavesController::SaveDocument() const
{
    return _slotDocument.Document();
}

int SavesController::GetInt(const std::string& key, int fallback)
{
    return Instance()._slotDocument.Document().ints.Get(key, fallback);
}

std::int64_t SavesController::GetLong(const std::string& key, std::int64_t fallback)
{
    return Instance()._slotDocument.Document().longs.Get(key, fallback);
}

bool SavesController::GetBool(const std::string& key, bool fallback)
{
    return Instance()._slotDocument.Document().bools.Get(key, fallback);
}

float SavesController::GetFloat(const std::string& key, float fallback)
{
    return Instance()._slotDocument.Document().floats.Get(key, fallback);
}

std::string SavesController::GetString(const std::string& key, const std::string& fallback)
{
    return Instance()._slotDocument.Document().strings.Get(key, fallback);
}

bool SavesController::TryGetString(const std::string& key, std::string& value)
{
    return CopyFound(Instance()._slotDocument.Document().strings.Find(key), value);
}

bool SavesController::HasString(const std::string& key)
{
    return Instance()._slotDocument.Document().strings.Contains(key);
}

// Unlike the settings' setters, those of the slot document emit no signal; the value waits in
// memory for the next full save.
void SavesController::SetInt(const std::string& key, int value)
{
    Instance()._slotDocument.Document().ints.Set(key, value);
}

void SavesController::SetLong(const std::string& key, std::int64_t value)
{
    Instance()._slotDocument.Document().longs.Set(key, value);
}

void SavesController::SetBool(const std::string& key, bool value)
{
    Instance()._slotDocument.Document().bools.Set(key, value);
}

void SavesController::SetFloat(const std::string& key, float value)
{
    Instance()._slotDocument.Document().floats.Set(key, value);
}

void SavesController::SetString(const std::string& key, const std::string& value)
{
    Instance()._slotDocument.Document().strings.Set(key, value);
}

// Works like AddIntSetting but on the slot's document, so no listener is told.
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

// Keeps the text in memory; WriteEverything passes the component files to SlotWriter together with
// the document.
void SavesController::SetFile(const std::string& key, const std::string& json)
{
    Instance()._slotDocument.SetFile(key, json);
}

std::string SavesController::GetFile(const std::string& key, const std::string& fallback)
{
    return Instance()._slotDocument.Files().Get(key, fallback);
}

bool SavesController::TryGetFile(const std::string& key, std::string& json)
{
    return CopyFound(Instance()._slotDocument.Files().Find(key), json);
}

bool SavesController::HasFile(const std::string& key)
{
    return Instance()._slotDocument.Files().Contains(key);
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
    return SlotFiles::Directory(saveId);
}

std::filesystem::path SavesController::SettingsPath()
{
    return SettingsStore::Path();
}

// Goes to SlotFiles, not to the component texts in memory that GetFile answers from, so text given
// to SetFile but not yet saved does not show here.
std::string SavesController::ReadFile(const std::string& name)
{
    return ReadFile(name, GetSaveId());
}

std::string SavesController::ReadFile(const std::string& name, int saveId)
{
    return SlotFiles::Read(name, saveId);
}

// Writes at once instead of waiting for a save, and therefore needs a loaded slot: with the id at
// -1 it throws std::logic_error.
void SavesController::WriteFile(const std::string& name, const std::string& text)
{
    const int saveId = GetSaveId();
    if (saveId < 0)
        throw std::logic_error("No slot is loaded to write " + name + " into");
    SlotFiles::Write(name, text, saveId);
}

std::string SavesController::Encrypt(std::string_view text)
{
    return SaveCipher::Encrypt(text);
}

std::string SavesController::Decrypt(std::string_view text)
{
    return SaveCipher::Decrypt(text);
}

SavesController::SaveObject SavesController::CreateSave()
{
    return SaveObject {};
}

void SavesController::LoadSettings()
{
    // A configuration that is missing or wrong throws here, before any file is touched.
    Config::Get().Validate();
    // The order matters: this step may exchange the save folder, so it precedes reading the
    // settings, and the settings supply the slot id for the last step.
    SaveTransfers::RestoreSetAsideSaves();
    _settings.Load();
    LoadSavedSlotAtStart();
}

// A slot that fails to load does not stop the start. Only `_saveId` becomes -1 then; the "save_id"
// setting is not reset here and still names the slot.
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

// Exists() comes first, so the question can be asked when there is no controller.
bool SavesController::SettingsLoaded()
{
    return Exists() && Instance()._settings.Loaded();
}

const std::optional<std::string>& SavesController::SettingsReadError()
{
    return Instance()._settings.ReadError();
}

// Returns true only when everything was written. A refused save, a held one and one that wrote
// only the settings all give false, and a write error passes to the caller. The checks run from
// the strictest down: work under way, settings never read, lock, scene still loading, copy of the
// saves.
bool SavesController::SaveNow(bool ignoreCloud)
{
    if (_locks.Working()) {
        Log::Info("Not saved: race conditions");
        return false;
    }
    // Writing now would put the values in memory over a settings file whose contents nobody has
    // seen.
    if (!_settings.Loaded()) {
        Log::Warning("Not saved: the settings were never read");
        return false;
    }
    // The lock keeps an operation of several steps out of the slot; the device's settings (the tutorial's page
    // among them) belong to no slot and are written all the same.
    if (_locks.Locked()) {
        // During a copy of the saves even the settings stay unwritten, so the folder does not
        // change while it is read.
        if (_locks.TransferLocked()) {
            Log::Info("Save locked");
            return false;
        }
        const auto busy = _locks.Work();
        _settings.Write();
        Log::Info("Save locked: only the settings saved");
        return false;
    }
    // A game scene still loading has records that are half read, or another game's: none of them is asked for.
    if (_scene.WritesHeld()) {
        // Passing false asks for no upload of its own, and an upload wanted by an earlier held
        // save stays wanted.
        if (_locks.TransferLocked()) {
            _locks.Hold(false);
            Log::Info("Save held until the copy of the saves ends");
            return false;
        }
        const auto busy = _locks.Work();
        _settings.Write();
        Log::Info("Only the settings saved: the game is not loaded");
        return false;
    }
    {
        // The mark makes a listener that asks for another save get a refusal instead of a nested
        // run. The summary is gathered after both signals, when the listeners have done their
        // part. The block ends the mark before the writing, since WriteEverything raises its own
        // and FinishHeldSave refuses to run while one is up.
        const auto busy = _locks.Work();
        _saveStarted.emit();
        _saving.emit();
        GatherSummary();
    }
    // The records are in memory now; the files wait until the copy of the save folder has read it.
    if (_locks.TransferLocked()) {
        // The parameter is inverted here: a save that does not ignore the cloud is one that wants
        // the upload.
        _locks.Hold(!ignoreCloud);
        Log::Info("Save held until the copy of the saves ends");
        return false;
    }
    WriteEverything();
    // The upload is requested only after the files are written, so a listener finds the new ones.
    // If the writing throws, neither this signal nor the finished one goes out.
    if (!ignoreCloud && GetIntSetting("cloud_saves_mode", 0) == 2)
        _cloudUploadRequested.emit();
    _saveFinished.emit();
    Log::Info("Game saved");
    return true;
}

// Takes the summary while the scene can still answer and keeps it in `_scene`, so a held save can
// be written later without asking the game again. Without a source, with a scene still loading or
// with no slot loaded, nothing is taken.
void SavesController::GatherSummary()
{
    if (_scene.HasSummarySource() && !_scene.WritesHeld() && _saveId >= 0)
        _scene.KeepSummary(CurrentSummary());
}

// Joins two sources: name, balance and date come live from the scene, the rest from the loaded
// slot. `saveVersion` keeps the slot's value, while `lastSaveVersion` becomes the running version.
SaveInfo SavesController::CurrentSummary() const
{
    const SummaryFields fields = _scene.Fields();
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

// Writes the settings in any case, and the slot only when one is loaded, has a document and no
// scene is holding writes back. It does not look at the locks, so callers decide whether writing
// is allowed.
void SavesController::WriteEverything()
{
    const auto busy = _locks.Work();
    _settings.Write();
    if (_saveId >= 0 && _slotDocument.HasDocument() && !_scene.WritesHeld()) {
        SlotWriter::Write(_saveId, _slotDocument.Files(), _slotDocument.Document(), _scene.SummaryToWrite());
        // Reached only after a successful write: when SlotWriter throws, the summary and the held
        // mark both survive for another attempt.
        _scene.ForgetSummary();
    }
    _locks.ForgetHeld();
}

void SavesController::Save(bool ignoreCloud)
{
    Instance().SaveNow(ignoreCloud);
}

// True means that nothing was thrown, not that the slot was written: Save drops SaveNow's result,
// so a refused or held save also gives true.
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

// Building the message or a listener may throw, and an exception leaving a noexcept function ends
// the program, so everything is caught here.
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

// Saves before locking, because under the lock SaveNow writes the settings at most. If the save
// throws, the lock is not taken.
void SavesController::LockSave(bool save)
{
    if (save)
        Save();
    Instance()._locks.Lock();
}

// Unlocks first, for the same reason; a save that throws leaves the slot unlocked.
void SavesController::UnlockSave(bool save)
{
    Instance()._locks.Unlock();
    if (save)
        Save();
}

bool SavesController::SaveLocked()
{
    return Instance()._locks.Locked();
}

void SavesController::LockSaveForTransfer()
{
    Instance()._locks.LockTransfer();
}

// The transfer lock must go first, or SaveNow would hold the save again. The held save then runs
// as a complete new one, with records gathered afresh, and uploads if at least one held request
// wanted it.
void SavesController::UnlockSaveForTransfer()
{
    SavesController& self = Instance();
    self._locks.UnlockTransfer();
    if (self._locks.Held())
        SaveGuarded("Saving after the copy of the saves", !self._locks.HeldWantsCloud());
}

bool SavesController::TransferLocked()
{
    return Instance()._locks.TransferLocked();
}

// Writes what the held save left in memory, without the signals that gather records or announce a
// finished save. With nothing held, with work under way or with no controller it does nothing.
void SavesController::FinishHeldSave()
{
    if (!Exists())
        return;
    SavesController& self = Instance();
    if (!self._locks.Held() || self._locks.Working())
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
    Instance()._scene.Begin();
}

// Hands over `_saving`, the signal SaveNow emits just before it gathers the summary, as the moment
// for the writer to run.
void SavesController::AddSceneWriter(std::function<void()> writer)
{
    SavesController& self = Instance();
    self._scene.AddWriter(self._saving, std::move(writer));
}

void SavesController::SetSummarySource(SummarySource source)
{
    Instance()._scene.SetSummarySource(std::move(source));
}

void SavesController::GameSceneLoaded()
{
    Instance()._scene.Loaded();
}

void SavesController::EndGameScene()
{
    Instance()._scene.End();
}

bool SavesController::InGameScene()
{
    return Instance()._scene.InScene();
}

// Returns false when other work is under way or the id is negative; a slot that cannot be read
// throws. A negative id only clears the loaded id and the setting, and no loaded signal follows.
bool SavesController::LoadSave(int saveId)
{
    if (_locks.Working()) {
        Log::Warning("Cannot load save while another save operation is in progress");
        return false;
    }
    {
        const auto busy = _locks.Work();
        Log::Info("Loading save: " + std::to_string(saveId));
        if (saveId < 0) {
            _saveId = -1;
            SetIntSetting("save_id", -1);
            return false;
        }
        // Everything is read into a local first, so a read that throws leaves the current slot,
        // its document and its id as they were.
        SlotReader::Slot loaded = SlotReader::Read(
            saveId, { _runningVersion, _migrations, GetBoolSetting("custom_data_files", false), Now() });
        _slotDocument.Replace(std::move(loaded.save), std::move(loaded.files));
        _slot = std::move(loaded.slot);
        _migrations = std::move(loaded.migrations);
        // A summary kept from the previous slot must not be written into this one.
        _scene.ForgetSummary();
        _saveId = saveId;
        SetIntSetting("save_id", saveId);
        _crashReportKey.emit("save_version", _slot.saveVersion);
        _crashReportKey.emit("custom_data_files", TrueOrFalse(_slot.customDataFiles));
    }
    // Emitted after the block, when the working mark is gone, so a listener may save or load from
    // here.
    _saveLoaded.emit();
    return true;
}

SaveInfo SavesController::ReadSaveInfo(int saveId)
{
    return SlotFiles::ReadSummary(saveId);
}

void SavesController::WriteSaveInfo(int saveId, const SaveInfo& info)
{
    SlotFiles::WriteSummary(saveId, info);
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

// An empty function brings back the system clock, as Now() tests for one before calling it.
void SavesController::SetWallClock(std::function<std::tm()> now)
{
    _wallClock = std::move(now);
}

std::tm SavesController::WallTime()
{
    return Instance().Now();
}

// Every date the controller uses comes through here, so a clock that was set takes effect
// everywhere at once. localtime_r fills a buffer of the caller's own, not one shared between
// threads.
std::tm SavesController::Now() const
{
    if (_wallClock)
        return _wallClock();
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return local;
}

// Slot ids run from 0, so the count is also the next free id: with 3 slots the copy becomes slot 3
// and the count 4. The count rises only after the copy succeeded and is written at once, to match
// the folders on disk.
void SavesController::DuplicateSave(int saveId)
{
    Log::Info("Duplicating save: " + std::to_string(saveId));
    const int count = GetIntSetting("saves_number", 0);
    SlotFolders::CopySlot(saveId, count);
    SetIntSetting("saves_number", count + 1);
    _settings.Write();
}

void SavesController::DeleteSave(int saveId)
{
    Log::Info("Deleting save: " + std::to_string(saveId));
    const int count = GetIntSetting("saves_number", 0);
    const SlotHousekeeping::Removal removal = SlotHousekeeping::RemoveSlot(saveId, count);
    SetIntSetting("saves_number", count - 1);
    // Ids above the deleted one move down by one: with slot 3 loaded, deleting slot 1 makes the
    // loaded id 2. Deleting the loaded slot itself leaves none loaded.
    if (_saveId == saveId)
        _saveId = -1;
    else if (_saveId > saveId)
        --_saveId;
    _settings.Write();
    // Comes after the new count is on disk; if writing the settings throws, the clearing is not
    // reached.
    SlotHousekeeping::ClearAway(removal);
}

void SavesController::MakeBackup()
{
    // The save runs after the step that asked for it, so that the backup holds the whole day with all its periods.
    MainThreadDispatcher::EnqueueAfter(0.1, [] {
        // The controller may be gone when the delayed call runs, so it captures nothing and looks
        // the instance up again.
        if (Exists())
            LoadedSlotBackups::BackUp(Instance());
    });
}

bool SavesController::LoadBackup(const SaveInfo::BackupData& data, int saveId)
{
    return LoadedSlotBackups::Restore(Instance(), data, saveId);
}

std::filesystem::path SavesController::TransferFolder()
{
    return SaveTransfers::TransferFolder();
}

std::filesystem::path SavesController::SetAsideFolder()
{
    return SaveTransfers::SetAsideFolder();
}

SavesController::CloudSaveCheck SavesController::CheckCloudSaveActual()
{
    return SaveTransfers::CheckCloudSave();
}

// Collects frame times and carries the remainder over: 59.5 seconds plus a frame of 1.0 counts one
// minute and leaves 0.5. One call adds at most one minute; a longer time stays in `_timeLeft` for
// the following frames.
void SavesController::AddPlayedTime(double seconds)
{
    _timeLeft += static_cast<float>(seconds);
    if (_timeLeft >= 60.0f) {
        AddIntSetting("minutes_in_game", 1, 0);
        _timeLeft -= 60.0f;
    }
}

// The signal belongs to the instance, and the returned reference is valid only as long as the
// controller lives. The same holds for the signals below.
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

// Fed by ReportSaveFailure, so it covers guarded saves and the finishing of held ones. An error
// from a plain Save reaches its caller without this signal.
sigc::signal<void(const std::string&)>& SavesController::OnSaveFailedEvent()
{
    return Instance()._saveFailed;
}

sigc::signal<void(const std::string&, const std::string&)>& SavesController::OnCrashReportKey()
{
    return Instance()._crashReportKey;
}

sigc::signal<void()>& SavesController::OnGameSceneStopRequested()
{
    return Instance()._sceneStop;
}

sigc::signal<void()>& SavesController::OnGameSceneReloadRequested()
{
    return Instance()._sceneReload;
}

// Replaces the values as a whole without emitting OnSettingChanged. `loaded` goes to the settings
// store, whose Loaded() decides whether SaveNow may write.
void SavesController::ReplaceSettings(SaveObject settings, bool loaded)
{
    _settings.Replace(std::move(settings), loaded);
}

// Exchanges only the document and its component files; unlike LoadSave it leaves the loaded id,
// the slot data and a kept summary alone and emits nothing.
void SavesController::ReplaceSave(SaveObject save, StringDictionary files)
{
    _slotDocument.Replace(std::move(save), std::move(files));
}

} // namespace brannoch
