/*
 * Loads the game's own data tables and checks that they agree with each other and with the
 * language texts. Most entries are read through DataManager's static methods after SetUp() has
 * loaded the catalogue. Others are read directly with BuiltIn(). The checks use non-fatal
 * expectations for the most part, so one run can list many broken entries, each with its key.
 */
#include "core/data/CatalogueFixture.h"
#include "core/data/Company.h"
#include "core/data/CompanyGame.h"
#include "core/data/DataManager.h"
#include "core/saves/RecordJson.h"
#include "core/text/LanguageController.h"

#include <gtest/gtest.h>
#include <set>

namespace brannoch {

namespace {
// Describes just the outer object of the table. Fields() pairs the JSON name with the member, and
// RecordJson uses it to fill the list.
struct CompanyTable {
    std::vector<Company> companies;
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("companies", self.companies);
    }
};

struct ReleaseTable {
    std::vector<CompanyGame> games;
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("games", self.games);
    }
};

// Reads a table straight from the loader, without going through the catalogue. A missing table
// throws, so the test fails instead of passing over an empty list.
template <typename Table> Table BuiltIn(const std::string& key)
{
    const auto text = DataLoader::LoadJson(key);
    if (!text)
        throw std::runtime_error("no built-in table " + key);
    return RecordJson::FromText<Table>(*text);
}

/// The game's own tables, read the way a plain slot reads them in the game scene.
class BuiltInTablesTest : public testing::CatalogueFixture {
protected:
    // Set before SetUp() runs, because the catalogue is loaded there and has to find the game
    // scene already in place.
    BuiltInTablesTest() { context.inGameScene = true; }

    // Loading is done here and not in the constructor because the fatal ASSERT macros return from
    // the function, which a constructor does not allow.
    void SetUp() override
    {
        catalogue = std::make_unique<DataManager>(DataManager::SceneGenres());
        ASSERT_NO_THROW(catalogue->LoadData());
    }

    // As a member of the derived class it is destroyed before the file system and context in the
    // base class.
    std::unique_ptr<DataManager> catalogue;
};

// Each key must be known and each value must lie from 0 to 100, both ends included. An empty map
// passes.
template <typename Map> void ExpectKeysIn(const Map& map, const std::set<std::string>& known, const std::string& where)
{
    for (const auto& [key, value] : map) {
        EXPECT_TRUE(known.count(key)) << where << " names " << key;
        EXPECT_GE(value, 0) << where;
        EXPECT_LE(value, 100) << where;
    }
}
} // namespace

TEST_F(BuiltInTablesTest, EveryTableLoadsAndRefersOnlyToWhatExists)
{
    const auto genreKeys = DataManager::GetGenreKeys();
    const std::set<std::string> genres(genreKeys.begin(), genreKeys.end());
    const std::set<std::string> audiences { "all", "kids", "adults" };
    // Lower bounds rather than exact counts, so that adding a genre or a theme does not break the
    // test.
    EXPECT_GE(genres.size(), 6u);
    EXPECT_GE(DataManager::GetThemesNumber(), 8u);
    EXPECT_FALSE(DataManager::GetPlatforms().empty());
    EXPECT_FALSE(DataManager::GetPrototypingFeatures().empty());
    EXPECT_FALSE(DataManager::GetProductionFeatures().empty());
    EXPECT_FALSE(DataManager::GetKeyFeatures().empty());
    EXPECT_FALSE(DataManager::GetCompanyUpgrades().empty());

    for (const GameTheme& theme : DataManager::GetGameThemes()) {
        ExpectKeysIn(theme.genresCompatibility, genres, theme.key);
        ExpectKeysIn(theme.targetAudienceCompatibility, audiences, theme.key);
    }
    const auto themes = BuiltIn<DataManager::ThemeArray>("themes");
    for (const std::string& combo : themes.themeCombos) {
        const auto point = combo.find('.');
        // This must stop the test: without a point, npos + 1 wraps to 0 and the second half would
        // be the whole text. A combo "a.b" gives the themes "a" and "b".
        ASSERT_NE(point, std::string::npos) << combo;
        EXPECT_NE(DataManager::GetGameTheme(combo.substr(0, point)), nullptr) << combo;
        EXPECT_NE(DataManager::GetGameTheme(combo.substr(point + 1)), nullptr) << combo;
    }

    const auto companies = BuiltIn<CompanyTable>("companies").companies;
    std::set<std::string> companyKeys;
    // The second part of insert's result is false for a key already in the set, so this finds
    // duplicates while collecting the keys.
    for (const Company& company : companies)
        EXPECT_TRUE(companyKeys.insert(company.key).second) << company.key;
    for (const GamingPlatform& platform : DataManager::GetPlatforms()) {
        // A platform may have no producer, but one that is named must be in the companies table.
        EXPECT_TRUE(platform.producer.empty() || companyKeys.count(platform.producer)) << platform.key;
        ExpectKeysIn(platform.genresCompatibility, genres, platform.key);
        ExpectKeysIn(platform.targetAudienceCompatibility, audiences, platform.key);
        EXPECT_LE(platform.minPopularity, platform.targetStartPopularity) << platform.key;
    }
    for (const GameFeature& feature : DataManager::GetFeatures()) {
        ExpectKeysIn(feature.genresCompatibility, genres, feature.key);
        // The upgrade key is only checked on features marked as upgrades.
        if (feature.isUpgrade) {
            EXPECT_NE(DataManager::GetFeature(feature.upgradeKey), nullptr) << feature.key;
        }
    }
    for (const GameKeyFeature& feature : DataManager::GetKeyFeatures()) {
        ExpectKeysIn(feature.genresCompatibility, genres, feature.key);
        for (const auto& [other, value] : feature.keyFeaturesCompatibility)
            EXPECT_NE(DataManager::GetKeyFeature(other), nullptr) << feature.key << " names " << other;
    }

    auto technologies = BuiltIn<DataManager::TechnologyArray>("research_technologies").technologies;
    std::set<std::string> technologyKeys;
    // Not const, because the conditions are generated inside each technology. Doing so here brings
    // out a condition that cannot be read, with the key of its technology.
    for (ResearchTechnology& technology : technologies) {
        EXPECT_NO_THROW(technology.GenerateConditions()) << technology.key;
        technologyKeys.insert(technology.key);
    }
    // A feature that is not unlocked from the start needs a technology with the same key.
    for (const GameFeature& feature : DataManager::GetFeatures())
        EXPECT_TRUE(feature.unlockedByDefault || technologyKeys.count(feature.key)) << feature.key;

    // The loop keeps the temporary table alive because games is a plain data member. An accessor
    // returning a reference would not extend its life in the same way.
    for (const CompanyGame& game : BuiltIn<ReleaseTable>("game_releases").games) {
        EXPECT_TRUE(companyKeys.count(game.developer)) << game.key;
        for (const std::string& platform : game.platforms)
            EXPECT_TRUE(DataManager::CheckPlatform(platform)) << game.key << " on " << platform;
        for (const std::string& genre : game.genres)
            EXPECT_TRUE(genres.count(genre)) << game.key;
        for (const std::string& theme : game.themes)
            EXPECT_NE(DataManager::GetGameTheme(theme), nullptr) << game.key;
    }
}

TEST_F(BuiltInTablesTest, EveryNameThePlayerReadsHasItsText)
{
    std::vector<std::string> missing;
    LanguageController::Reset();
    // The lookups below discard their results; they are made only so that this observer can
    // collect the keys without a text.
    LanguageController::SetMissingKeyObserver([&missing](const std::string& key) { missing.push_back(key); });
    for (const GameGenre& genre : DataManager::GetGameGenres())
        DataManager::GetGenreTitle(genre.key, true);
    for (const GameTheme& theme : DataManager::GetGameThemes())
        LanguageController::GetString(theme.titleKey);
    for (const GameFeature& feature : DataManager::GetFeatures())
        LanguageController::GetString(feature.titleKey);
    for (const GameIncrementalFeature& feature : DataManager::GetIncrementalFeatures())
        LanguageController::GetString(feature.titleKey);
    for (const GameKeyFeature& feature : DataManager::GetKeyFeatures())
        LanguageController::GetString(feature.titleKey);
    for (const CompanyUpgrade& upgrade : DataManager::GetCompanyUpgrades()) {
        LanguageController::GetString(upgrade.shortTitle);
        LanguageController::GetString(upgrade.description);
    }
    for (const ResearchTechnology& technology :
        BuiltIn<DataManager::TechnologyArray>("research_technologies").technologies)
        LanguageController::GetString(technology.titleKey);
    // The observer refers to the local list, so it must be removed before the test returns.
    LanguageController::SetMissingKeyObserver({});
    LanguageController::Reset();
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // missing keys.
    EXPECT_EQ(missing, std::vector<std::string> {});
}

} // namespace brannoch
