/*
 * Turns numbers into text and back for input fields, without depending on the locale; both parsers
 * share one strict template that accepts a text only as a whole.
 */
#include "tools/data/InvariantNumbers.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <typename Number> std::optional<Number> Parse(std::string_view text)
{
    text = Trimmed(text);
    // `from_chars` does not accept a leading plus, so it is removed here.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    Number value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure: "12x" is rejected, not read as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
} // namespace

std::string InvariantNumbers::FormatReal(double value)
{
    // Fixed decimals guarantee a point, which protects whole zeros: "100.0000" becomes "100." and
    // then "100". A tiny negative such as -0.00001 ends as "-0", hence the last check.
    std::string text = fmt::format("{:.4f}", value);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    if (text == "-0")
        return "0";
    return text;
}

std::optional<double> InvariantNumbers::ParseReal(std::string_view text)
{
    const std::optional<double> value = Parse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> InvariantNumbers::ParseWhole(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

} // namespace brannoch
