#include "app/world/ClockLink.h"

#include "core/saves/SavesController.h"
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
    Log::Info("Error reports note " + key + " = " + value);
}

void ClockLink::ReportException(const std::string& message)
{
    Log::Error(message);
}

void ClockLink::ReportDailyUpdateError(const std::string& type, const std::string& description)
{
    Log::Error("A game day failed (" + type + "): " + description);
}

} // namespace brannoch
