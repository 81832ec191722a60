// A long scripted career, run by hand (best under the sanitizers): the player founds a company and plays it year by
// year, saving and entering the slot again after each year (once the game in hand is out), until as many years
// were played as asked or the studio is bankrupt. Given a data folder that holds a slot, it plays that career on.
// Every error the game logs fails the run, and so does a save with a number that is not one, and a year that could
// not be saved.
//
//     brannoch_long_career [years=120] [seed=1995] [data folder, kept afterwards]
#include "core/company/CompanyDataController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneSaving.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/config/Config.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "player/ScriptedPlayer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>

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

/// Whether a value of the document, or of a document kept as text inside it (logos), is a number that is not one:
/// a bare NaN or Infinity cannot be read back at all, and a string that spells one was a number gone wrong.
bool HoldsNotANumber(const nlohmann::json& value)
{
    if (value.is_number_float())
        return !std::isfinite(value.get<double>());
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        if (!text.empty() && (text.front() == '{' || text.front() == '['))
            return HoldsNotANumber(nlohmann::json::parse(text, nullptr, false));
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text == "nan" || text == "-nan" || text == "inf" || text == "-inf" || text == "infinity"
            || text == "-infinity";
    }
    if (value.is_structured())
        for (const nlohmann::json& item : value)
            if (HoldsNotANumber(item))
                return true;
    return false;
}

/// Reads every file of the slot and of the settings; the number of files with a number that is not one.
int ScanSaves(int year)
{
    int faults = 0;
    auto scan = [&](const std::string& what, const std::string& text) {
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_discarded()) {
            std::fprintf(stderr, "year %d: %s is no JSON document\n", year, what.c_str());
            ++faults;
        } else if (HoldsNotANumber(document)) {
            std::fprintf(stderr, "year %d: %s holds a number that is not one\n", year, what.c_str());
            ++faults;
        }
    };
    const int slot = SavesController::GetSaveId();
    for (const auto& entry : std::filesystem::directory_iterator(SavesController::GetSaveDirectory(slot))) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        const std::string name = entry.path().filename().string();
        std::string text;
        try {
            text = SavesController::ReadFile(name, slot);
        } catch (const std::exception&) {
            // A few files of the slot are kept in the clear (the theme order).
            std::ifstream file(entry.path(), std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(file), {});
        }
        scan(name, text);
    }
    try {
        std::ifstream file(SavesController::SettingsPath(), std::ios::binary);
        scan("settings.json", SavesController::Decrypt(std::string(std::istreambuf_iterator<char>(file), {})));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "year %d: the settings cannot be read: %s\n", year, error.what());
        ++faults;
    }
    return faults;
}
} // namespace

int main(int argc, char** argv)
{
    const int years = argc > 1 ? std::atoi(argv[1]) : 120;
    const int seed = argc > 2 ? std::atoi(argv[2]) : 1995;
    // A data folder of its own: the run neither reads nor changes the player's saves.
    const bool keep = argc > 3;
    std::random_device entropy;
    const std::filesystem::path data = keep
        ? std::filesystem::path(argv[3])
        : std::filesystem::temp_directory_path() / ("brannoch-long-career-" + std::to_string(entropy()));
    std::filesystem::create_directories(data);
    Paths::SetDataFolder(data);
    int errors = 0;
    Log::SetSink([&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            ++errors;
        if (level != Log::Level::Info)
            std::fprintf(
                stderr, "%s %.*s\n", level == Log::Level::Error ? "ERROR" : "warning", int(line.size()), line.data());
    });
    int faults = 0;
    int unsaved = 0;
    int played = 0;
    bool bankrupt = false;
    try {
        Config::Load();
        MainThreadDispatcher dispatcher; // the monthly backup hands its end back to this thread
        SavesController saves;
        saves.LoadSettings();
        NoSceneLoader loader;
        DirectSaving saving;
        ScenesController scenes(loader, &saving);
        ScriptedPlayer player(seed);
        // A kept folder that holds a slot already goes on with that career, so a long run can be taken up again.
        if (SavesController::GetSaveId() >= 0) {
            if (!player.ContinueCompany()) {
                std::fprintf(stderr, "The kept slot could not be entered\n");
                return 1;
            }
            std::printf("going on with the kept career on day %d\n", TimeController::TotalDays());
        } else if (!player.FoundCompany("Long Career Studio")) {
            std::fprintf(stderr, "The company could not be founded\n");
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        for (played = 0; played < years && !player.GetCareer().bankrupt;) {
            player.PlayYears(1);
            // The player answers a stage when it opens, so the slot is left between two games, as long as that
            // takes, for the next game to begin after the load.
            for (int day = 0; day < 2 * 365 && CompanyDataController::HasProject() && !player.GetCareer().bankrupt;
                 ++day)
                player.PlayDay();
            ++played;
            // A screen that holds the save (a stage being chosen) keeps the year out of the slot: entering again
            // would play it once more.
            if (SavesController::SaveLocked()) {
                std::fprintf(stderr, "year %d: saving is locked, the year does not reach the slot\n", played);
                ++unsaved;
            }
            SavesController::Save();
            faults += ScanSaves(played);
            if (!player.Reenter()) {
                std::fprintf(stderr, "year %d: the slot could not be entered again\n", played);
                ++faults;
                break;
            }
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            const ScriptedPlayer::Career& career = player.GetCareer();
            std::printf("year %d: %d games released, %d hires, %d errors, %d save faults, %.0f s\n", played,
                career.gamesReleased, career.hires, errors, faults, spent.count());
            std::fflush(stdout);
        }
        bankrupt = player.GetCareer().bankrupt;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The career stopped: %s\n", error.what());
        ++faults;
    }
    Log::SetSink({});
    std::printf("%d years played%s, %d errors logged, %d save faults, %d years not saved\n", played,
        bankrupt ? " (bankrupt)" : "", errors, faults, unsaved);
    std::error_code ignored;
    if (!keep)
        std::filesystem::remove_all(data, ignored);
    return errors == 0 && faults == 0 && unsaved == 0 ? 0 : 1;
}
