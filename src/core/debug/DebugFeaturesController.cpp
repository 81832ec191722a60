/*
 * Keeps the developers' switch in a global setting and recognises the phrases that throw it.
 * SwitchValue only reports the wanted state; the caller has to pass it to SetFeaturesEnabled.
 */
#include "core/debug/DebugFeaturesController.h"

#include "core/saves/SavesController.h"
#include "platform/config/Config.h"

namespace brannoch {

namespace {
const char* const Setting = "debug";

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}
} // namespace

bool DebugFeaturesController::FeaturesEnabled()
{
    return SavesController::GetBoolSetting(Setting, false);
}

void DebugFeaturesController::SetFeaturesEnabled(bool enabled)
{
    SavesController::SetBoolSetting(Setting, enabled);
}

std::optional<bool> DebugFeaturesController::SwitchValue(std::string_view gameName)
{
    const std::string_view name = Trim(gameName);
    // Without this return, a blank name would equal a phrase left empty in the configuration and
    // throw the switch.
    if (name.empty())
        return std::nullopt;
    const Config& config = Config::Get();
    if (name == config.Value(SwitchOnKey))
        return true;
    if (name == config.Value(SwitchOffKey))
        return false;
    return std::nullopt;
}

} // namespace brannoch
