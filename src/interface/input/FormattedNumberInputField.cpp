#include "interface/input/FormattedNumberInputField.h"

#include "core/text/StringUtility.h"

#include <charconv>
#include <limits>

namespace brannoch {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::optional<std::int64_t> FormattedNumberInputField::Parse(std::string_view text, std::string_view separator)
{
    std::string digits;
    digits.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            i += separator.size();
            continue;
        }
        digits += text[i++];
    }
    std::string_view rest(digits);
    while (!rest.empty() && IsSpace(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && IsSpace(rest.back()))
        rest.remove_suffix(1);
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
        if (!rest.empty() && rest.front() == '-')
            return std::nullopt;
    }
    if (rest.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end != rest.data() + rest.size())
        return std::nullopt;
    if (value == std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return value;
}

int FormattedNumberInputField::SeparatorsBefore(std::string_view text, int count, std::string_view separator)
{
    if (count <= 0 || separator.empty())
        return 0;
    const std::string_view head = text.substr(0, static_cast<std::size_t>(count));
    int found = 0;
    for (std::size_t at = head.find(separator); at != std::string_view::npos;
         at = head.find(separator, at + separator.size()))
        ++found;
    return found;
}

int FormattedNumberInputField::CorrectedPosition(
    int p, std::string_view typed, std::string_view formatted, std::string_view separator)
{
    const int shift = static_cast<int>(formatted.size()) - static_cast<int>(typed.size());
    return p + SeparatorsBefore(formatted, p + shift, separator) - SeparatorsBefore(typed, p, separator);
}

std::string FormattedNumberInputField::SetValue(std::int64_t value)
{
    _currentValue = value;
    return EndEdit();
}

std::string FormattedNumberInputField::EndEdit() const
{
    return StringUtility::FormatInt(_currentValue);
}

FormattedNumberInputField::Edit FormattedNumberInputField::TextChanged(const std::string& typed, Caret caret)
{
    const std::string separator = StringUtility::NumberSeparator();
    Edit edit { typed, std::nullopt };
    if (const auto parsed = Parse(typed, separator)) {
        _currentValue = *parsed;
        edit.text = StringUtility::FormatInt(_currentValue);
        const auto correct = [&](int p) { return CorrectedPosition(p, typed, edit.text, separator); };
        edit.caret = Caret { correct(caret.position), correct(caret.anchor), correct(caret.focus) };
    } else {
        _currentValue = 0;
    }
    onValueChanged.emit(_currentValue);
    return edit;
}

} // namespace brannoch
