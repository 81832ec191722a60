#include "core/saves/SavesController.h"

#include <stdexcept>

namespace brannoch {

namespace {
SavesController* instance = nullptr;
}

SavesController::SavesController()
{
    if (instance)
        throw std::logic_error("A second save service was created");
    instance = this;
}

SavesController::~SavesController()
{
    if (instance == this)
        instance = nullptr;
}

SavesController& SavesController::Instance()
{
    if (!instance)
        throw std::logic_error("The save service is not running");
    return *instance;
}

bool SavesController::Exists()
{
    return instance != nullptr;
}

int SavesController::GetIntSetting(const std::string& key, int fallback)
{
    return Instance()._settings.ints.Get(key, fallback);
}

std::int64_t SavesController::GetLongSetting(const std::string& key, std::int64_t fallback)
{
    return Instance()._settings.longs.Get(key, fallback);
}

bool SavesController::GetBoolSetting(const std::string& key, bool fallback)
{
    return Instance()._settings.bools.Get(key, fallback);
}

float SavesController::GetFloatSetting(const std::string& key, float fallback)
{
    return Instance()._settings.floats.Get(key, fallback);
}

std::string SavesController::GetStringSetting(const std::string& key, const std::string& fallback)
{
    return Instance()._settings.strings.Get(key, fallback);
}

bool SavesController::TryGetStringSetting(const std::string& key, std::string& value)
{
    const std::string* found = Instance()._settings.strings.Find(key);
    if (found)
        value = *found;
    return found != nullptr;
}

void SavesController::SetIntSetting(const std::string& key, int value)
{
    Instance()._settings.ints.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetLongSetting(const std::string& key, std::int64_t value)
{
    Instance()._settings.longs.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetBoolSetting(const std::string& key, bool value)
{
    Instance()._settings.bools.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetFloatSetting(const std::string& key, float value)
{
    Instance()._settings.floats.Set(key, value);
    OnSettingChanged().emit(key);
}

void SavesController::SetStringSetting(const std::string& key, const std::string& value)
{
    Instance()._settings.strings.Set(key, value);
    OnSettingChanged().emit(key);
}

int SavesController::AddIntSetting(const std::string& key, int amount, int fallback)
{
    const int sum = GetIntSetting(key, fallback) + amount;
    SetIntSetting(key, sum);
    return sum;
}

std::int64_t SavesController::AddLongSetting(const std::string& key, std::int64_t amount, std::int64_t fallback)
{
    const std::int64_t sum = GetLongSetting(key, fallback) + amount;
    SetLongSetting(key, sum);
    return sum;
}

float SavesController::AddFloatSetting(const std::string& key, float amount, float fallback)
{
    const float sum = GetFloatSetting(key, fallback) + amount;
    SetFloatSetting(key, sum);
    return sum;
}

bool SavesController::SettingsLoaded()
{
    return Exists() && Instance()._settingsLoaded;
}

sigc::signal<void(const std::string&)>& SavesController::OnSettingChanged()
{
    return Instance()._settingChanged;
}

void SavesController::ReplaceSettings(SaveObject settings, bool loaded)
{
    _settings = std::move(settings);
    _settingsLoaded = loaded;
}

} // namespace brannoch
