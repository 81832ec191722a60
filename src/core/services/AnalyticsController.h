#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace brannoch {

/// The game's usage events and the player's properties. Each is a line in a small log of bounded size under the data
/// folder ("Logs/analytics.log"); nothing leaves the machine. Every operation records at once and never fails from
/// the game's point of view.
class AnalyticsController {
public:
    using Value = std::variant<std::string, std::int64_t, double>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    static void LogTutorialBegin();
    static void LogTutorialStep(int stepNumber);
    static void LogTutorialSkip(int stepNumber);
    static void LogTutorialComplete();
    /// `difficulty` is the difficulty's name, empty for none.
    static void LogCompanyCreated(const std::string& difficulty, bool sandbox);
    static void LogGameLoad(bool isNewGame);
    static void LogDevelopmentStarted();
    /// Nothing is recorded for an empty stage name.
    static void LogStageCompleted(const std::string& stage);
    static void LogGameReleased(double rating, int platformsCount);
    static void LogGameFirstRelease(double rating, int platformsCount);
    /// `errorType` is the failure's type name, empty when unknown.
    static void LogSaveLoadError(const std::string& errorType);

    static void SetUserProperty(const std::string& name, const std::string& value);
    /// The four properties of the loaded save: its difficulty and sandbox switch, the number of released games and
    /// whether the tutorial was finished.
    static void SetUserPropertiesAfterLoad(int gamesReleasedCount);

    /// The save's difficulty as the reports name it: "Default", "Vantor" or "Hard".
    static std::string DifficultyName();

    /// Any event by name; the operations above all come here.
    static void LogEvent(const std::string& name, const Parameters& parameters = {});
    /// The file the events go to.
    static std::filesystem::path EventFile();
};

} // namespace brannoch
