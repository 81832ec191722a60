#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// Which parameters a condition type takes, in the order they follow its key.
enum class ConditionParamsType { String, Int, StringAndInt };

/// A condition type the editor offers: its key, shown as the choice, and its parameters.
struct ConditionType {
    const char* key;
    ConditionParamsType paramsType;
};

/// The shared condition editor of the data editor: one list of unlock conditions as text ("key.parameters"), one
/// row per condition, each with its type, a text and a number. Rows are never destroyed: removing hides a row, and
/// adding reuses the first hidden row in its own place. A row keeps the condition it was opened on, word for word,
/// until the player edits it, so a condition of a type the editor does not offer, or one that lacks a part, is
/// handed back as it was.
class ConditionListEditor {
public:
    /// The offered types, in the order of the type choices.
    static const std::vector<ConditionType>& ConditionTypes();
    static bool TakesText(int type);
    static bool TakesNumber(int type);

    struct Row {
        /// The offered type the row shows, or -1 for a stored type the editor does not offer.
        int type = 0;
        std::string text;
        std::string number = "0";
        /// The condition the row was opened on, while the player has not edited the row.
        std::optional<std::string> stored;
        bool shown = true;

        /// The stored condition's own type key when no offered type matches it.
        std::string StoredKey() const;
        /// The row's condition text: the stored one while untouched, otherwise the selected type's key with the
        /// inputs that type takes, trimmed, and the number as whole digits (empty counts as 0).
        std::string Value() const;
    };

    /// Opens on `conditions`: as many rows shown as conditions, each set to its condition; the rest hidden.
    void Init(const std::vector<std::string>& conditions);
    /// Shows an emptied row (first type, empty text, number 0) in the first hidden place or at the end. Returns
    /// its shown row.
    std::size_t AddCondition();
    /// Hides the shown row at once; it is left out of the confirmed list.
    void Remove(std::size_t row);

    void SetType(std::size_t row, int type);
    void SetText(std::size_t row, const std::string& text);
    /// Keeps the digits of `number` only.
    void SetNumber(std::size_t row, const std::string& number);

    std::size_t ShownCount() const;
    const Row& Shown(std::size_t row) const;
    /// The condition texts of the shown rows, in list order.
    std::vector<std::string> Confirm() const;

private:
    static void SetValue(Row& row, const std::string& condition);
    static void SetEmpty(Row& row);
    Row& Edit(std::size_t row);
    std::size_t PlaceOf(std::size_t row) const;

    std::vector<Row> _rows;
};

} // namespace brannoch
