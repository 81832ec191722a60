#pragma once

#include <algorithm>
#include <string_view>

namespace brannoch {

/// The white space that a stored file may hold around its text.
struct BlankText {
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsSpace); }
    static std::string_view Trim(std::string_view text)
    {
        while (!text.empty() && IsSpace(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && IsSpace(text.back()))
            text.remove_suffix(1);
        return text;
    }
};

} // namespace brannoch
