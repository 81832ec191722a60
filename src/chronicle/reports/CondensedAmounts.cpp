/*
 * Sorts named amounts, cuts them to thousands and splits them into kept entries and a remainder.
 * AddInto can build the list that Of shortens; Sum adds up a list uncut.
 */
#include "chronicle/reports/CondensedAmounts.h"

#include <algorithm>

namespace brannoch {

CondensedAmounts CondensedAmounts::Of(std::vector<Entry> entries)
{
    std::stable_sort(
        entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.amount > b.amount; });
    // Four entries are all kept, so a remainder gathers at least two: five entries give three kept
    // and two gathered.
    const std::size_t kept = entries.size() == Kept + 1 ? entries.size() : Kept;
    CondensedAmounts result;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry entry = entries[i];
        // 12,750 becomes 12,000 and 999 becomes 0. Summing after the cut makes the kept amounts
        // and the remainder add up to `total`.
        entry.amount -= entry.amount % 1000;
        result.total += entry.amount;
        if (i < kept) {
            result.kept.push_back(std::move(entry));
        } else {
            result.remainder += entry.amount;
            result.gathered = true;
        }
    }
    return result;
}

void CondensedAmounts::AddInto(std::vector<Entry>& entries, const std::string& name, std::int64_t amount)
{
    const auto it = std::find_if(entries.begin(), entries.end(), [&name](const Entry& e) { return e.name == name; });
    if (it == entries.end())
        entries.push_back({ name, amount });
    else
        it->amount += amount;
}

std::int64_t CondensedAmounts::Sum(const std::vector<Entry>& entries)
{
    std::int64_t sum = 0;
    for (const Entry& entry : entries)
        sum += entry.amount;
    return sum;
}

} // namespace brannoch
