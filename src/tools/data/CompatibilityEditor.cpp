/*
 * Edits whole-number values as text and puts them back into the dictionary they came from. Init
 * keeps a pointer to the caller's dictionary, which must outlive the editing. SetText changes only
 * the texts, and Confirm stores the numbers and drops the pointer, so each Confirm needs its own
 * Init.
 */
#include "tools/data/CompatibilityEditor.h"

#include "interface/layout/UIUtils.h"

#include <charconv>
#include <stdexcept>

namespace brannoch {

const std::vector<std::string>& CompatibilityEditor::GenreKeys()
{
    static const std::vector<std::string> keys { "action", "simulation", "strategy", "rpg", "adventure", "casual" };
    return keys;
}

const std::vector<std::string>& CompatibilityEditor::AudienceKeys()
{
    static const std::vector<std::string> keys { "all", "kids", "adults" };
    return keys;
}

std::optional<std::int32_t> CompatibilityEditor::ReadWhole(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "12" and "-3" read, while "12a", " 12", "+12" and
    // "2147483648" do not.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

Color CompatibilityEditor::BandColour(std::string_view text)
{
    const std::optional<std::int32_t> value = ReadWhole(text);
    if (!value)
        return { 0.4f, 0.4f, 0.4f, 1.0f };
    return UIUtils::GetCompatibilityColor(*value);
}

CompatibilityEditor::CompatibilityEditor(std::vector<std::string> keys)
    : _keys(std::move(keys))
    , _texts(_keys.size())
{ }

void CompatibilityEditor::Init(IntDictionary& values)
{
    _values = &values;
    for (std::size_t index = 0; index < _keys.size(); ++index)
        _texts[index] = std::to_string(values.Get(_keys[index], Neutral));
}

void CompatibilityEditor::SetText(std::size_t index, std::string text)
{
    _texts.at(index) = std::move(text);
}

void CompatibilityEditor::Confirm()
{
    if (!_values)
        throw std::logic_error("The compatibility panel is not open");
    // Each key is written, so one the dictionary lacked gains an entry, and text that is no whole
    // number becomes Neutral.
    for (std::size_t index = 0; index < _keys.size(); ++index)
        _values->Set(_keys[index], ReadWhole(_texts[index]).value_or(Neutral));
    _values = nullptr;
}

} // namespace brannoch
