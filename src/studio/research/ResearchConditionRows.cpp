/*
 * Turns the unmet conditions of a technology into rows for display. For each condition the type
 * picks the icon, which figure of the game's progress is the current value, and how the required
 * value and the text are read from the condition's values. Progress then makes a bar out of the
 * two numbers.
 */
#include "studio/research/ResearchConditionRows.h"

#include "core/balance/BalanceValuesController.h"
#include "core/conditions/GameCondition.h"
#include "core/conditions/GameProgress.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
// A condition with too few values throws here, since at() checks the index.
std::int32_t Number(const GameCondition& condition, std::size_t index)
{
    return GameCondition::ParseNumber(condition.Values().at(index));
}
} // namespace

float ResearchConditionRows::Row::Progress() const
{
    // A target of zero or less counts as met, which also keeps the division below away from zero.
    if (required <= 0)
        return 1;
    // 3 of 4 gives 0.75; 6 of 4 is held at 1, and a negative current value at 0.
    return std::clamp(static_cast<float>(current) / static_cast<float>(required), 0.0f, 1.0f);
}

std::vector<ResearchConditionRows::Row> ResearchConditionRows::Rows(const ResearchTechnology& technology)
{
    const GameProgress& progress = GameProgress::Current();
    std::vector<Row> rows;
    for (const GameCondition* condition : technology.GetUnmetConditions()) {
        const std::string& type = condition->Type();
        Row row;
        const std::string start = BalanceValuesController::GetString("start_date", "01.01.1995");
        if (type == "game_days_passed") {
            // The days count from the company's first day: the row shows the date on which they have passed.
            row = { "icon.time", progress.TotalDays(), Number(*condition, 0), {} };
            // The required days are added to the start date's day number, so a requirement of 30
            // shows the date 30 days after the start.
            row.text = TimeController::GetDateString(TimeController::GetDateDays(start) + row.required);
        } else if (type == "date_passed") {
            const std::string& date = condition->Values().at(0);
            // The date becomes a distance from the start date, to be comparable with the total
            // days played: a date 45 days after the start requires 45.
            row = { "icon.time", progress.TotalDays(),
                TimeController::GetDateDays(date) - TimeController::GetDateDays(start), date };
        } else if (type == "feature_level") {
            const std::string& key = condition->Values().at(0);
            row = { "icon.feature", progress.FeatureLevel(key), Number(*condition, 1), {} };
            // When the feature cannot be found, the general icon stays and the level text stands
            // without a title.
            const GameFeature* feature = nullptr;
            if (DataManager::Exists() && DataManager::TryGetFeature(key, feature)) {
                row.icon = feature->iconKey;
                row.text = LanguageController::GetCapString(feature->titleKey);
            }
            row.text += fmt::format(": {}: {}/{}", LanguageController::GetString("level"), row.current, row.required);
        } else if (type == "character_level") {
            row = { "icon.employees", static_cast<std::int32_t>(progress.CharacterLevel()), Number(*condition, 0), {} };
            row.text = fmt::format(
                "{}: {}/{}", LanguageController::GetCapString("character_level"), row.current, row.required);
        } else if (type == "games_developed") {
            row = { "icon.gameplay", progress.GamesDeveloped(), Number(*condition, 0), {} };
            row.text = fmt::format(
                "{}: {}/{}", LanguageController::GetCapString("games_released"), row.current, row.required);
        } else if (type == "employees_number") {
            row = { "icon.employees", progress.EmployeesNumber(), Number(*condition, 0), {} };
            row.text
                = fmt::format("{}: x{}/{}", LanguageController::GetCapString("employees"), row.current, row.required);
        } else {
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace brannoch
