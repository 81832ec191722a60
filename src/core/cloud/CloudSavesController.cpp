/*
 * Moves the save folder to and from the game service as a chain of callbacks, where each step
 * starts the next one. An upload locks saving, zips the folder, opens the saved game, commits the
 * bytes and finishes in EndUpload. A download records itself in _download, locks saving, opens and
 * reads the saved game, then writes and unzips the archive into the transfer folder, where the
 * played minutes decide whether ApplyCloudData swaps it in. Late callbacks are filtered by the
 * shared _alive token and, for downloads, by an id, so they touch neither a destroyed object nor a
 * newer request.
 */
#include "core/cloud/CloudSavesController.h"

#include "core/cloud/CloudServicesController.h"
#include "core/saves/SaveTransfers.h"
#include "core/saves/SavesController.h"
#include "core/saves/SettingsStore.h"
#include "core/saves/SlotFileNames.h"
#include "core/text/LanguageController.h"
#include "core/utility/FileUtility.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "platform/services/GameService.h"

#include <exception>
#include <thread>

namespace brannoch {

namespace {
// Set by the first component constructed and cleared only by that same one, so an idle second
// component can come and go without disturbing it.
CloudSavesController* instance = nullptr;

FileSystem& Files()
{
    return FileSystem::Current();
}

// Lets callers pass an empty action: an empty std::function would throw if it were called.
void Call(const std::function<void(bool)>& done, bool success)
{
    if (done)
        done(success);
}
} // namespace

CloudSavesController::CloudSavesController()
{
    if (instance) {
        Log::Warning("A second cloud copy component stays idle");
        return;
    }
    // Reached only by the first component; _active then tells the destructor that the pointer is
    // its own to clear.
    instance = this;
    _active = true;
}

CloudSavesController::~CloudSavesController()
{
    *_alive = false;
    if (_active)
        instance = nullptr;
}

CloudSavesController* CloudSavesController::Instance()
{
    return instance;
}

std::filesystem::path CloudSavesController::LocalZipPath()
{
    return Paths::DataFolder() / "SaveData.zip";
}

void CloudSavesController::SaveToCloud(std::function<void(bool)> done, float minDuration)
{
    if (!instance) {
        Call(done, false);
        return;
    }
    instance->Upload(std::move(done), minDuration);
}

bool CloudSavesController::UploadBeforeQuit(std::chrono::milliseconds limit, const std::function<void()>& runMainThread)
{
    // The result is shared with the callback because the upload may still be running when the
    // limit passes; a callback arriving later then writes into memory it keeps alive, not into
    // this finished stack frame.
    auto result = std::make_shared<std::optional<bool>>();
    SaveToCloud([result](bool success) { *result = success; }, 0);
    const auto until = std::chrono::steady_clock::now() + limit;
    // An upload refused at once has already set the result, so the loop is skipped. Otherwise each
    // round runs the main thread's queue, since this thread is blocked here and cannot run it
    // elsewhere, then sleeps 10 ms. The limit is checked between rounds, so one long call of
    // runMainThread can overrun it.
    while (!result->has_value() && std::chrono::steady_clock::now() < until) {
        if (runMainThread)
            runMainThread();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!result->has_value()) {
        Log::Warning("Quitting without the result of the cloud upload");
        return false;
    }
    return **result;
}

void CloudSavesController::Upload(std::function<void(bool)> done, float minDuration)
{
    if (!CloudServicesController::IsAuthenticated()) {
        Log::Error("User not authenticated. Cannot save to cloud.");
        Call(done, false);
        return;
    }
    if (_uploadInProgress) {
        Log::Warning("Cloud save already in progress, skipping new request.");
        // Answers the caller directly instead of through EndUpload, which would clear the flag and
        // release the save lock that the running upload still needs.
        Call(done, false);
        return;
    }
    // From here on every way out of a live upload has to pass through EndUpload, or saving stays
    // locked and later uploads are refused.
    _uploadInProgress = true;
    // Saves asked while the folder is packed wait and are written when the upload ends.
    SavesController::LockSaveForTransfer();
    const auto archive = LocalZipPath();
    try {
        // The archive stays in the data folder after each transfer, so the previous one is removed
        // before a new one is packed.
        if (FileUtility::RetryIO([&] { return Files().Exists(archive); }))
            FileUtility::RetryIO([&] { Files().RemoveFile(archive); });
    } catch (const std::exception& error) {
        Log::Error(std::string("Zip failed: ") + error.what());
        EndUpload(done, false);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // Captures only the weak token, so it can be asked after the component is gone. The callbacks
    // must call it before they use any member through this.
    const auto live = [alive] {
        const auto token = alive.lock();
        return token && *token;
    };
    FileUtility::ZipFolderAsync(
        FileUtility::SaveFolder(), archive, nullptr,
        [this, live, done, archive] {
            if (!live())
                return;
            GameService& service = GameService::Current();
            if (!service.HasSavedGames()) {
                Log::Error("Saved game client is null");
                EndUpload(done, false);
                return;
            }
            service.OpenSavedGame(SavedGameName, [this, live, done, archive](ServiceStatus opened) {
                if (!live())
                    return;
                if (!opened.Succeeded()) {
                    Log::Error("Failed to open save: " + opened.name);
                    EndUpload(done, false);
                    return;
                }
                std::string bytes;
                try {
                    // Read only once the saved game is open, so a refused opening costs no memory
                    // for the archive.
                    bytes = FileUtility::RetryIO([&] { return Files().ReadFile(archive); });
                } catch (const std::exception& error) {
                    Log::Error(std::string("Zip failed: ") + error.what());
                    EndUpload(done, false);
                    return;
                }
                GameService::Current().CommitSavedGame(
                    SavedGameName, std::move(bytes), [this, live, done](ServiceStatus committed) {
                        if (!live())
                            return;
                        Log::Info("Upload status: " + committed.name);
                        EndUpload(done, committed.Succeeded());
                    });
            });
        },
        [this, live, done](std::exception_ptr error) {
            if (!live())
                return;
            Log::Error("Zip failed: " + FileUtility::Describe(error));
            EndUpload(done, false);
        },
        minDuration, 0.02f);
}

void CloudSavesController::EndUpload(const std::function<void(bool)>& done, bool success)
{
    // The flag and the lock are released before the action runs, so the action may save or start
    // another upload itself.
    _uploadInProgress = false;
    SavesController::UnlockSaveForTransfer();
    Call(done, success);
}

void CloudSavesController::LoadFromCloud(Loaded loaded, Older older)
{
    Log::Info("Loading from cloud");
    if (!CloudServicesController::IsAuthenticated()) {
        Log::Error("User not authenticated. Cannot load from cloud.");
        if (loaded)
            loaded(false, "User not authenticated");
        return;
    }
    if (_download) {
        Log::Warning("Cloud load already in progress, skipping new request.");
        // The new request gets its refusal while the download under way keeps its record, its
        // actions and its lock.
        if (loaded)
            loaded(false, "Cloud load already in progress");
        return;
    }
    // The id separates one download from the next: if download 1 is abandoned and download 2
    // starts, a late callback of 1 finds Current(1) false and returns without ending 2.
    const int id = ++_downloads;
    // Stored before the first step that can fail, because FailDownload takes the action out of
    // this record.
    _download = Download { id, std::move(loaded), std::move(older) };
    SavesController::LockSave(false);
    GameService& service = GameService::Current();
    if (!service.HasSavedGames()) {
        Log::Info("Saved game client is null");
        FailDownload("Saved game client is null");
        return;
    }
    Log::Info("Got saved game client");
    Log::Info("Opening saved game");
    std::weak_ptr<bool> alive = _alive;
    service.OpenSavedGame(SavedGameName, [this, alive, id](ServiceStatus opened) {
        if (alive.expired() || !*alive.lock() || !Current(id))
            return;
        Log::Info("Saved game opened: " + opened.name);
        if (!opened.Succeeded()) {
            Log::Error("Failed to open cloud save: " + opened.name);
            FailDownload("Failed to open cloud save (" + opened.name + ")");
            return;
        }
        Log::Info("Reading binary data");
        GameService::Current().ReadSavedGame(
            SavedGameName, [this, alive, id](ServiceStatus read, const std::string& bytes) {
                if (alive.expired() || !*alive.lock() || !Current(id))
                    return;
                // An opened saved game with no bytes in it counts as a failure too, even when the
                // read itself succeeded, as there is no archive to unpack.
                if (!read.Succeeded() || bytes.empty()) {
                    Log::Error("Failed to read cloud data: " + read.name);
                    FailDownload("Failed to read cloud data: " + read.name);
                    return;
                }
                Unpack(bytes);
            });
    });
}

// Needs a download under way: it reads the id from _download, and its failures go through
// FailDownload.
void CloudSavesController::Unpack(const std::string& bytes)
{
    Log::Info("Writing file");
    try {
        FileUtility::RetryIO([&] { Files().ReplaceFile(LocalZipPath(), bytes); });
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to write cloud data: ") + error.what());
        FailDownload(std::string("Failed to write cloud data: ") + error.what());
        return;
    }
    // Copied now because the record may be gone or replaced by the time the delayed step and the
    // unzip callbacks run.
    const int id = _download->id;
    std::weak_ptr<bool> alive = _alive;
    const auto live = [this, alive, id] {
        const auto token = alive.lock();
        return token && *token && Current(id);
    };
    MainThreadDispatcher::EnqueueAfter(0.05, [this, live] {
        if (!live())
            return;
        Log::Info("Unzipping file");
        FileUtility::UnzipFileAsync(
            LocalZipPath(), SavesController::TransferFolder(), nullptr,
            [this, live] {
                if (live())
                    Unpacked();
            },
            [this, live](std::exception_ptr error) {
                if (!live())
                    return;
                const std::string text = FileUtility::Describe(error);
                Log::Error("Unzip failed: " + text);
                // Clears whatever was unpacked before the error, so that a partial copy does not
                // wait there to be applied.
                SaveTransfers::EmptyTransferFolder();
                FailDownload("Unzip failed: " + text);
            },
            0.02f);
    });
}

void CloudSavesController::Unpacked()
{
    // Whatever goes wrong from here, the download ends with saving allowed again and its action called once.
    SavesController::CloudSaveCheck check;
    // Stays false when ApplyCloudData refuses the copy, which gives the action a different text
    // from that of an older copy.
    bool applied = false;
    try {
        check = SavesController::CheckCloudSaveActual();
        if (check.applicable) {
            Log::Info("Applying data");
            applied = ApplyCloudData();
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("The cloud copy cannot be read: ") + error.what());
        SaveTransfers::EmptyTransferFolder();
        FailDownload(std::string("The cloud copy cannot be read: ") + error.what());
        return;
    }
    // The record is moved out and cleared, and saving unlocked, before any action runs; an action
    // can therefore start a new download without being refused.
    Download download = std::move(*_download);
    _download.reset();
    SavesController::UnlockSave(false);
    if (check.applicable) {
        if (download.loaded)
            download.loaded(applied, applied ? "Success" : "The cloud copy cannot be applied");
        return;
    }
    Log::Info("Save deprecated");
    if (download.loaded)
        download.loaded(false, "Save deprecated");
    if (download.older)
        download.older(check.localMinutes, check.cloudMinutes);
}

// Must be called only while _download holds a value, since it is dereferenced unchecked. Callers
// reached from a callback check Current first.
void CloudSavesController::FailDownload(const std::string& text)
{
    Download download = std::move(*_download);
    _download.reset();
    SavesController::UnlockSave(false);
    if (download.loaded)
        download.loaded(false, text);
}

void CloudSavesController::AbandonLoad()
{
    // Without a download there is no lock of its own to release, so nothing happens. Otherwise the
    // record is dropped with its actions uncalled, and the steps still pending stop at their
    // Current check.
    if (!_download)
        return;
    Log::Warning("Cloud load abandoned: nothing of it is applied");
    _download.reset();
    SavesController::UnlockSave(false);
}

bool CloudSavesController::ApplyCloudData()
{
    const auto transfer = SavesController::TransferFolder();
    const auto saves = FileUtility::SaveFolder();
    const auto aside = SavesController::SetAsideFolder();
    try {
        if (!SaveTransfers::TransferHoldsSettings())
            return false;
        // A copy whose settings do not decipher and parse would leave the game with no saves it can read.
        SettingsStore::ReadFrom(transfer / SlotFileNames::Settings);
    } catch (const std::exception& error) {
        Log::Error(std::string("The copy of the saves cannot be read; the saves stay as they are: ") + error.what());
        SaveTransfers::EmptyTransferFolder();
        return false;
    }
    // Remembered before the swap: settings are read again at the end only if they had been loaded
    // at this point.
    const bool settingsLoaded = SavesController::SettingsLoaded();
    // The slot in memory belongs to the old saves; were it kept, the next save would write it into the new ones.
    if (SavesController::Exists())
        SavesController::Instance().LoadSave(-1);
    bool applied = false;
    try {
        // A folder left over from an earlier swap has to go first, so that the current saves can
        // take that name.
        if (FileUtility::RetryIO([&] { return Files().IsDirectory(aside); }))
            FileUtility::DeleteDirectory(aside);
        // With no local save folder there is nothing to set aside, to put back on failure or to
        // delete afterwards.
        const bool hadSaves = FileUtility::RetryIO([&] { return Files().IsDirectory(saves); });
        if (hadSaves)
            FileUtility::RetryIO([&] { Files().MoveFile(saves, aside); });
        try {
            FileUtility::RetryIO([&] { Files().MoveFile(transfer, saves); });
        } catch (...) {
            // Returns the old saves to their place, then passes the error on so that the outer
            // handler logs it with applied still false.
            if (hadSaves)
                FileUtility::RetryIO([&] { Files().MoveFile(aside, saves); });
            throw;
        }
        // Set as soon as the copy is in place, so a failure in the tidying below is logged as a
        // warning and the result stays true.
        applied = true;
        // The move took the transfer folder away with its contents, so an empty one is made for
        // the next download.
        FileUtility::RetryIO([&] { Files().CreateDirectories(transfer); });
        if (hadSaves)
            FileUtility::DeleteDirectory(aside);
    } catch (const std::exception& error) {
        if (applied)
            Log::Warning(std::string("The copy of the saves is in place; tidying up failed: ") + error.what());
        else
            Log::Error(std::string("The copy of the saves cannot be put in place: ") + error.what());
    }
    // Runs after a failed swap as well, because the slot in memory was dropped before the folders
    // were touched. The language is selected again since the settings now on disk may name another
    // one.
    if (settingsLoaded && SavesController::Exists()) {
        try {
            SavesController::Instance().LoadSettings();
            LanguageController::SelectLanguage(SavesController::GetStringSetting("language", "en"));
        } catch (const std::exception& error) {
            Log::Error(std::string("The settings cannot be read again after the copy: ") + error.what());
            return false;
        }
    }
    return applied;
}

} // namespace brannoch
