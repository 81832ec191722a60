/*
 * Copies, deletes, packs and unpacks folder trees, and builds the export and import of saves on
 * them. Packing and unpacking run on background threads, while their progress, success and failure
 * callbacks are queued for the main thread. An export holds the transfer lock from before packing
 * until the file sheet answers or a step fails. An import unpacks into the transfer folder, checks
 * the settings there, and only then locks saving and puts the copy in place.
 */
#include "core/utility/FileUtility.h"

#include "core/cloud/CloudSavesController.h"
#include "core/saves/SaveTransfers.h"
#include "core/saves/SavesController.h"
#include "core/saves/SettingsStore.h"
#include "core/saves/SlotFileNames.h"
#include "core/scenes/ScenesController.h"
#include "core/utility/BackgroundTasks.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/files/FileSheets.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "platform/zip/ZipArchive.h"

#include <algorithm>
#include <thread>

namespace brannoch {

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

FileSystem& Files()
{
    return FileSystem::Current();
}

// Merges origin into target: nothing already in target is removed first. With retried false each
// file operation gets a single attempt, and its error ends the copy with the earlier files left in
// place.
void CopyTree(const fs::path& origin, const fs::path& target, bool retried)
{
    if (!Files().IsDirectory(origin))
        throw IoError("Source directory not found: " + origin.string());
    const auto step = [retried](const std::function<void()>& work) {
        if (retried)
            FileUtility::RetryIO(work);
        else
            work();
    };
    step([&] { Files().CreateDirectories(target); });
    for (const fs::path& file : Files().ListFiles(origin))
        step([&] { Files().CopyFile(file, target / file.filename()); });
    for (const fs::path& folder : Files().ListDirectories(origin))
        CopyTree(folder, target / folder.filename(), retried);
}

// Works from the bottom up, so that each folder has been emptied by the time it is removed itself.
void DeleteTree(const fs::path& folder)
{
    for (const fs::path& file : Files().ListFiles(folder))
        FileUtility::RetryIO([&] { Files().RemoveFile(file); });
    for (const fs::path& sub : Files().ListDirectories(folder))
        DeleteTree(sub);
    FileUtility::RetryIO([&] { Files().RemoveDirectory(folder); });
}

/// The entry name of `file` inside `folder`: the path below it, with "/" between folders.
std::string EntryName(const fs::path& folder, const fs::path& file)
{
    // The closing slash makes the prefix end at a folder border. For the folder "/d/Save", the
    // file "/d/Save/1/a.json" becomes "1/a.json", while "/d/SaveOld/b" does not match and keeps
    // its whole path.
    std::string base = folder.string();
    if (base.empty() || base.back() != '/')
        base += '/';
    std::string name = file.string();
    if (name.compare(0, base.size(), base) == 0)
        name.erase(0, base.size());
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::time_t LastWriteTime(const fs::path& file)
{
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    // An unreadable time does not fail the archive; the entry is dated with the present instead.
    if (error)
        return std::time(nullptr);
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before it becomes a time_t.
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
}

/// Where an entry lands inside `target`, or an error when it would land anywhere else. Backslashes count as
/// separators, as archives made on some systems use them.
fs::path ResolveEntry(const fs::path& target, std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    const fs::path relative(name);
    // Joining an absolute path with / would drop the target altogether, so a rooted name is
    // refused before the join.
    if (name.empty() || relative.has_root_path())
        throw ZipError("Entry outside the target folder: " + name);
    // Normalizing keeps a trailing slash, which leaves the last part empty; "/t/" is therefore cut
    // to "/t" before paths are compared with it.
    fs::path root = target.lexically_normal();
    if (!root.has_filename())
        root = root.parent_path();
    const fs::path resolved = (target / relative).lexically_normal();
    const fs::path inside = resolved.lexically_relative(root);
    // With the target "/t", "a/../b" resolves to "/t/b" and passes. "../x" resolves to "/x", which
    // is "../x" seen from the root, and is refused; "a/.." names the target itself and is refused
    // as ".". The test works on the text of the paths and does not look at the disk.
    if (inside.empty() || inside == "." || *inside.begin() == "..")
        throw ZipError("Entry outside the target folder: " + name);
    return resolved;
}

/// Shows progress in steps of at least `minStep`.
class ProgressSteps {
public:
    ProgressSteps(FileUtility::Progress progress, float minStep)
        : _progress(std::move(progress))
        , _minStep(minStep)
    { }

    // Compares with the last value shown, not the last one reached, so small advances add up. At a
    // minStep of 0.02 and 200 files, each file adds 0.005 and the first report comes with the
    // fourth. A minStep of 0 reports each advance.
    void Reach(float fill)
    {
        if (!_progress || fill - _shown < _minStep)
            return;
        _shown = fill;
        FileUtility::AnimateProgress(_progress, fill);
    }

private:
    FileUtility::Progress _progress;
    float _minStep;
    float _shown = 0;
};

void Zip(const fs::path& folder, const fs::path& archive, const FileUtility::Progress& progress, float minStep)
{
    // A missing folder would otherwise pack into an empty archive and pass for a successful export.
    if (!Files().IsDirectory(folder))
        throw IoError("Source directory not found: " + folder.string());
    const std::vector<fs::path> files = FileUtility::GetDirectoryFiles(folder);
    ProgressSteps steps(progress, minStep);
    ZipWriter writer;
    std::size_t written = 0;
    for (const fs::path& file : files) {
        writer.Add(EntryName(folder, file), Files().ReadFile(file), LastWriteTime(file));
        ++written;
        // No division by zero for an empty folder, as the loop is then not entered.
        steps.Reach(static_cast<float>(written) / static_cast<float>(files.size()));
    }
    // The archive is built in memory and written only now, so a file that cannot be read leaves
    // whatever stood at the archive path untouched.
    Files().ReplaceFile(archive, writer.Finish());
}

void Unzip(const fs::path& archive, const fs::path& target, const FileUtility::Progress& progress, float minStep)
{
    // Clearing the target keeps the leftovers of a failed first attempt out of the second. The
    // archive is read after this, so it must not lie inside the target.
    if (Files().Exists(target))
        FileUtility::DeleteDirectory(target);
    Files().CreateDirectories(target);

    const ZipReader reader(Files().ReadFile(archive));
    ProgressSteps steps(progress, minStep);
    for (std::size_t i = 0; i < reader.Count(); ++i) {
        const ZipReader::Entry entry = reader.EntryAt(i);
        // Resolved before the kind is looked at, so a misplaced entry stops the unpacking before
        // anything is written for it; entries unpacked earlier stay in the target.
        const fs::path path = ResolveEntry(target, entry.name);
        switch (entry.kind) {
        case ZipReader::Kind::Link:
            throw ZipError("Links are not unpacked: " + entry.name);
        case ZipReader::Kind::Folder:
            Files().CreateDirectories(path);
            break;
        case ZipReader::Kind::File:
            // An archive may list a file without an entry for its folder.
            Files().CreateDirectories(path.parent_path());
            Files().ReplaceFile(path, reader.Read(i));
            break;
        }
        // Progress is measured against a fixed number of entries, not the archive's own count, and
        // is capped at 1 for larger archives.
        const auto done = static_cast<float>(i + 1) / static_cast<float>(FileUtility::UnzipProgressEntries);
        steps.Reach(std::min(done, 1.0f));
    }
}

/// Runs `attempt` up to twice, 100 ms apart, on any error; the last error goes to `onFailure` on the main thread.
bool TryTwice(const std::function<void()>& attempt, const FileUtility::Failure& onFailure)
{
    for (int run = 1;; ++run) {
        try {
            attempt();
            return true;
        } catch (...) {
            if (run >= FileUtility::ArchiveTries) {
                // The error is captured here because the callback runs later on another thread,
                // where no exception is being handled any more.
                if (onFailure)
                    MainThreadDispatcher::Enqueue([onFailure, error = std::current_exception()] { onFailure(error); });
                return false;
            }
        }
        std::this_thread::sleep_for(FileUtility::RetryWait);
    }
}
} // namespace

fs::path FileUtility::SaveFolder()
{
    return Paths::DataFolder() / "SaveData";
}

bool FileUtility::CheckCanExportFile()
{
    const FileSheets* sheets = FileSheets::Current();
    return sheets && sheets->CanExport();
}

fs::path FileUtility::ExportPath()
{
    return Paths::CacheFolder() / "brannoch_save_data.zip";
}

// Once the transfer lock is taken, each way out gives it back once: a failed removal of the old
// archive, a failed packing, a missing file sheet, or the sheet's answer. The checks before the
// lock only report the failure. Packing is asynchronous, so the function returns while the lock is
// still held.
void FileUtility::ExportSave(Action onSuccess, Action onFailure)
{
    const auto fail = [onFailure] {
        if (onFailure)
            onFailure();
    };
    if (!RetryIO([] { return Files().IsDirectory(SaveFolder()); })) {
        Log::Warning("Save folder does not exist.");
        fail();
        return;
    }
    if (!CheckCanExportFile()) {
        Log::Warning("Can't export files.");
        fail();
        return;
    }
    // Saves asked while the folder is packed and handed over wait, and are written when the export ends.
    SavesController::LockSaveForTransfer();
    const fs::path archive = ExportPath();
    try {
        RetryIO([&] { Files().CreateDirectories(archive.parent_path()); });
        // With the old archive gone first, a failed packing leaves no earlier export under this
        // path.
        if (RetryIO([&] { return Files().Exists(archive); }))
            RetryIO([&] { Files().RemoveFile(archive); });
    } catch (const std::exception& error) {
        Log::Error(std::string("The old export cannot be removed: ") + error.what());
        SavesController::UnlockSaveForTransfer();
        fail();
        return;
    }
    ZipFolderAsync(
        SaveFolder(), archive, nullptr,
        [archive, onSuccess, fail] {
            // Fetched again because this runs later than the check at the start, and the sheet is
            // needed only now.
            FileSheets* sheets = FileSheets::Current();
            if (!sheets) {
                Log::Warning("Can't export files.");
                SavesController::UnlockSaveForTransfer();
                fail();
                return;
            }
            sheets->ExportFile(archive, [onSuccess, fail](bool completed) {
                SavesController::UnlockSaveForTransfer();
                if (!completed) {
                    Log::Info("Export canceled.");
                    fail();
                } else if (onSuccess) {
                    onSuccess();
                }
            });
        },
        [fail](std::exception_ptr error) {
            Log::Error("Export failed: " + Describe(error));
            SavesController::UnlockSaveForTransfer();
            fail();
        },
        0, 0);
}

// The callback is for failures and for a cancelled choice; a successful import ends by loading the
// main menu where a scene controller exists. Both the file choice and the unpacking continue in
// callbacks, so the handlers capture what they need by value.
void FileUtility::ImportSave(Action onFailure)
{
    const auto fail = [onFailure] {
        if (onFailure)
            onFailure();
    };
    FileSheets* sheets = FileSheets::Current();
    if (!sheets) {
        Log::Info("Import canceled.");
        fail();
        return;
    }
    sheets->PickFile("zip", [fail](std::optional<fs::path> path) {
        if (!path) {
            fail();
            Log::Info("Import canceled.");
            return;
        }
        Log::Info("Importing save from: " + path->string());
        const fs::path transfer = SavesController::TransferFolder();
        // The transfer folder is emptied on every failure, so that no half unpacked copy waits there.
        const auto refuse = [fail](const std::string& why) {
            Log::Error("Import failed: " + why);
            SaveTransfers::EmptyTransferFolder();
            fail();
        };
        UnzipFileAsync(
            *path, transfer, nullptr,
            [refuse, fail, transfer] {
                try {
                    if (!SaveTransfers::TransferHoldsSettings()) {
                        refuse("the archive holds no settings.json");
                        return;
                    }
                    // The result is dropped: the read serves as a test, and its exception refuses
                    // the import before the current saves are touched.
                    SettingsStore::ReadFrom(transfer / SlotFileNames::Settings);
                } catch (const std::exception& error) {
                    refuse(std::string("its settings cannot be read: ") + error.what());
                    return;
                }
                Log::Info("Save successfully imported.");
                // Saving stays locked while the files are put in place and the main menu is asked
                // for. An std::exception from that step is logged and treated like a false result,
                // so the lock is given back on that way too.
                SavesController::LockSave(false);
                bool applied = false;
                try {
                    applied = CloudSavesController::ApplyCloudData();
                } catch (const std::exception& error) {
                    Log::Error(std::string("The imported saves cannot be put in place: ") + error.what());
                }
                if (!applied) {
                    SavesController::UnlockSave(false);
                    fail();
                    return;
                }
                if (ScenesController::Exists())
                    ScenesController::LoadMainMenu();
                SavesController::UnlockSave(false);
            },
            [refuse](std::exception_ptr error) { refuse(Describe(error)); }, 0.02f);
    });
}

void FileUtility::WaitBeforeRetry()
{
    std::this_thread::sleep_for(RetryWait);
}

// Wraps the step in a lambda that returns a value, so that the overload which hands back a step's
// result does the retrying; the true itself is discarded.
void FileUtility::RetryIO(const std::function<void()>& step)
{
    RetryIO([&step] {
        step();
        return true;
    });
}

void FileUtility::CopyDirectory(const fs::path& origin, const fs::path& target)
{
    CopyTree(origin, target, true);
}

// The paths are captured by value, since the caller's references may be gone when the thread runs.
// Operations are not retried here; an error ends up in the returned future.
std::shared_future<void> FileUtility::CopyDirectoryAsync(const fs::path& origin, const fs::path& target)
{
    return BackgroundTasks::Run([origin, target] { CopyTree(origin, target, false); });
}

// A missing folder is logged and counts as already deleted, so callers need not check first.
void FileUtility::DeleteDirectory(const fs::path& folder)
{
    if (!Files().IsDirectory(folder)) {
        Log::Warning("Directory not found (skipping delete): " + folder.string());
        return;
    }
    DeleteTree(folder);
}

// Empties the folder but keeps the folder itself, unlike DeleteDirectory.
void FileUtility::ClearDirectory(const fs::path& folder)
{
    if (!Files().IsDirectory(folder)) {
        Log::Warning("Source directory not found: " + folder.string());
        return;
    }
    for (const fs::path& file : Files().ListFiles(folder))
        RetryIO([&] { Files().RemoveFile(file); });
    for (const fs::path& sub : Files().ListDirectories(folder))
        DeleteDirectory(sub);
}

// Lists a folder's own files before those of its subfolders. Empty folders yield nothing, so an
// archive packed from this list does not contain them; a missing folder gives an empty list.
std::vector<fs::path> FileUtility::GetDirectoryFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (!Files().IsDirectory(folder))
        return files;
    files = Files().ListFiles(folder);
    for (const fs::path& sub : Files().ListDirectories(folder)) {
        const std::vector<fs::path> below = GetDirectoryFiles(sub);
        files.insert(files.end(), below.begin(), below.end());
    }
    return files;
}

std::shared_future<void> FileUtility::ZipFolderAsync(const fs::path& folder, const fs::path& archive, Progress progress,
    Action onSuccess, Failure onFailure, float minDuration, float minStep)
{
    return BackgroundTasks::Run([=] {
        Clock::time_point started;
        const bool packed = TryTwice(
            [&] {
                // Restarted on each attempt, so the time taken covers only the successful one and
                // not a failed try or the wait after it.
                started = Clock::now();
                Zip(folder, archive, progress, minStep);
            },
            onFailure);
        if (!packed)
            return;
        // Reach may have held back the last advance as smaller than minStep, so the full bar is
        // sent explicitly.
        if (progress)
            AnimateProgress(progress, 1);
        const double took = std::chrono::duration<double>(Clock::now() - started).count();
        // Success is delayed by what is left of minDuration: with 2 seconds asked and 0.5 taken it
        // waits 1.5, and with 3 taken it does not wait.
        if (onSuccess)
            MainThreadDispatcher::EnqueueAfter(std::max(0.0, static_cast<double>(minDuration) - took), onSuccess);
    });
}

std::shared_future<void> FileUtility::UnzipFileAsync(const fs::path& archive, const fs::path& target, Progress progress,
    Action onSuccess, Failure onFailure, float minStep)
{
    return BackgroundTasks::Run([=] {
        if (!TryTwice([&] { Unzip(archive, target, progress, minStep); }, onFailure))
            return;
        // An archive with fewer entries than the fixed count never reaches 1 while unpacking, so
        // completion is shown here.
        if (progress)
            AnimateProgress(progress, 1);
        if (onSuccess)
            MainThreadDispatcher::Enqueue(onSuccess);
    });
}

// May be called from a background thread: the callback is copied into the queued action and runs
// on the main thread.
void FileUtility::AnimateProgress(const Progress& progress, float fill)
{
    if (progress)
        MainThreadDispatcher::Enqueue([progress, fill] { progress(fill); });
}

std::string FileUtility::Describe(const std::exception_ptr& error)
{
    // The content of an exception_ptr can only be examined by rethrowing it. A null pointer throws
    // nothing and gives an empty text.
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown error";
    }
    return {};
}

} // namespace brannoch
