#pragma once

#include "core/saves/MigrationSystem.h"
#include "core/saves/SaveInfo.h"
#include "core/saves/SaveLocks.h"
#include "core/saves/SaveObject.h"
#include "core/saves/SaveTransfers.h"
#include "core/saves/SceneSaveHooks.h"
#include "core/saves/SerializableDictionary.h"
#include "core/saves/SettingsStore.h"
#include "core/saves/SlotDocument.h"
#include "core/saves/SlotState.h"
#include "core/utility/SoleInstance.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The save service of the whole game: the global settings shared by every slot, the loaded slot's save document
/// and its component file table. One instance lives from start-up to the end of the program; its static operations
/// reach that instance. Every file it writes replaces the old one in a single atomic step, so a crash or a full disk
/// leaves the old file or the new one, never a torn one; a slot's files are all written aside before the first of
/// them takes its place, so a full disk leaves the old save whole.
class SavesController : public SoleInstance<SavesController, "a save service"> {
public:
    using SaveInfo = brannoch::SaveInfo;

    using SummaryFields = SaveSummaryFields;
    using SummarySource = SceneSaveHooks::SummarySource;

    using SaveObject = brannoch::SaveObject;

    SavesController();
    ~SavesController();

    // Settings, shared by every slot. Readers pass their default, which applies while the key is absent.
    static int GetIntSetting(const std::string& key, int fallback);
    static std::int64_t GetLongSetting(const std::string& key, std::int64_t fallback);
    static bool GetBoolSetting(const std::string& key, bool fallback);
    static float GetFloatSetting(const std::string& key, float fallback);
    static std::string GetStringSetting(const std::string& key, const std::string& fallback);
    static bool TryGetStringSetting(const std::string& key, std::string& value);
    static void SetIntSetting(const std::string& key, int value);
    static void SetLongSetting(const std::string& key, std::int64_t value);
    static void SetBoolSetting(const std::string& key, bool value);
    static void SetFloatSetting(const std::string& key, float value);
    static void SetStringSetting(const std::string& key, const std::string& value);
    static int AddIntSetting(const std::string& key, int amount, int fallback);
    static std::int64_t AddLongSetting(const std::string& key, std::int64_t amount, std::int64_t fallback);
    static float AddFloatSetting(const std::string& key, float amount, float fallback);

    // Small values of the loaded slot, with the same rules. They need a save document: each throws
    // std::logic_error before the first slot was loaded.
    static int GetInt(const std::string& key, int fallback);
    static std::int64_t GetLong(const std::string& key, std::int64_t fallback);
    static bool GetBool(const std::string& key, bool fallback);
    static float GetFloat(const std::string& key, float fallback);
    static std::string GetString(const std::string& key, const std::string& fallback);
    static bool TryGetString(const std::string& key, std::string& value);
    static bool HasString(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetBool(const std::string& key, bool value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int AddInt(const std::string& key, int amount, int fallback);
    static std::int64_t AddLong(const std::string& key, std::int64_t amount, std::int64_t fallback);
    static float AddFloat(const std::string& key, float amount, float fallback);

    // The component file table: each component's JSON record under its file key, written beside the save document.
    /// Stores the record and lists its key in the save document. A clock record with a year below 1 is refused
    /// and logged, leaving the table as it was.
    static void SetFile(const std::string& key, const std::string& json);
    static std::string GetFile(const std::string& key, const std::string& fallback);
    static bool TryGetFile(const std::string& key, std::string& json);
    static bool HasFile(const std::string& key);

    // Slot folders and their enciphered files.
    /// The loaded slot's number; -1 when none is loaded.
    static int GetSaveId();
    /// "SaveData/Save{n}/" under the data folder, with the trailing separator.
    static std::filesystem::path GetSaveDirectory();
    static std::filesystem::path GetSaveDirectory(int saveId);
    static std::filesystem::path SettingsPath();
    /// A file of the loaded (or the given) slot's folder, deciphered. Throws IoError or CipherError.
    static std::string ReadFile(const std::string& name);
    static std::string ReadFile(const std::string& name, int saveId);
    /// Enciphers the text into the loaded slot's folder, creating the folder when missing; each step is retried.
    static void WriteFile(const std::string& name, const std::string& text);
    /// The save files' cipher under the configured key.
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view text);
    /// A new save document: five empty maps and no files.
    static SaveObject CreateSave();

    /// Reads the settings document, or starts a new one when the file is missing or blank. A file that is there but
    /// cannot be read or deciphered is never written over: it is moved aside (see SettingsReadError) and the game
    /// starts with new settings; when even that fails, the settings are not written for the rest of the run. New
    /// settings count the slots that are there. Then the slot named by "save_id" is loaded; when it cannot be read,
    /// the game goes on with no slot loaded. Throws ConfigError, touching nothing, while the configuration is not
    /// loaded.
    void LoadSettings();
    /// True once the settings document was read or created.
    static bool SettingsLoaded();
    /// Why the settings file could not be read at start, for a notice to the player; empty when it was read.
    static const std::optional<std::string>& SettingsReadError();

    /// Loads slot `saveId` into memory: its save document, its component files, its summary flags, its backups and
    /// the conversions its records still need. Everything is read first; only when all of it was read does the
    /// service switch to the slot, so a slot that fails to read (SlotLoadError, naming the file) leaves the previous
    /// one loaded; a version it cannot read throws std::invalid_argument.
    /// False when refused while a save or load runs, and for a number below 0, which leaves no slot loaded.
    bool LoadSave(int saveId);
    /// The summary of a slot. Throws IoError, CipherError or RecordError.
    static SaveInfo ReadSaveInfo(int saveId);
    /// Writes the summary of a slot in one atomic step, creating the folder when missing.
    static void WriteSaveInfo(int saveId, const SaveInfo& info);

    // The loaded slot's summary flags and backups, kept in memory from its load until the next.
    static const std::string& SaveVersion();
    static SaveInfo::Difficulty GetDifficulty();
    static void SetDifficulty(SaveInfo::Difficulty difficulty);
    static bool SandboxEnabled();
    static void SetSandboxEnabled(bool enabled);
    static bool CustomDataFiles();
    static void SetCustomDataFiles(bool enabled);
    /// Newest game date first.
    static const std::vector<SaveInfo::BackupData>& Backups();
    static bool LastLoadWasNewGame();
    static void SetLastLoadWasNewGame(bool newGame);
    /// The conversions the loaded slot still needs; the component that owns one completes it in its load step.
    static MigrationSystem& Migrations();
    /// The version of the running program, as summaries record it.
    static const std::string& RunningVersion();
    /// Tests run as another version of the program, and set the real clock that backups are named by.
    void SetRunningVersion(std::string version);
    void SetWallClock(std::function<std::tm()> now);
    /// The real clock that backups are named by.
    static std::tm WallTime();

    /// Writes everything, raising OnSaveStartedEvent, OnSaveEvent and, once written, OnSaveFinishedEvent. While
    /// saving is locked it writes only the settings, which belong to the device and not to the slot; while another
    /// save or load runs, or the settings were never read, it only logs. While a copy of the saves runs
    /// (LockSaveForTransfer) the records are gathered but written only when the copy ends, and a locked save writes
    /// nothing. A write that still fails after its retries throws; the files written before it stay, each whole.
    static void Save(bool ignoreCloud = false);
    /// Saves for a trigger that cannot handle a failure (pause, focus, quit, a scene change): a failure is logged
    /// and raised as OnSaveFailedEvent for the error reports. False when the save failed.
    static bool SaveGuarded(const std::string& trigger, bool ignoreCloud = false) noexcept;
    /// Keeps the slot unwritten during an operation of several steps; with `save`, saves first.
    static void LockSave(bool save);
    /// Allows saving again, whoever locked it; with `save`, saves then.
    static void UnlockSave(bool save);
    static bool SaveLocked();
    /// Held by the cloud copies and the export while their background work reads the save folder. It is a lock of
    /// its own: the other lock's holders never release it, nor it theirs. A save asked meanwhile runs on release.
    static void LockSaveForTransfer();
    static void UnlockSaveForTransfer();
    static bool TransferLocked();
    /// Writes a save that waits for a copy of the saves once every background task ended (the program ends).
    static void FinishHeldSave();

    // The game scene. From its start until its load order ended, saves write only the settings, so that nothing
    // half loaded reaches the slot; its writers and its summary source go when it ends.
    static void BeginGameScene();
    /// Registers a component's writer on OnSaveEvent for as long as the game scene lives.
    static void AddSceneWriter(std::function<void()> writer);
    /// Saves in the game scene write the slot summary from this source.
    static void SetSummarySource(SummarySource source);
    static void GameSceneLoaded();
    static void EndGameScene();
    static bool InGameScene();
    /// Raised when a backup is about to be restored into the loaded slot in the game scene, before its files are
    /// read: the game on screen stops, so that none of its days runs on the restored slot.
    static sigc::signal<void()>& OnGameSceneStopRequested();
    /// Raised after a backup was restored into the loaded slot in the game scene: the scene is loaded again.
    static sigc::signal<void()>& OnGameSceneReloadRequested();

    // Slots and backups.
    /// Copies slot `saveId` into a new last slot; the count grows, and reaches the settings file, only once the copy
    /// is complete.
    void DuplicateSave(int saveId);
    /// Deletes the slot with its backups (of both layouts) and moves every later slot, with its backups of the
    /// older layout, down by one. The loaded slot keeps its company: its number follows its folder, and when it is
    /// the deleted one no slot stays loaded.
    void DeleteSave(int saveId);
    /// Backs up the loaded slot in a step after the current one: a save, then a copy of the slot folder, recorded in
    /// its summary. Only a save that went ahead is backed up.
    static void MakeBackup();
    /// Restores a backup into slot `saveId`, or into the loaded slot for -1, deleting it and every newer backup of
    /// that slot; the loaded slot is loaded again. False, touching nothing, when the path is not a backup folder's
    /// name, its folder is gone, or no slot is loaded for -1.
    static bool LoadBackup(const SaveInfo::BackupData& data, int saveId);

    // Copies of every save that travel (the cloud copy, an imported archive).
    /// The folder a copy is unpacked into before it replaces the saves: "CloudSaveData" in the data folder.
    static std::filesystem::path TransferFolder();
    /// Where the saves stand aside while a copy replaces them; a folder found there at start is the saves of a copy
    /// that was cut off, and is put back.
    static std::filesystem::path SetAsideFolder();
    using CloudSaveCheck = SaveTransfers::CloudSaveCheck;
    /// Whether the copy in the transfer folder may replace the saves: it must hold settings, and count at least as
    /// many played minutes as the settings on disk (any count when there are none). Throws IoError, CipherError or
    /// RecordError when either settings file cannot be read.
    static CloudSaveCheck CheckCloudSaveActual();

    /// Counts real seconds of play toward "minutes_in_game"; the frame clock calls it every frame.
    void AddPlayedTime(double seconds);

    /// Raised after any setting changed, with its key (screens that show a setting refresh on it).
    static sigc::signal<void(const std::string&)>& OnSettingChanged();
    static sigc::signal<void()>& OnSaveStartedEvent();
    /// Every live component writes its record with SetFile and its small values with the save accessors.
    static sigc::signal<void()>& OnSaveEvent();
    static sigc::signal<void()>& OnSaveFinishedEvent();
    static sigc::signal<void()>& OnSaveLoadedEvent();
    /// Raised after a save when the player chose to copy every save to the cloud ("cloud_saves_mode" 2).
    static sigc::signal<void()>& OnCloudUploadRequested();
    /// A save or backup that failed where no caller could handle it, with its message, for the error reports.
    static sigc::signal<void(const std::string&)>& OnSaveFailedEvent();
    /// A key and value the error reports attach to every report ("save_version", "custom_data_files").
    static sigc::signal<void(const std::string&, const std::string&)>& OnCrashReportKey();

    const SaveObject& Settings() const { return _settings.Values(); }
    /// The loaded slot's save document; throws std::logic_error before the first slot was loaded.
    const SaveObject& SaveDocument() const;
    void ReplaceSettings(SaveObject settings, bool loaded);
    /// Puts a save document and its file table in memory, as loading a slot ends; the slot number stays.
    void ReplaceSave(SaveObject save, StringDictionary files);

private:
    friend class LoadedSlotBackups;

    void LoadSavedSlotAtStart();
    bool SaveNow(bool ignoreCloud);
    void GatherSummary();
    SaveInfo CurrentSummary() const;
    void WriteEverything();
    std::tm Now() const;
    static void ReportSaveFailure(const std::string& where, const std::string& what) noexcept;

    SettingsStore _settings;
    SlotDocument _slotDocument;
    int _saveId = -1;
    SlotState _slot;
    MigrationSystem _migrations;
    bool _lastLoadWasNewGame = false;
    std::string _runningVersion;
    std::function<std::tm()> _wallClock;

    SaveLocks _locks;

    SceneSaveHooks _scene;

    float _timeLeft = 0;
    sigc::connection _frames;

    sigc::signal<void(const std::string&)> _settingChanged;
    sigc::signal<void()> _saveStarted;
    sigc::signal<void()> _saving;
    sigc::signal<void()> _saveFinished;
    sigc::signal<void()> _saveLoaded;
    sigc::signal<void()> _cloudUploadRequested;
    sigc::signal<void(const std::string&)> _saveFailed;
    sigc::signal<void(const std::string&, const std::string&)> _crashReportKey;
    sigc::signal<void()> _sceneStop;
    sigc::signal<void()> _sceneReload;
};

} // namespace brannoch
