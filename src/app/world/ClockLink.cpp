/*
 * Answers the clock by handing each call to the HUD, the saves or the crash reporting, and keeps
 * nothing between calls.
 */
#include "app/world/ClockLink.h"

#include "core/saves/SavesController.h"
#include "core/services/AutoSaveErrorReporter.h"
#include "core/services/CrashlyticsTools.h"
#include "interface/hud/UIController.h"
#include "platform/log/Log.h"

namespace brannoch {

bool ClockLink::CheckScreenBlocked() const
{
    return UIController::CheckScreenBlocked();
}

std::string ClockLink::SaveVersion() const
{
    return SavesController::SaveVersion();
}

void ClockLink::SetCrashReportKey(const std::string& key, const std::string& value)
{
    CrashlyticsTools::SetCustomKey(key, value);
}

void ClockLink::ReportException(const std::string& message)
{
    CrashlyticsTools::LogException(message);
}

void ClockLink::ReportDailyUpdateError(const std::string& /*type*/, const std::string& description)
{
    // The description begins with the error's type.
    CrashlyticsTools::LogException(description);
    // A failed game day goes to both reporters, unlike ReportException, which uses the crash log
    // only. The type is left unused because sending it too would repeat it.
    AutoSaveErrorReporter::TryReportDailyUpdateError(description);
}

} // namespace brannoch
