/*
 * Reads and writes numbers for the tools without consulting the locale. The three parsers first
 * strip the text with Trimmed and then demand that the whole remainder is consumed, answering
 * nullopt otherwise. FormatReal goes the other way and shortens a fixed-point text.
 */
#include "tools/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace brannoch {

namespace {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Text made of blanks alone becomes an empty view, which the parsers refuse.
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // from_chars takes no plus sign; a developer may well type one.
    if (text.size() > 1 && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

} // namespace

std::optional<double> InvariantNumber::ParseReal(std::string_view text)
{
    text = Trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "1,5", where reading stops at the comma. The finite check is needed
    // because from_chars accepts "inf" and "nan".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> InvariantNumber::ParseWhole(std::string_view text)
{
    text = Trimmed(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> InvariantNumber::ParseInt(std::string_view text)
{
    // Reading 64 bits first lets 3000000000 parse and then fail the range test instead of being
    // cut.
    const std::optional<std::int64_t> value = ParseWhole(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min()
        || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::string InvariantNumber::FormatReal(double value, int decimals)
{
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Zeros are stripped only behind a point; otherwise 100 with no decimals would shrink to "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // A small negative such as -0.00004 is written "-0.0000" and stripped to "-0".
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace brannoch
