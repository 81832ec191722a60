/*
 * Offers a fixed table of languages and applies the one picked by its index. Opening and closing
 * only flip a flag and raise onChanged, so a repeated call raises nothing. A valid choice runs the
 * first-choice callback if none was recorded, then switches the language and closes the picker.
 */
#include "menu/settings/LanguageSelectionPanel.h"

#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"

namespace brannoch {

LanguageSelectionPanel::LanguageSelectionPanel(std::function<void()> firstSelection)
    : _firstSelection(std::move(firstSelection))
{ }

const std::vector<LanguageSelectionPanel::Language>& LanguageSelectionPanel::Languages()
{
    static const std::vector<Language> languages {
        { "en", "EN", "English", false },
        { "de", "DE", "Deutsch", true },
        { "es", "ES", "Español", true },
    };
    return languages;
}

const LanguageSelectionPanel::Language& LanguageSelectionPanel::CurrentLanguage()
{
    const std::string current = LanguageController::CurrentLanguage();
    for (const Language& language : Languages()) {
        if (language.key == current)
            return language;
    }
    // The table is never empty, so front() is valid and an unlisted stored code falls back to
    // English.
    return Languages().front();
}

void LanguageSelectionPanel::OpenLanguageSelection()
{
    if (_open)
        return;
    _open = true;
    onChanged.emit();
}

void LanguageSelectionPanel::Close()
{
    if (!_open)
        return;
    _open = false;
    onChanged.emit();
}

void LanguageSelectionPanel::SelectLanguage(int id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= Languages().size())
        return;
    if (!SavesController::GetBoolSetting(LanguageSelectedKey, false)) {
        // An empty std::function would throw when called.
        if (_firstSelection)
            _firstSelection();
        SavesController::SetBoolSetting(LanguageSelectedKey, true);
    }
    LanguageController::SelectLanguage(Languages()[static_cast<std::size_t>(id)].key);
    Close();
}

} // namespace brannoch
