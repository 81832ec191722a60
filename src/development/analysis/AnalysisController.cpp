/*
 * Turns the analysis of a game into lasting knowledge of which themes, genres, platforms, aspects,
 * audiences and key features fit together. `AnalyseGame` books a development process and picks the
 * pairings to study into `_data.currentAnalysis`; once no process is left, `DailyUpdate` lets
 * `FinishAnalysis` describe them, add them to the known lists and announce the results. The static
 * queries read those lists through the live controller and answer false without one. A pairing is
 * stored as two keys joined by a point, in an order fixed by its kind, and `LoadData` ties the
 * whole state to the save events.
 */
#include "AnalysisController.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/saves/BlankText.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "development/analysis/AnalysisServices.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace brannoch {

namespace {
// These texts are the keys of `currentAnalysis`, which is part of the saved data. Renaming one
// turns a pairing stored under the old text into an unknown kind, which `FinishAnalysis` skips.
constexpr const char* ThemeAndGenre = "themeAndGenre";
constexpr const char* GenreAndPlatform = "genreAndPlatform";
constexpr const char* GenreAndAspect = "genreAndAspect";
constexpr const char* ThemeAndTargetAudience = "themeAndTargetAudience";
constexpr const char* KeyFeatures = "keyFeatures";
constexpr const char* KeyFeatureAndGenre = "keyFeatureAndGenre";
constexpr const char* PlatformAndTargetAudience = "platformAndTargetAudience";
/// A player's console is the studio's own: its fit is perfect, and it shows the gameplay pictogram.
constexpr int OwnConsoleCompatibility = 100;
constexpr const char* OwnConsoleIcon = "icon.gameplay";
constexpr const char* AudienceIcon = "icon.target_audience";

// Keeps `FinishAnalysis` from handing `DescribeFinding` and `ListOf` a kind they would throw on. A
// new kind has to be added here and in both of them.
bool KnownKind(const std::string& kind)
{
    for (const char* known : { ThemeAndGenre, GenreAndPlatform, GenreAndAspect, ThemeAndTargetAudience, KeyFeatures,
             KeyFeatureAndGenre, PlatformAndTargetAudience }) {
        if (kind == known)
            return true;
    }
    return false;
}

/// The second of two entries, or nothing when the list has no non-blank second entry.
const std::string* Second(const std::vector<std::string>& list)
{
    return list.size() >= 2 && !BlankText::IsBlank(list[1]) ? &list[1] : nullptr;
}

// Unlike `Second`, this accepts a blank entry. Both return pointers into the game's own list,
// valid only while that list stays unchanged.
const std::string* First(const std::vector<std::string>& list)
{
    return list.empty() ? nullptr : &list.front();
}

// Titles of catalogue entries; an entry that the catalogue lost (a removed mod) shows its key.
std::string Title(const std::string* titleKey, const std::string& key, bool cap)
{
    if (!titleKey)
        return key;
    return cap ? LanguageController::GetCapString(*titleKey) : LanguageController::GetString(*titleKey);
}

// Null without a catalogue; `DescribeFinding` then reports the neutral fit.
const GameTheme* ThemeOf(const std::string& key)
{
    return DataManager::Exists() ? DataManager::GetGameTheme(key) : nullptr;
}

const GameGenre* GenreOf(const std::string& key)
{
    return DataManager::Exists() ? DataManager::GetGameGenre(key) : nullptr;
}

const GameKeyFeature* KeyFeatureOf(const std::string& key)
{
    return DataManager::Exists() ? DataManager::GetKeyFeature(key) : nullptr;
}

const GamingPlatform* PlatformOf(const std::string& key)
{
    // The key is checked first because `GetPlatform` returns a reference. A null from here makes
    // `DescribeFinding` treat the platform as the studio's own console.
    return DataManager::Exists() && DataManager::CheckPlatform(key) ? &DataManager::GetPlatform(key) : nullptr;
}

// The four names are the ones `ChoosePairings` writes into its pairs; another name counts as
// unimportant, 0.
int AspectImportance(const GameGenre& genre, const std::string& aspect)
{
    if (aspect == "gameplay")
        return genre.gameplayImportance;
    if (aspect == "visuals")
        return genre.visualsImportance;
    if (aspect == "narrative")
        return genre.narrativeImportance;
    if (aspect == "polish")
        return genre.polishImportance;
    return 0;
}

bool Contains(const std::vector<std::string>& list, const std::string& pair)
{
    return std::find(list.begin(), list.end(), pair) != list.end();
}

// A key may contain points itself, so the joined text does not show by itself where the first key
// ends; `SplitPair` decides that by kind.
std::string Join(const std::string& first, const std::string& second)
{
    return first + "." + second;
}
} // namespace

AnalysisController::AnalysisController() = default;

AnalysisController::AnalysisController(AnalysisServices& services)
    : _services(&services)
{ }

AnalysisController::~AnalysisController()
{
    // Both handlers capture `this`, so they must be cut off before the controller's members go.
    _saveConnection.disconnect();
    _workConnection.disconnect();
}

const AnalysisController::SaveData* AnalysisController::Known()
{
    return Exists() ? &Instance()._data : nullptr;
}

// Orders the two keys, so that a pair is stored and found the same way whichever comes first:
// "story" with "combat" and "combat" with "story" both give "combat.story".
std::string AnalysisController::KeyFeaturesPair(const std::string& first, const std::string& second)
{
    return first < second ? Join(first, second) : Join(second, first);
}

bool AnalysisController::CheckThemeAndGenre(const std::string& theme, const std::string& genre)
{
    const SaveData* data = Known();
    return data && Contains(data->themeAndGenreCombinations, Join(theme, genre));
}

// The platform is passed first but the pair is stored genre first: "pc" and "rpg" look for
// "rpg.pc".
bool AnalysisController::CheckPlatformAndGenreCombination(const std::string& platform, const std::string& genre)
{
    const SaveData* data = Known();
    return data && Contains(data->genreAndPlatformCombinations, Join(genre, platform));
}

bool AnalysisController::CheckThemeAndTargetAudience(const std::string& theme, const std::string& targetAudience)
{
    const SaveData* data = Known();
    return data && Contains(data->themeAndTargetAudienceCombinations, Join(theme, targetAudience));
}

bool AnalysisController::CheckPlatformAndTargetAudience(const std::string& platform, const std::string& targetAudience)
{
    const SaveData* data = Known();
    return data && Contains(data->platformAndTargetAudienceCombinations, Join(platform, targetAudience));
}

bool AnalysisController::CheckKeyFeatures(const std::string& first, const std::string& second)
{
    const SaveData* data = Known();
    return data && Contains(data->keyFeatureCombinations, KeyFeaturesPair(first, second));
}

bool AnalysisController::CheckGenreAndAspect(const std::string& genre, const std::string& aspect)
{
    const SaveData* data = Known();
    return data && Contains(data->genreAspectsImportance, Join(genre, aspect));
}

// These pairs are stored in the order they were added, not sorted as in `KeyFeaturesPair`, so both
// orders are searched. `AddPrototypingFeatures` relies on this to keep a reversed pair from being
// stored again.
bool AnalysisController::CheckPrototypingFeatures(const std::string& feature1, const std::string& feature2)
{
    const SaveData* data = Known();
    return data
        && (Contains(data->prototypingFeaturesCombinations, Join(feature1, feature2))
            || Contains(data->prototypingFeaturesCombinations, Join(feature2, feature1)));
}

bool AnalysisController::CheckPrototypingFeatureAndGenre(const std::string& feature, const std::string& genre)
{
    const SaveData* data = Known();
    return data && Contains(data->prototypingFeatureGenreCombinations, Join(feature, genre));
}

void AnalysisController::AddPrototypingFeatures(const std::string& feature1, const std::string& feature2)
{
    if (CheckPrototypingFeatures(feature1, feature2))
        return;
    Instance()._data.prototypingFeaturesCombinations.push_back(Join(feature1, feature2));
}

void AnalysisController::AddPrototypingFeatureAndGenre(const std::string& feature, const std::string& genre)
{
    if (CheckPrototypingFeatureAndGenre(feature, genre))
        return;
    Instance()._data.prototypingFeatureGenreCombinations.push_back(Join(feature, genre));
}

bool AnalysisController::HasActiveAnalysis()
{
    const SaveData* data = Known();
    return data && data->hasActiveAnalysis;
}

// Divides the longest duration by the speed and drops the fraction; a speed of 2 halves the time,
// and a very fast staff still needs `MinAnalysisDays`. The test is written as a negation so that
// not-a-number also takes the longest time instead of reaching the division.
int AnalysisController::AnalysisDays(float staffSpeed)
{
    // A staff slower than one person (or none) takes the longest time.
    if (!(staffSpeed > 1.0F))
        return MaxAnalysisDays;
    const int days = Conversions::Truncate(static_cast<float>(MaxAnalysisDays) / staffSpeed);
    return std::clamp(days, MinAnalysisDays, MaxAnalysisDays);
}

void AnalysisController::AnalyseGame(Game& game)
{
    // Checked before anything changes, so a failure leaves no analysis half begun.
    // `ChoosePairings` uses the services too and relies on this check.
    if (!_services)
        throw std::logic_error("An analysis needs the studio's services");
    const int days = AnalysisDays(_services->StaffSpeed(false, false, false));
    _data.hasActiveAnalysis = true;
    // The process carries the countdown: no remaining days are kept here, and `DailyUpdate` only
    // looks whether a process is still there.
    CompanyDataController::AddDevelopmentProcess(
        game.title, false, "analysis", "analysis_finished", "icon.analysis", days, true);
    game.analysisMade = true;
    _data.currentAnalysisGameTitle = game.title;
    // Emptied before choosing, because `ChoosePairings` counts the entries: pairings left from the
    // last analysis would take up the places of new ones.
    _data.currentAnalysis = StringDictionary();
    ChoosePairings(game);
}

// Chooses the pair for the running analysis when `list` lacks it. True means chosen, which ends
// the caller's chain of alternatives, so that a step settles on one pairing. The pair enters the
// known lists only in `FinishAnalysis`.
bool AnalysisController::MarkMissing(const std::vector<std::string>& list, const char* kind, const std::string& pair)
{
    if (Contains(list, pair))
        return false;
    _data.currentAnalysis.Set(kind, pair);
    return true;
}

// Not a plain query like `CheckThemeAndGenre`: true means that the pair was unknown and has now
// been chosen.
bool AnalysisController::CheckThemeAndGenreCombination(const std::string& theme, const std::string& genre)
{
    return MarkMissing(_data.themeAndGenreCombinations, ThemeAndGenre, Join(theme, genre));
}

// Easily confused with `CheckPlatformAndGenreCombination`, which takes its arguments the other way
// round, only reads, and answers true for a known pair. This one answers true for an unknown pair
// and chooses it.
bool AnalysisController::CheckGenreAndPlatformCombination(const std::string& genre, const std::string& platform)
{
    return MarkMissing(_data.genreAndPlatformCombinations, GenreAndPlatform, Join(genre, platform));
}

bool AnalysisController::CheckKeyFeatureAndGenreCombination(const std::string& keyFeature, const std::string& genre)
{
    return MarkMissing(_data.keyFeatureAndGenreCombinations, KeyFeatureAndGenre, Join(keyFeature, genre));
}

bool AnalysisController::CheckGenreAndAspectCombination(const std::string& genre, const std::string& aspect)
{
    return MarkMissing(_data.genreAspectsImportance, GenreAndAspect, Join(genre, aspect));
}

bool AnalysisController::CheckThemeAndTargetAudienceCombination(
    const std::string& theme, const std::string& targetAudience)
{
    return MarkMissing(_data.themeAndTargetAudienceCombinations, ThemeAndTargetAudience, Join(theme, targetAudience));
}

bool AnalysisController::CheckPlatformAndTargetAudienceCombination(
    const std::string& platform, const std::string& targetAudience)
{
    return MarkMissing(
        _data.platformAndTargetAudienceCombinations, PlatformAndTargetAudience, Join(platform, targetAudience));
}

// Works in two passes. The first looks for pairings still unknown, one kind after the other, until
// the analysis is full; the second fills the places left with known ones. The order of the steps
// is therefore their priority: a studio that knows little learns about themes, genres and
// platforms before it gets to key features.
void AnalysisController::ChoosePairings(const Game& game)
{
    const std::string* theme1 = First(game.themes);
    const std::string* theme2 = Second(game.themes);
    const std::string* genre1 = First(game.genres);
    const std::string* genre2 = Second(game.genres);
    std::vector<std::string> platforms;
    // Only platforms of the catalogue can give a new pairing; the filling pass at the end uses the
    // game's unfiltered list instead.
    for (const std::string& platform : game.platforms) {
        if (DataManager::Exists() && DataManager::CheckPlatform(platform))
            platforms.push_back(platform);
    }
    // Until this technology is researched, no pairing with an audience is chosen, neither new nor
    // known.
    const bool audiences = _services->IsTechnologyResearched(TargetAudienceTechnology);
    const std::string& audience = game.targetAudience;
    // Only the first two key features take part, in sorted order, so their order in the game does
    // not decide which is tried first: from "c", "a", "b" the step works with "a" and then "c".
    std::vector<std::string> keys(game.keyConceptFeatures.begin(),
        game.keyConceptFeatures.begin()
            + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, game.keyConceptFeatures.size())));
    std::sort(keys.begin(), keys.end());
    const bool keyPair = keys.size() == 2;
    const std::string sortedKeys = keyPair ? KeyFeaturesPair(keys[0], keys[1]) : std::string();
    const auto chosen = [this] { return _data.currentAnalysis.Count(); };
    const auto full = [&] { return chosen() >= PairingsPerAnalysis; };

    // Each step takes the first pairing the studio does not know yet.
    if (theme1 && genre1) {
        (void)(CheckThemeAndGenreCombination(*theme1, *genre1)
            || (theme2 && CheckThemeAndGenreCombination(*theme2, *genre1))
            || (genre2 && CheckThemeAndGenreCombination(*theme1, *genre2))
            || (theme2 && genre2 && CheckThemeAndGenreCombination(*theme2, *genre2)));
    }
    // No check for a full analysis is needed yet: this step and the one before add at most one
    // pairing each. Both genres are tried on one platform before the next platform gets its turn.
    if (genre1) {
        for (const std::string& platform : platforms) {
            if (CheckGenreAndPlatformCombination(*genre1, platform)
                || (genre2 && CheckGenreAndPlatformCombination(*genre2, platform)))
                break;
        }
    }
    if (!full() && genre1) {
        std::array<std::pair<std::string, int>, 4> aspects { { { "gameplay", game.gameplay },
            { "visuals", game.visuals }, { "narrative", game.narrative }, { "polish", game.polish } } };
        // The aspect with the most points is tried first, and the stable sort keeps the listed
        // order among equals: gameplay 30, visuals 40, narrative 30, polish 10 are tried as
        // visuals, gameplay, narrative, polish.
        std::stable_sort(
            aspects.begin(), aspects.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [aspect, points] : aspects) {
            if (CheckGenreAndAspectCombination(*genre1, aspect)
                || (genre2 && CheckGenreAndAspectCombination(*genre2, aspect)))
                break;
        }
    }
    if (!full() && audiences && theme1) {
        (void)(CheckThemeAndTargetAudienceCombination(*theme1, audience)
            || (theme2 && CheckThemeAndTargetAudienceCombination(*theme2, audience)));
    }
    if (!full()) {
        if (keyPair && !Contains(_data.keyFeatureCombinations, sortedKeys))
            _data.currentAnalysis.Set(KeyFeatures, sortedKeys);
        // Asked again because the pair of features may just have taken the last place.
        if (!full() && genre1) {
            bool found = false;
            // Once `found` is true the check is no longer called, so a later feature cannot put
            // its pair under the same kind. Both features are tried with the first genre before
            // the second genre is considered.
            for (const std::string& key : keys)
                found = found || CheckKeyFeatureAndGenreCombination(key, *genre1);
            if (genre2) {
                for (const std::string& key : keys)
                    found = found || CheckKeyFeatureAndGenreCombination(key, *genre2);
            }
        }
    }
    if (!full() && audiences) {
        for (const std::string& platform : platforms) {
            if (CheckPlatformAndTargetAudienceCombination(platform, audience))
                break;
        }
    }

    // Known pairings make up the three.
    const auto fill = [&](const char* kind, bool available, const std::string& pair) {
        // A kind already chosen is left alone, so a known pairing does not replace a new one. With
        // only a new theme and genre, the calls below add genre and platform, then theme and
        // audience if researched, then the key features while there is room. A game with few
        // entries can end with fewer than three.
        if (!full() && available && !_data.currentAnalysis.Contains(kind))
            _data.currentAnalysis.Set(kind, pair);
    };
    if (theme1 && genre1)
        fill(ThemeAndGenre, true, Join(*theme1, *genre1));
    // Takes the first platform even when the catalogue does not have it; `DescribeFinding` then
    // gives it the fit of an own console.
    if (genre1 && !game.platforms.empty())
        fill(GenreAndPlatform, true, Join(*genre1, game.platforms.front()));
    if (theme1)
        fill(ThemeAndTargetAudience, audiences, Join(*theme1, audience));
    fill(KeyFeatures, keyPair, sortedKeys);
}

// Cuts a stored pair back into its two keys. Genre and platform, or genre and aspect, split at the
// first point, so the second key may hold points: "rpg.mod.console" gives "rpg" and "mod.console".
// The other kinds, key feature pairs aside, split at the last, so the first key may:
// "mod.space.rpg" gives "mod.space" and "rpg".
std::pair<std::string, std::string> AnalysisController::SplitPair(const std::string& kind, const std::string& pair)
{
    const auto cutAt = [&pair](std::size_t point) {
        // A pair without a point becomes the first key, with an empty second one.
        if (point == std::string::npos)
            return std::pair<std::string, std::string>(pair, std::string());
        return std::pair<std::string, std::string>(pair.substr(0, point), pair.substr(point + 1));
    };
    if (kind == GenreAndPlatform || kind == GenreAndAspect)
        return cutAt(pair.find('.'));
    if (kind == KeyFeatures && DataManager::Exists()) {
        // Either key feature may hold points, so each cut is tried until the catalogue knows both
        // halves: "a.b.c" is read as "a" and "b.c", then as "a.b" and "c". When no cut fits, the
        // first point decides.
        for (std::size_t point = pair.find('.'); point != std::string::npos; point = pair.find('.', point + 1)) {
            auto halves = cutAt(point);
            if (DataManager::GetKeyFeature(halves.first) && DataManager::GetKeyFeature(halves.second))
                return halves;
        }
        return cutAt(pair.find('.'));
    }
    return cutAt(pair.rfind('.'));
}

// Builds what the results show for one pairing: label, value, keys and icons. It leaves the
// controller's data untouched, so `FinishAnalysis` can describe all pairings before it changes
// anything. Throws std::invalid_argument for an unknown kind.
AnalysisFinding AnalysisController::DescribeFinding(const std::string& kind, const std::string& pair)
{
    const auto [first, second] = SplitPair(kind, pair);
    AnalysisFinding finding;
    finding.kind = kind;
    finding.pair = pair;
    // `localize1` tells whether `key1` is still to be translated. It is false for platforms, whose
    // `key1` already holds the title to show.
    const auto set = [&finding](std::string label, int value, std::string key1, std::string icon1, std::string key2,
                         std::string icon2, bool localize1) {
        finding.label = std::move(label);
        finding.compatibility = value;
        finding.key1 = std::move(key1);
        finding.icon1 = std::move(icon1);
        finding.key2 = std::move(key2);
        finding.icon2 = std::move(icon2);
        finding.useLocalization1 = localize1;
    };
    const auto genreTitle
        = [](const std::string& key, bool cap) { return Title(&DataManager::GetGenreTitleKey(key), key, cap); };
    const auto genreKey = [](const std::string& key) { return DataManager::GetGenreTitleKey(key); };
    const auto genreIcon = [](const GameGenre* genre) { return genre ? genre->iconKey : std::string(); };

    if (kind == ThemeAndGenre || kind == ThemeAndTargetAudience) {
        const GameTheme* theme = ThemeOf(first);
        const std::string& themeKey = DataManager::GetThemeTitleKey(first);
        const std::string themeTitle = Title(&themeKey, first, true);
        // In both branches a theme missing from the catalogue, and a theme without an entry for
        // the other key, count as a neutral fit.
        if (kind == ThemeAndGenre) {
            const GameGenre* genre = GenreOf(second);
            const int value = theme ? theme->genresCompatibility.Get(second, DataManager::NeutralCompatibility)
                                    : DataManager::NeutralCompatibility;
            set(themeTitle + " + " + genreTitle(second, false), value, themeKey, "theme." + first, genreKey(second),
                genreIcon(genre), true);
        } else {
            const int value = theme ? theme->targetAudienceCompatibility.Get(second, DataManager::NeutralCompatibility)
                                    : DataManager::NeutralCompatibility;
            set(themeTitle + " + " + LanguageController::GetCapString(second), value, themeKey, "theme." + first,
                second, AudienceIcon, true);
        }
    } else if (kind == GenreAndPlatform || kind == PlatformAndTargetAudience) {
        // The platform is the second key beside a genre but the first beside an audience. Sorting
        // that out here lets both kinds share the code below, and both labels start with the
        // platform.
        const std::string& platformKey = kind == GenreAndPlatform ? second : first;
        const std::string& other = kind == GenreAndPlatform ? first : second;
        const GamingPlatform* platform = PlatformOf(platformKey);
        const std::string platformTitle = platform ? platform->title : platformKey;
        const std::string platformIcon = platform ? platform->iconKey : OwnConsoleIcon;
        if (kind == GenreAndPlatform) {
            const GameGenre* genre = GenreOf(other);
            // Two different gaps: a platform outside the catalogue gets the own console's 100,
            // while a catalogue platform without an entry for this genre gets the neutral fit.
            const int value = platform ? platform->genresCompatibility.Get(other, DataManager::NeutralCompatibility)
                                       : OwnConsoleCompatibility;
            set(platformTitle + " + " + genreTitle(other, true), value, platformTitle, platformIcon, genreKey(other),
                genreIcon(genre), false);
        } else {
            const int value = platform
                ? platform->targetAudienceCompatibility.Get(other, DataManager::NeutralCompatibility)
                : OwnConsoleCompatibility;
            set(platformTitle + " + " + LanguageController::GetCapString(other), value, platformTitle, platformIcon,
                other, AudienceIcon, false);
        }
    } else if (kind == GenreAndAspect) {
        // A lost genre gives 0 here, not the neutral value, because the number is the weight of an
        // aspect and not a fit.
        const GameGenre* genre = GenreOf(first);
        set(genreTitle(first, true) + " + " + LanguageController::GetString(second),
            genre ? AspectImportance(*genre, second) : 0, genreKey(first), genreIcon(genre), second, "icon." + second,
            true);
        // Tells the reader of the finding that `compatibility` holds an importance this time.
        finding.isImportance = true;
    } else if (kind == KeyFeatures) {
        const GameKeyFeature* one = KeyFeatureOf(first);
        const GameKeyFeature* two = KeyFeatureOf(second);
        // The fit may be recorded with either feature, so both tables are searched. When both have
        // an entry, the second feature's wins; when neither has, the fit is neutral.
        const int* value = two ? two->keyFeaturesCompatibility.Find(first) : nullptr;
        if (!value && one)
            value = one->keyFeaturesCompatibility.Find(second);
        set(Title(one ? &one->titleKey : nullptr, first, true) + " + "
                + Title(two ? &two->titleKey : nullptr, second, false),
            value ? *value : DataManager::NeutralCompatibility, one ? one->titleKey : first,
            one ? one->iconKey : std::string(), two ? two->titleKey : second, two ? two->iconKey : std::string(), true);
    } else if (kind == KeyFeatureAndGenre) {
        const GameKeyFeature* feature = KeyFeatureOf(first);
        const GameGenre* genre = GenreOf(second);
        const int value = feature ? feature->genresCompatibility.Get(second, DataManager::NeutralCompatibility)
                                  : DataManager::NeutralCompatibility;
        set(Title(feature ? &feature->titleKey : nullptr, first, true) + " + " + genreTitle(second, false), value,
            feature ? feature->titleKey : first, feature ? feature->iconKey : std::string(), genreKey(second),
            genreIcon(genre), true);
    } else {
        throw std::invalid_argument("Unknown analysis kind: " + kind);
    }
    return finding;
}

// Returns the list itself, not a copy, since `FinishAnalysis` appends to it.
std::vector<std::string>& AnalysisController::ListOf(const std::string& kind)
{
    if (kind == ThemeAndGenre)
        return _data.themeAndGenreCombinations;
    if (kind == GenreAndPlatform)
        return _data.genreAndPlatformCombinations;
    if (kind == GenreAndAspect)
        return _data.genreAspectsImportance;
    if (kind == ThemeAndTargetAudience)
        return _data.themeAndTargetAudienceCombinations;
    if (kind == KeyFeatures)
        return _data.keyFeatureCombinations;
    if (kind == KeyFeatureAndGenre)
        return _data.keyFeatureAndGenreCombinations;
    if (kind == PlatformAndTargetAudience)
        return _data.platformAndTargetAudienceCombinations;
    throw std::invalid_argument("Unknown analysis kind: " + kind);
}

// Does nothing while any development process is present, so the results come on the first daily
// update that finds none.
void AnalysisController::DailyUpdate()
{
    if (!_data.hasActiveAnalysis || CompanyDataController::HasDevelopmentProcess())
        return;
    FinishAnalysis();
}

void AnalysisController::FinishAnalysis()
{
    // Described first, learnt after: a pairing that cannot be described leaves the knowledge as it was.
    std::vector<AnalysisFinding> findings;
    for (const auto& [kind, pair] : _data.currentAnalysis) {
        // `ChoosePairings` stops at this number by itself; the bound matters for a dictionary that
        // came from a save.
        if (findings.size() == PairingsPerAnalysis)
            break;
        // A kind this game does not know (an edited save) teaches nothing, rather than stop every day that follows.
        if (!KnownKind(kind)) {
            Log::Warning("The analysis skips a pairing of unknown kind: " + kind);
            continue;
        }
        findings.push_back(DescribeFinding(kind, pair));
    }
    // Lowered before the signal goes out, so a handler that asks `HasActiveAnalysis` already gets
    // false, and the next day does not finish the same analysis again.
    _data.hasActiveAnalysis = false;
    for (const AnalysisFinding& finding : findings) {
        // The pair is kept as it was stored, points inside a key and all.
        std::vector<std::string>& list = ListOf(finding.kind);
        // Pairings that only filled up the analysis are known already and must not be listed
        // twice.
        if (!Contains(list, finding.pair))
            list.push_back(finding.pair);
    }
    // Title and findings are stored before the signal, so a handler that reads them from the
    // controller finds this analysis and not the last one.
    _resultsTitle = _data.currentAnalysisGameTitle;
    _results = findings;
    _analysisResultsShown = false;
    _analysisFinished.emit(_resultsTitle, _results);
}

void AnalysisController::CloseAnalysisResults()
{
    if (!Exists() || !Instance()._analysisResultsShown)
        return;
    // Lowered before the signal, so a handler that closes the results again returns at the check
    // above instead of emitting a second time.
    Instance()._analysisResultsShown = false;
    Instance()._resultsClosed.emit();
}

// Runs on the company's menu state event, connected in `LoadData`, and closes results still on
// show once the team is no longer free.
void AnalysisController::CloseWhenBusy()
{
    if (_analysisResultsShown && CompanyDataController::Exists() && !CompanyDataController::CheckTeamFree())
        CloseAnalysisResults();
}

void AnalysisController::LoadData()
{
    // Filled apart from `_data`, so a text that fails to parse leaves the present knowledge and
    // connections as they were. With no file, or a blank one, the controller starts from empty
    // defaults.
    SaveData data;
    std::string text;
    if (SavesController::TryGetFile(FileKey, text) && !BlankText::IsBlank(text))
        data = RecordJson::FromText<SaveData>(text);
    _data = std::move(data);
    // Dropped before connecting anew, so that loading twice does not leave two handlers, each
    // saving on every save event.
    _saveConnection.disconnect();
    _saveConnection = SavesController::OnSaveEvent().connect([this] { Save(); });
    _workConnection.disconnect();
    _workConnection = CompanyDataController::APP_MENU_STATE_CHANGED_EVENT().connect([this] { CloseWhenBusy(); });
}

// Writes the whole state, a running analysis and its chosen pairings included, under the key that
// `LoadData` reads.
void AnalysisController::Save() const
{
    SavesController::SetFile(FileKey, RecordJson::ToText(_data));
}

} // namespace brannoch
