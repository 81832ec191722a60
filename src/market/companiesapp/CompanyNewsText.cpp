/*
 * Joins news entries into one marked-up text, flattening each body before it goes under its bold
 * heading.
 */
#include "market/companiesapp/CompanyNewsText.h"

#include <string_view>

namespace brannoch {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search resumes behind the inserted text, so replacements are not scanned again. `from`
    // must not be empty, or the loop would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string CompanyNewsText::Flatten(std::string text)
{
    // Longer patterns go before the single line break, so "Sold.\nNext" becomes "Sold. Next"
    // without a second full stop.
    for (const std::string_view breakText : { "\n\n", ".\n", "\n" })
        ReplaceAll(text, breakText, ". ");
    for (const std::string_view tag : { "<b>", "</b>" })
        ReplaceAll(text, tag, "");
    return text;
}

std::string CompanyNewsText::Compose(const std::vector<CompanyNewsEntry>& entries)
{
    std::string text;
    for (const CompanyNewsEntry& entry : entries) {
        if (!text.empty())
            text += "\n\n";
        text += "<b>" + entry.title + "  –  " + entry.date + "</b>\n" + Flatten(entry.text);
    }
    return text;
}

} // namespace brannoch
