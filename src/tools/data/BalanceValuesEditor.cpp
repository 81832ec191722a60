/*
 * Flattens the three maps of the balance table into one list of rows for editing and builds the
 * maps again on saving. Open makes the player's file live and fills its gaps from the built-in
 * table. The setters touch only the rows, so edits do not reach the live values until a successful
 * Save reloads them. Row indexes hold only until the next Open, Close or successful Save.
 */
#include "tools/data/BalanceValuesEditor.h"

#include "core/balance/BalanceValuesController.h"
#include "core/data/DataLoader.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "tools/InvariantNumber.h"
#include "tools/data/EditorFile.h"
#include "tools/data/TextTrim.h"

#include <stdexcept>

namespace brannoch {

namespace {
constexpr const char* Key = "balance_values";

using Data = BalanceValuesController::BalanceValuesData;

/// Adds to `target` every entry of `source` whose key it lacks, in the source's order.
template <typename Dictionary> void AddMissing(Dictionary& target, const Dictionary& source)
{
    for (const auto& [key, value] : source) {
        if (!target.Contains(key))
            target.Set(key, value);
    }
}

} // namespace

const char* BalanceValuesEditor::TypeName(ValueType type)
{
    switch (type) {
    case ValueType::Long:
        return "Long";
    case ValueType::String:
        return "String";
    case ValueType::Double:
        break;
    }
    // Shared by Double and by a value outside the enum, so there is always a name to return.
    return "Double";
}

std::string BalanceValuesEditor::Row::Title() const
{
    return key + " (" + TypeName(type) + ")";
}

bool BalanceValuesEditor::Open()
{
    const std::optional<std::string> text = EditorFile::Read(Key);
    if (!text)
        return false;
    Data builtIn;
    try {
        BalanceValuesController::LoadBalanceValues(*text);
        const auto builtInPath = DataLoader::BuiltInPath(Key);
        builtIn = RecordJson::FromText<Data>(
            FileUtility::RetryIO([&] { return FileSystem::Current().ReadFile(builtInPath); }));
    } catch (const std::exception& error) {
        Log::Error(std::string("The balance values cannot be opened: ") + error.what());
        return false;
    }

    Data merged = BalanceValuesController::GetBalanceValuesData();
    // Only absent keys are added: where the player has 2 and the built-in table 3, the row shows
    // 2.
    AddMissing(merged.longValues, builtIn.longValues);
    AddMissing(merged.stringValues, builtIn.stringValues);
    AddMissing(merged.doubleValues, builtIn.doubleValues);

    // The old rows are dropped only after both tables have been read, so a failed Open leaves the
    // rows and the open state as they were.
    _rows.clear();
    for (const auto& [key, value] : merged.longValues)
        _rows.push_back({ .key = key, .type = ValueType::Long, .longValue = value });
    for (const auto& [key, value] : merged.stringValues)
        _rows.push_back({ .key = key, .type = ValueType::String, .text = value });
    for (const auto& [key, value] : merged.doubleValues)
        _rows.push_back(
            { .key = key, .type = ValueType::Double, .text = InvariantNumber::FormatReal(value), .storedReal = value });
    _open = true;
    return true;
}

BalanceValuesEditor::Row& BalanceValuesEditor::At(std::size_t row)
{
    if (row >= _rows.size())
        throw std::out_of_range("No balance value row " + std::to_string(row));
    return _rows[row];
}

void BalanceValuesEditor::SetText(std::size_t row, std::string text)
{
    Row& edited = At(row);
    // Setting the text already shown does not count as an edit, so an untouched real keeps its
    // stored value: 0.12345678 is saved in full although the row shows four decimals. Once set,
    // the mark stays, and typing the old text back saves the short number.
    if (edited.text == text)
        return;
    edited.text = std::move(text);
    edited.edited = true;
}

void BalanceValuesEditor::SetLong(std::size_t row, std::int64_t value)
{
    At(row).longValue = value;
}

bool BalanceValuesEditor::Save()
{
    Data data;
    for (const Row& row : _rows) {
        if (row.type == ValueType::Double)
            data.doubleValues.Set(
                row.key, row.edited ? InvariantNumber::ParseReal(row.text).value_or(0) : row.storedReal);
    }
    for (const Row& row : _rows) {
        if (row.type == ValueType::Long)
            data.longValues.Set(row.key, row.longValue);
    }
    for (const Row& row : _rows) {
        if (row.type == ValueType::String)
            data.stringValues.Set(row.key, TrimBlanks(row.text));
    }
    if (!EditorFile::Write(Key, EditorFile::Indented(data)))
        return false;
    // Closing clears the rows, so it must wait until the write has succeeded.
    Close();
    return true;
}

void BalanceValuesEditor::Close()
{
    _open = false;
    _rows.clear();
    // A failed reload is only logged: the page is closed by then, and Save still reports the write
    // that went through.
    try {
        BalanceValuesController::LoadBalanceValues();
    } catch (const std::exception& error) {
        Log::Error(std::string("The balance values cannot be reloaded: ") + error.what());
    }
}

} // namespace brannoch
