#pragma once

#include "core/saves/SerializableDictionary.h"

#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The tunable values page of a developer tool: the real values it edits, what each input shows when the page opens,
/// the values the developer typed, and writing them into the player's custom table. Only a typed value is ever
/// stored, so a key the table lacks shows 1 and the rules keep their own default until something is typed.
class TunableValuesForm {
public:
    explicit TunableValuesForm(std::vector<std::string> keys);

    const std::vector<std::string>& Keys() const { return _keys; }

    /// Loads the live table "balance_values" from where the game data comes from. Throws RecordError or IoError.
    static void LoadTable();

    /// The text of the key's input: the live value, or 1 when the table lacks it, with at most four decimals.
    static std::string Shown(const std::string& key);
    /// Stores the text when it reads as a real; false, changing nothing, when it does not.
    bool Type(const std::string& key, std::string_view text);
    /// What was typed since the tool opened, by key.
    const DoubleDictionary& Typed() const { return _typed; }

    /// Writes the tool's keys that hold a value into the player's custom table "balance_values", starting from that
    /// file when there is one and from the built-in table otherwise, so that every other value the player edited
    /// stays. The file is replaced in one step; a failure (IoError, RecordError for a custom file that cannot be
    /// read) leaves it as it was.
    void Write() const;

private:
    std::vector<std::string> _keys;
    DoubleDictionary _typed;
};

} // namespace brannoch
