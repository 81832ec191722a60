/*
 * Gathers what the engines' history page shows. Opening selects the newest engine through
 * EngineListValueChanged, which records the index, and ShowEngineInfo turns an index into finished
 * texts and two-column rows. Engines are known by their index in the company's list throughout,
 * and games refer to their engine by the same index.
 */
#include "chronicle/history/EnginesHistory.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GameEngine.h"
#include "core/text/LanguageController.h"
#include "development/history/HistoryGameFeaturePrefab.h"

#include <fmt/format.h>

namespace brannoch {

namespace {
// A key without a translation is shown as it stands.
std::string Title(const std::string& key)
{
    return LanguageController::HasString(key) ? LanguageController::GetCapString(key) : key;
}
} // namespace

EnginesHistory::EnginesHistory() = default;

EnginesHistory::~EnginesHistory() = default;

bool EnginesHistory::Available()
{
    return CompanyDataController::Exists() && CompanyDataController::GetEnginesNumber() > 0;
}

bool EnginesHistory::OpenEnginesHistory()
{
    if (!Available())
        return false;
    _instantChange = true;
    _engineSelected = false;
    // Indices start at 0, so with 3 engines the newest is 2. Available has already ruled out an
    // empty list, which would give -1 here.
    EngineListValueChanged(CompanyDataController::GetEnginesNumber() - 1);
    _instantChange = false;
    return true;
}

bool EnginesHistory::EngineListValueChanged(int id)
{
    // A refused index leaves the former selection as it was.
    if (!CompanyDataController::Exists() || id < 0 || id >= CompanyDataController::GetEnginesNumber())
        return false;
    _selected = id;
    _engineSelected = true;
    return true;
}

std::vector<EnginesHistory::Row> EnginesHistory::Rows(const std::vector<Entry>& entries)
{
    std::vector<Row> rows;
    // Fills left to right, then down: five entries give three rows, the last with no right side.
    for (std::size_t i = 0; i < entries.size(); i += 2) {
        Row row { entries[i], std::nullopt };
        if (i + 1 < entries.size())
            row.right = entries[i + 1];
        rows.push_back(std::move(row));
    }
    return rows;
}

EnginesHistory::Info EnginesHistory::ShowEngineInfo(int id)
{
    // Expects an index in the range that EngineListValueChanged accepts.
    const GameEngine engine = CompanyDataController::GetEngine(id);
    Info info;
    info.title = engine.name;
    // The index counts from 0 and the page from 1: index 2 of 3 engines reads "3 / 3".
    info.counter = fmt::format("{} / {}", id + 1, CompanyDataController::GetEnginesNumber());
    info.releaseDateText = fmt::format("{}: {}", LanguageController::GetCapString("release_date"), engine.releaseDate);
    const std::array<std::pair<const char*, std::int32_t>, 4> basics { { { "coding", engine.codingLevel },
        { "graphics", engine.graphicsLevel }, { "optimization", engine.optimizationLevel },
        { "usability", engine.usabilityLevel } } };
    // Levels are stored from 0 and shown from 1, so a stored 0 reads as 1.
    for (std::size_t i = 0; i < basics.size(); ++i)
        info.basicTechnologiesTexts[i]
            = fmt::format("{}: {}", LanguageController::GetCapString(basics[i].first), basics[i].second + 1);

    std::vector<Entry> graphics;
    for (const std::int32_t index : engine.graphicsTechnologies) {
        // An index outside the technology table is passed over, so the rest of the engine still
        // shows.
        if (index < 0 || static_cast<std::size_t>(index) >= DataManager::GRAPHICS_TECHNOLOGIES.size())
            continue;
        const auto i = static_cast<std::size_t>(index);
        graphics.push_back(
            { HistoryGameFeaturePrefab::GraphicsIcon(i), Title(std::string(DataManager::GRAPHICS_TECHNOLOGIES[i])) });
    }
    info.graphicsTechnologiesRows = Rows(graphics);

    std::vector<Entry> features;
    for (const std::string& key : engine.supportedFeatures) {
        if (const GameFeature* feature = DataManager::GetFeature(key))
            features.push_back({ feature->iconKey, Title(feature->titleKey) });
    }
    // Judged by the features that were found, not by the stored keys: an engine whose keys are all
    // unknown hides the section.
    info.supportedFeaturesShown = !features.empty();
    info.supportedFeaturesRows = Rows(features);

    info.releasedGamesShown = engine.gamesMade > 0;
    if (info.releasedGamesShown) {
        info.releasedGamesText
            = fmt::format("{}: x{}", LanguageController::GetCapString("games_released"), engine.gamesMade);
        std::vector<Entry> games;
        for (const Game& game : CompanyDataController::GetGamesList()) {
            if (game.engine == id)
                games.push_back({ "icon.gameplay", game.title });
        }
        info.gamesReleasedRows = Rows(games);
    }
    return info;
}

} // namespace brannoch
