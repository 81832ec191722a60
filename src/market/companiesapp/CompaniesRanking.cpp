/*
 * Builds the two market views of the companies app from the rivals and the player's company. Rows
 * sorts the rivals and slips the player in during a single pass. MarketTotals adds every history
 * into twelve month slots whose last slot is the newest month, then drops the months without a
 * positive total.
 */
#include "market/companiesapp/CompaniesRanking.h"

#include "core/utility/Saturating.h"
#include "market/companiesapp/CompanyFigures.h"

#include <algorithm>
#include <array>

namespace brannoch {

namespace {

constexpr std::size_t Months = 12;

/// Adds the last 12 values of `list` into the slots, right-aligned.
void AddRightAligned(std::array<std::int64_t, Months>& slots, const std::vector<std::int64_t>& list)
{
    const std::size_t count = std::min(list.size(), Months);
    for (std::size_t i = 0; i < count; ++i) {
        // Lists are matched at their newest end: three values land in slots 9 to 11, and of
        // fourteen values the first two are skipped.
        const std::int64_t value = list.at(list.size() - count + i);
        std::int64_t& slot = slots.at(Months - count + i);
        slot = Saturating::Add(slot, value);
    }
}

std::vector<std::int64_t> Positive(const std::array<std::int64_t, Months>& slots)
{
    std::vector<std::int64_t> values;
    // Values and revenues are filtered separately, so the two results can differ in length and one
    // index need not mean the same month in both.
    std::copy_if(slots.begin(), slots.end(), std::back_inserter(values), [](std::int64_t value) { return value > 0; });
    return values;
}

} // namespace

std::vector<CompaniesRanking::Row> CompaniesRanking::Rows(std::vector<Company> rivals, const Company& player)
{
    std::stable_sort(rivals.begin(), rivals.end(),
        [](const Company& a, const Company& b) { return a.companyPrice > b.companyPrice; });
    std::vector<Row> rows;
    rows.reserve(rivals.size() + 1);
    bool placed = false;
    for (Company& rival : rivals) {
        // Less-or-equal puts the player ahead of a rival of the same value: a player at 300 among
        // rivals at 500, 300 and 300 takes the second row.
        if (!placed && rival.companyPrice <= player.companyPrice) {
            rows.push_back({ player, true });
            placed = true;
        }
        // The rival is moved only after its price was compared; the vector is this function's own
        // copy.
        rows.push_back({ std::move(rival), false });
    }
    if (!placed)
        rows.push_back({ player, true });
    return rows;
}

CompaniesRanking::Totals CompaniesRanking::MarketTotals(const std::vector<Company>& rivals, const Company& player)
{
    std::array<std::int64_t, Months> values {};
    std::array<std::int64_t, Months> revenues {};
    for (const Company& rival : rivals) {
        AddRightAligned(values, rival.priceHistory);
        AddRightAligned(revenues, rival.revenue);
    }
    AddRightAligned(values, player.priceHistory);
    AddRightAligned(revenues, player.revenue);

    Totals totals;
    totals.values = Positive(values);
    totals.revenues = Positive(revenues);
    // This is the newest month with a positive total, which may be older than the last slot.
    totals.lastValue = totals.values.empty() ? 0 : totals.values.back();
    for (const std::int64_t revenue : totals.revenues)
        totals.revenueSum = Saturating::Add(totals.revenueSum, revenue);
    return totals;
}

} // namespace brannoch
