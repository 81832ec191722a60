/*
 * Turns condition texts into editable rows and back. Init splits each text at its points and fills
 * a row from the parts, the setters change the row's inputs, and Confirm collects one text per
 * shown row. Row numbers passed in by callers count shown rows only, and PlaceOf translates them
 * into places in the full list, which includes hidden rows. The setters write through Edit, which
 * drops the stored text, and from then on Value builds the text from the inputs.
 */
#include "tools/data/ConditionListEditor.h"

#include "tools/data/TextTrim.h"

#include <algorithm>
#include <stdexcept>

namespace brannoch {

namespace {
/// The parts of a condition text between its points.
std::vector<std::string> SplitAtPoints(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The result has at least one part, so callers may take front() unchecked: an empty text gives
    // one empty part, and "a..b" gives "a", "" and "b".
    while (true) {
        const std::size_t point = text.find('.', start);
        parts.push_back(text.substr(start, point == std::string::npos ? std::string::npos : point - start));
        if (point == std::string::npos)
            return parts;
        start = point + 1;
    }
}

/// The trimmed digits as a whole number the game reads: empty counts as 0, and more than the largest 32-bit
/// number counts as that number.
std::string WholeDigits(const std::string& digits)
{
    const std::string trimmed = TrimBlanks(digits);
    // Leading zeros go first so that the length can stand for the size below: "007" becomes "7",
    // while "" and "000" become "0".
    const std::size_t first = trimmed.find_first_not_of('0');
    if (first == std::string::npos)
        return "0";
    const std::string significant = trimmed.substr(first);
    constexpr std::string_view largest = "2147483647";
    // Digit texts of equal length compare like the numbers they spell, so nothing is converted and
    // no length can overflow: "2147483648" has ten digits, compares greater and is capped.
    if (significant.size() > largest.size() || (significant.size() == largest.size() && significant > largest))
        return std::string(largest);
    return significant;
}
} // namespace

const std::vector<ConditionType>& ConditionListEditor::ConditionTypes()
{
    // A position in this list is the value of Row::type, and position 0 is the type an added row
    // starts with, so the order matters.
    static const std::vector<ConditionType> types {
        { "character_level", ConditionParamsType::Int },
        { "technology_researched", ConditionParamsType::String },
        { "game_days_passed", ConditionParamsType::Int },
        { "employees_number", ConditionParamsType::Int },
        { "games_developed", ConditionParamsType::Int },
        { "date_passed", ConditionParamsType::String },
        { "feature_level", ConditionParamsType::StringAndInt },
    };
    return types;
}

bool ConditionListEditor::TakesText(int type)
{
    // A row of type -1 takes neither a text nor a number, so SetText and SetNumber leave it alone.
    if (type < 0 || type >= static_cast<int>(ConditionTypes().size()))
        return false;
    return ConditionTypes()[static_cast<std::size_t>(type)].paramsType != ConditionParamsType::Int;
}

bool ConditionListEditor::TakesNumber(int type)
{
    if (type < 0 || type >= static_cast<int>(ConditionTypes().size()))
        return false;
    return ConditionTypes()[static_cast<std::size_t>(type)].paramsType != ConditionParamsType::String;
}

std::string ConditionListEditor::Row::StoredKey() const
{
    return stored ? SplitAtPoints(*stored).front() : std::string();
}

std::string ConditionListEditor::Row::Value() const
{
    if (stored)
        return *stored;
    if (type < 0 || type >= static_cast<int>(ConditionTypes().size()))
        return {};
    const ConditionType& kind = ConditionTypes()[static_cast<std::size_t>(type)];
    // Text goes before number, the order SetValue reads them in. Type 6 with the text " ui " and
    // the number "007" gives "feature_level.ui.7".
    std::string value = kind.key;
    if (TakesText(type))
        value += "." + TrimBlanks(text);
    if (TakesNumber(type))
        value += "." + WholeDigits(number);
    return value;
}

void ConditionListEditor::Init(const std::vector<std::string>& conditions)
{
    // The list only grows. Rows beyond the new conditions are hidden below and wait for
    // AddCondition to reuse them.
    if (_rows.size() < conditions.size())
        _rows.resize(conditions.size());
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        _rows[index].shown = index < conditions.size();
        if (_rows[index].shown)
            SetValue(_rows[index], conditions[index]);
    }
}

std::size_t ConditionListEditor::AddCondition()
{
    auto hidden = std::find_if(_rows.begin(), _rows.end(), [](const Row& row) { return !row.shown; });
    // The iterator is taken from insert because growing the vector may invalidate the old one.
    if (hidden == _rows.end())
        hidden = _rows.insert(_rows.end(), Row {});
    hidden->shown = true;
    SetEmpty(*hidden);
    // Counts the shown rows before this place: if the first row is shown and the second was
    // hidden, the second is filled and 1 is returned.
    return static_cast<std::size_t>(std::count_if(_rows.begin(), hidden, [](const Row& row) { return row.shown; }));
}

void ConditionListEditor::Remove(std::size_t row)
{
    _rows[PlaceOf(row)].shown = false;
}

void ConditionListEditor::SetType(std::size_t row, int type)
{
    if (type < 0 || type >= static_cast<int>(ConditionTypes().size()))
        return;
    // The text and number stay in the row when the type changes; Value simply omits an input the
    // new type does not take.
    Edit(row).type = type;
}

void ConditionListEditor::SetText(std::size_t row, const std::string& text)
{
    // This test has to come before Edit, which would drop the stored condition even though nothing
    // is changed.
    if (!TakesText(Shown(row).type))
        return;
    Edit(row).text = text;
}

void ConditionListEditor::SetNumber(std::size_t row, const std::string& number)
{
    if (!TakesNumber(Shown(row).type))
        return;
    std::string digits;
    // Signs and points are dropped with the other characters, so "-12" becomes "12" and "1.5"
    // becomes "15".
    std::copy_if(number.begin(), number.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    Edit(row).number = digits;
}

std::size_t ConditionListEditor::ShownCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_rows.begin(), _rows.end(), [](const Row& row) { return row.shown; }));
}

const ConditionListEditor::Row& ConditionListEditor::Shown(std::size_t row) const
{
    return _rows[PlaceOf(row)];
}

std::vector<std::string> ConditionListEditor::Confirm() const
{
    std::vector<std::string> conditions;
    for (const Row& row : _rows) {
        if (row.shown)
            conditions.push_back(row.Value());
    }
    return conditions;
}

void ConditionListEditor::SetValue(Row& row, const std::string& condition)
{
    const std::vector<std::string> parts = SplitAtPoints(condition);
    const std::vector<ConditionType>& types = ConditionTypes();
    const auto match = std::find_if(
        types.begin(), types.end(), [&](const ConditionType& type) { return parts.front() == type.key; });
    row.stored = condition;
    // The inputs are reset first, since a reused row may hold old ones and the condition may lack
    // parts. A bare "feature_level" shows an empty text and 0, yet is handed back unchanged from
    // the stored text.
    row.text.clear();
    row.number = "0";
    if (match == types.end()) {
        row.type = -1;
        return;
    }
    row.type = static_cast<int>(match - types.begin());
    switch (match->paramsType) {
    case ConditionParamsType::String: {
        std::string text;
        // A text may contain points itself, so the remaining parts are joined again:
        // "date_passed.1.2.2000" shows "1.2.2000".
        for (std::size_t index = 1; index < parts.size(); ++index)
            text += (index > 1 ? "." : "") + parts[index];
        row.text = text;
        break;
    }
    case ConditionParamsType::Int:
        if (parts.size() > 1)
            row.number = parts[1];
        break;
    case ConditionParamsType::StringAndInt:
        if (parts.size() > 1)
            row.text = parts[1];
        if (parts.size() > 2)
            row.number = parts[2];
        break;
    }
}

void ConditionListEditor::SetEmpty(Row& row)
{
    // A reused row may still hold its earlier condition, which Value would return instead of the
    // new inputs.
    row.stored.reset();
    row.type = 0;
    row.text.clear();
    row.number = "0";
}

ConditionListEditor::Row& ConditionListEditor::Edit(std::size_t row)
{
    Row& edited = _rows[PlaceOf(row)];
    edited.stored.reset();
    return edited;
}

std::size_t ConditionListEditor::PlaceOf(std::size_t row) const
{
    std::size_t seen = 0;
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        // The counter advances on shown rows only, because the left test short-circuits. With the
        // rows shown, hidden, shown, row 1 is place 2.
        if (_rows[index].shown && seen++ == row)
            return index;
    }
    throw std::out_of_range("No condition row " + std::to_string(row));
}

} // namespace brannoch
