#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// Money or copies by name, shortened for a report or a chart's legend: largest first, each cut to whole thousands,
/// the first three kept (all four when there are exactly four) and the rest gathered into one remainder.
class CondensedAmounts {
public:
    struct Entry {
        std::string name;
        std::int64_t amount = 0;

        bool operator==(const Entry&) const = default;
    };

    static constexpr std::size_t Kept = 3;

    /// Equal amounts keep the order they came in.
    static CondensedAmounts Of(std::vector<Entry> entries);
    /// Adds `amount` to the entry of that name, or appends one.
    static void AddInto(std::vector<Entry>& entries, const std::string& name, std::int64_t amount);
    static std::int64_t Sum(const std::vector<Entry>& entries);

    std::vector<Entry> kept;
    /// The entries past the kept ones, summed after their cut.
    std::int64_t remainder = 0;
    /// Whether any entry went into the remainder, even one cut to nothing.
    bool gathered = false;
    /// The sum of every cut amount.
    std::int64_t total = 0;
};

} // namespace brannoch
