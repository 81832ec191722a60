/*
 * Builds display strings and chart data for the history pages from raw sales figures and award
 * keys. StatisticsOf is the only part that filters its input, and it calls WeekText for the
 * caption of each week it keeps; the labels go through LanguageController.
 */
#include "development/history/HistoryTexts.h"

#include "core/math/CustomMath.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/utility/Saturating.h"
#include "development/release/ReleaseStageController.h"

#include <fmt/format.h>

namespace brannoch {

std::optional<HistoryTexts::Statistics> HistoryTexts::StatisticsOf(
    const std::vector<std::int64_t>& revenue, std::int64_t expenses)
{
    Statistics statistics;
    for (std::size_t week = 0; week < revenue.size(); ++week) {
        if (revenue[week] <= 0)
            continue;
        statistics.weeks.push_back(revenue[week]);
        // The number comes from the position in the sales, not in the filtered list, so gaps stay
        // visible: revenues of 500, 0 and 300 give weeks 1 and 3.
        statistics.weekNumbers.push_back(static_cast<int>(week) + 1);
        statistics.weekTexts.push_back(WeekText(week + 1, revenue[week]));
    }
    if (statistics.weeks.empty())
        return std::nullopt;
    // The total runs over the whole input, including the weeks the chart leaves out.
    statistics.revenueText = fmt::format("{}: {}$", LanguageController::GetCapString("revenue"),
        StringUtility::FormatInt(Saturating::Sum(revenue), true));
    statistics.expensesText = fmt::format(
        "{}: {}$", LanguageController::GetCapString("expenses"), StringUtility::FormatInt(expenses, true));
    return statistics;
}

std::string HistoryTexts::AwardsText(const std::vector<std::string>& awards)
{
    std::string text;
    for (const std::string& award : awards) {
        const std::size_t point = award.find('.');
        // An award is split at its first point: "best_game.1999" gives the key "best_game" and the
        // year "1999". Without a point the whole string is the key and no year follows.
        const std::string key = point == std::string::npos ? award : award.substr(0, point);
        const std::string year = point == std::string::npos ? std::string() : award.substr(point + 1);
        if (!text.empty())
            text += ", ";
        text += LanguageController::GetCapString(key);
        if (!year.empty())
            text += " " + year;
    }
    return text;
}

std::string HistoryTexts::RatingText(float rating)
{
    return ReleaseStageController::ShortRating(CustomMath::Round(rating, 2)) + " / 10";
}

std::string HistoryTexts::WeekText(std::size_t week, std::int64_t revenue)
{
    return fmt::format("{} {}: {}$", LanguageController::GetCapString("week"), week, StringUtility::FormatInt(revenue));
}

} // namespace brannoch
