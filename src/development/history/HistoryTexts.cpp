#include "development/history/HistoryTexts.h"

#include "core/math/CustomMath.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/release/ReleaseStageController.h"

#include <fmt/format.h>

namespace brannoch {

std::string HistoryTexts::AwardsText(const std::vector<std::string>& awards)
{
    std::string text;
    for (const std::string& award : awards) {
        const std::size_t point = award.find('.');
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
