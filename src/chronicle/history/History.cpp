/*
 * Picks one released game and turns its record into values ready for display, read again from
 * CompanyDataController on each call. The instance holds little more than the selection and a
 * pending request: OpenListGame stores an index, Open consumes it or falls back to the newest
 * game, and GameListValueChanged checks and stores the result. The static functions take an id or
 * a game instead, so they work independently of that selection. An id is a position in the
 * company's game list, oldest first, which is why sorted list rows carry their id with them.
 */
#include "chronicle/history/History.h"

#include "chronicle/history/CreatedListBackgroundTesting.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/analysis/AnalysisController.h"
#include "development/consoles/history/ConsolesHistory.h"
#include "development/creation/PickerTiles.h"
#include "development/history/HistoryTexts.h"
#include "development/rating/RatingController.h"
#include "interface/desktop/AppsManager.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace brannoch {

namespace {
std::string Cap(const std::string& key)
{
    return LanguageController::GetCapString(key);
}

// Fraction of a bar to fill, kept within 0 to 1: 30 on a scale of 120 gives 0.25, and a negative
// value gives 0. A scale of zero or less yields an empty bar instead of a division by zero.
float Bar(std::int64_t value, std::int64_t scale)
{
    return scale > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(scale), 0.0f, 1.0f) : 0.0f;
}

bool HasGames()
{
    return CompanyDataController::Exists() && CompanyDataController::GetGamesNumber() > 0;
}

bool HasEngines()
{
    return CompanyDataController::Exists() && CompanyDataController::GetEnginesNumber() > 0;
}

bool HasConsoles()
{
    return CompanyDataController::Exists() && CompanyDataController::GetConsolesNumber() > 0;
}

/// The profit or the copies in whole thousands, cut toward zero.
std::string Thousands(std::int64_t value)
{
    return StringUtility::FormatInt(value, true);
}
} // namespace

History::History() = default;

History::~History() = default;

bool History::CheckAvailability()
{
    return HasGames() || HasEngines() || HasConsoles();
}

std::vector<SubmenuOption> History::GetSubmenu()
{
    std::vector<SubmenuOption> options;
    if (HasGames())
        options.push_back({ GamesOption, "sports_esports", {} });
    if (HasEngines())
        options.push_back({ EnginesOption, "memory", {} });
    if (HasConsoles())
        options.push_back({ ConsolesOption, "videogame_asset", {} });
    return options;
}

bool History::Open()
{
    // The request is taken and cleared before the early return, so it serves one opening at most
    // and cannot leak into a later, ordinary one.
    const std::optional<int> requested = std::exchange(_requested, std::nullopt);
    if (!HasGames())
        return false;
    _instantChange = true;
    _gameSelected = false;
    const int count = CompanyDataController::GetGamesNumber();
    // With five games, no request gives index 4, the newest; a request for 2 gives 2, and one for
    // 9 falls back to 4.
    const int id = requested && *requested >= 0 && *requested < count ? *requested : count - 1;
    GameListValueChanged(id);
    _instantChange = false;
    return true;
}

void History::OpenListGame(int index)
{
    if (!HasGames())
        return;
    if (AppsManager::OpenedApp() == AppKey) {
        // Already open: only the game changes.
        _requested = index;
        Open();
        onChanged.emit();
        return;
    }
    // The request must be stored before OpenApp, because the app's page may call Open while it is
    // opening. If the app does not open, the request is dropped so that the next normal opening
    // still shows the newest game. A request still present after a successful opening means that
    // nobody has consumed it, and Open is called here.
    _requested = index;
    if (!AppsManager::OpenApp(AppKey))
        _requested.reset();
    else if (_requested)
        Open(); // the app's page had not asked yet
    onChanged.emit();
}

bool History::GameListValueChanged(int id)
{
    if (!CompanyDataController::Exists() || id < 0 || id >= CompanyDataController::GetGamesNumber())
        return false;
    _game = id;
    _gameSelected = true;
    return true;
}

bool History::OpenGameFromList(const std::string& title)
{
    const std::vector<Game>& games = CompanyDataController::GetGamesList();
    // Titles need not be unique: the search runs from the oldest game, so the oldest match wins.
    // Its offset in the list is the id that GameListValueChanged expects.
    const auto found = std::find_if(games.begin(), games.end(), [&](const Game& g) { return g.title == title; });
    if (found == games.end())
        return false;
    _instantChange = true;
    GameListValueChanged(static_cast<int>(found - games.begin()));
    _instantChange = false;
    return true;
}

bool History::AnalysisButtonClick()
{
    // The range check also covers the time before any selection, when _game is still -1.
    if (_game < 0 || _game >= CompanyDataController::GetGamesNumber() || !AnalysisController::Exists())
        return false;
    // Bound as a reference, not a copy, so that the analysis works on the company's own record.
    Game& game = CompanyDataController::GetGameForUpdate(_game);
    if (game.analysisMade || !CompanyDataController::CheckTeamFree())
        return false;
    AnalysisController::Instance().AnalyseGame(game);
    return true;
}

// Needs a selection: _game starts at -1 and becomes a valid index once GameListValueChanged has
// accepted one.
const Game& History::SelectedGame() const
{
    return CompanyDataController::GetGame(_game);
}

bool History::CheckAvailable(const std::string& previewKey)
{
    return CreatedListBackgroundTesting::CheckAvailable(previewKey);
}

std::string History::PreviewKey(const Game& game)
{
    // The theme "space" with the graphics "2D" gives "space.2D". Without a theme the key keeps its
    // leading point, ".2D".
    return (game.themes.empty() ? std::string() : game.themes.front()) + "." + game.graphicsTechnology;
}

// The id is used unchecked, so callers must pass a valid index. The counter is one higher than the
// id: id 2 of 5 games reads "3 / 5".
History::Page History::PageOf(int id)
{
    const Game& game = CompanyDataController::GetGame(id);
    Page page;
    page.counter = fmt::format("{} / {}", id + 1, CompanyDataController::GetGamesNumber());
    page.title = game.title;

    // Research decides only whether the audience is shown; its text and marker are filled in
    // either way.
    page.audienceShown = Researches::Exists() && Researches::CheckTechnologyResearched("target_audience");
    // Any audience other than these two, an empty one included, is shown as "all".
    if (game.targetAudience == "kids") {
        page.audienceText = Cap("kids");
        page.audienceMarker = 1;
    } else if (game.targetAudience == "adults") {
        page.audienceText = "18+";
        page.audienceMarker = 2;
    } else {
        page.audienceText = Cap("all");
        page.audienceMarker = 0;
    }

    // The size texts are keyed in lower case: "small", "medium", "aaa".
    std::string sizeKey = game.gameSize;
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII text.
    std::transform(sizeKey.begin(), sizeKey.end(), sizeKey.begin(), [](unsigned char c) { return std::tolower(c); });
    page.sizeText = sizeKey.empty() ? std::string() : Cap(sizeKey);
    // Compares the stored spelling, not the lower-case key, and treats every other size as small.
    const int level = game.gameSize == "AAA" ? 2 : game.gameSize == "Medium" ? 1 : 0;
    page.sizeColour = level == 2 ? AaaColour : level == 1 ? MediumColour : SmallColour;
    // Lights the bars from the first up to the level: a medium game has level 1, so two bars take
    // its colour and the third keeps EmptyBarColour.
    for (int bar = 0; bar <= level; ++bar)
        page.sizeBars.at(static_cast<std::size_t>(bar)) = page.sizeColour;
    page.priceText = fmt::format("{:.1f}$", game.price);
    page.analysisShown = !game.analysisMade && CompanyDataController::CheckTeamFree();

    for (std::size_t i = 0; i < game.themes.size() && i < 2; ++i)
        page.themes.push_back(game.themes[i]);
    for (std::size_t i = 0; i < game.genres.size() && i < 2; ++i)
        page.genres.push_back(game.genres[i]);
    for (std::size_t i = 0; i < game.platforms.size() && i < 2; ++i)
        page.platformTiles.push_back({ game.platforms[i] });
    if (game.platforms.size() > 2)
        page.platformTiles.emplace_back(game.platforms.begin() + 2, game.platforms.end());

    page.technologyText = fmt::format("{}: {}", Cap("technology"), game.technology);
    page.designText = fmt::format("{}: {}", Cap("design"), game.design);
    // The game's own value joins the maximum, so a game that beats the recorded best sets the
    // scale: 100 against a best of 80 fills the bar exactly.
    page.technologyBar = Bar(game.technology, std::max(CompanyDataController::GetBestTechnology(), game.technology));
    page.designBar = Bar(game.design, std::max(CompanyDataController::GetBestDesign(), game.design));
    const std::array<std::int32_t, 4> aspects { game.gameplay, game.visuals, game.narrative, game.polish };
    // All four aspects share one scale so that their bars can be compared with each other: with a
    // best of 200, aspects of 50 and 100 fill 0.25 and 0.5. The final 1 keeps the scale positive
    // when everything is zero.
    const std::int32_t scale
        = std::max({ CompanyDataController::GetGameBestAspect(), aspects[0], aspects[1], aspects[2], aspects[3], 1 });
    for (std::size_t i = 0; i < aspects.size(); ++i)
        page.aspectBars[i] = Bar(aspects[i], scale);

    page.awardsShown = !game.awards.empty();
    page.awardsText = HistoryTexts::AwardsText(game.awards);

    page.previewKey = PreviewKey(game);
    page.previewAvailable = CheckAvailable(page.previewKey);
    page.stars = PickerTiles::RatingStars(game.rating);
    page.ratingText = HistoryTexts::RatingText(game.rating);
    // A gain gets a plus sign and the green tint; zero counts with the losses and gets the red
    // one. The colour opened here is closed in the format string below, so the two must change
    // together.
    const std::string profit = game.profit > 0 ? "<color=#DDFFDD>+" : "<color=#FFCCCC>";
    page.statsText = fmt::format("<sprite=3> {}          {}{}$</color>\n{}: {}", game.releaseDate, profit,
        Thousands(game.profit), Cap("copies_sold"), Thousands(game.copiesSold));
    return page;
}

History::Features History::FeaturesOf(const Game& game)
{
    Features features;
    // An engine index outside the company's list means the game has no engine of the studio's own,
    // and the name stays empty.
    const bool ownEngine = game.engine >= 0 && game.engine < CompanyDataController::GetEnginesNumber();
    features.engineName = ownEngine ? CompanyDataController::GetEngine(game.engine).name : std::string();
    // A name made only of blanks counts as no name, so the engine is hidden.
    features.engineShown = features.engineName.find_first_not_of(" \t\n") != std::string::npos;
    // The limit counts stored keys, not found ones: if the second key is unknown, it is skipped
    // and a third does not take its place.
    for (std::size_t i = 0; i < game.keyConceptFeatures.size() && i < 2; ++i) {
        const GameKeyFeature* key = DataManager::GetKeyFeature(game.keyConceptFeatures[i]);
        if (key != nullptr)
            features.keyFeatures.push_back({ Cap(key->titleKey), key->iconKey });
    }
    // Keys without a matching feature are left out, and a feature without a stored level gets
    // level 0. The order of the blocks from here on is the order of the rows: features, sound,
    // anticheat, multiplayer, cloud.
    for (const std::string& key : game.mechanicsAndFeatures) {
        const GameFeature* feature = DataManager::GetFeature(key);
        if (feature != nullptr)
            features.rows.push_back(HistoryGameFeaturePrefab::Init(*feature, game.featureLevels.Get(key, 0)));
    }
    if (!game.soundTechnology.empty())
        features.rows.push_back(HistoryGameFeaturePrefab::Init(game.soundTechnology, "icon.sound"));
    if (!game.anticheat.empty())
        features.rows.push_back(HistoryGameFeaturePrefab::Init(game.anticheat, "icon.privacy"));
    if (!game.multiplayer.empty())
        features.rows.push_back(HistoryGameFeaturePrefab::Init(game.multiplayer, "feature.multiplayer"));
    for (const std::string& cloud : game.cloudFeatures)
        features.rows.push_back(HistoryGameFeaturePrefab::Init(cloud, "icon.web"));
    return features;
}

std::optional<History::Statistics> History::StatisticsOf(const Game& game)
{
    return HistoryTexts::StatisticsOf(game.revenue, game.expenses);
}

std::vector<int> History::SortedIds(int sort)
{
    return HistoryListViewGamePrefab::SortedIds(CompanyDataController::GetGamesList(), sort);
}

std::vector<HistoryListViewGamePrefab> History::ListRows(int sort)
{
    std::vector<HistoryListViewGamePrefab> rows;
    // Each row is given its id, not its position in the sorted order, so it still identifies the
    // right game after sorting.
    for (const int id : SortedIds(sort))
        rows.push_back(HistoryListViewGamePrefab::Init(CompanyDataController::GetGame(id), id));
    return rows;
}

std::string History::ListTitle()
{
    return fmt::format("{}: {}", Cap("games_released"), CompanyDataController::GetGamesNumber());
}

std::vector<History::AnalysisRow> History::AnalysisRows(const Game& game, int section)
{
    // Parses the stored analysis on each call; the section only chooses which part of it is
    // described.
    const RatingController::RatingAnalysis analysis = RatingController::ParseRatingAnalysis(game.ratingAnalysis);
    return ReleaseStageController::DescribeAnalysis(analysis.inputs, analysis.points, section);
}

} // namespace brannoch
