#include "core/text/LanguageController.h"

#include "core/saves/SavesController.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

namespace brannoch {

namespace {
struct State {
    std::string language = "en";
    std::unordered_map<std::string, std::string> dictionary;
    bool initialized = false;
    sigc::signal<void()> changed;
    std::function<void(const std::string&)> missing;
};

State& Current()
{
    static State state;
    return state;
}

std::string ToCap(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}
} // namespace

std::string LanguageController::CurrentLanguage()
{
    return Current().language;
}

void LanguageController::SelectLanguage(const std::string& code)
{
    State& state = Current();
    state.language = code;
    if (SavesController::Exists())
        SavesController::SetStringSetting("language", code);
    state.dictionary.clear();
    state.initialized = true;

    std::string text;
    try {
        text = FileSystem::Current().ReadFile(Paths::Resources() / "Languages" / (code + ".json"));
    } catch (const IoError&) {
        Log::Error("Localization file not found");
        return;
    }
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.contains("values") || !file["values"].is_array()) {
        Log::Error("Localization file not found");
        return;
    }
    for (const auto& entry : file["values"]) {
        if (entry.is_object() && entry.value("id", nlohmann::json()).is_string())
            state.dictionary[entry["id"].get<std::string>()] = entry.value("value", std::string());
    }
    state.changed.emit();
}

void LanguageController::EnsureLoaded()
{
    if (Current().initialized)
        return;
    const std::string language
        = SavesController::Exists() ? SavesController::GetStringSetting("language", "en") : std::string("en");
    SelectLanguage(language);
}

std::string LanguageController::GetString(const std::string& key)
{
    EnsureLoaded();
    State& state = Current();
    if (const auto it = state.dictionary.find(key); it != state.dictionary.end())
        return it->second;
    if (state.missing)
        state.missing(key);
    return key;
}

std::string LanguageController::GetCapString(const std::string& key)
{
    return ToCap(GetString(key));
}

std::string LanguageController::GetCapStringBold(const std::string& key)
{
    return "<b>" + GetCapString(key) + "</b>";
}

std::string LanguageController::Localize(const std::string& key, bool cap)
{
    return cap ? GetCapString(key) : GetString(key);
}

sigc::signal<void()>& LanguageController::LANGUAGE_CHANGED_EVENT()
{
    return Current().changed;
}

void LanguageController::SetMissingKeyObserver(std::function<void(const std::string&)> observer)
{
    Current().missing = std::move(observer);
}

void LanguageController::Reset()
{
    Current().dictionary.clear();
    Current().initialized = false;
}

} // namespace brannoch
