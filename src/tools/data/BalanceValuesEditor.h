#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The balance values page of the data editor: one row for every tunable value of the player's copy of
/// "balance_values", completed with the built-in values the copy lacks. While it is open the live tunable values are
/// the player's copy; closing reloads them from where the game reads them.
class BalanceValuesEditor {
public:
    /// The three maps of the table.
    enum class ValueType { Double = 0, Long = 1, String = 2 };

    /// One tunable value. A real keeps the value it was read with, so that saving a row the player never touched
    /// writes that value exactly rather than its four-decimal display.
    struct Row {
        std::string key;
        ValueType type = ValueType::Double;
        std::string text; // reals and texts, as shown and typed
        std::int64_t longValue = 0;
        double storedReal = 0;
        bool edited = false;

        /// "{key} ({kind})".
        std::string Title() const;
    };

    static const char* TypeName(ValueType type);

    /// Reads the custom file, makes its values the live ones and builds the rows: the long map, then the text map,
    /// then the real map, each in the file's order followed by the built-in keys it lacks. False (logged) when the
    /// file is missing or no such table: the page then stays closed.
    bool Open();
    bool IsOpen() const { return _open; }
    const std::vector<Row>& Rows() const { return _rows; }

    void SetText(std::size_t row, std::string text);
    void SetLong(std::size_t row, std::int64_t value);

    /// Writes the rows over the custom file, indented, and closes the page. A real that does not parse is written as
    /// 0, a text trimmed. False when the write failed: the page stays open with its edits and the file is unchanged.
    bool Save();
    /// Closes the page without writing and reloads the live tunable values.
    void Close();

private:
    Row& At(std::size_t row);

    std::vector<Row> _rows;
    bool _open = false;
};

} // namespace brannoch
