#pragma once

#include "core/saves/SerializableDictionary.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace brannoch {

/// How numbers and names turn into the texts that every screen shows: grouped whole numbers, short three-digit
/// amounts ("12.3k"), the colour and alpha tags of rich labels, keys made from display names, and the names the game
/// proposes for sequels, engines and consoles.
class StringUtility {
public:
    /// Magnitude suffixes by power of 1000: "", "k", "m", "b", ...
    static const std::array<std::string_view, 18> NumberSymbols;
    /// "I" to "XX" by value; index 0 is empty.
    static const std::array<std::string_view, 21> IntToRoman;
    /// "one" to "twenty" by value; index 0 is empty.
    static const std::array<std::string_view, 21> IntToWord;
    /// The value of a Roman numeral from "I" to "XV"; 0 for any other text.
    static int RomanToInt(std::string_view numeral);
    /// The value of an English number word from "one" to "twenty" in lower case; 0 for any other text.
    static int WordToInt(std::string_view word);

    /// Grouped with the "number_separator" setting ("," until the settings are loaded); with `toThousands` the
    /// value is first cut toward zero to whole thousands.
    static std::string FormatInt(std::int64_t value, bool toThousands = false);
    /// The thousands separator that `FormatInt` groups with.
    static std::string NumberSeparator();
    static std::string ToFormattedString(std::int64_t value, bool toThousands = false)
    {
        return FormatInt(value, toThousands);
    }
    /// Three significant digits and a magnitude suffix: 1234 gives "1.23k", 12345 "12.3k", 123456 "123k".
    static std::string FormatInt3Symbols(std::int64_t value);
    static std::string ToFormattedString3Symbols(std::int64_t value) { return FormatInt3Symbols(value); }

    /// "<alpha=#80>" for 128.
    static std::string AlphaString(std::uint8_t opacity);
    /// `text` inside a colour tag. The colour text is written as it stands, so it must come from the game itself.
    static std::string ColorString(std::string_view text, std::string_view color);
    static std::string ColorString(std::string_view text, const Color& color);

    /// The text with its first character in upper case.
    static std::string ToCap(std::string_view text);
    /// "My Key" gives "My_Key", "myKey" gives "my_key".
    static std::string ConvertToKey(std::string_view name);

    /// The title the game proposes for the sequel of `title`: "Racer 2" gives "Racer 3", "Quest II" "Quest III".
    static std::string GetSequelName(std::string_view title);
    /// The name without its trailing version number, which goes to `version` (1 when there is none).
    static std::string ExtractBaseName(std::string_view name, std::int64_t& version);
    static std::array<std::string, 3> GetEngineNameSuggestions(std::string_view lastName);
    static std::array<std::string, 3> GetConsoleNameSuggestions(std::string_view lastName, bool portable);

    /// Where the name proposals find the player's studio name; the company record sets it (empty until then).
    static void SetCompanyNameSource(std::function<std::string()> source);
};

} // namespace brannoch
