#include "core/services/AutoSaveErrorReporter.h"

#include "core/saves/SavesController.h"
#include "core/services/MailingUtility.h"
#include "core/services/RemoteConfigController.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "platform/mail/MailClient.h"
#include "platform/services/GameService.h"
#include "platform/services/PreferenceStore.h"

#include <fmt/format.h>

namespace brannoch {

namespace {
std::set<std::string>& Pending()
{
    static std::set<std::string> pending;
    return pending;
}

const char* PlatformName()
{
    switch (PlatformIdentity::Current()) {
    case PlatformIdentity::Kind::Android:
        return "Android";
    case PlatformIdentity::Kind::IPhone:
        return "iPhone";
    case PlatformIdentity::Kind::Desktop:
        break;
    }
    return "Linux";
}

bool AlreadyReported(const std::string& key)
{
    return PreferenceStore::GetInt(key, 0) == 1 || Pending().contains(key);
}

/// Gives the report up: no mark, so that the next failure of its kind tries again.
void GiveUp(const std::string& key, bool transferLock, const std::string& why)
{
    Pending().erase(key);
    if (transferLock && SavesController::Exists())
        SavesController::UnlockSaveForTransfer();
    Log::Warning("The error report " + key + " was given up: " + why);
}
} // namespace

std::string AutoSaveErrorReporter::MarkKey(const std::string& kind, int saveId)
{
    return fmt::format("auto_save_error_report_{0}_{1}", kind, saveId);
}

std::filesystem::path AutoSaveErrorReporter::ArchivePath(int saveId, const std::string& kind)
{
    return Paths::CacheFolder() / fmt::format("bn_error_save_{0}_{1}.zip", saveId, kind);
}

std::string AutoSaveErrorReporter::Body(const std::string& kind, int saveId, const std::string& exception)
{
    const std::string saveVersion = SavesController::Exists() ? SavesController::SaveVersion() : std::string();
    return "Auto-generated save error report\n\nError type: " + kind + "\n" + fmt::format("Save ID: {0}\n", saveId)
        + "Save version: " + saveVersion + "\nGame version: " + BRANNOCH_VERSION + "\n"
        + fmt::format("Platform: {0}\n\n", PlatformName()) + exception;
}

const std::set<std::string>& AutoSaveErrorReporter::PendingReports()
{
    return Pending();
}

void AutoSaveErrorReporter::TryReportSaveLoadError(const std::string& exception)
{
    TryReportError(SaveLoad, "Brannoch save loading error", exception);
}

void AutoSaveErrorReporter::TryReportDailyUpdateError(const std::string& exception)
{
    TryReportError(DailyUpdate, "Brannoch daily update error", exception);
}

void AutoSaveErrorReporter::TryReportError(
    const std::string& kind, const std::string& subject, const std::string& exception)
{
    if (!SavesController::Exists())
        return;
    if (!MailClient::Current().Configured()) {
        Log::Info("No mail is configured: the error report is not made.");
        return;
    }
    const int saveId = SavesController::GetSaveId();
    if (saveId < 0 || AlreadyReported(MarkKey(kind, saveId)))
        return;
    if (!PlatformIdentity::IsPhone()) {
        Continue(kind, subject, exception, saveId);
        return;
    }
    // On a phone the makers can switch the reports off; without fetched values nothing is sent.
    RemoteConfigController::GetBoolSetting(
        RemoteConfigController::KeySendErrorSaveReports, [kind, subject, exception, saveId](bool send) {
            if (send)
                Continue(kind, subject, exception, saveId);
        });
}

void AutoSaveErrorReporter::Continue(
    const std::string& kind, const std::string& subject, const std::string& exception, int saveId)
{
    const std::string key = MarkKey(kind, saveId);
    if (AlreadyReported(key))
        return;
    Pending().insert(key);

    const std::filesystem::path folder = SavesController::GetSaveDirectory(saveId);
    FileSystem& files = FileSystem::Current();
    if (!files.IsDirectory(folder)) {
        GiveUp(key, false, "the slot folder is missing");
        return;
    }
    const std::filesystem::path archive = ArchivePath(saveId, kind);
    try {
        FileUtility::RetryIO([&] {
            files.CreateDirectories(archive.parent_path());
            if (files.Exists(archive))
                files.RemoveFile(archive);
        });
    } catch (const std::exception& error) {
        GiveUp(key, false, std::string("the old archive cannot be removed: ") + error.what());
        return;
    }

    // A save that comes while the slot is packed waits for the archive, so the archive holds one whole save.
    const bool transferLock = !SavesController::TransferLocked();
    if (transferLock)
        SavesController::LockSaveForTransfer();
    const std::string body = Body(kind, saveId, exception);
    FileUtility::ZipFolderAsync(
        folder, archive, {},
        [key, subject, body, archive, transferLock] {
            if (transferLock && SavesController::Exists())
                SavesController::UnlockSaveForTransfer();
            MailingUtility::SendEmail(
                subject, body, { archive },
                [key] {
                    PreferenceStore::SetInt(key, 1);
                    PreferenceStore::Save();
                    Pending().erase(key);
                    Log::Info("The error report " + key + " was sent.");
                },
                [key] { GiveUp(key, false, "the mail was not sent"); });
        },
        [key, transferLock](std::exception_ptr error) {
            GiveUp(key, transferLock, "packing the slot failed: " + FileUtility::Describe(error));
        },
        0, 1);
}

} // namespace brannoch
