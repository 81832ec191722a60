#pragma once

#include <functional>
#include <sigc++/signal.h>
#include <string>
#include <unordered_map>

namespace brannoch {

/// Every text the player reads, looked up by key in the current language. A key that no table defines shows itself.
class LanguageController {
public:
    static std::string CurrentLanguage();
    /// Loads the main table of `code`, stores the "language" setting and raises the change event.
    static void SelectLanguage(const std::string& code);

    /// Loads the language of the "language" setting unless a table is loaded already.
    static void EnsureLoaded();

    static std::string GetString(const std::string& key);
    static std::string GetCapString(const std::string& key);
    static std::string GetCapStringBold(const std::string& key);
    static std::string Localize(const std::string& key, bool cap);

    /// Raised after a language file was loaded.
    static sigc::signal<void()>& LANGUAGE_CHANGED_EVENT();

    /// Told of every key that had no text (tests fail on it).
    static void SetMissingKeyObserver(std::function<void(const std::string& key)> observer);

    /// Forgets the loaded table, so that the next lookup loads the language again (a fresh game in tests).
    static void Reset();
};

} // namespace brannoch
