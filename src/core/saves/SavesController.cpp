#include "core/saves/SavesController.h"

#include "core/saves/RecordJson.h"
#include "core/utility/FileUtility.h"
#include "platform/config/Config.h"
#include "platform/crypto/Cipher.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace brannoch {

namespace {
SavesController* instance = nullptr;

const char* const SettingsFile = "settings.json";

bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.substr(0, 1)))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.substr(text.size() - 1)))
        text.remove_suffix(1);
    return text;
}

/// The year of a clock record when it can be read as a whole number after the member "year" and its colon.
std::optional<std::int64_t> YearIn(std::string_view json)
{
    constexpr std::string_view member = "\"year\":";
    const std::size_t start = json.find(member);
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = json.substr(start + member.size());
    std::size_t end = rest.find(',');
    if (end == std::string_view::npos)
        end = rest.find('}');
    const std::string_view digits = Trim(rest.substr(0, end));
    std::int64_t year = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
    if (error != std::errc() || last != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return year;
}

/// A stored count plus an amount; a sum beyond the type's range throws instead of wrapping round.
template <typename Whole> Whole CheckedSum(Whole value, Whole amount, const std::string& key)
{
    Whole sum {};
    if (__builtin_add_overflow(value, amount, &sum))
        throw std::overflow_error("Adding to \"" + key + "\" goes beyond the range of its number");
    return sum;
}

/// Marks a save or a load under way for as long as it lives, also when the work throws.
class Busy {
public:
    explicit Busy(bool& flag)
        : _flag(flag)
    {
        _flag = true;
    }
    ~Busy() { _flag = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& _flag;
};
} // namespace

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
    const int sum = CheckedSum(GetIntSetting(key, fallback), amount, key);
    SetIntSetting(key, sum);
    return sum;
}

std::int64_t SavesController::AddLongSetting(const std::string& key, std::int64_t amount, std::int64_t fallback)
{
    const std::int64_t sum = CheckedSum(GetLongSetting(key, fallback), amount, key);
    SetLongSetting(key, sum);
    return sum;
}

float SavesController::AddFloatSetting(const std::string& key, float amount, float fallback)
{
    const float sum = GetFloatSetting(key, fallback) + amount;
    SetFloatSetting(key, sum);
    return sum;
}

SavesController::SaveObject& SavesController::Document()
{
    if (!_save)
        throw std::logic_error("No save is loaded yet");
    return *_save;
}

const SavesController::SaveObject& SavesController::SaveDocument() const
{
    return const_cast<SavesController*>(this)->Document();
}

int SavesController::GetInt(const std::string& key, int fallback)
{
    return Instance().Document().ints.Get(key, fallback);
}

std::int64_t SavesController::GetLong(const std::string& key, std::int64_t fallback)
{
    return Instance().Document().longs.Get(key, fallback);
}

bool SavesController::GetBool(const std::string& key, bool fallback)
{
    return Instance().Document().bools.Get(key, fallback);
}

float SavesController::GetFloat(const std::string& key, float fallback)
{
    return Instance().Document().floats.Get(key, fallback);
}

std::string SavesController::GetString(const std::string& key, const std::string& fallback)
{
    return Instance().Document().strings.Get(key, fallback);
}

bool SavesController::TryGetString(const std::string& key, std::string& value)
{
    const std::string* found = Instance().Document().strings.Find(key);
    if (found)
        value = *found;
    return found != nullptr;
}

bool SavesController::HasString(const std::string& key)
{
    return Instance().Document().strings.Contains(key);
}

void SavesController::SetInt(const std::string& key, int value)
{
    Instance().Document().ints.Set(key, value);
}

void SavesController::SetLong(const std::string& key, std::int64_t value)
{
    Instance().Document().longs.Set(key, value);
}

void SavesController::SetBool(const std::string& key, bool value)
{
    Instance().Document().bools.Set(key, value);
}

void SavesController::SetFloat(const std::string& key, float value)
{
    Instance().Document().floats.Set(key, value);
}

void SavesController::SetString(const std::string& key, const std::string& value)
{
    Instance().Document().strings.Set(key, value);
}

int SavesController::AddInt(const std::string& key, int amount, int fallback)
{
    const int sum = CheckedSum(GetInt(key, fallback), amount, key);
    SetInt(key, sum);
    return sum;
}

std::int64_t SavesController::AddLong(const std::string& key, std::int64_t amount, std::int64_t fallback)
{
    const std::int64_t sum = CheckedSum(GetLong(key, fallback), amount, key);
    SetLong(key, sum);
    return sum;
}

float SavesController::AddFloat(const std::string& key, float amount, float fallback)
{
    const float sum = GetFloat(key, fallback) + amount;
    SetFloat(key, sum);
    return sum;
}

void SavesController::SetFile(const std::string& key, const std::string& json)
{
    SavesController& self = Instance();
    SaveObject& document = self.Document();
    // A clock record without a real year would send the calendar back on the next load. Any year from 1 on is a
    // date the game can reach (a custom start date or a long career), so only those below are refused.
    if (key == "time_data" && !json.empty()) {
        if (const auto year = YearIn(json); year && *year < 1) {
            Log::Error("[SavesController.SetFile] Invalid year in time_data: " + std::to_string(*year));
            return;
        }
    }
    self._files.Set(key, json);
    if (std::find(document.files.begin(), document.files.end(), key) == document.files.end())
        document.files.push_back(key);
}

std::string SavesController::GetFile(const std::string& key, const std::string& fallback)
{
    return Instance()._files.Get(key, fallback);
}

bool SavesController::TryGetFile(const std::string& key, std::string& json)
{
    const std::string* found = Instance()._files.Find(key);
    if (found)
        json = *found;
    return found != nullptr;
}

bool SavesController::HasFile(const std::string& key)
{
    return Instance()._files.Contains(key);
}

int SavesController::GetSaveId()
{
    return Instance()._saveId;
}

std::filesystem::path SavesController::GetSaveDirectory()
{
    return GetSaveDirectory(GetSaveId());
}

std::filesystem::path SavesController::GetSaveDirectory(int saveId)
{
    return FileUtility::SaveFolder() / ("Save" + std::to_string(saveId)) / "";
}

std::filesystem::path SavesController::SettingsPath()
{
    return FileUtility::SaveFolder() / SettingsFile;
}

std::string SavesController::ReadFile(const std::string& name)
{
    return ReadFile(name, GetSaveId());
}

std::string SavesController::ReadFile(const std::string& name, int saveId)
{
    const auto path = GetSaveDirectory(saveId) / name;
    return Decrypt(FileUtility::RetryIO([&path] { return FileSystem::Current().ReadFile(path); }));
}

void SavesController::WriteFile(const std::string& name, const std::string& text)
{
    const int saveId = GetSaveId();
    if (saveId < 0)
        throw std::logic_error("No slot is loaded to write " + name + " into");
    const auto folder = GetSaveDirectory(saveId);
    FileSystem& files = FileSystem::Current();
    FileUtility::RetryIO([&] { files.CreateDirectories(folder); });
    // Each try enciphers afresh, so no two writes share a vector.
    FileUtility::RetryIO([&] { files.ReplaceFile(folder / name, Encrypt(text)); });
}

std::string SavesController::Encrypt(std::string_view text)
{
    return Cipher::Encrypt(text, Config::Get().CipherKey());
}

std::string SavesController::Decrypt(std::string_view text)
{
    return Cipher::Decrypt(text, Config::Get().CipherKey());
}

SavesController::SaveObject SavesController::CreateSave()
{
    return SaveObject {};
}

void SavesController::LoadSettings()
{
    // A configuration that is missing or wrong throws here, before any file is touched.
    Config::Get().Validate();
    const std::string& key = Config::Get().CipherKey();
    FileSystem& files = FileSystem::Current();
    const auto path = SettingsPath();
    _settingsReadError.reset();
    _settingsWritable = true;
    try {
        std::string text;
        if (FileUtility::RetryIO([&] { return files.Exists(path); }))
            text = FileUtility::RetryIO([&] { return files.ReadFile(path); });
        _settings = IsBlank(text) ? SaveObject {} : RecordJson::FromText<SaveObject>(Cipher::Decrypt(text, key));
    } catch (const std::exception& error) {
        _settingsReadError = error.what();
        Log::Error(std::string("The settings file cannot be read: ") + error.what());
        _settings = SaveObject {};
        SetAsideUnreadableSettings();
    }
    _settingsLoaded = true;
}

void SavesController::SetAsideUnreadableSettings()
{
    FileSystem& files = FileSystem::Current();
    const auto path = SettingsPath();
    try {
        auto aside = path;
        aside += ".unreadable";
        for (int n = 2; FileUtility::RetryIO([&] { return files.Exists(aside); }); ++n) {
            aside = path;
            aside += ".unreadable." + std::to_string(n);
        }
        FileUtility::RetryIO([&] { files.MoveFile(path, aside); });
        Log::Warning("The unreadable settings file was kept as " + aside.filename().string()
            + "; the game starts with new settings.");
    } catch (const std::exception& error) {
        _settingsWritable = false;
        Log::Error(std::string("The unreadable settings file could not be moved aside (") + error.what()
            + "); the settings are not written until the game starts again.");
    }
}

bool SavesController::SettingsLoaded()
{
    return Exists() && Instance()._settingsLoaded;
}

const std::optional<std::string>& SavesController::SettingsReadError()
{
    return Instance()._settingsReadError;
}

void SavesController::WriteSettings()
{
    if (!_settingsWritable) {
        Log::Warning("Settings not written: the unreadable settings file is kept as it is");
        return;
    }
    FileSystem& files = FileSystem::Current();
    const auto path = SettingsPath();
    const std::string text = RecordJson::ToText(_settings);
    FileUtility::RetryIO([&] { files.CreateDirectories(path.parent_path()); });
    FileUtility::RetryIO([&] { files.ReplaceFile(path, Encrypt(text)); });
}

void SavesController::Save(bool ignoreCloud)
{
    SavesController& self = Instance();
    if (self._lockSave) {
        Log::Info("Save locked");
        return;
    }
    if (self._saveLock) {
        Log::Info("Not saved: race conditions");
        return;
    }
    if (!self._settingsLoaded) {
        Log::Warning("Not saved: the settings were never read");
        return;
    }
    {
        const Busy busy(self._saveLock);
        self._saveStarted.emit();
        self._saving.emit();
        self.WriteSettings();
    }
    if (!ignoreCloud && GetIntSetting("cloud_saves_mode", 0) == 2)
        self._cloudUploadRequested.emit();
    self._saveFinished.emit();
    Log::Info("Game saved");
}

void SavesController::LockSave(bool save)
{
    if (save)
        Save();
    Instance()._lockSave = true;
}

void SavesController::UnlockSave(bool save)
{
    Instance()._lockSave = false;
    if (save)
        Save();
}

bool SavesController::SaveLocked()
{
    return Instance()._lockSave;
}

sigc::signal<void(const std::string&)>& SavesController::OnSettingChanged()
{
    return Instance()._settingChanged;
}

sigc::signal<void()>& SavesController::OnSaveStartedEvent()
{
    return Instance()._saveStarted;
}

sigc::signal<void()>& SavesController::OnSaveEvent()
{
    return Instance()._saving;
}

sigc::signal<void()>& SavesController::OnSaveFinishedEvent()
{
    return Instance()._saveFinished;
}

sigc::signal<void()>& SavesController::OnSaveLoadedEvent()
{
    return Instance()._saveLoaded;
}

sigc::signal<void()>& SavesController::OnCloudUploadRequested()
{
    return Instance()._cloudUploadRequested;
}

void SavesController::ReplaceSettings(SaveObject settings, bool loaded)
{
    _settings = std::move(settings);
    _settingsLoaded = loaded;
    _settingsWritable = true;
    _settingsReadError.reset();
}

void SavesController::ReplaceSave(SaveObject save, StringDictionary files)
{
    _save = std::move(save);
    _files = std::move(files);
}

} // namespace brannoch
