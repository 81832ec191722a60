#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brannoch {

/// The number form of the data editor's inputs, the same on every device: a point for decimals, no group
/// separators, so that a table edited under one language reads the same under another.
class InvariantNumbers {
public:
    /// "0.####": at most four decimals, trailing zeros dropped.
    static std::string FormatReal(double value);
    /// The text, without surrounding blanks, as a finite real; nothing when it is not one.
    static std::optional<double> ParseReal(std::string_view text);
    /// The text, without surrounding blanks, as a signed 64-bit whole number; nothing when it is not one.
    static std::optional<std::int64_t> ParseWhole(std::string_view text);
};

} // namespace brannoch
