/*
 * Picks the numbers and range captions for the statistics graph. A caller asks Shown first, offers
 * the captions from RangeChoices, and passes the chosen position to Values as `range`. The last
 * slot of a series is the period still running, so captions and values both leave it out.
 */
#include "chronicle/reports/StatisticsGraph.h"

#include "core/text/LanguageController.h"

#include <fmt/format.h>

namespace brannoch {

namespace {

using Data = StatisticsController::StatisticsData;

// The translated text is itself the format string, hence fmt::runtime. Four slots give the number
// 3; `slots` must be at least 1 because the subtraction is unsigned.
std::string Choice(const char* key, std::size_t slots)
{
    return fmt::format(fmt::runtime(LanguageController::GetCapString(key)), slots - 1);
}

} // namespace

bool StatisticsGraph::Shown(const Data& data)
{
    return data.weeklyCompanyPrice.size() >= MinimumSlots;
}

std::vector<std::string> StatisticsGraph::RangeChoices(const Data& data)
{
    std::vector<std::string> choices { Choice("last_x_weeks", data.weeklyCompanyPrice.size()) };
    if (data.monthlyCompanyPrice.size() >= MinimumSlots)
        choices.push_back(Choice("last_x_months", data.monthlyCompanyPrice.size()));
    if (data.yearlyCompanyPrice.size() >= MinimumSlots)
        choices.push_back(Choice("last_x_years", data.yearlyCompanyPrice.size()));
    return choices;
}

std::vector<std::int64_t> StatisticsGraph::Values(const Data& data, int series, int range)
{
    // One bad index resets both, so series 7 with range 2 shows series 0 over range 0 and the
    // casts below stay within the enums.
    if (series < 0 || series >= 6 || range < 0 || range >= 3)
        series = range = 0;
    const std::vector<std::int64_t>& values = StatisticsController::GetSeries(
        data, static_cast<StatisticsController::Series>(series), static_cast<StatisticsController::Period>(range));
    // Stepping back from end() is undefined on an empty list. A single slot passes and yields an
    // empty result.
    if (values.empty())
        return {};
    return { values.begin(), values.end() - 1 };
}

} // namespace brannoch
