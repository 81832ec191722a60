#pragma once

#include "core/time/ClockHost.h"

namespace brannoch {

/// Answers the clock's questions in the game scene: whether a screen holds the game, the slot's version for the
/// error reports, and where a failed game day is reported.
class ClockLink final : public ClockHost {
public:
    bool CheckScreenBlocked() const override;
    std::string SaveVersion() const override;
    void SetCrashReportKey(const std::string& key, const std::string& value) override;
    void ReportException(const std::string& message) override;
    void ReportDailyUpdateError(const std::string& type, const std::string& description) override;
};

} // namespace brannoch
