/*
 * Turns numbers into display text, wraps text in colour and alpha tags, and derives new names from
 * old ones. The name functions share matchers that look only at the end of a title, tried from the
 * most specific to the least: dotted version, number, Roman numeral, word. Matchers return views
 * into the title passed in, and the numeral and word tables serve both reading and writing. The
 * company name comes from a source set beforehand and is empty until then. The number separator is
 * read from the settings at each call.
 */
#include "core/text/StringUtility.h"

#include "core/math/ColorExtensions.h"
#include "core/math/CustomMath.h"
#include "core/saves/SavesController.h"
#include "core/text/Format.h"

#include <charconv>
#include <fmt/format.h>
#include <optional>
#include <utility>

namespace brannoch {

// The index is the power of a thousand, so 2 is "m". FormatInt3Symbols goes no further than index
// 6, as a signed 64-bit value ends near 9.2 times 10^18.
const std::array<std::string_view, 18> StringUtility::NumberSymbols
    = { "", "k", "m", "b", "t", "q", "Q", "s", "S", "o", "n", "d", "U", "D", "Qt", "Qd", "Sd", "St" };

// The empty entry at 0 keeps index and value equal. RomanToInt reads back only 1 to 15, which
// leaves GetSequelName a following entry for each numeral it finds.
const std::array<std::string_view, 21> StringUtility::IntToRoman = { "", "I", "II", "III", "IV", "V", "VI", "VII",
    "VIII", "IX", "X", "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX" };

const std::array<std::string_view, 21> StringUtility::IntToWord
    = { "", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
          "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty" };

namespace {

// Built at first use, so a source can be set even while other static objects are being
// constructed.
std::function<std::string()>& CompanyNameSource()
{
    static std::function<std::string()> source;
    return source;
}

std::string CompanyName()
{
    const auto& source = CompanyNameSource();
    return source ? source() : std::string();
}

std::string Separator()
{
    if (!SavesController::SettingsLoaded())
        return ",";
    return SavesController::GetStringSetting("number_separator", ",");
}

std::uint64_t Magnitude(std::int64_t value)
{
    // Unsigned negation is defined for every value, the most negative included.
    return value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsRomanLetter(char c)
{
    return c != '\0' && std::string_view("IVXLCDMivxlcdm").find(c) != std::string_view::npos;
}
/// A character of a word for the purpose of word boundaries: letters, digits and "_"; bytes of non-ASCII letters
/// count as word characters too.
bool IsWordByte(char c)
{
    return IsDigit(c) || IsAsciiLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string AsciiUpper(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = AsciiUpper(c);
    return result;
}
std::string AsciiLower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = AsciiLower(c);
    return result;
}

// Gives nothing for an empty text, a leftover character or a number above 2147483647.
std::optional<std::int32_t> ParseInt32(std::string_view digits)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

/// Start of the run of characters at the end of `text` that satisfy `accept`.
template <typename Accept> std::size_t TrailingRun(std::string_view text, Accept accept)
{
    std::size_t start = text.size();
    while (start > 0 && accept(text[start - 1]))
        --start;
    return start;
}

/// A version number at the end: "name 1.5" gives the prefix "name ", the first number 1 and the rest ".5".
struct DottedVersion {
    // The views point into the matched title and last only as long as it does.
    std::string_view prefix;
    std::int32_t major;
    std::string_view rest;
};

std::optional<DottedVersion> MatchDottedVersion(std::string_view text)
{
    const std::size_t minorStart = TrailingRun(text, IsDigit);
    if (minorStart == text.size() || minorStart == 0 || text[minorStart - 1] != '.')
        return std::nullopt;
    const std::string_view head = text.substr(0, minorStart - 1);
    const std::size_t majorStart = TrailingRun(head, IsDigit);
    if (majorStart == head.size())
        return std::nullopt;
    const auto major = ParseInt32(head.substr(majorStart));
    if (!major)
        return std::nullopt;
    return DottedVersion { text.substr(0, majorStart), *major, text.substr(minorStart - 1) };
}

struct TrailingWord {
    std::string_view prefix;
    std::string_view word;
};

std::optional<std::pair<std::string_view, std::int32_t>> MatchTrailingNumber(std::string_view text)
{
    const std::size_t start = TrailingRun(text, IsDigit);
    if (start == text.size())
        return std::nullopt;
    const auto number = ParseInt32(text.substr(start));
    if (!number)
        return std::nullopt;
    return std::pair { text.substr(0, start), *number };
}

/// The last word when it is made only of characters that `accept` takes and stands after a word boundary.
template <typename Accept> std::optional<TrailingWord> MatchTrailingWord(std::string_view text, Accept accept)
{
    const std::size_t start = TrailingRun(text, accept);
    // Without the boundary check "Matrix" would end in the numeral "ix"; here the "r" before it
    // rules that out.
    if (start == text.size() || (start > 0 && IsWordByte(text[start - 1])))
        return std::nullopt;
    return TrailingWord { text.substr(0, start), text.substr(start) };
}

// Takes the letter case from `model`: "TWO" turns "three" into "THREE", "Two" turns it into
// "Three", and a mixed form such as "tWo" leaves the word as it is.
std::string RestyleLike(std::string_view model, std::string_view word)
{
    bool allUpper = true;
    for (char c : model)
        allUpper = allUpper && c >= 'A' && c <= 'Z';
    if (allUpper)
        return AsciiUpper(word);
    bool capitalised = model[0] >= 'A' && model[0] <= 'Z';
    for (std::size_t i = 1; i < model.size(); ++i)
        capitalised = capitalised && model[i] >= 'a' && model[i] <= 'z';
    std::string result(word);
    if (capitalised)
        result[0] = AsciiUpper(result[0]);
    return result;
}

std::string TrimEnd(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\n' || text[end - 1] == '\r'))
        --end;
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text)
{
    std::string end = TrimEnd(text);
    std::size_t start = 0;
    while (start < end.size() && (end[start] == ' ' || end[start] == '\t' || end[start] == '\n' || end[start] == '\r'))
        ++start;
    return end.substr(start);
}

/// Upper case of one code point for the scripts the game's languages use: Latin with its Western accents, Greek
/// and Cyrillic. Others stay as they are.
char32_t UpperCodePoint(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    // 0xF7 is the division sign, which sits among the letters but has no upper case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    // 0x3C2 is the final sigma; the place 0x20 below it holds no letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return c - 0x20;
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    // These Cyrillic letters lie 0x50 above their capitals: 0x451 gives 0x401.
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    return c;
}

std::size_t CodePointLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

std::string EncodeUtf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

int StringUtility::RomanToInt(std::string_view numeral)
{
    for (int i = 1; i <= 15; ++i) {
        if (IntToRoman[static_cast<std::size_t>(i)] == numeral)
            return i;
    }
    return 0;
}

int StringUtility::WordToInt(std::string_view word)
{
    // Finds lower case only, so callers convert first. 20 is found too but has no successor in the
    // table, so GetSequelName asks for less than 20.
    for (int i = 1; i <= 20; ++i) {
        if (IntToWord[static_cast<std::size_t>(i)] == word)
            return i;
    }
    return 0;
}

std::string StringUtility::NumberSeparator()
{
    return Separator();
}

std::string StringUtility::FormatInt(std::int64_t value, bool toThousands)
{
    // The remainder has the sign of the value, so this cuts towards zero: -1234 becomes -1000, and
    // -999 becomes 0 without a sign.
    if (toThousands)
        value -= value % 1000;
    const std::string digits = std::to_string(Magnitude(value));
    const std::string separator = Separator();
    std::string result = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when a multiple of three digits is left: for 1234567 at
        // positions 1 and 4, giving 1,234,567 with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += separator;
        result += digits[i];
    }
    return result;
}

std::string StringUtility::FormatInt3Symbols(std::int64_t value)
{
    const std::string sign = value < 0 ? "-" : "";
    const std::uint64_t n = Magnitude(value);
    if (n < 1000)
        return sign + std::to_string(n);

    std::size_t power = 1;
    std::uint64_t scale = 1000;
    // Dividing `n` rather than multiplying `scale` keeps the test from overflowing. For 1234567
    // one step gives power 2, as 1234 reaches 1000 but not 1000000.
    while (power < 6 && n / 1000 >= scale) {
        scale *= 1000;
        ++power;
    }
    std::uint64_t divisor = 1;
    // Leaves two digits below the unit: 1234567 with power 2 is divided by 10000, which gives 123,
    // that is 1.23 million.
    for (std::size_t i = 0; i < 3 * power - 2; ++i)
        divisor *= 10;
    const std::uint64_t leading = n / divisor; // the first three to five digits

    std::string number;
    // `leading` is a hundred times the shown number. From 100 units on there is no decimal and the
    // rest is cut off: 123456 gives 12345 and then "123k".
    if (leading < 10000) {
        const float share = static_cast<float>(leading) / 100.0f;
        const float rounded = CustomMath::Round(share, leading < 1000 ? 2 : 1);
        std::array<char, 32> buffer {};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded);
        number.assign(buffer.data(), result.ptr);
    } else {
        number = std::to_string(leading / 100);
    }
    return sign + number + std::string(NumberSymbols[power]);
}

std::string StringUtility::AlphaString(std::uint8_t opacity)
{
    // Has no closing tag: in RichText it holds until the next alpha or colour tag.
    return fmt::format("<alpha=#{:02X}>", opacity);
}

std::string StringUtility::ColorString(std::string_view text, std::string_view color)
{
    // RichText takes only "#" colours of 3, 4, 6 or 8 digits; with another `color` the opening tag
    // shows as text. `text` goes in as markup, so a player's name needs RichText::Escape first.
    return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

std::string StringUtility::ColorString(std::string_view text, const Color& color)
{
    return ColorString(text, ColorExtensions::ToHex(color));
}

std::string StringUtility::ToCap(std::string_view text)
{
    if (text.empty())
        return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = std::min(CodePointLength(lead), text.size());
    char32_t c = 0;
    switch (length) {
    case 1:
        c = lead;
        break;
    case 2:
        // The two bytes carry 5 and 6 bits: C3 A9 gives 3 shifted by 6 plus 0x29, that is 0xE9,
        // which becomes 0xC9 and is written as C3 89.
        c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
        break;
    default:
        return std::string(text); // no case mapping beyond two-byte letters
    }
    return EncodeUtf8(UpperCodePoint(c)) + std::string(text.substr(length));
}

// A name with a space keeps its case and only has its spaces replaced: "Old School" gives
// "Old_School". One without is split before each character that is neither a lower-case ASCII
// letter nor a non-ASCII byte: "OldSchool2" gives "old_school_2", after the underscore at the
// start is removed.
std::string StringUtility::ConvertToKey(std::string_view name)
{
    std::string key;
    if (name.find(' ') != std::string_view::npos) {
        key = name;
        for (char& c : key) {
            if (c == ' ')
                c = '_';
        }
    } else {
        for (char c : name) {
            if ((c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80) {
                key += c;
            } else {
                key += '_';
                key += AsciiLower(c);
            }
        }
    }
    if (!key.empty() && key[0] == '_')
        key.erase(0, 1);
    return key;
}

std::string StringUtility::GetSequelName(std::string_view title)
{
    // Must come before the plain number: "Orion 1.5" becomes "Orion 2.5", where the next check
    // would make it "Orion 1.6". Widening to 64 bits keeps 2147483647 plus 1 in range.
    if (const auto version = MatchDottedVersion(title))
        return std::string(version->prefix) + std::to_string(std::int64_t { version->major } + 1)
            + std::string(version->rest);
    if (const auto number = MatchTrailingNumber(title))
        return std::string(number->first) + std::to_string(std::int64_t { number->second } + 1);
    // A word such as "mix" has only numeral letters but is not in the table, so its value is 0 and
    // the search goes on.
    if (const auto roman = MatchTrailingWord(title, IsRomanLetter)) {
        if (const int value = RomanToInt(AsciiUpper(roman->word)); value > 0)
            return std::string(roman->prefix) + std::string(IntToRoman[static_cast<std::size_t>(value) + 1]);
    }
    if (const auto word = MatchTrailingWord(title, IsAsciiLetter)) {
        if (const int value = WordToInt(AsciiLower(word->word)); value > 0 && value < 20)
            return std::string(word->prefix) + RestyleLike(word->word, IntToWord[static_cast<std::size_t>(value) + 1]);
    }
    return std::string(title) + " 2";
}

// Each way out sets `version`. Number words are not read here: "Part Two" keeps its name and gets
// version 1. A blank before a number stays in the result, which NumberedSuggestions trims.
std::string StringUtility::ExtractBaseName(std::string_view name, std::int64_t& version)
{
    if (const auto dotted = MatchDottedVersion(name)) {
        version = dotted->major;
        return std::string(dotted->prefix);
    }
    if (const auto number = MatchTrailingNumber(name)) {
        version = number->second;
        return std::string(number->first);
    }
    if (const auto roman = MatchTrailingWord(name, IsRomanLetter)) {
        if (const int value = RomanToInt(AsciiUpper(roman->word)); value > 0) {
            version = value;
            return std::string(roman->prefix);
        }
    }
    version = 1;
    return TrimEnd(name);
}

namespace {
std::array<std::string, 3> NumberedSuggestions(std::string_view lastName)
{
    // For "Orion 3" the next version is 4: "Orion 4", "Orion 4.0" and "Orion IV". Past 20 the
    // table ends, and the third name equals the first.
    std::int64_t version = 1;
    const std::string base = Trim(StringUtility::ExtractBaseName(lastName, version));
    const std::int64_t next = version + 1;
    const std::string number = std::to_string(next);
    const std::string third
        = next <= 20 ? std::string(StringUtility::IntToRoman[static_cast<std::size_t>(next)]) : number;
    return { Format("{0} {1}", base, number), Format("{0} {1}.0", base, number), Format("{0} {1}", base, third) };
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}
} // namespace

std::array<std::string, 3> StringUtility::GetEngineNameSuggestions(std::string_view lastName)
{
    if (IsBlank(lastName)) {
        const std::string company = CompanyName();
        return { company + " Engine", company + " Engine 1.0", company + " Engine I" };
    }
    return NumberedSuggestions(lastName);
}

std::array<std::string, 3> StringUtility::GetConsoleNameSuggestions(std::string_view lastName, bool portable)
{
    if (!IsBlank(lastName))
        return NumberedSuggestions(lastName);
    const std::string company = CompanyName();
    // A company name of several words gets a blank before the ending, while a single word is
    // joined to it: "Red Fox Station" but "OrbitStation".
    const std::string joint = company.find(' ') != std::string::npos ? " " : "";
    if (portable)
        return { company + joint + "Deck", company + " Go", company + " Mini" };
    return { company + " Console", company + joint + "Station", company + joint + "Box" };
}

void StringUtility::SetCompanyNameSource(std::function<std::string()> source)
{
    CompanyNameSource() = std::move(source);
}

} // namespace brannoch
