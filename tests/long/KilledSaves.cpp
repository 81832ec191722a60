// The game killed while it saves, run by hand through tests/long/kill-while-saving: this program plays the part of
// the game on a data folder of its own and the script kills it at random moments.
//
//     brannoch_killed_saves found DATA   founds a company and plays its first two years
//     brannoch_killed_saves save DATA    enters the slot, prints "entered" and saves it again and again, each time
//                                        with a new round number in it, printing "saved N" once a save is complete
//     brannoch_killed_saves check DATA   reads the settings and the slot and enters the game scene, printing
//                                        "round N" for the round the slot holds; fails when anything cannot be read
#include "app/world/GameWorld.h"
#include "core/saves/SavesController.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneSaving.h"
#include "core/scenes/ScenesController.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/config/Config.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "player/ScriptedPlayer.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {
using namespace brannoch;

constexpr const char* RoundKey = "killed_saves_round";

class NoSceneLoader final : public SceneLoader {
public:
    bool BeginLoad(const std::string&) override { return true; }
    float Progress() const override { return 0; }
    bool Finished() const override { return false; }
};

class DirectSaving final : public SceneSaving {
public:
    void Save() override { SavesController::Save(); }
    void LockSave(bool saveFirst) override { SavesController::LockSave(saveFirst); }
    void UnlockSave(bool save) override { SavesController::UnlockSave(save); }
};

int Found()
{
    ScriptedPlayer player(2024);
    if (!player.FoundCompany("Killed Saves Studio"))
        return 1;
    player.PlayYears(2);
    SavesController::SetInt(RoundKey, 0);
    SavesController::Save();
    std::printf("founded slot %d\n", SavesController::GetSaveId());
    return 0;
}

int SaveForever()
{
    GameWorld world;
    if (!world.Load()) {
        std::fprintf(stderr, "The slot cannot be entered\n");
        return 1;
    }
    std::printf("entered\n");
    std::fflush(stdout);
    for (int round = SavesController::GetInt(RoundKey, 0) + 1;; ++round) {
        SavesController::SetInt(RoundKey, round);
        SavesController::Save();
        std::printf("saved %d\n", round);
        std::fflush(stdout);
    }
}

int Check()
{
    if (SavesController::SettingsReadError()) {
        std::fprintf(stderr, "The settings cannot be read: %s\n", SavesController::SettingsReadError()->c_str());
        return 1;
    }
    const int slot = SavesController::GetSaveId();
    if (slot < 0) {
        std::fprintf(stderr, "No slot is loaded\n");
        return 1;
    }
    SavesController::Instance().LoadSave(slot); // throws when a file of the slot is damaged
    const int round = SavesController::GetInt(RoundKey, -1);
    GameWorld world;
    if (!world.Load()) {
        std::fprintf(stderr, "The slot cannot be entered\n");
        return 1;
    }
    std::printf("round %d\n", round);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s found|save|check DATA\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    std::filesystem::create_directories(argv[2]);
    Paths::SetDataFolder(argv[2]);
    int errors = 0;
    Log::SetSink([&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Info)
            return;
        errors += level == Log::Level::Error;
        std::fprintf(
            stderr, "%s %.*s\n", level == Log::Level::Error ? "ERROR" : "warning", int(line.size()), line.data());
    });
    int result = 1;
    try {
        Config::Load();
        MainThreadDispatcher dispatcher;
        SavesController saves;
        saves.LoadSettings();
        NoSceneLoader loader;
        DirectSaving saving;
        ScenesController scenes(loader, &saving);
        if (mode == "found")
            result = Found();
        else if (mode == "save")
            result = SaveForever();
        else if (mode == "check")
            result = Check();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        result = 1;
    }
    Log::SetSink({});
    return result == 0 && errors == 0 ? 0 : 1;
}
