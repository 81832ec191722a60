#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brannoch {

/// The one number form of the data editor and the developer tools, whatever the machine's language: a point before the
/// decimals, no grouping. The whole text must be the number (blanks around it are allowed), so "1,5" is no number at
/// all rather than 1 or 15.
class InvariantNumber {
public:
    static std::optional<double> ParseReal(std::string_view text);
    static std::optional<std::int64_t> ParseWhole(std::string_view text);
    /// A whole number that fits 32 bits.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    /// At most `decimals` decimals without trailing zeros: 0.25 gives "0.25", 2 gives "2", 0.00004 gives "0".
    static std::string FormatReal(double value, int decimals = 4);
};

} // namespace brannoch
