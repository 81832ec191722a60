#pragma once

#include "platform/files/FileSystem.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <type_traits>
#include <vector>

namespace brannoch {

/// The toolbox of every file step of the persistence code: retried single steps, whole folders copied, deleted,
/// cleared and listed, and folders packed into and unpacked from zip archives on background tasks.
class FileUtility {
public:
    using Action = std::function<void()>;
    /// Receives the error that ended a packing or unpacking, on the main thread.
    using Failure = std::function<void(std::exception_ptr)>;
    /// Told on the main thread of each fill (0 to 1) a progress bar should move to; the bar animates there in
    /// 0.3 s with a quadratic ease-out, stopping what it ran before.
    using Progress = std::function<void(float fill)>;

    static constexpr int RetryRuns = 3;
    static constexpr std::chrono::milliseconds RetryWait { 100 };
    static constexpr int ArchiveTries = 2;
    /// The unpacking does not count its entries ahead: its bar is full after this many.
    static constexpr int UnzipProgressEntries = 20;

    /// The folder of the settings and every slot.
    static std::filesystem::path SaveFolder();

    // All saves as one zip archive, to carry to another device or keep apart: every file under the save folder,
    // named below it with "/" between folders, each with its own cipher.
    /// True when the device offers a sheet to hand a file to the player.
    static bool CheckCanExportFile();
    /// Where the export packs its archive: "brannoch_save_data.zip" in the cache folder.
    static std::filesystem::path ExportPath();
    /// Packs the save folder as last written and hands the archive to the export sheet; exactly one of the actions
    /// runs, later on the main thread when the folder is there and the device can export. Saving is held while the
    /// archive is made and handed over, and allowed again on every path.
    static void ExportSave(Action onSuccess, Action onFailure);
    /// Lets the player pick an archive and puts its saves in place of every local save, then opens the main menu.
    /// A cancelled pick, an archive that does not unpack, or one without readable settings at its root runs
    /// `onFailure` and changes nothing local.
    static void ImportSave(Action onFailure);

    /// Runs one file step; when it fails with an input or output error it waits 100 ms on this thread and runs it
    /// again, three runs in all. Any other error, and the third failure, passes on unchanged.
    static void RetryIO(const std::function<void()>& step);

    template <typename Step>
    requires(!std::is_void_v<std::invoke_result_t<Step&>>) static std::invoke_result_t<Step&> RetryIO(Step&& step)
    {
        for (int run = 1;; ++run) {
            try {
                return step();
            } catch (const IoError&) {
                if (run >= RetryRuns)
                    throw;
            }
            WaitBeforeRetry();
        }
    }

    /// Copies the tree of `origin` into `target`, replacing files of the same name; files that only the target has
    /// stay. Each file step is retried.
    static void CopyDirectory(const std::filesystem::path& origin, const std::filesystem::path& target);
    /// The same copy on a background task, without retries.
    static std::shared_future<void> CopyDirectoryAsync(
        const std::filesystem::path& origin, const std::filesystem::path& target);
    /// Deletes the tree; a folder that does not exist is only logged.
    static void DeleteDirectory(const std::filesystem::path& folder);
    /// Deletes everything inside the folder and keeps the folder.
    static void ClearDirectory(const std::filesystem::path& folder);
    /// The folder's own files, then every file of each subfolder, depth first; empty when the folder is absent.
    static std::vector<std::filesystem::path> GetDirectoryFiles(const std::filesystem::path& folder);

    /// Packs every file under `folder` into a new archive at `archive` on a background task, trying twice. The
    /// success runs on the main thread no sooner than `minDuration` seconds after the packing began; the bar moves
    /// on after each file once it grew by `minStep`. The future is ready once the task ended.
    static std::shared_future<void> ZipFolderAsync(const std::filesystem::path& folder,
        const std::filesystem::path& archive, Progress progress, Action onSuccess, Failure onFailure, float minDuration,
        float minStep);

    /// Replaces `target` by the archive's contents on a background task, trying twice. An entry that would land
    /// outside the target folder, or that is a link, fails the unpacking; nothing is ever written outside it.
    static std::shared_future<void> UnzipFileAsync(const std::filesystem::path& archive,
        const std::filesystem::path& target, Progress progress, Action onSuccess, Failure onFailure, float minStep);

    /// Posts a move of the bar to `fill` to the main thread; nothing without a bar.
    static void AnimateProgress(const Progress& progress, float fill);

    /// The message of a failure handed to a `Failure` action.
    static std::string Describe(const std::exception_ptr& error);

private:
    static void WaitBeforeRetry();
};

} // namespace brannoch
