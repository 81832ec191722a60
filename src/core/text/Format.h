#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// Fills "{0}", "{1}", ... in a format text in one pass. An argument is inserted as it stands and never read as a
/// format itself, so a player's name holding "{1}" shows literally. A placeholder without an argument, an unclosed
/// brace or any other brace text stays as written: a bad format from a table or a mod never throws.
std::string FormatText(std::string_view format, const std::vector<std::string>& arguments);

template <typename... Args> std::string Format(std::string_view format, const Args&... arguments)
{
    return FormatText(format, { std::string(arguments)... });
}

} // namespace brannoch
