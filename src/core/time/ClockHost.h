#pragma once

#include <string>

namespace brannoch {

/// What the clock asks of the game around it: whether the interface holds the screen (the space key waits then),
/// whether keyboard shortcuts are on, the loaded slot's version for the error panel, and where error reports go.
/// Without a host the screen counts as free and failures go only to the log.
class ClockHost {
public:
    virtual ~ClockHost() = default;

    virtual bool CheckScreenBlocked() const { return false; }
    virtual bool ShortcutsEnabled() const { return true; }
    virtual std::string SaveVersion() const { return {}; }
    /// A custom key of the crash reports ("year").
    virtual void SetCrashReportKey(const std::string& /*key*/, const std::string& /*value*/) { }
    /// A non-fatal crash report.
    virtual void ReportException(const std::string& /*message*/) { }
    /// A period of a game day failed: a non-fatal crash report and, once per kind and slot, a mailed report.
    virtual void ReportDailyUpdateError(const std::string& /*type*/, const std::string& /*description*/) { }
};

} // namespace brannoch
