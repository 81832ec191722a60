// Measures the wall time of one played year of a scripted career with no window: founding a company, then each
// year's days with the games it makes, releases and sells.
#include "core/saves/SavesController.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneSaving.h"
#include "core/scenes/ScenesController.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/config/Config.h"
#include "platform/files/Paths.h"
#include "player/ScriptedPlayer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace {
using namespace brannoch;

/// The game scene is the world itself here: a load asked of the scene changer never builds a window's scene.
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
} // namespace

int main()
{
    constexpr int Years = 5;
    // A data folder of its own: the figure neither reads nor changes the player's saves.
    std::random_device entropy;
    const std::filesystem::path data
        = std::filesystem::temp_directory_path() / ("brannoch-career-" + std::to_string(entropy()));
    std::filesystem::create_directories(data);
    Paths::SetDataFolder(data);
    int result = 1;
    try {
        Config::Load();
        MainThreadDispatcher dispatcher; // the monthly backup hands its end back to this thread
        SavesController saves;
        saves.LoadSettings();
        NoSceneLoader loader;
        DirectSaving saving;
        ScenesController scenes(loader, &saving);
        ScriptedPlayer player(1995);
        if (player.FoundCompany("Bench Studio")) {
            const auto start = std::chrono::steady_clock::now();
            player.PlayYears(Years);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            std::fflush(stdout);
            std::printf("career_year_ms %.1f ms\n", spent.count() / Years);
            std::printf("career_games_released %d games\n", player.GetCareer().gamesReleased);
            result = 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    Paths::SetDataFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return result;
}
