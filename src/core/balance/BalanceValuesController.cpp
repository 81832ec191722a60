/*
 * Keeps the tunable values in one process-wide set of three maps and answers reads from it, using
 * the caller's fallback where a key is absent. Reads of 32-bit reals and 32-bit whole numbers come
 * from the map of doubles and are converted on the way out. Loading swaps in a whole new set
 * rather than merging, and the fixed multiplier tables stand apart from that set.
 */
#include "core/balance/BalanceValuesController.h"

#include "core/balance/Conversions.h"
#include "core/data/DataLoader.h"
#include "core/saves/RecordJson.h"

#include <algorithm>
#include <cctype>

namespace brannoch {

namespace {
BalanceValuesController::BalanceValuesData& Values()
{
    // As a function-local static the set is built on first use, so code that runs during static
    // initialisation can reach it as well.
    static BalanceValuesController::BalanceValuesData values;
    return values;
}

bool IsBlank(std::string_view text)
{
    // Empty text counts as blank, since all_of is true for an empty range. The cast is needed
    // because isspace is undefined for negative char values.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}
} // namespace

std::int64_t BalanceValuesController::GetLong(std::string_view key, std::int64_t fallback)
{
    return Values().longValues.Get(key, fallback);
}

std::string BalanceValuesController::GetString(std::string_view key, std::string fallback)
{
    return Values().stringValues.Get(key, std::move(fallback));
}

double BalanceValuesController::GetDouble(std::string_view key, double fallback)
{
    return Values().doubleValues.Get(key, fallback);
}

float BalanceValuesController::GetFloat(std::string_view key, float fallback)
{
    const double* value = Values().doubleValues.Find(key);
    return value ? Conversions::NarrowToFloat(*value) : fallback;
}

std::int32_t BalanceValuesController::GetInt(std::string_view key, std::int32_t fallback)
{
    // Looks in the doubles, not in longValues, so a key stored with SetLong alone is not found
    // here. A stored 2.9 gives 2; the fallback is returned without conversion.
    const double* value = Values().doubleValues.Find(key);
    return value ? Conversions::Truncate(*value) : fallback;
}

void BalanceValuesController::SetLong(const std::string& key, std::int64_t value)
{
    Values().longValues.Set(key, value);
}

void BalanceValuesController::SetString(const std::string& key, std::string value)
{
    Values().stringValues.Set(key, std::move(value));
}

void BalanceValuesController::SetDouble(const std::string& key, double value)
{
    Values().doubleValues.Set(key, value);
}

void BalanceValuesController::LoadBalanceValues()
{
    // When there is no text to load, the current values stay.
    if (const auto text = DataLoader::LoadJson("balance_values"))
        LoadBalanceValues(*text);
}

void BalanceValuesController::LoadBalanceValues(std::string_view text)
{
    if (IsBlank(text))
        return;
    // The text is parsed in full before the assignment, so a parse that throws leaves the old
    // values in place. Keys set earlier but missing from the text are gone afterwards.
    Values() = RecordJson::FromText<BalanceValuesData>(text);
}

BalanceValuesController::BalanceValuesData BalanceValuesController::GetBalanceValuesData()
{
    return Values();
}

std::string BalanceValuesController::ToText(const BalanceValuesData& data)
{
    return RecordJson::ToText(data);
}

const FloatDictionary& BalanceValuesController::GRAPHICS_TECHNOLOGY_MULTIPLIERS()
{
    static const FloatDictionary table = [] {
        FloatDictionary multipliers;
        multipliers.Add("text", 1.0f);
        multipliers.Add("2d_level_1", 1.0f);
        multipliers.Add("2d_level_2", 1.1f);
        multipliers.Add("2d_level_3", 1.25f);
        multipliers.Add("3d_level_1", 1.2f);
        multipliers.Add("3d_level_2", 1.3f);
        multipliers.Add("3d_level_3", 1.4f);
        multipliers.Add("3d_level_4", 1.5f);
        multipliers.Add("3d_level_5", 1.65f);
        return multipliers;
    }();
    return table;
}

float BalanceValuesController::PriceGameSizeMultiplier(std::string_view gameSize)
{
    if (gameSize == "Medium")
        return PRICE_GAME_SIZE_MULTIPLIERS[1];
    if (gameSize == "AAA")
        return PRICE_GAME_SIZE_MULTIPLIERS[2];
    return PRICE_GAME_SIZE_MULTIPLIERS[0];
}

void BalanceValuesController::Reset()
{
    Values() = {};
}

} // namespace brannoch
