#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace brannoch {

/// Mails the makers the zipped slot folder when loading a save or a game day fails: once per kind of failure and
/// slot, for good (the sent mark lives in the preference store, outside the saves). A report that could not be made
/// or sent leaves no mark, so the next failure of the kind tries again.
class AutoSaveErrorReporter {
public:
    static constexpr const char* SaveLoad = "save_load";
    static constexpr const char* DailyUpdate = "daily_update";

    /// `exception` is the error written out in full: its type and its message.
    static void TryReportSaveLoadError(const std::string& exception);
    static void TryReportDailyUpdateError(const std::string& exception);

    /// "auto_save_error_report_{kind}_{slot}": the preference that marks a sent report, and the pending entry.
    static std::string MarkKey(const std::string& kind, int saveId);
    /// The archive a report attaches: "bn_error_save_{slot}_{kind}.zip" in the cache folder.
    static std::filesystem::path ArchivePath(int saveId, const std::string& kind);
    /// The mail's text for a failure of that kind in the loaded slot.
    static std::string Body(const std::string& kind, int saveId, const std::string& exception);
    /// The reports under way, from the start of packing until the mail was sent or given up.
    static const std::set<std::string>& PendingReports();

private:
    static void TryReportError(const std::string& kind, const std::string& subject, const std::string& exception);
    static void Continue(const std::string& kind, const std::string& subject, const std::string& exception, int saveId);
};

} // namespace brannoch
