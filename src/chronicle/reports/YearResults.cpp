/*
 * Prepares the year-end text: the year, the products released in it, and the copies and income
 * summed over its months.
 */
#include "chronicle/reports/YearResults.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/utility/Saturating.h"

#include <charconv>
#include <fmt/format.h>

namespace brannoch {

// Reads the digits after the last point, so "12.03.2021" gives 2021. No point, nothing after it,
// or trailing characters as in "12.03.2021x" give 0.
int YearResults::YearOf(const std::string& date)
{
    const std::size_t point = date.rfind('.');
    if (point == std::string::npos)
        return 0;
    int year = 0;
    const char* first = date.data() + point + 1;
    const char* last = date.data() + date.size();
    const auto [end, error] = std::from_chars(first, last, year);
    return error == std::errc() && end == last ? year : 0;
}

// Counts back from the newest date and stops at the first one from another year, so the dates must
// be in chronological order. For 2020, 2021, 2021 the year 2021 gives 2, but 2020 gives 0.
int YearResults::CountReleased(const std::vector<std::string>& releaseDates, int year)
{
    int count = 0;
    for (auto it = releaseDates.rbegin(); it != releaseDates.rend() && YearOf(*it) == year; ++it)
        ++count;
    return count;
}

std::string YearResults::Text(int year, int productsReleased, const Reports::YearReport& report)
{
    const std::int64_t copies = Saturating::Sum(report.copiesSold);
    const std::int64_t income = Saturating::Sum(report.income);
    return fmt::format(fmt::runtime(LanguageController::GetCapString("year_results")), year, productsReleased,
        StringUtility::FormatInt(copies, true), StringUtility::FormatInt(income, true));
}

} // namespace brannoch
