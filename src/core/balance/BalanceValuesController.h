#pragma once

#include "core/saves/SerializableDictionary.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brannoch {

/// The tunable values of the simulation: every rate, power, divisor, threshold, price and the start money and date
/// are named values of the data table "balance_values", read at the moment of use with the default written at that
/// place. A key lives in one of three maps (whole numbers, texts, reals), and the map is part of its meaning: a value
/// in the real map is invisible to `GetLong`. Until a table is loaded every read gives its default.
///
/// Besides the tunable values it carries three fixed tables of multipliers that no table changes.
class BalanceValuesController {
public:
    /// The shape of the table "balance_values".
    struct BalanceValuesData {
        LongDictionary longValues;
        StringDictionary stringValues;
        DoubleDictionary doubleValues;

        bool operator==(const BalanceValuesData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("longValues", self.longValues);
            field("stringValues", self.stringValues);
            field("doubleValues", self.doubleValues);
        }
    };

    /// Each read takes any text as its key and builds no text of its own.
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback);
    static std::string GetString(std::string_view key, std::string fallback);
    static double GetDouble(std::string_view key, double fallback);
    /// The real value narrowed to 32 bits; throws std::out_of_range when it does not fit.
    static float GetFloat(std::string_view key, float fallback);
    /// The real value truncated toward zero; throws std::out_of_range when it does not fit.
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback);

    static void SetLong(const std::string& key, std::int64_t value);
    static void SetString(const std::string& key, std::string value);
    static void SetDouble(const std::string& key, double value);

    /// Makes the table's three maps the current ones (a map the text lacks is empty). Text that is empty or only
    /// white space changes nothing. Throws RecordError when the text is not such a table; the maps are then unchanged.
    static void LoadBalanceValues(std::string_view text);
    /// Loads the table "balance_values" from where the game data comes from: the slot's copy, the player's custom
    /// file or the built-in table.
    static void LoadBalanceValues();
    /// The three current maps, for the editors that write the table.
    static BalanceValuesData GetBalanceValuesData();
    /// The table as stored, for the editors and the slot's copy of the game data.
    static std::string ToText(const BalanceValuesData& data);

    /// Graphics technology key to its multiplier of production days and of feature levels.
    static const FloatDictionary& GRAPHICS_TECHNOLOGY_MULTIPLIERS();
    /// By game size: "Small", "Medium", "AAA".
    static constexpr std::array<float, 3> PRICE_GAME_SIZE_MULTIPLIERS { 0.4f, 0.6f, 0.8f };
    /// By console hardware aspect: CPU, GPU, RAM, storage.
    static constexpr std::array<std::int32_t, 4> CONSOLE_ASPECTS_MULTIPLIERS { 20, 30, 10, 5 };
    /// The entry of `PRICE_GAME_SIZE_MULTIPLIERS` for a size text; a size not in the list takes the first.
    static float PriceGameSizeMultiplier(std::string_view gameSize);

    /// Forgets every value, as at program start (tests).
    static void Reset();
};

} // namespace brannoch
