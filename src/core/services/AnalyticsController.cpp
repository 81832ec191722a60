#include "core/services/AnalyticsController.h"

#include "core/saves/SavesController.h"
#include "platform/files/Paths.h"
#include "platform/log/RotatingLogFile.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace brannoch {

namespace {
const char* TrueOrFalse(bool value)
{
    return value ? "true" : "false";
}

RotatingLogFile& File()
{
    static std::unique_ptr<RotatingLogFile> file;
    const std::filesystem::path path = AnalyticsController::EventFile();
    if (!file || file->Path() != path)
        file = std::make_unique<RotatingLogFile>(path);
    return *file;
}
} // namespace

std::filesystem::path AnalyticsController::EventFile()
{
    return Paths::DataFolder() / "Logs" / "analytics.log";
}

void AnalyticsController::LogEvent(const std::string& name, const Parameters& parameters)
{
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        const std::string& field = key;
        std::visit([&values, &field](const auto& v) { values[field] = v; }, value);
    }
    File().Write("event " + name + " " + values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsController::SetUserProperty(const std::string& name, const std::string& value)
{
    const nlohmann::json text = value;
    File().Write("property " + name + " " + text.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsController::LogTutorialBegin()
{
    LogEvent("tutorial_begin");
}

void AnalyticsController::LogTutorialStep(int stepNumber)
{
    LogEvent("tutorial_step", { { "step_number", std::int64_t { stepNumber } } });
}

void AnalyticsController::LogTutorialSkip(int stepNumber)
{
    LogEvent("tutorial_skip", { { "step_number", std::int64_t { stepNumber } } });
}

void AnalyticsController::LogTutorialComplete()
{
    LogEvent("tutorial_complete");
}

void AnalyticsController::LogCompanyCreated(const std::string& difficulty, bool sandbox)
{
    LogEvent("company_created",
        { { "difficulty", difficulty.empty() ? std::string("unknown") : difficulty },
            { "sandbox", std::string(TrueOrFalse(sandbox)) } });
}

void AnalyticsController::LogGameLoad(bool isNewGame)
{
    LogEvent("game_load", { { "is_new_game", std::string(TrueOrFalse(isNewGame)) } });
}

void AnalyticsController::LogDevelopmentStarted()
{
    LogEvent("development_started");
}

void AnalyticsController::LogStageCompleted(const std::string& stage)
{
    if (!stage.empty())
        LogEvent("stage_completed", { { "stage", stage } });
}

void AnalyticsController::LogGameReleased(double rating, int platformsCount)
{
    LogEvent("game_released", { { "rating", rating }, { "platforms_count", std::int64_t { platformsCount } } });
}

void AnalyticsController::LogGameFirstRelease(double rating, int platformsCount)
{
    LogEvent("game_first_release", { { "rating", rating }, { "platforms_count", std::int64_t { platformsCount } } });
}

void AnalyticsController::LogSaveLoadError(const std::string& errorType)
{
    LogEvent("save_load_error", { { "error_type", errorType.empty() ? std::string("unknown") : errorType } });
}

std::string AnalyticsController::DifficultyName()
{
    if (!SavesController::Exists())
        return {};
    switch (SavesController::GetDifficulty()) {
    case SaveInfo::Difficulty::Default:
        return "Default";
    case SaveInfo::Difficulty::Vantor:
        return "Vantor";
    case SaveInfo::Difficulty::Hard:
        return "Hard";
    }
    return {};
}

void AnalyticsController::SetUserPropertiesAfterLoad(int gamesReleasedCount)
{
    const bool saves = SavesController::Exists();
    SetUserProperty("difficulty", DifficultyName());
    SetUserProperty("sandbox_mode", TrueOrFalse(saves && SavesController::SandboxEnabled()));
    SetUserProperty("games_released_count", std::to_string(gamesReleasedCount));
    SetUserProperty(
        "tutorial_completed", TrueOrFalse(saves && SavesController::GetBoolSetting("tutorial_finished", false)));
}

} // namespace brannoch
