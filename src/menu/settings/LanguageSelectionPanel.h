#pragma once

#include <functional>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The language picker of the main menu: one button per offered language. Choosing one switches every text of the
/// game at once; the very first choice also records that a language was chosen.
class LanguageSelectionPanel {
public:
    struct Language {
        /// The language code: the name of its text table ("Languages/" followed by the code).
        std::string key;
        /// The letters of the language's badge.
        std::string icon;
        /// The language's own name, shown on its button.
        std::string previewText;
        /// A machine-made translation, marked on its button.
        bool isAi = false;
    };

    static constexpr const char* LanguageSelectedKey = "language_selected";

    /// `firstSelection` runs on the very first choice, before it is recorded.
    explicit LanguageSelectionPanel(std::function<void()> firstSelection);

    /// The offered languages in display order.
    static const std::vector<Language>& Languages();
    /// The entry of the current language; the first one when the stored language is none of them.
    static const Language& CurrentLanguage();

    bool IsOpen() const { return _open; }
    void OpenLanguageSelection();
    void Close();
    /// Chooses the language at `id` in the list; an index outside it is ignored.
    void SelectLanguage(int id);

    /// Raised when the picker opens or closes.
    sigc::signal<void()> onChanged;

private:
    std::function<void()> _firstSelection;
    bool _open = false;
};

} // namespace brannoch
