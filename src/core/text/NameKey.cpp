/*
 * Reduces names to a comparable form: Of trims and lowers a name into a key, and Matches compares
 * a title with such a key character by character, lowering only the title.
 */
#include "core/text/NameKey.h"

#include <algorithm>
#include <cctype>

namespace brannoch {

namespace {
std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // In an all-blank text `first` ends up at the end and `last` at the start, which gives an
    // empty view.
    return first < last ? std::string_view(first, last) : std::string_view();
}
} // namespace

std::string NameKey::Of(std::string_view name)
{
    std::string key(Trimmed(name));
    std::transform(
        key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

bool NameKey::Matches(std::string_view title, std::string_view key)
{
    const std::string_view trimmed = Trimmed(title);
    return std::equal(trimmed.begin(), trimmed.end(), key.begin(), key.end(),
        [](unsigned char c, unsigned char lower) { return std::tolower(c) == lower; });
}

} // namespace brannoch
