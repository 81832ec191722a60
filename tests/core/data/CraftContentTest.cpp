/*
 * Checks that the built-in craft tables agree with each other and with the limits the game sets:
 * features, fits, the research tree, upgrades, tunable values, rating and their texts. The fixture
 * loads the catalogue before each test and indexes the technologies by key, while BuiltIn parses a
 * table straight from its JSON. The first four tests gather their findings in a Problems list and
 * compare it with an empty one at the end, so one run shows many broken rows. The last test
 * instead asks for texts and lets an observer collect the keys that have none.
 */
#include "core/balance/BalanceValuesController.h"
#include "core/conditions/GameCondition.h"
#include "core/data/CatalogueFixture.h"
#include "core/data/DataManager.h"
#include "core/saves/RecordJson.h"
#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"
#include "development/rating/RatingController.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace brannoch {

namespace {
// CheckGenres holds a fit table to exactly this set: a key outside it and a genre left out are
// both reported. A genre added to the game must be added here as well.
const std::set<std::string> kGenres { "action", "simulation", "strategy", "rpg", "adventure", "casual" };

using RatingConfigTable = RatingController::RatingConfig;
using RatingCategoryRow = RatingController::RatingCategory;
using RatingFactorRow = RatingController::RatingFactor;

// Throws when the table is absent, so callers get a plain value instead of an optional; GoogleTest
// turns the exception into a failure of the running test.
template <typename Table> Table BuiltIn(const std::string& key)
{
    const auto text = DataLoader::LoadJson(key);
    if (!text)
        throw std::runtime_error("no built-in table " + key);
    return RecordJson::FromText<Table>(*text);
}

/// Collects what is wrong, so that a failing check names every broken row at once.
class Problems {
public:
    template <typename... Args> void Add(fmt::format_string<Args...> format, Args&&... args)
    {
        _list.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    // The message is an argument, so it is built even when the check holds. It must therefore be
    // valid to format in the passing case too.
    void Check(bool ok, const std::string& what)
    {
        if (!ok)
            _list.push_back(what);
    }
    const std::vector<std::string>& List() const { return _list; }

private:
    std::vector<std::string> _list;
};

void CheckGenres(Problems& problems, const IntDictionary& map, const std::string& owner)
{
    // The keys met are remembered so that the second loop can find the genres that the map leaves
    // out. A fit of 0 or 100 is accepted, 101 is not.
    std::set<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.insert(key);
        if (!kGenres.count(key))
            problems.Add("{} names the genre {}, which the game does not have", owner, key);
        if (value < 0 || value > 100)
            problems.Add("{} fits {} at {}, outside 0 to 100", owner, key, value);
    }
    for (const std::string& genre : kGenres) {
        if (!keys.count(genre))
            problems.Add("{} does not say how it fits {}", owner, genre);
    }
}

// Keeps the lowest, highest and mean value of a series without storing it. Values go in through
// Add, and Check comes after the last one.
struct Spread {
    // The bounds start beyond the accepted range, so the first accepted value replaces both. If
    // nothing is added they stay at 1000 and -1000 and the mean is 0, so an empty series fails
    // both checks.
    int low = 1000, high = -1000;
    double sum = 0;
    int count = 0;
    void Add(int value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
        sum += value;
        ++count;
    }
    void Check(Problems& problems, const std::string& what) const
    {
        if (low != 10 || high != 100)
            problems.Add("{} runs from {} to {} instead of using the whole range 10 to 100", what, low, high);
        // The sum is a double, so the division keeps its fraction. Fits of 10, 60 and 100 give
        // 56.7 and pass; 10, 50 and 100 give 53.3 and are reported although their range is right.
        const double mean = count ? sum / count : 0;
        if (mean < 55 || mean > 61)
            problems.Add("{} has a mean of {:.1f}, not near 58", what, mean);
    }
};

/// The game's own craft tables, read the way a plain slot reads them in the game scene.
class CraftContentTest : public testing::CatalogueFixture {
protected:
    CraftContentTest() { context.inGameScene = true; }

    void SetUp() override
    {
        catalogue = std::make_unique<DataManager>(DataManager::SceneGenres());
        ASSERT_NO_THROW(catalogue->LoadData());
        technologies = BuiltIn<DataManager::TechnologyArray>("research_technologies").technologies;
        // The index points into the technologies vector, which must not grow or be reordered after
        // this. emplace keeps the first of two rows with one key, so a repeated key leaves the map
        // smaller than the vector; the research tree test relies on that to find repeats.
        for (const ResearchTechnology& technology : technologies)
            technologyByKey.emplace(technology.key, &technology);
    }

    std::unique_ptr<DataManager> catalogue;
    std::vector<ResearchTechnology> technologies;
    std::map<std::string, const ResearchTechnology*> technologyByKey;
};
} // namespace

TEST_F(CraftContentTest, FeaturesKeepTheEditorsRulesAndGrowFromCheapStartersToTheCompanysBest)
{
    Problems problems;
    std::set<std::string> prototypingCategories, productionCategories;
    int prototyping = 0, production = 0, freePrototyping = 0, freeProduction = 0;
    int enginePrototyping = 0, engineProduction = 0, dearestPrototyping = 0, dearestProduction = 0;
    // One map for each of the four port places, counting how often each port type is used there.
    std::array<std::map<int, int>, 4> ports;
    for (const GameFeature& feature : DataManager::GetFeatures()) {
        const std::string& key = feature.key;
        (feature.isPrototypingFeature ? prototypingCategories : productionCategories).insert(feature.categoryKey);
        (feature.isPrototypingFeature ? prototyping : production) += 1;
        if (key.find('.') != std::string::npos)
            problems.Add("the feature key {} holds a point", key);
        for (const auto& [what, value] :
            { std::pair { "time", feature.timeRequired }, { "money", feature.moneyRequired } }) {
            // Both costs follow the same steps: 35 passes, while 37 and 105 are reported.
            if (value < 10 || value > 100 || value % 5 != 0)
                problems.Add("{} needs {} {}, not a multiple of 5 from 10 to 100", key, value, what);
        }
        const int effects
            = feature.gameplayEffect + feature.visualsEffect + feature.narrativeEffect + feature.polishEffect;
        if (effects != 100)
            problems.Add("the effects of {} sum to {}, not 100", key, effects);
        // A feature is either free from the start, and then must be quick to make, or it needs a
        // technology with the very same key to unlock it.
        if (feature.unlockedByDefault) {
            (feature.isPrototypingFeature ? freePrototyping : freeProduction) += 1;
            if (feature.timeRequired < 15 || feature.timeRequired > 45)
                problems.Add("{} is free at the start but needs {} time, outside 15 to 45", key, feature.timeRequired);
        } else if (!technologyByKey.count(key)) {
            problems.Add("{} is locked, and no technology unlocks it", key);
        }
        // The reference picks the running maximum for this kind of feature, so one line serves
        // both. Only time counts here; the money cost plays no part in which feature is dearest.
        int& dearest = feature.isPrototypingFeature ? dearestPrototyping : dearestProduction;
        dearest = std::max(dearest, feature.timeRequired);
        if (feature.requireEngineSupport)
            (feature.isPrototypingFeature ? enginePrototyping : engineProduction) += 1;
        if (feature.isUpgrade && DataManager::GetFeature(feature.upgradeKey) == nullptr)
            problems.Add("{} improves on {}, which is no feature", key, feature.upgradeKey);
        // The order of this array gives the place numbers in the messages: 0 and 1 are the top and
        // bottom inputs, 2 and 3 the top and bottom outputs.
        const std::array<int, 4> own { feature.timelineInputTop, feature.timelineInputBottom, feature.timelineOutputTop,
            feature.timelineOutputBottom };
        for (std::size_t place = 0; place < own.size(); ++place) {
            if (own[place] < 0 || own[place] > 3)
                problems.Add("{} has the timeline port type {}, outside 0 to 3", key, own[place]);
            // A type outside 0 to 3 is counted under its own number, which the evenness check
            // below does not visit.
            ++ports[place][own[place]];
        }
        CheckGenres(problems, feature.genresCompatibility, key);
    }
    problems.Check(prototyping == 18, fmt::format("{} prototyping features instead of 18", prototyping));
    problems.Check(production == 30, fmt::format("{} production features instead of 30", production));
    problems.Check(DataManager::GetIncrementalFeatures().size() == 6, "not 6 incremental features");
    problems.Check(prototypingCategories.size() == 3,
        fmt::format("{} prototyping categories instead of 3", prototypingCategories.size()));
    // A category belongs to one kind of feature only, so the two sets may not share a name.
    for (const std::string& category : prototypingCategories) {
        if (productionCategories.count(category))
            problems.Add("the category {} holds prototyping and production features", category);
    }
    problems.Check(
        freePrototyping == 6, fmt::format("{} prototyping features free at the start, not 6", freePrototyping));
    problems.Check(freeProduction == 8, fmt::format("{} production features free at the start, not 8", freeProduction));
    problems.Check(dearestPrototyping == 100 && dearestProduction == 100, "the dearest features do not reach 100");
    problems.Check(enginePrototyping > 0 && engineProduction > 0, "some kind of feature never needs engine support");
    for (std::size_t place = 0; place < ports.size(); ++place) {
        int fewest = 1000, most = 0;
        for (int type = 0; type < 4; ++type) {
            // Indexing the map gives 0 for a type that no feature uses, so an unused type counts
            // as the fewest. With 48 features an even place has 12 of each type; 13, 12, 12 and 11
            // differ by 2 and are reported.
            fewest = std::min(fewest, ports[place][type]);
            most = std::max(most, ports[place][type]);
        }
        if (most - fewest > 1)
            problems.Add("timeline port place {} uses its types from {} to {} times, not evenly", place, fewest, most);
    }
    EXPECT_EQ(problems.List(), std::vector<std::string> {});
}

TEST_F(CraftContentTest, FeatureAndKeyFeatureFitsAreDenseSymmetricAndUseTheWholeRange)
{
    Problems problems;
    std::map<std::pair<std::string, std::string>, int> stored;
    // The loop may run over a temporary table because entries is its direct member, which keeps
    // the whole table alive until the loop ends.
    for (const auto& entry : BuiltIn<DataManager::FeatureCompatibilityMatrix>("feature_compatibility").entries) {
        for (const std::string& key : { entry.featureKey1, entry.featureKey2 }) {
            if (DataManager::GetFeature(key) == nullptr)
                problems.Add("the feature fits name {}, which is no feature", key);
        }
        // Sorting the two keys makes the pair independent of its order in the table. The result
        // only refers to the entry's strings, so they are copied into the map's key below.
        const auto pair = std::minmax(entry.featureKey1, entry.featureKey2);
        // emplace does not overwrite, so place leads to the fit stored first. If a with b is 40
        // and b with a is 50, both land on one key and are reported; a repeat with the same fit
        // passes.
        const auto [place, added] = stored.emplace(std::pair { pair.first, pair.second }, entry.compatibility);
        if (!added && place->second != entry.compatibility)
            problems.Add("{} and {} are given two fits", entry.featureKey1, entry.featureKey2);
    }
    Spread features;
    const auto& all = DataManager::GetFeatures();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Starting at i + 1 visits each pair once and leaves out a feature with itself: 48
        // features make 1128 pairs.
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (!DataManager::HasFeatureCompatibilityDefined(all[i].key, all[j].key)) {
                problems.Add("no fit for {} with {}", all[i].key, all[j].key);
                // A pair without a stored fit is skipped, so that whatever the getter gives for it
                // cannot shift the range or the mean.
                continue;
            }
            features.Add(DataManager::GetFeatureCompatibility(all[i].key, all[j].key));
        }
    }
    features.Check(problems, "the feature fits");

    Spread keyFeatures;
    const auto& keys = DataManager::GetKeyFeatures();
    problems.Check(keys.size() == 16, fmt::format("{} key features instead of 16", keys.size()));
    for (const GameKeyFeature& feature : keys) {
        CheckGenres(problems, feature.genresCompatibility, feature.key);
        for (const auto& [other, value] : feature.keyFeaturesCompatibility) {
            const GameKeyFeature* partner = DataManager::GetKeyFeature(other);
            if (partner == nullptr) {
                problems.Add("{} names the key feature {}, which does not exist", feature.key, other);
                continue;
            }
            // The -1 covers a partner that has no fit back to this feature. It lies below the
            // lowest fit that the spread check accepts, so a one-sided fit shows as a mismatch.
            if (partner->keyFeaturesCompatibility.Get(feature.key, -1) != value)
                problems.Add("{} fits {} at {}, but not the other way round", feature.key, other, value);
            // A pair is added from both sides here. In a symmetric table that changes neither the
            // bounds nor the mean.
            keyFeatures.Add(value);
        }
        for (const GameKeyFeature& other : keys) {
            if (other.key != feature.key && feature.keyFeaturesCompatibility.Find(other.key) == nullptr)
                problems.Add("{} does not say how it fits {}", feature.key, other.key);
        }
    }
    keyFeatures.Check(problems, "the key feature fits");
    EXPECT_EQ(problems.List(), std::vector<std::string> {});
}

TEST_F(CraftContentTest, TheResearchTreeHoldsEveryTechnologyTheRulesAskForAndAllOfItCanBeReached)
{
    Problems problems;
    // Demands that a technology exists, has one level and starts at level 0. Returning the void
    // result of Add reports the absence and leaves before found is dereferenced.
    const auto single = [&](const std::string& key) {
        const auto found = technologyByKey.find(key);
        if (found == technologyByKey.end())
            return problems.Add("the technology {} is missing", key);
        if (found->second->isMultiLevel || found->second->defaultLevel != 0)
            problems.Add("{} should have a single level, starting unresearched", key);
    };
    for (const char* key : { "own_engine", "sequels_and_prequels", "own_console", "dual_theme", "dual_genre",
             "target_audience", "marketing", "localization", "game_size.Medium", "game_size.AAA", "cloud_trading" })
        single(key);
    // The first two graphics technologies are not asked for; the rule starts with the third entry
    // of the list.
    for (std::size_t i = 2; i < DataManager::GRAPHICS_TECHNOLOGIES.size(); ++i)
        single("graphics_technology_" + std::string(DataManager::GRAPHICS_TECHNOLOGIES[i]));
    std::set<int> platformCounts;
    for (const auto& [key, technology] : technologyByKey) {
        // The rest of the key must start with a number, or stoi throws and the test fails.
        if (key.starts_with("platforms_number_"))
            platformCounts.insert(std::stoi(key.substr(std::string_view("platforms_number_").size())));
        // The smallest game size needs no research, and an engine technology keeps its levels in
        // one row, so a key such as engine_coding_level_2 is reported.
        if (key == "game_size.Small" || (key.starts_with("engine_") && key.find("_level_") != std::string::npos))
            problems.Add("{} should not be in the tree", key);
    }
    // The set is sorted and holds no repeats, so its ends and size show whether there are gaps: 2,
    // 3, 4 ends at 1 + 3, but 2, 3, 5 does not end at 4. The test for an empty set must come
    // first, as the ends cannot be read without it.
    problems.Check(!platformCounts.empty() && *platformCounts.begin() == 2
            && *platformCounts.rbegin() == 1 + static_cast<int>(platformCounts.size()),
        "the platforms_number technologies do not run from 2 without gaps");
    for (const int count : platformCounts)
        single(fmt::format("platforms_number_{}", count));

    std::vector<std::string> multi { "engine_coding", "engine_graphics", "engine_optimization", "engine_usability" };
    for (const GameIncrementalFeature& feature : DataManager::GetIncrementalFeatures())
        multi.push_back(feature.key);
    for (const std::string& key : multi) {
        const auto found = technologyByKey.find(key);
        if (found == technologyByKey.end()) {
            problems.Add("the technology {} is missing", key);
            continue;
        }
        const ResearchTechnology& technology = *found->second;
        // Level 1 is already held at the start, so a technology with maxLevel 5 lists four costs
        // of each kind. The lower bound of 0 keeps a maxLevel of 0 from turning into a huge
        // unsigned size.
        const auto levels = static_cast<std::size_t>(std::max(technology.maxLevel - 1, 0));
        if (!technology.isMultiLevel || technology.defaultLevel != 1 || technology.maxLevel < 2
            || technology.researchPointsPerLevel.size() != levels || technology.moneyPerLevel.size() != levels
            || technology.daysPerLevel.size() != levels)
            problems.Add("{} should start at level 1 and list the costs of each further level", key);
        if (key.starts_with("engine_") && technology.categoryKey != "engine")
            problems.Add("{} is not in the category engine", key);
    }

    // What a company can eventually meet: any released count and play time, a full largest office, the years up to
    // the last platforms, and a feature worked to a few levels.
    const int lastDay = TimeController::GetDateDays("01.01.2035") - TimeController::GetDateDays("01.01.1995");
    std::set<std::string> reached;
    std::map<std::string, std::vector<std::unique_ptr<GameCondition>>> parsed;
    for (const ResearchTechnology& technology : technologies) {
        if (!technology.isMultiLevel && technology.defaultLevel != 0)
            problems.Add("{} has one level but does not start unresearched", technology.key);
        for (const std::string& text : technology.appearanceConditions) {
            // Parse can fail in two ways, with a null result or an exception, and both are
            // reported. Such a condition is not stored, so it does not also hold its technology
            // back in the search below.
            try {
                auto condition = GameCondition::Parse(text);
                if (!condition)
                    problems.Add("{} has the unknown condition {}", technology.key, text);
                else
                    parsed[technology.key].push_back(std::move(condition));
            } catch (const std::exception& error) {
                problems.Add("{} has the unreadable condition {}: {}", technology.key, text, error.what());
            }
        }
    }
    // Tells whether a company could meet a condition at some time in the game. The answer for
    // researched technologies and locked features depends on reached, so it can change from no to
    // yes as the search goes on.
    const auto canMeet = [&](const GameCondition& condition) {
        const auto& values = condition.Values();
        const std::string& type = condition.Type();
        if (type == "technology_researched")
            return reached.count(values.at(0)) > 0;
        // The feature must be obtainable first, either free from the start or through its
        // technology, and the level asked for may be at most 5.
        if (type == "feature_level") {
            const GameFeature* feature = DataManager::GetFeature(values.at(0));
            return feature != nullptr && (feature->unlockedByDefault || reached.count(feature->key))
                && GameCondition::ParseNumber(values.at(1)) <= 5;
        }
        // The end is exclusive: a date on 31.12.2034 can be met, while 01.01.2035 lies exactly
        // lastDay away and cannot.
        if (type == "date_passed")
            return TimeController::GetDateDays(values.at(0)) - TimeController::GetDateDays("01.01.1995") < lastDay;
        const int number = GameCondition::ParseNumber(values.at(0));
        if (type == "employees_number")
            return number <= 16;
        if (type == "character_level")
            return number <= 10;
        // Other condition types are taken as counts or days, with the length of the whole game as
        // a generous limit.
        return number <= lastDay;
    };
    // Repeats until a full pass adds nothing, which must happen because a repeat needs at least
    // one new technology. If game_size.AAA stands before game_size.Medium in the table, it waits
    // for a later pass. Two technologies that require each other never enter the set and are
    // reported below.
    for (bool grew = true; grew;) {
        grew = false;
        for (const ResearchTechnology& technology : technologies) {
            if (reached.count(technology.key))
                continue;
            // A technology without stored conditions gets an empty list, for which all_of is true,
            // so it is reached in the first pass.
            const auto& conditions = parsed[technology.key];
            if (std::all_of(conditions.begin(), conditions.end(), [&](const auto& c) { return canMeet(*c); })) {
                reached.insert(technology.key);
                grew = true;
            }
        }
    }
    for (const ResearchTechnology& technology : technologies) {
        if (!reached.count(technology.key))
            problems.Add("{} can never be researched", technology.key);
    }
    if (technologyByKey.size() != technologies.size())
        problems.Add("some technology keys are used twice");

    // Both parts are needed before at and front may be called. The first row of the table decides
    // which research category is the first.
    if (technologyByKey.count("own_engine") && !technologies.empty()) {
        const ResearchTechnology& ownEngine = *technologyByKey.at("own_engine");
        problems.Check(ownEngine.categoryKey == technologies.front().categoryKey,
            "own_engine is not in the first research category");
        const auto& conditions = ownEngine.appearanceConditions;
        problems.Check(std::any_of(conditions.begin(), conditions.end(),
                           [](const std::string& c) { return c.starts_with("games_developed."); }),
            "own_engine does not wait for the first release");
    }
    if (technologyByKey.count("game_size.AAA")) {
        const auto& conditions = technologyByKey.at("game_size.AAA")->appearanceConditions;
        // The condition must match this text in full, so a technology whose key merely begins the
        // same way does not satisfy it.
        problems.Check(std::find(conditions.begin(), conditions.end(), "technology_researched.game_size.Medium")
                != conditions.end(),
            "game_size.AAA does not require game_size.Medium");
    }

    // Something new to research in most years of the forty.
    std::set<int> years;
    for (const ResearchTechnology& technology : technologies) {
        for (const std::string& text : technology.appearanceConditions) {
            // A date condition ends in its year, so date_passed.01.03.1999 gives 1999. The set
            // counts a year once however many technologies it brings.
            if (text.starts_with("date_passed."))
                years.insert(std::stoi(text.substr(text.size() - 4)));
        }
    }
    int covered = 0;
    for (int year = 1995; year < 2035; ++year)
        covered += years.count(year) ? 1 : 0;
    // At least 27 of the years 1995 to 2034 must bring something new.
    problems.Check(covered > 26, fmt::format("only {} of the forty years bring a new technology", covered));
    EXPECT_EQ(problems.List(), std::vector<std::string> {});
}

TEST_F(CraftContentTest, UpgradesTunableValuesAndTheRatingAreWhatTheRulesRead)
{
    Problems problems;
    for (const char* key : { "design_points", "technology_points", "development_speed", "sales_boost",
             "prototyping_slots", "production_slots" }) {
        const CompanyUpgrade* upgrade = DataManager::GetCompanyUpgrade(key);
        if (upgrade == nullptr) {
            problems.Add("the upgrade {} is missing", key);
            continue;
        }
        if (upgrade->researchPoints.size() < 5 || upgrade->money.size() != upgrade->researchPoints.size())
            problems.Add("{} should have 5 levels or more, each with both costs", key);
        // Both sizes bound the loop, because lists of different length were reported above but are
        // still compared here. Index 1 is shown as level 2, and a cost equal to the one before
        // counts as a fault.
        for (std::size_t level = 1; level < upgrade->researchPoints.size() && level < upgrade->money.size(); ++level) {
            if (upgrade->researchPoints[level] <= upgrade->researchPoints[level - 1]
                || upgrade->money[level] <= upgrade->money[level - 1])
                problems.Add("level {} of {} costs no more than the one before", level + 1, key);
        }
    }

    const auto values = BuiltIn<BalanceValuesController::BalanceValuesData>("balance_values");
    // Counts in how many of the three typed maps a key stands. A value given both as a whole
    // number and as a fraction reaches 2 and is reported.
    std::map<std::string, int> maps;
    for (const auto& entry : values.longValues)
        ++maps[entry.first];
    for (const auto& entry : values.stringValues)
        ++maps[entry.first];
    for (const auto& entry : values.doubleValues)
        ++maps[entry.first];
    for (const auto& [key, count] : maps) {
        if (count > 1)
            problems.Add("the tunable value {} is in more than one map", key);
    }
    // Looking in one particular map checks the type as well as the presence: start_balance written
    // as a text would not be found here.
    problems.Check(values.longValues.Find("start_balance") != nullptr, "start_balance is not a whole number");
    problems.Check(values.stringValues.Find("start_date") != nullptr, "start_date is not a text");
    problems.Check(
        values.doubleValues.Find("min_platform_popularity") != nullptr, "min_platform_popularity is missing");

    const auto rating = BuiltIn<RatingConfigTable>("rating_config");
    // Counts how many times the categories list each factor. It must be filled before the factors
    // are checked against it.
    std::map<std::string, int> homes;
    for (const RatingCategoryRow& category : rating.categories) {
        if (category.basePoints <= 0 || category.basePoints > category.maxPoints)
            problems.Add("the rating category {} has a base outside 0 to its maximum", category.key);
        for (const std::string& factor : category.factors)
            ++homes[factor];
    }
    std::set<std::string> factors;
    for (const RatingFactorRow& factor : rating.factors) {
        if (!factors.insert(factor.key).second)
            problems.Add("the rating factor {} is given twice", factor.key);
        if (factor.min > factor.max)
            problems.Add("the rating factor {} has its bounds the wrong way round", factor.key);
        // A factor that no category lists is added here with a count of 0 and reported. The last
        // loop over homes is not misled by that, since the key is already in factors.
        if (homes[factor.key] != 1)
            problems.Add("the rating factor {} is in {} categories instead of one", factor.key, homes[factor.key]);
    }
    for (const char* key : { "technologyPoints", "designPoints", "gameplayPoints", "visualsPoints", "narrativePoints",
             "polishPoints", "themesAndGenresPoints", "prototypingFeaturesPoints", "lastThemeReleasePoints",
             "platformsAndGenresCompatibilityPoints", "keyFeaturesCompatibilityPoints", "bugsPoints",
             "newFeaturePoints", "newGraphicsTechnologyPoints", "engineGamePoints", "sequelPoints",
             "targetAudiencePoints", "trendingGenrePoints", "trendingThemePoints", "anticheatPoints", "pricePoints",
             "randomPoints", "difficultyPoints", "expectationPoints" }) {
        if (!factors.count(key))
            problems.Add("the rating factor {} is missing", key);
    }
    // The opposite direction: a name listed by a category must belong to a factor that the table
    // defines.
    for (const auto& [key, count] : homes) {
        if (!factors.count(key))
            problems.Add("a rating category holds {}, which is no factor", key);
    }
    EXPECT_EQ(problems.List(), std::vector<std::string> {});
}

TEST_F(CraftContentTest, EveryCraftNameThePlayerReadsHasItsText)
{
    std::set<std::string> missing;
    LanguageController::Reset();
    // The texts returned below are ignored; what counts is that a lookup without a text calls this
    // observer. It writes into the local set by reference, so it must be removed before the set is
    // gone.
    LanguageController::SetMissingKeyObserver([&missing](const std::string& key) { missing.insert(key); });
    for (const GameFeature& feature : DataManager::GetFeatures()) {
        LanguageController::GetString(feature.titleKey);
        LanguageController::GetString(feature.categoryKey);
    }
    for (const GameIncrementalFeature& feature : DataManager::GetIncrementalFeatures())
        LanguageController::GetString(feature.titleKey);
    for (const GameKeyFeature& feature : DataManager::GetKeyFeatures())
        LanguageController::GetString(feature.titleKey);
    for (const CompanyUpgrade& upgrade : DataManager::GetCompanyUpgrades()) {
        LanguageController::GetString(upgrade.shortTitle);
        LanguageController::GetString(upgrade.description);
    }
    for (const ResearchTechnology& technology : technologies) {
        LanguageController::GetString(technology.titleKey);
        // The category key alone is not the text key: the category engine is looked up as
        // research_category_engine. Rating categories need two texts, their name and an
        // explanation under its own prefix.
        LanguageController::GetString("research_category_" + technology.categoryKey);
    }
    for (const RatingCategoryRow& category : BuiltIn<RatingConfigTable>("rating_config").categories) {
        LanguageController::GetString(category.key);
        LanguageController::GetString("rating_category_info." + category.key);
    }
    // Removed before the comparison, so that later lookups in other tests do not reach a set that
    // no longer exists.
    LanguageController::SetMissingKeyObserver({});
    LanguageController::Reset();
    EXPECT_EQ(missing, std::set<std::string> {});
}

} // namespace brannoch
