#pragma once

#include "core/cloud/CloudSavesController.h"
#include "core/cloud/CloudServicesController.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/utility/BackgroundTasks.h"
#include "core/utility/FileUtility.h"
#include "platform/zip/ZipArchive.h"
#include "support/FakeFileSheets.h"
#include "support/FakeGameService.h"

#include <ctime>
#include <memory>

namespace brannoch::testing {

/// A save folder with companies, the device's file sheets, a game service and the two cloud components, as the
/// start-up scene leaves them.
class SaveTransferFixture : public SaveFolderFixture {
protected:
    SaveTransferFixture()
    {
        auto owned = std::make_unique<FakeGameService>();
        service = owned.get();
        GameService::Install(std::move(owned));
    }
    ~SaveTransferFixture() override
    {
        BackgroundTasks::WaitAll();
        cloud.reset();
        signIn.reset();
        GameService::Install(nullptr);
    }

    /// Makes the cloud components, signed in when `signedIn`.
    void StartCloud(bool signedIn = true)
    {
        cloud.reset();
        signIn = std::make_unique<CloudServicesController>();
        cloud = std::make_unique<CloudSavesController>();
        if (signedIn)
            signIn->Initialize(nullptr, false);
    }

    /// Lets every background task end and runs the main thread's share of it.
    void Settle(double seconds = 2)
    {
        for (double run = 0; run < seconds; run += 0.05) {
            BackgroundTasks::WaitAll();
            FrameClock::Instance().Advance(0.05);
        }
    }

    /// An archive of the files as given (path below the save folder, raw bytes).
    static std::string Archive(const std::map<std::string, std::string>& entries)
    {
        ZipWriter writer;
        for (const auto& [name, bytes] : entries)
            writer.Add(name, bytes, std::time(nullptr));
        return writer.Finish();
    }
    /// The save folder as it is now, raw, as an archive.
    std::string ArchiveOfSaves() const
    {
        std::map<std::string, std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SaveData())) {
            if (entry.is_regular_file())
                entries[std::filesystem::relative(entry.path(), SaveData()).generic_string()] = ReadRaw(entry.path());
        }
        return Archive(entries);
    }
    /// An enciphered settings file that counts the minutes played.
    static std::string Settings(int minutes, int saveId = -1)
    {
        SaveObject settings;
        settings.ints.Set("minutes_in_game", minutes);
        settings.ints.Set("save_id", saveId);
        return Cipher::Encrypt(RecordJson::ToText(settings), Key);
    }
    std::filesystem::path Transfer() const { return data / "CloudSaveData"; }
    bool TransferEmpty() const { return !std::filesystem::exists(Transfer()) || std::filesystem::is_empty(Transfer()); }

    FakeGameService* service = nullptr;
    FakeFileSheets sheets;
    std::unique_ptr<CloudServicesController> signIn;
    std::unique_ptr<CloudSavesController> cloud;
};

} // namespace brannoch::testing
