#pragma once

#include "core/saves/FaultyFileSystem.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/config/Config.h"
#include "platform/crypto/Cipher.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace brannoch::testing {

/// A save folder with companies in it, and a small game scene that plays one: its records are a company (name and
/// money) and a calendar (the day), written on every save as the real components do.
class SaveFolderFixture : public ::testing::Test {
protected:
    static constexpr const char* Key = "Test0key0of024characters";

    struct Company {
        std::string name;
        std::int64_t balance = 0;
        int day = 1;
    };

    SaveFolderFixture()
    {
        Paths::SetDataFolder(data.Path());
        Config config;
        config.Merge(std::string(R"({"cipher_key":")") + Key + "\"}", "test");
        Config::Set(config);
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
        FileSystem::Install(&files);
        StartSaves();
    }
    ~SaveFolderFixture() override
    {
        saves.reset();
        FileSystem::Install(nullptr);
        Log::SetSink(previousSink);
        Paths::SetDataFolder({});
    }

    /// A new save service, as when the program starts: the same version and a standing wall clock, so that
    /// backups made in different runs of a test are named alike.
    void StartSaves()
    {
        saves = nullptr;
        saves = std::make_unique<SavesController>();
        saves->SetRunningVersion("1.2.0");
        saves->SetWallClock([] {
            std::tm now {};
            now.tm_mday = 28;
            now.tm_mon = 11;
            now.tm_year = 126;
            now.tm_hour = 23;
            now.tm_min = 5;
            return now;
        });
        saves->LoadSettings();
    }

    std::filesystem::path SaveData() const { return data / "SaveData"; }
    std::filesystem::path Slot(int n) const { return SaveData() / ("Save" + std::to_string(n)); }

    static std::string ReadRaw(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }
    static void WriteRaw(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Plain(const std::filesystem::path& path) { return Cipher::Decrypt(ReadRaw(path), Key); }

    static std::string CompanyRecord(const Company& company)
    {
        return R"({"name":")" + company.name + R"(","balance":)" + std::to_string(company.balance) + "}";
    }
    static std::string DateOf(int day) { return (day < 10 ? "0" : "") + std::to_string(day) + ".01.1995"; }

    /// Starts the game scene on the loaded slot, playing `company`.
    void EnterGame(Company& company)
    {
        SavesController::BeginGameScene();
        SavesController::AddSceneWriter([&company] {
            SavesController::SetFile("company_data", CompanyRecord(company));
            SavesController::SetFile("time_data", R"({"day":)" + std::to_string(company.day) + R"(,"year":1995})");
            SavesController::SetInt("days_played", company.day);
        });
        SavesController::SetSummarySource([&company] {
            return SavesController::SummaryFields { company.name, company.balance, DateOf(company.day) };
        });
        SavesController::GameSceneLoaded();
    }
    void LeaveGame() { SavesController::EndGameScene(); }

    /// A new company in the next slot, played for a day and saved, as the new-company wizard and a first day do.
    int NewCompany(const std::string& name, std::int64_t balance)
    {
        const int slot = SavesController::GetIntSetting("saves_number", 0);
        SavesController::AddIntSetting("saves_number", 1, 0);
        EXPECT_TRUE(saves->LoadSave(slot));
        companies[slot] = Company { name, balance, 1 };
        EnterGame(companies[slot]);
        SavesController::Save();
        LeaveGame();
        return slot;
    }

    /// The company record of a slot, as a fresh start of the game would load it.
    std::string LoadedCompany(int slot)
    {
        EXPECT_TRUE(saves->LoadSave(slot));
        return SavesController::GetFile("company_data", "");
    }

    /// Every file under the save folder, by its path below it, deciphered where it is enciphered.
    std::map<std::string, std::string> Contents() const
    {
        std::map<std::string, std::string> contents;
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(SaveData(), error), end; !error && it != end;
             it.increment(error)) {
            if (!it->is_regular_file())
                continue;
            const std::string relative = std::filesystem::relative(it->path(), SaveData()).string();
            const std::string raw = ReadRaw(it->path());
            try {
                contents[relative] = Cipher::Decrypt(raw, Key);
            } catch (const std::exception&) {
                contents[relative] = raw;
            }
        }
        return contents;
    }

    /// Runs the frames that carry out delayed steps.
    void RunFrames(int frames = 4)
    {
        for (int i = 0; i < frames; ++i)
            FrameClock::Instance().Advance(0.05);
    }

    bool Logged(const std::string& line) const { return std::find(logged.begin(), logged.end(), line) != logged.end(); }

    TempFolder data;
    FaultyFileSystem files;
    std::vector<std::string> logged;
    Log::Sink previousSink;
    MainThreadDispatcher dispatcher;
    std::unique_ptr<SavesController> saves;
    std::map<int, Company> companies;
};

} // namespace brannoch::testing
