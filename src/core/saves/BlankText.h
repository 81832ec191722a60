#pragma once

#include <algorithm>
#include <string_view>

namespace brannoch {

/// The white space around a text: a stored file's, or a key or name that a record or the player left blank.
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
