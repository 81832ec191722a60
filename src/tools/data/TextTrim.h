#pragma once

#include <string>
#include <string_view>

namespace brannoch {

/// The text without the blanks around it, as the editors store what was typed.
inline std::string TrimBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

} // namespace brannoch
