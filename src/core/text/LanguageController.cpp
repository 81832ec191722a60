/*
 * Loads the game's texts from JSON files under "Languages" and looks them up by key. One
 * process-wide state holds the language, the main table and the hooks. A lookup first goes through
 * EnsureLoaded, which calls SelectLanguage on first use, and that lays the chosen language's
 * entries over the English ones. The custom tables are built afresh at each call and handed to the
 * caller; they take only the current language from the shared state.
 */
#include "core/text/LanguageController.h"

#include "core/saves/SavesController.h"
#include "core/text/StringUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace brannoch {

namespace {
struct State {
    std::string language = "en";
    LanguageController::Table dictionary;
    // Says that a load was tried, not that it worked: it is also true after a language file was
    // missing.
    bool initialized = false;
    sigc::signal<void()> changed;
    std::function<void(const std::string&)> missing;
    std::function<void(const std::string&, const std::string&)> crashKeys;
};

State& Current()
{
    static State state;
    return state;
}

fs::path LanguageFile(const std::string& name)
{
    return Paths::Resources() / "Languages" / (name + ".json");
}

/// The text of a language resource; empty when it is missing or unreadable.
std::string ReadResource(const std::string& name)
{
    try {
        const fs::path path = LanguageFile(name);
        if (!FileSystem::Current().Exists(path))
            return {};
        return FileSystem::Current().ReadFile(path);
    } catch (const IoError&) {
        return {};
    }
}

/// The entries of a language file in file order; none when the text is not one.
template <typename Visit> bool ForEachEntry(const std::string& text, Visit visit)
{
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    // A file with an empty "values" list still counts as read, which SelectLanguage tells apart
    // from a missing or broken one.
    if (file.is_discarded() || !file.is_object() || !file.contains("values") || !file["values"].is_array())
        return false;
    for (const auto& entry : file["values"]) {
        if (!entry.is_object())
            continue;
        const auto id = entry.find("id");
        const auto value = entry.find("value");
        if (id == entry.end() || !id->is_string())
            continue;
        // An entry without a text value still defines its id, with an empty text. In the chosen
        // language such an entry therefore hides the English one.
        visit(id->get<std::string>(), value != entry.end() && value->is_string() ? value->get<std::string>() : "");
    }
    return true;
}

/// A custom table's texts: the English fallback first, then the current language's own, which win where both have
/// an id. Either may be missing; without `fromResources` there are none.
struct CustomTableTexts {
    std::string english;
    std::string own;
};

CustomTableTexts CustomTableText(const std::string& prefix, bool fromResources)
{
    if (!fromResources)
        return {};
    // A table read before the first text must still follow the stored language.
    LanguageController::EnsureLoaded();
    return { ReadResource(prefix + "_en"), ReadResource(prefix + Current().language) };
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
    // Set before the file is read, so that a missing file is not tried again at each lookup.
    state.initialized = true;

    const std::string text = ReadResource(code);
    // Read on the side first: English is loaded only once the chosen file has proved readable, and
    // the chosen entries must go in after the English ones to win.
    LanguageController::Table chosen;
    const bool read = !text.empty() && ForEachEntry(text, [&](std::string id, std::string value) {
        chosen.insert_or_assign(std::move(id), std::move(value));
    });
    // The table stays empty here, so keys show themselves, and neither the signal nor the crash
    // key sink hears of the change. The code is already stored as the language.
    if (!read) {
        Log::Error("Localization file not found");
        return;
    }
    // A text the chosen language lacks is read in English rather than shown as its key.
    if (code != "en")
        ForEachEntry(ReadResource("en"), [&](std::string id, std::string value) {
            state.dictionary.insert_or_assign(std::move(id), std::move(value));
        });
    for (auto& [id, value] : chosen)
        state.dictionary.insert_or_assign(id, std::move(value));
    // Raised once the table is complete, because listeners may look up texts at once.
    state.changed.emit();
    if (state.crashKeys)
        state.crashKeys("language", code);
}

// The first load goes through SelectLanguage in full, so a plain lookup can write the setting and
// raise the change event.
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
    // An observer that looks up the same missing key through GetString would be called again
    // without end.
    if (state.missing)
        state.missing(key);
    return key;
}

bool LanguageController::HasString(const std::string& key)
{
    EnsureLoaded();
    return Current().dictionary.contains(key);
}

std::string LanguageController::GetCapString(const std::string& key)
{
    return StringUtility::ToCap(GetString(key));
}

std::string LanguageController::GetCapStringBold(const std::string& key)
{
    // Capitalised before the tag goes on, since ToCap changes just the first character, which
    // would otherwise be the bracket.
    return "<b>" + GetCapString(key) + "</b>";
}

std::string LanguageController::Localize(const std::string& key, bool cap)
{
    return cap ? GetCapString(key) : GetString(key);
}

LanguageController::Table LanguageController::LoadCustomLocalizationFile(const std::string& prefix, bool fromResources)
{
    const CustomTableTexts texts = CustomTableText(prefix, fromResources);
    Table table;
    for (const std::string* text : { &texts.english, &texts.own })
        ForEachEntry(
            *text, [&](std::string id, std::string value) { table.insert_or_assign(std::move(id), std::move(value)); });
    return table;
}

LanguageController::VariantsTable LanguageController::LoadMultipleVariantsLocalizationFile(
    const std::string& prefix, bool fromResources)
{
    const CustomTableTexts texts = CustomTableText(prefix, fromResources);
    VariantsTable table;
    ForEachEntry(
        texts.english, [&](const std::string& id, std::string value) { table[id].push_back(std::move(value)); });
    // The current language's variants of an id replace the English ones as a whole, so that one review never mixes
    // two languages.
    VariantsTable own;
    ForEachEntry(texts.own, [&](const std::string& id, std::string value) { own[id].push_back(std::move(value)); });
    // With three English texts for an id and one in the current language, the result holds just
    // that one.
    for (auto& [id, variants] : own)
        table.insert_or_assign(id, std::move(variants));
    return table;
}

void LanguageController::AddLocalizationStrings(
    const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    if (keys.size() != values.size())
        throw std::invalid_argument("Localization keys and values differ in number");
    // Must come before the insertion: a first load afterwards would clear the table and the added
    // texts with it.
    EnsureLoaded();
    for (std::size_t i = 0; i < keys.size(); ++i)
        Current().dictionary.insert_or_assign(keys[i], values[i]);
}

void LanguageController::AddLocalizationFile(const std::string& path)
{
    // Both lists are read in full before the table is touched, so a broken file adds nothing.
    const nlohmann::json file = nlohmann::json::parse(FileSystem::Current().ReadFile(path));
    AddLocalizationStrings(
        file.at("keys").get<std::vector<std::string>>(), file.at("values").get<std::vector<std::string>>());
}

sigc::signal<void()>& LanguageController::LANGUAGE_CHANGED_EVENT()
{
    return Current().changed;
}

void LanguageController::SetMissingKeyObserver(std::function<void(const std::string&)> observer)
{
    Current().missing = std::move(observer);
}

void LanguageController::SetCrashReportKeySink(std::function<void(const std::string&, const std::string&)> sink)
{
    Current().crashKeys = std::move(sink);
}

// Listeners, the observer and the sink stay connected, and the stored setting is left alone. No
// change event is raised.
void LanguageController::Reset()
{
    Current().dictionary.clear();
    Current().initialized = false;
    Current().language = "en";
}

} // namespace brannoch
