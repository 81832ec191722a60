/*
 * Keeps the index of one released console and turns console records into the texts, bars and rows
 * a history view shows. The open methods set the index to the newest console, and
 * ConsolesListItemChanged moves it once it has checked the range. The static methods work from a
 * record or an index and leave the selection alone. Lists, counts and best values are read from
 * CompanyDataController on each call, so nothing here has to be refreshed after a release.
 */
#include "development/consoles/history/ConsolesHistory.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/consoles/rating/ConsoleRatingController.h"
#include "development/consoles/release/ConsoleReleaseController.h"
#include "development/history/HistoryListViewGamePrefab.h"
#include "development/history/HistoryTexts.h"
#include "development/rating/RatingController.h"
#include "development/release/ReleaseStageController.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
std::string Cap(const std::string& key)
{
    return LanguageController::GetCapString(key);
}

float Bar(std::int64_t value, std::int64_t scale)
{
    // A scale of zero or less gives an empty bar instead of a division by zero. 30 on a scale of
    // 120 gives 0.25, and results outside 0 to 1 are clamped.
    return scale > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(scale), 0.0f, 1.0f) : 0.0f;
}

} // namespace

ConsolesHistory::ConsolesHistory() = default;

ConsolesHistory::~ConsolesHistory() = default;

bool ConsolesHistory::Available()
{
    // Exists is asked first, so the count is not read while there is no controller.
    return CompanyDataController::Exists() && CompanyDataController::GetConsolesNumber() > 0;
}

bool ConsolesHistory::OpenConsolesHistory()
{
    if (!Available())
        return false;
    // The last entry counts as the newest: with 3 consoles the selection becomes 2.
    _selected = CompanyDataController::GetConsolesNumber() - 1;
    return true;
}

bool ConsolesHistory::OpenListConsole(int id)
{
    if (!OpenConsolesHistory())
        return false;
    // The result is ignored on purpose of the fallback: an id out of range leaves the newest
    // console selected, and the call still succeeds.
    ConsolesListItemChanged(id);
    return true;
}

bool ConsolesHistory::ConsolesListItemChanged(int id)
{
    if (id < 0 || id >= CompanyDataController::GetConsolesNumber())
        return false;
    _selected = id;
    return true;
}

const PlayerConsole& ConsolesHistory::SelectedConsole() const
{
    // The selection is -1 until an open or a change has succeeded, so one of them must come first.
    return CompanyDataController::GetConsole(_selected);
}

std::optional<int> ConsolesHistory::FindByTitle(const std::string& title)
{
    const std::vector<PlayerConsole>& consoles = CompanyDataController::GetConsolesList();
    for (std::size_t i = 0; i < consoles.size(); ++i) {
        // The search stops at the first exact match, so of two consoles with the same title the
        // lower index is returned.
        if (consoles[i].title == title)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

bool ConsolesHistory::OpenConsoleFromList(const std::string& title)
{
    const std::optional<int> id = FindByTitle(title);
    return id && ConsolesListItemChanged(*id);
}

std::string ConsolesHistory::RatingText(float rating)
{
    return HistoryTexts::RatingText(rating);
}

std::string ConsolesHistory::AwardsText(const PlayerConsole& console)
{
    return HistoryTexts::AwardsText(console.awards);
}

ConsolesHistory::Details ConsolesHistory::DetailsOf(int id)
{
    const PlayerConsole& console = CompanyDataController::GetConsole(id);
    Details details;
    details.title = console.title;
    // Indexes start at 0 but the counter at 1: id 0 of 5 consoles reads "1 / 5".
    details.counter = fmt::format("{} / {}", id + 1, CompanyDataController::GetConsolesNumber());
    details.technologyText = fmt::format("{}: {}", Cap("technology"), console.technology);
    details.designText = fmt::format("{}: {}", Cap("design"), console.design);
    // The console's own value joins the maximum, so the scale is never below it. A technology of
    // 80 fills the bar when the best is 60, and gives 0.8 when the best is 100.
    details.technologyBar
        = Bar(console.technology, std::max(CompanyDataController::GetConsoleBestTechnology(), console.technology));
    details.designBar = Bar(console.design, std::max(CompanyDataController::GetConsoleBestDesign(), console.design));
    // All four aspects share one scale, so their bars can be compared with each other. With a best
    // of 50 and aspects 20, 40, 60 and 10 the scale is 60, and the third bar is full while the
    // first is a third.
    std::int32_t scale = CompanyDataController::GetConsoleBestAspect();
    for (const std::int32_t aspect : console.consoleAspects)
        scale = std::max(scale, aspect);
    // Both sizes bound the loop: a record with fewer aspects leaves the remaining bars at 0, and
    // extra ones are not read.
    for (std::size_t i = 0; i < details.aspectBars.size() && i < console.consoleAspects.size(); ++i)
        details.aspectBars[i] = Bar(console.consoleAspects[i], scale);
    details.stars = ConsoleReleaseController::StarFills(console.rating);
    details.ratingText = RatingText(console.rating);
    details.statsText = fmt::format("{}: {}\n{}: {}$\n{}: {}", Cap("release_date"), console.releaseDate, Cap("profit"),
        StringUtility::FormatInt(console.profit, true), Cap("copies_sold"),
        StringUtility::FormatInt(console.copiesSold, true));
    details.awardsText = AwardsText(console);
    return details;
}

ConsolesHistory::Features ConsolesHistory::FeaturesOf(const PlayerConsole& console)
{
    Features features;
    for (const std::int32_t index : console.graphicsTechnologies) {
        // An index outside the known technologies is skipped, so the record's other features still
        // show.
        if (index < 0 || static_cast<std::size_t>(index) >= DataManager::GRAPHICS_TECHNOLOGIES.size())
            continue;
        const auto i = static_cast<std::size_t>(index);
        features.rows.push_back(FeatureRow::Init(
            std::string(DataManager::GRAPHICS_TECHNOLOGIES[i]), HistoryGameFeaturePrefab::GraphicsIcon(i)));
    }
    // Taken before the other rows are added, since it marks where they begin. Two graphics rows, a
    // sound and one cloud feature give 4 rows with the title after the second; graphics alone give
    // no title.
    features.graphicsRows = features.rows.size();
    if (!console.soundTechnology.empty())
        features.rows.push_back(FeatureRow::Init(console.soundTechnology, "icon.sound"));
    if (!console.anticheat.empty())
        features.rows.push_back(FeatureRow::Init(console.anticheat, "icon.privacy"));
    if (!console.multiplayer.empty())
        features.rows.push_back(FeatureRow::Init(console.multiplayer, "feature.multiplayer"));
    for (const std::string& cloud : console.cloudFeatures)
        features.rows.push_back(FeatureRow::Init(cloud, "icon.web"));
    features.showTitle = features.rows.size() > features.graphicsRows;
    return features;
}

std::optional<ConsolesHistory::Statistics> ConsolesHistory::StatisticsOf(const PlayerConsole& console)
{
    return HistoryTexts::StatisticsOf(console.revenue, console.expenses);
}

std::vector<int> ConsolesHistory::SortedIds(int sort)
{
    return HistoryListViewGamePrefab::SortedIds(CompanyDataController::GetConsolesList(), sort);
}

std::string ConsolesHistory::ListTitle()
{
    return fmt::format("{}: {}", Cap("consoles_released"), CompanyDataController::GetConsolesNumber());
}

std::vector<ConsolesHistory::AnalysisRow> ConsolesHistory::AnalysisRows(const PlayerConsole& console, int section)
{
    // The rating is not worked out again: inputs and points come from the text stored with the
    // console.
    const RatingController::RatingAnalysis analysis = RatingController::ParseRatingAnalysis(console.ratingAnalysis);
    return ConsoleRatingController::DescribeAnalysis(analysis.inputs, analysis.points, section);
}

} // namespace brannoch
