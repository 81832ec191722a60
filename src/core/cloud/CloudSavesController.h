#pragma once

#include "core/scenes/CloudCopySource.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace brannoch {

/// The one copy of every save kept with the platform's game service as the saved game "SaveData.zip": the whole save
/// folder packed into one archive, uploaded, downloaded, and put in place of the local saves when it counts at least
/// as many played minutes. The start-up scene makes the one instance, which lives for the whole run; a second one
/// made while it lives stays idle. It needs the player signed in (CloudServicesController). Every request ends with
/// saving allowed again and its action called once.
class CloudSavesController final : public CloudCopySource {
public:
    static constexpr const char* SavedGameName = "SaveData.zip";
    /// How long an upload takes at least, so that its feedback can be seen.
    static constexpr float UploadMinDuration = 1;

    CloudSavesController();
    ~CloudSavesController() override;
    CloudSavesController(const CloudSavesController&) = delete;
    CloudSavesController& operator=(const CloudSavesController&) = delete;

    /// The live instance, or nullptr when there is none.
    static CloudSavesController* Instance();
    /// The archive of both directions, directly in the data folder; it stays there afterwards.
    static std::filesystem::path LocalZipPath();

    /// Uploads every save; `done` (which may be empty) gets false at once without a live instance. The archive
    /// takes `minDuration` seconds at least.
    static void SaveToCloud(std::function<void(bool success)> done, float minDuration = UploadMinDuration);
    bool UploadInProgress() const { return _uploadInProgress; }
    /// Uploads as the program quits: waits on this thread for the result, running `runMainThread` (the main thread's
    /// queue) meanwhile, for at most `limit`. True when the upload succeeded in time.
    static bool UploadBeforeQuit(std::chrono::milliseconds limit, const std::function<void()>& runMainThread);

    /// Downloads the cloud copy and applies it when it is not older; otherwise reports "Save deprecated", then the
    /// local and the cloud minutes, and the copy waits in the transfer folder.
    void LoadFromCloud(Loaded loaded, Older older) override;
    void AbandonLoad() override;
    bool Downloading() const { return _download.has_value(); }

    /// Puts the copy waiting in the transfer folder in place of the local saves and reads the settings and their slot
    /// again. A folder without readable settings changes nothing. The old saves stand aside until the copy is in
    /// place, and go back when it cannot be put there. False when nothing was applied.
    static bool ApplyCloudData();

private:
    struct Download {
        int id = 0;
        Loaded loaded;
        Older older;
    };

    void Upload(std::function<void(bool)> done, float minDuration);
    void EndUpload(const std::function<void(bool)>& done, bool success);
    /// Whether download `id` is still the one under way.
    bool Current(int id) const { return _download && _download->id == id; }
    void FailDownload(const std::string& text);
    void Unpack(const std::string& bytes);
    void Unpacked();

    bool _active = false;
    bool _uploadInProgress = false;
    std::optional<Download> _download;
    int _downloads = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
