/*
 * Leads a game project from the choice of two key features through the aspect shares and, for a
 * larger game, the staff responsibilities, and writes the results into the project.
 * StartPreProductionStage deals the two pools and opens the first page that has something to
 * offer; the two confirm methods move on from there, and FinishPreProductionStage stores
 * everything, switches the development stage and releases the save lock. The current page decides
 * which clicks count: features can be picked on their own page only, and a confirm on the wrong
 * page returns false. The offer, slider and compatibility calculations read none of that page
 * state.
 */
#include "development/preproduction/PreProductionStageController.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/Employee.h"
#include "core/math/ArrayUtility.h"
#include "core/math/CustomMath.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "development/analysis/AnalysisController.h"
#include "development/day/DevelopmentController.h"
#include "interface/hud/UIController.h"
#include "interface/tutorial/TutorialController.h"
#include "studio/employees/EmployeesController.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace brannoch {

namespace {
constexpr std::int32_t Neutral = DataManager::NeutralCompatibility;

// The order gameplay, visuals, narrative, polish is the aspect index used throughout: Importance,
// the sliders, the shares and the project's effect list all rely on it.
std::array<std::int32_t, 4> Effects(const GameKeyFeature& feature)
{
    return { feature.gameplayEffect, feature.visualsEffect, feature.narrativeEffect, feature.polishEffect };
}

std::int32_t Importance(const GameGenre& genre, std::size_t aspect)
{
    switch (aspect) {
    case 0:
        return genre.gameplayImportance;
    case 1:
        return genre.visualsImportance;
    case 2:
        return genre.narrativeImportance;
    case 3:
        return genre.polishImportance;
    default:
        throw std::out_of_range("No development aspect of that index");
    }
}

// Each member of a pool takes its place by a random number of its own.
void Shuffle(std::vector<GameKeyFeature>& pool)
{
    // The random keys are drawn once, before the sort. Drawing them inside the comparison would
    // give it no consistent order, which the sort requires.
    std::vector<std::pair<double, GameKeyFeature>> keyed;
    for (GameKeyFeature& feature : pool)
        keyed.emplace_back(GlobalRandom::Value(), std::move(feature));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    pool.clear();
    for (auto& entry : keyed)
        pool.push_back(std::move(entry.second));
}

// Null when there is no company controller or no current project; the callers here treat both
// cases alike.
const GameProject* Project()
{
    return CompanyDataController::Exists() ? CompanyDataController::GetCurrentProject() : nullptr;
}
} // namespace

PreProductionStageController::PreProductionStageController() = default;

PreProductionStageController::~PreProductionStageController()
{
    // The prototype's results took saving for this stage too: a scene that goes before it is finished gives it back,
    // unsaved.
    if (_page != Page::Finished && SavesController::Exists())
        SavesController::UnlockSave(false);
}

std::int32_t PreProductionStageController::GenreFit(const GameKeyFeature& feature, const std::string& genre)
{
    return feature.genresCompatibility.Get(genre, Neutral);
}

// Deals two pools with no feature in both, each holding one feature picked for its fit with the
// genre. A catalogue of fewer than two gives empty pools, which StartPreProductionStage takes as a
// sign to skip the feature page.
PreProductionStageController::Offer PreProductionStageController::BuildOffer(
    const std::vector<GameKeyFeature>& catalogue, const std::string& genre)
{
    Offer offer;
    if (catalogue.size() < 2)
        return offer;

    std::vector<std::size_t> suited;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (GenreFit(catalogue[i], genre) >= SuitedFit)
            suited.push_back(i);
    }
    // The whole catalogue by falling fit, the fallback when too few features are suited. Equal
    // fits keep catalogue order.
    std::vector<std::size_t> ranked(catalogue.size());
    std::iota(ranked.begin(), ranked.end(), 0);
    std::stable_sort(ranked.begin(), ranked.end(),
        [&](std::size_t a, std::size_t b) { return GenreFit(catalogue[a], genre) > GenreFit(catalogue[b], genre); });

    // The list must have at least one member; both calls below make sure of that.
    const auto draw = [](const std::vector<std::size_t>& from) {
        return from.at(static_cast<std::size_t>(GlobalRandom::Range(0, static_cast<std::int32_t>(from.size()))));
    };
    const std::size_t left = suited.empty() ? ranked.front() : draw(suited);
    // With nothing suited, the left pool takes the best fit and the right one the second best, so
    // the two differ.
    std::size_t right = ranked.at(1);
    if (suited.size() >= 2) {
        std::vector<std::size_t> rest;
        std::copy_if(
            suited.begin(), suited.end(), std::back_inserter(rest), [left](std::size_t i) { return i != left; });
        right = draw(rest);
    } else if (suited.size() == 1) {
        // The one suited feature went left, so the right pool gets the best fit among the rest.
        // The search always finds one, as the catalogue holds at least two.
        const auto other = std::find_if(ranked.begin(), ranked.end(), [left](std::size_t i) { return i != left; });
        right = *other;
    }

    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (i != left && i != right)
            others.push_back(i);
    }
    // Each pool already has its picked feature, which leaves PoolSize - 1 places in each.
    others = ArrayUtility::GetRandomElements(std::move(others), static_cast<int>(2 * (PoolSize - 1)));

    // A small catalogue is dealt over both pools as evenly as it goes, the left one first.
    const std::size_t leftOthers = (others.size() + 1) / 2;
    offer.left.push_back(catalogue[left]);
    offer.right.push_back(catalogue[right]);
    // Five others make leftOthers 3: the first three go left and the last two right.
    for (std::size_t i = 0; i < others.size(); ++i)
        (i < leftOthers ? offer.left : offer.right).push_back(catalogue[others[i]]);
    // Without the shuffle the picked feature would stand first in each pool and give itself away.
    Shuffle(offer.left);
    Shuffle(offer.right);
    return offer;
}

void PreProductionStageController::StartPreProductionStage()
{
    _employeesSelection = false;
    // These ids are positions in the pools, so they mean nothing once a new offer is dealt.
    _keyFeatureLeftId = -1;
    _keyFeatureRightId = -1;
    _developmentAspectValues = {};
    _continueEnabled = true;
    _employees.Clear();
    const GameProject* project = Project();
    // Only the first genre shapes the offer, even for a game with two.
    const std::string genre = project && !project->game.genres.empty() ? project->game.genres.front() : std::string();
    _offer = BuildOffer(DataManager::GetKeyFeatures(), genre);
    _page = Page::KeyFeatures;
    // With no pair to choose from, the stage starts at the aspects and finishes without key
    // features.
    if (_offer.left.empty() || _offer.right.empty())
        OpenAspects();
    // Emitted once the page, offer and shares are set, so listeners find the new state complete.
    onStarted.emit();
    TutorialController::TryMoveNextPage(8);
}

// Null while nothing is chosen in that pool. The pointer leads into the offer and doesn't outlast
// the next deal.
const GameKeyFeature* PreProductionStageController::Chosen(bool leftPool) const
{
    const int id = leftPool ? _keyFeatureLeftId : _keyFeatureRightId;
    const std::vector<GameKeyFeature>& pool = leftPool ? _offer.left : _offer.right;
    return id >= 0 ? &pool.at(static_cast<std::size_t>(id)) : nullptr;
}

bool PreProductionStageController::SelectFeature(bool leftPool, int id)
{
    const std::vector<GameKeyFeature>& pool = leftPool ? _offer.left : _offer.right;
    if (_page != Page::KeyFeatures || id < 0 || static_cast<std::size_t>(id) >= pool.size())
        return false;
    int& choice = leftPool ? _keyFeatureLeftId : _keyFeatureRightId;
    // True means the choice changed, so picking the same feature again reports false.
    if (choice == id)
        return false;
    choice = id;
    return true;
}

void PreProductionStageController::DeselectFeature(bool leftPool, int id)
{
    int& choice = leftPool ? _keyFeatureLeftId : _keyFeatureRightId;
    // Only the feature chosen now can be cleared; a late call for another id leaves the choice
    // alone.
    if (_page == Page::KeyFeatures && choice == id)
        choice = -1;
}

void PreProductionStageController::ToggleFeature(bool leftPool, int id)
{
    if ((leftPool ? _keyFeatureLeftId : _keyFeatureRightId) == id)
        DeselectFeature(leftPool, id);
    else
        SelectFeature(leftPool, id);
}

// Empty until both features are chosen and the analysis check passes for the pair, so the player
// isn't shown a value the studio hasn't learned.
std::optional<std::int32_t> PreProductionStageController::KnownPairValue() const
{
    if (!BothChosen())
        return std::nullopt;
    const GameKeyFeature& left = *Chosen(true);
    const GameKeyFeature& right = *Chosen(false);
    if (!AnalysisController::CheckKeyFeatures(left.key, right.key))
        return std::nullopt;
    // Either feature may list the pairing. When neither does, the last lookup falls back to
    // neutral.
    if (right.keyFeaturesCompatibility.Contains(left.key))
        return right.keyFeaturesCompatibility.Get(left.key, Neutral);
    return left.keyFeaturesCompatibility.Get(right.key, Neutral);
}

// Looks at the first genre only, and gives nothing when the genre is unknown to the data or its
// link to this aspect hasn't been learned. An aspect index above 3 throws.
std::optional<std::int32_t> PreProductionStageController::KnownAspectImportance(std::size_t aspect) const
{
    const GameProject* project = Project();
    if (!project || project->game.genres.empty())
        return std::nullopt;
    const std::string& genreKey = project->game.genres.front();
    const GameGenre* genre = DataManager::GetGameGenre(genreKey);
    const std::string aspectKey(DataManager::GAME_ASPECTS.at(aspect));
    if (!genre || !AnalysisController::CheckGenreAndAspect(genreKey, aspectKey))
        return std::nullopt;
    return Importance(*genre, aspect);
}

// No project counts as small, which keeps the staff page and its tip out of the way.
bool PreProductionStageController::SmallGame() const
{
    const GameProject* project = Project();
    return !project || project->game.gameSize == "Small";
}

// Two genres read as "Title (First + Second)  |  " before the stage name; without a project the
// stage name stands alone.
std::string PreProductionStageController::Title() const
{
    const GameProject* project = Project();
    std::string title;
    if (project) {
        const Game& game = project->game;
        title = game.title;
        if (!game.genres.empty()) {
            title += " (" + DataManager::GetGenreTitle(game.genres.front(), false);
            if (game.genres.size() == 2)
                title += " + " + DataManager::GetGenreTitle(game.genres[1], false);
            title += ")";
        }
        title += "  |  ";
    }
    return title + LanguageController::GetCapString("pre_production");
}

bool PreProductionStageController::ConfirmFeaturesClick()
{
    if (_page != Page::KeyFeatures || !BothChosen())
        return false;
    OpenAspects();
    TutorialController::TryMoveNextPage(9);
    return true;
}

void PreProductionStageController::OpenAspects()
{
    _page = Page::Aspects;
    // Sending the starting sliders through the change handler gives the shares their values even
    // if the player never moves one. Equal sliders come to 25 each.
    _sliders = { SliderStart, SliderStart, SliderStart, SliderStart };
    AspectSliderValueChanged(_sliders);
    _continueEnabled = true;
    // A larger game has areas to give to the staff: the tip says what that means.
    if (!SmallGame())
        TutorialController::ShowTip("employees_responsibility");
}

// Turns slider positions into whole percentages, lifting small ones to the floor at the cost of
// the larger ones. With a floor of 10, say, sliders 1, 1, 9, 9 give 5, 5, 45, 45, then 10, 10, 45,
// 45; the excess of 10 comes off the last two, leaving 10, 10, 40, 40.
std::array<std::int32_t, 4> PreProductionStageController::AdjustSliderValues(const std::array<float, 4>& sliders)
{
    const float sum = std::accumulate(sliders.begin(), sliders.end(), 0.0f);
    // Written as a negation so that a NaN sum throws too; a zero sum would divide by zero below.
    if (!(sum > 0))
        throw std::domain_error("The aspect sliders have no positive sum");
    const auto floor = static_cast<float>(MinAspectShare);
    std::array<float, 4> values {};
    for (std::size_t i = 0; i < 4; ++i)
        values[i] = std::max(floor, 100 * sliders[i] / sum);
    const float excess = std::accumulate(values.begin(), values.end(), 0.0f) - 100;
    if (excess > 0) {
        float above = 0;
        for (float value : values)
            above += value > floor ? value : 0;
        if (above > 0) {
            // The raised values took their share from those above the floor, in proportion to each.
            const std::array<float, 4> raised = values;
            for (std::size_t i = 0; i < 4; ++i) {
                if (raised[i] > floor)
                    values[i] -= excess * raised[i] / above;
            }
        }
    }
    // Rounding each share alone could miss the total: 25.5, 25.5, 24.5 and 24.5 would round up to
    // 102. The conversion is therefore given the sum to reach.
    const std::vector<int> whole = CustomMath::ConvertFloatsToIntsBySum(values, 100);
    return { whole.at(0), whole.at(1), whole.at(2), whole.at(3) };
}

void PreProductionStageController::AspectSliderValueChanged(const std::array<float, 4>& sliders)
{
    _sliders = sliders;
    _developmentAspectValues = AdjustSliderValues(sliders);
}

// A small game finishes from the aspects page. A larger one needs two confirms: the first opens
// the staff page, the second counts only when every aspect has someone responsible.
bool PreProductionStageController::ConfirmDevelopmentAspects()
{
    if (_page == Page::Aspects && SmallGame()) {
        FinishPreProductionStage();
        return true;
    }
    if (_page == Page::Aspects) {
        _page = Page::Employees;
        _employeesSelection = true;
        // The panel starts with all areas empty, so there is nothing to confirm yet.
        _continueEnabled = false;
        // The panel keeps only the staff's size and indices, so a temporary list is fine here. The
        // staff order has to hold until the finish, when those indices are used again.
        _employees.Init(EmployeesController::Exists() ? EmployeesController::GetEmployees() : std::vector<Employee> {});
        return true;
    }
    if (_page == Page::Employees && _employees.CheckCanContinue()) {
        FinishPreProductionStage();
        return true;
    }
    return false;
}

// Adds up the chosen features' effects by aspect, counting a negative one as zero: 5 from one and
// -3 from the other make 5, not 2. Without a choice all four are zero.
std::array<std::int32_t, 4> PreProductionStageController::KeyFeaturesEffect() const
{
    std::array<std::int32_t, 4> total {};
    for (const bool left : { true, false }) {
        const GameKeyFeature* feature = Chosen(left);
        if (!feature)
            continue;
        const std::array<std::int32_t, 4> effects = Effects(*feature);
        // A concept that takes from an aspect adds nothing to it rather than working against the others.
        for (std::size_t i = 0; i < 4; ++i)
            total[i] += std::max(0, effects[i]);
    }
    return total;
}

void PreProductionStageController::FinishPreProductionStage()
{
    // A second call must not switch the stage or release the save lock again.
    if (_page == Page::Finished)
        return;
    GameProject* project = CompanyDataController::GetCurrentProject();
    // Checked before anything is written, so a throw leaves the page and the save lock as they
    // were.
    if (!project)
        throw std::logic_error("Pre-production finishes without a project");
    project->game.keyConceptFeatures.clear();
    // Features are stored as a pair or not at all, and the list was cleared first so no earlier
    // choice remains.
    if (BothChosen())
        project->game.keyConceptFeatures = { Chosen(true)->key, Chosen(false)->key };
    const std::array<std::int32_t, 4> effects = KeyFeaturesEffect();
    project->keyFeaturesEffect.assign(effects.begin(), effects.end());
    // Reads the features back from the game, so it has to follow the assignment above.
    project->keyFeatureCompatibilityRate = CalculateKeyFeaturesCompatibilityRate(&project->game);
    project->developmentAspects.assign(_developmentAspectValues.begin(), _developmentAspectValues.end());
    // A small game has no staff page and so no managers; its aspects count as fully managed.
    if (SmallGame()) {
        project->developmentAspectsManagementEffectiveness = { 100, 100, 100, 100 };
    } else {
        // The employees are changed in place: this also records each manager's aspect and energy
        // use.
        _employees.SaveEmployeesData(_developmentAspectValues, EmployeesController::GetEmployees(), *project);
    }
    // Set before the calls below, so that one leading back here returns at once, and the
    // destructor leaves the lock alone.
    _page = Page::Finished;
    _employeesSelection = false;
    if (UIController::Exists())
        UIController::Instance().CloseOverlayPanel();
    if (DevelopmentController::Exists())
        DevelopmentController::Instance().SwitchStage();
    // Comes last, so that the save includes the results and the stage switch.
    SavesController::UnlockSave(true);
}

// Weighs how well two features go together against how well they suit the game's genres. Keys the
// data doesn't know are passed over, and with fewer than two features left, or no game, the answer
// is neutral.
std::int32_t PreProductionStageController::CalculateKeyFeaturesCompatibilityRate(const Game* game)
{
    if (!game)
        return Neutral;
    std::vector<const GameKeyFeature*> features;
    for (const std::string& key : game->keyConceptFeatures) {
        if (const GameKeyFeature* feature = DataManager::GetKeyFeature(key))
            features.push_back(feature);
    }
    if (features.size() < 2)
        return Neutral;
    const GameKeyFeature& first = *features[0];
    const GameKeyFeature& second = *features[1];

    std::int32_t pair = Neutral;
    if (first.keyFeaturesCompatibility.Contains(second.key))
        pair = first.keyFeaturesCompatibility.Get(second.key, Neutral);
    else
        pair = second.keyFeaturesCompatibility.Get(first.key, Neutral);

    std::int32_t genre = Neutral;
    const std::vector<std::string>& genres = game->genres;
    if (!genres.empty() && !genres[0].empty()) {
        if (genres.size() < 2 || genres[1].empty()) {
            // Whole-number division drops the half: fits of 70 and 75 give 72.
            genre = (GenreFit(first, genres[0]) + GenreFit(second, genres[0])) / 2;
        } else {
            // With two genres the halves are kept until the end: fits of 70 and 75 for one feature
            // and 60 and 65 for the other give 72.5 and 62.5, and 67.5 goes into the final
            // conversion.
            const auto mean = [&genres](const GameKeyFeature& feature) {
                return static_cast<float>(GenreFit(feature, genres[0]) + GenreFit(feature, genres[1])) / 2;
            };
            genre = Conversions::Truncate((mean(first) + mean(second)) / 2);
        }
    }
    // The pairing counts twice as much as the genre: a pair of 80 with a genre fit of 50 gives 210
    // / 3 = 70.
    return (2 * pair + genre) / 3;
}

} // namespace brannoch
