/*
 * Picks a text by language from a map and turns written line-break marks into real ones.
 */
#include "menu/community/CommunityTexts.h"

#include "core/text/LanguageController.h"

namespace brannoch {

std::string CommunityTexts::InLanguage(const std::map<std::string, std::string>& texts)
{
    // An entry that exists but is empty is still returned, without falling back to "en".
    if (const auto it = texts.find(LanguageController::CurrentLanguage()); it != texts.end())
        return it->second;
    if (const auto it = texts.find("en"); it != texts.end())
        return it->second;
    return {};
}

std::string CommunityTexts::Body(const std::map<std::string, std::string>& texts)
{
    const std::string marked = InLanguage(texts);
    std::string text;
    text.reserve(marked.size());
    for (std::size_t i = 0; i < marked.size(); ++i) {
        // The four characters a, backslash, n, b become three, with a line break in the middle. A
        // backslash at the very end is kept.
        if (marked[i] == '\\' && i + 1 < marked.size() && marked[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += marked[i];
        }
    }
    return text;
}

} // namespace brannoch
