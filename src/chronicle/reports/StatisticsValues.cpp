/*
 * Formats the totals panel from the recorded statistics and the studio figures the caller
 * supplies. Of fills ten labels by fixed position, then three bars, each with a fraction for its
 * length and its own text. Labels 6 and 9 are bare captions, since their figures stand on the
 * rating and progress bars.
 */
#include "chronicle/reports/StatisticsValues.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numeric>

namespace brannoch {

namespace {

std::string Cap(const char* key)
{
    return LanguageController::GetCapString(key);
}

std::string Money(std::int64_t value)
{
    return StringUtility::FormatInt3Symbols(value) + "$";
}

} // namespace

StatisticsValues StatisticsValues::Of(const StatisticsController::StatisticsData& data, const Studio& studio)
{
    StatisticsValues values;
    // Whole hours and the minutes left over: 135 minutes read as 2h 15m.
    values.labels[0]
        = fmt::format("{0}: {1}h {2}m", Cap("time_spent"), data.minutesInGame / 60, data.minutesInGame % 60);
    values.labels[1] = Cap("company_price") + ": " + Money(studio.companyPrice);
    values.labels[2] = Cap("total_earned") + ": " + Money(data.totalEarned);
    values.labels[3] = Cap("total_spent") + ": " + Money(data.totalSpent);
    values.labels[4] = fmt::format("{0}: {1}", Cap("technologies_researched"), studio.technologiesResearched);
    // The number of released games is taken from the ratings, so the caller has to pass one rating
    // per game.
    values.labels[5] = fmt::format("{0}: {1}", Cap("games_released"), studio.ratings.size());
    values.labels[6] = Cap("average_games_rating");
    values.labels[7] = Cap("total_bugs_fixed") + ": " + StringUtility::FormatInt(data.totalBugsFixed);
    values.labels[8] = fmt::format("{0}: {1}", Cap("awards_won"), data.awardsWon);
    values.labels[9] = Cap("game_progress");

    // A studio with no technologies gets 0 instead of a division by zero. The clamp keeps the bar
    // full if more are researched than the total names.
    const float share = studio.technologies > 0
        ? std::clamp(
            static_cast<float>(studio.technologiesResearched) / static_cast<float>(studio.technologies), 0.F, 1.F)
        : 0.F;
    // The cast cuts the fraction off instead of rounding, so 2 of 3 reads 66%.
    values.technologies = { share, fmt::format("{}%", static_cast<int>(share * 100)) };

    // The panel only fills while a game has been released, but an empty list must not divide by zero.
    const double mean = studio.ratings.empty() ? 0.0
                                               : std::accumulate(studio.ratings.begin(), studio.ratings.end(), 0.0)
            / static_cast<double>(studio.ratings.size());
    // Ratings run to 10. A mean of 7.26 becomes 72.6, rounds to 73 and gives 7.3; the bar is built
    // from that rounded figure, so 0.73 matches its label.
    const double rounded = std::round(mean * 10) / 10;
    values.rating = { std::clamp(static_cast<float>(rounded / 10), 0.F, 1.F), fmt::format("{:.1f}", rounded) };

    // Clamping comes first, so it bounds both bar and text. The bar keeps the exact value while
    // the text is rounded: 45.67 gives 0.4567 and 45.7%.
    const float progress = std::clamp(studio.gameProgress, 0.F, 100.F);
    values.progress = { progress / 100, fmt::format("{:.1f}%", std::round(progress * 10) / 10) };
    return values;
}

} // namespace brannoch
