/*
 * Edits chosen real values of the live balance table and saves them to the player's custom copy.
 * Typing changes the live table at once and also remembers the value. Write takes its values from
 * the live table, not from the typed ones, and lays them over a freshly read file.
 */
#include "tools/TunableValuesForm.h"

#include "core/balance/BalanceValuesController.h"
#include "core/data/DataLoader.h"
#include "core/saves/RecordJson.h"
#include "platform/files/FileSystem.h"
#include "tools/InvariantNumber.h"

#include <utility>

namespace brannoch {

namespace {

constexpr const char* TableKey = "balance_values";

BalanceValuesController::BalanceValuesData StartingTable()
{
    FileSystem& files = FileSystem::Current();
    for (const fs::path& path : { DataLoader::CustomPath(TableKey), DataLoader::BuiltInPath(TableKey) }) {
        if (!files.Exists(path))
            continue;
        const std::string text = files.ReadFile(path);
        // A blank file counts as an empty table and ends the search, so a blank custom file does
        // not fall back to the built-in one.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            return {};
        return RecordJson::FromText<BalanceValuesController::BalanceValuesData>(text);
    }
    return {};
}

} // namespace

TunableValuesForm::TunableValuesForm(std::vector<std::string> keys)
    : _keys(std::move(keys))
{ }

void TunableValuesForm::LoadTable()
{
    BalanceValuesController::LoadBalanceValues();
}

std::string TunableValuesForm::Shown(const std::string& key)
{
    return InvariantNumber::FormatReal(BalanceValuesController::GetDouble(key, 1));
}

bool TunableValuesForm::Type(const std::string& key, std::string_view text)
{
    const std::optional<double> value = InvariantNumber::ParseReal(text);
    if (!value)
        return false;
    _typed.Set(key, *value);
    BalanceValuesController::SetDouble(key, *value);
    return true;
}

void TunableValuesForm::Write() const
{
    BalanceValuesController::BalanceValuesData table = StartingTable();
    const BalanceValuesController::BalanceValuesData live = BalanceValuesController::GetBalanceValuesData();
    for (const std::string& key : _keys) {
        // A key with no live value is skipped, so the 1 that Shown displays for it is not written.
        if (const double* value = live.doubleValues.Find(key))
            table.doubleValues.Set(key, *value);
    }
    const fs::path path = DataLoader::CustomPath(TableKey);
    FileSystem& files = FileSystem::Current();
    files.CreateDirectories(path.parent_path());
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters
    // instead of making dump throw.
    files.ReplaceFile(path, RecordJson::Write(table).dump(4, ' ', false, RecordJson::Json::error_handler_t::replace));
}

} // namespace brannoch
