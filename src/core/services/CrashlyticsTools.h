#pragma once

#include <filesystem>
#include <string>

namespace brannoch {

/// The front of the crash reports. Reports are lines in a small log of bounded size under the data folder
/// ("Logs/crash-reports.log"), each with the custom keys that describe the running game: the language, the save's
/// version, whether it runs on the player's own data files, and the game year. Nothing leaves the machine.
class CrashlyticsTools {
public:
    static constexpr int MaxRetryAttempts = 10;
    static constexpr double RetryDelay = 0.25;

    /// The start step: once per run, later calls do nothing. Reports of exceptions are switched off for a game on
    /// the player's own data files (the setting "custom_data_files"); keys are still kept.
    static void Start();
    /// Sets a custom key now, or, while the reports are not started, tries again every 0.25 s up to ten times in all
    /// (the count is shared by every key).
    static void SetCustomKey(const std::string& key, const std::string& value);
    /// Writes a caught error as a non-fatal report.
    static void LogException(const std::string& description);

    static bool Initialized();
    static std::string CustomKey(const std::string& key);
    /// The file the reports go to.
    static std::filesystem::path ReportFile();

    /// Tests start again from nothing; `unavailable` makes the next start fail as a missing service would.
    static void ResetForTests(bool unavailable = false);
};

} // namespace brannoch
