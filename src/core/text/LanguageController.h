#pragma once

#include <functional>
#include <sigc++/signal.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace brannoch {

/// Every text the player reads, looked up by key in the current language. A text the language lacks is read in
/// English; a key that no table defines shows itself.
///
/// Besides the main table, the news feed, the tutorial and random events keep tables of their own, and the review
/// writers keep tables with several texts to a key; those too fall back to English id by id. Mods add their texts to
/// the main table until the language changes.
class LanguageController {
public:
    using Table = std::unordered_map<std::string, std::string>;
    using VariantsTable = std::unordered_map<std::string, std::vector<std::string>>;

    static std::string CurrentLanguage();
    /// Loads the main table of `code` over the English one, stores the "language" setting and raises the change
    /// event. Without a table for `code` no text is loaded at all.
    static void SelectLanguage(const std::string& code);

    /// Loads the language of the "language" setting unless a table is loaded already.
    static void EnsureLoaded();

    static std::string GetString(const std::string& key);
    /// True when the language has a text for the key (a key an edited table brought may have none).
    static bool HasString(const std::string& key);
    static std::string GetCapString(const std::string& key);
    static std::string GetCapStringBold(const std::string& key);
    static std::string Localize(const std::string& key, bool cap);

    /// The table "Languages/" + `prefix` + language over its "_en" form, either of which may be missing; a later
    /// equal id wins. Without `fromResources` the table is empty.
    static Table LoadCustomLocalizationFile(const std::string& prefix, bool fromResources = true);
    /// The same files, keeping every text of a repeated id in file order; an id the language has takes all its
    /// texts from there.
    static VariantsTable LoadMultipleVariantsLocalizationFile(const std::string& prefix, bool fromResources = true);

    /// Sets each key to the text at the same position in the main table; throws when the lists differ in length.
    static void AddLocalizationStrings(const std::vector<std::string>& keys, const std::vector<std::string>& values);
    /// Adds a mod's text file (the lists "keys" and "values") to the main table; throws when it cannot be read.
    static void AddLocalizationFile(const std::string& path);

    /// Raised after a language file was loaded.
    static sigc::signal<void()>& LANGUAGE_CHANGED_EVENT();

    /// Told of every key that had no text (tests fail on it).
    static void SetMissingKeyObserver(std::function<void(const std::string& key)> observer);
    /// Where the chosen language goes for error reports (the "language" key); nothing is sent while unset.
    static void SetCrashReportKeySink(std::function<void(const std::string& key, const std::string& value)> sink);

    /// Forgets the loaded table, so that the next lookup loads the language again (a fresh game in tests).
    static void Reset();
};

} // namespace brannoch
