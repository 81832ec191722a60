#include "core/data/DataManager.h"
#include "core/conditions/ConditionFormatError.h"
#include "core/data/CatalogueFixture.h"
#include "core/data/ModRecordSource.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/RecordJson.h"
#include "core/text/LanguageController.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
class TestMods final : public ModRecordSource {
public:
    std::vector<GameTheme> themes;
    std::vector<GamingPlatform> platforms;

    std::vector<GameTheme> ThemeMods() const override { return themes; }
    std::vector<GamingPlatform> PlatformMods() const override { return platforms; }
};

GameTheme Theme(const std::string& key)
{
    GameTheme theme;
    theme.key = key;
    theme.titleKey = "theme_" + key;
    return theme;
}

GamingPlatform Platform(const std::string& key, const std::string& title)
{
    GamingPlatform platform;
    platform.key = key;
    platform.title = title;
    return platform;
}

GameGenre Genre(const std::string& key)
{
    GameGenre genre;
    genre.key = key;
    genre.titleKey = "genre_" + key;
    return genre;
}

/// A custom-data slot in the game scene, whose own table copies the test writes.
class DataManagerTest : public testing::CatalogueFixture {
protected:
    DataManagerTest()
    {
        context.inGameScene = true;
        context.customData = true;
        GlobalRandom::Seed(7);
    }

    void WriteTable(const std::string& key, const std::string& json) { Write(SlotTable(key), json); }

    void WriteThemes(const std::vector<std::string>& keys, const std::vector<std::string>& combos = {})
    {
        DataManager::ThemeArray table;
        for (const std::string& key : keys)
            table.themes.push_back(Theme(key));
        table.themeCombos = combos;
        WriteTable("themes", RecordJson::ToText(table));
    }

    void WritePlatforms(const std::vector<GamingPlatform>& platforms)
    {
        WriteTable("platforms", RecordJson::ToText(DataManager::PlatformArray { platforms }));
    }

    /// A fresh catalogue of the game scene, loaded.
    std::unique_ptr<DataManager> Load(std::vector<CompanyUpgrade> upgrades = {})
    {
        auto catalogue = std::make_unique<DataManager>(
            std::vector<GameGenre> { Genre("action"), Genre("puzzle") }, std::move(upgrades), &mods);
        catalogue->LoadData();
        return catalogue;
    }

    fs::path SlotThemes() const { return *context.slot / DataManager::SlotThemesFile; }

    TestMods mods;
};
} // namespace

TEST_F(DataManagerTest, TheFirstLoadOfASlotShufflesTheThemesOnceAndKeepsThatOrder)
{
    const std::vector<std::string> table { "space", "pirates", "robots", "cooking", "farming", "zombies" };
    WriteThemes(table);
    mods.themes = { Theme("lighthouses") };

    std::vector<std::string> first;
    {
        const auto catalogue = Load();
        first = DataManager::GetThemeKeys();
    }
    ASSERT_EQ(first.size(), 7u);
    EXPECT_NE(first,
        (std::vector<std::string> { "space", "pirates", "robots", "cooking", "farming", "zombies", "lighthouses" }));
    const std::string stored = Read(SlotThemes());
    EXPECT_EQ(RecordJson::FromText<DataManager::ThemeArray>(stored).themes.size(), 7u);

    // Later loads draw differently and lose the mod, yet list the slot's own order.
    GlobalRandom::Seed(99);
    mods.themes.clear();
    const auto catalogue = Load();
    EXPECT_EQ(DataManager::GetThemeKeys(), first);
    EXPECT_NE(DataManager::GetGameTheme("lighthouses"), nullptr);
    EXPECT_EQ(Read(SlotThemes()), stored);
}

TEST_F(DataManagerTest, AThemeKeyUsedTwiceByTheTableFailsTheLoadBeforeTheSlotIsWritten)
{
    WriteThemes({ "space", "space" });
    EXPECT_THROW(Load(), std::invalid_argument);
    EXPECT_FALSE(fs::exists(SlotThemes()));
}

TEST_F(DataManagerTest, AModThemeOrPlatformThatCannotJoinIsLeftOutAndTheSlotStillLoads)
{
    WriteThemes({ "space", "pirates" });
    mods.themes = { Theme("pirates"), Theme("tides"), Theme("tides") };
    auto bad = Platform("pc", "PC of the mod");
    bad.releaseConditions = { "games_developed.one" };
    WritePlatforms({ Platform("pc", "PC") });
    mods.platforms = { bad, Platform("orbit", "Orbit") };
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning && line.find("is left out") != std::string_view::npos)
            warnings.emplace_back(line);
    });

    const auto catalogue = Load();
    Log::SetSink(previous);
    const auto stored = RecordJson::FromText<DataManager::ThemeArray>(Read(SlotThemes())).themes;
    EXPECT_EQ(stored.size(), 3u) << "the slot's list holds each theme once";
    EXPECT_EQ(DataManager::GetThemesNumber(), 3u);
    EXPECT_EQ(DataManager::GetGameTheme("pirates")->titleKey, "theme_pirates");
    EXPECT_EQ(DataManager::GetPlatformKeys(), (std::vector<std::string> { "pc", "orbit" }));
    EXPECT_EQ(DataManager::GetPlatform("pc").title, "PC") << "the table platform stays";
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(DataManagerTest, ADamagedThemeListFailsTheLoadAndStaysAsItWas)
{
    WriteThemes({ "space", "pirates" });
    for (const std::string& damaged : { std::string(), std::string("{\"themes\":[{\"key\":"),
             std::string("{\"themes\":[{\"key\":\"a\"},{\"key\":\"a\"}]}"), std::string(40, '\0') }) {
        Write(SlotThemes(), damaged);
        EXPECT_ANY_THROW(Load());
        EXPECT_EQ(Read(SlotThemes()), damaged);
    }
}

TEST_F(DataManagerTest, AnUnavailableTechnologyMayShowAFeatureLevelOnlyOfAFeatureThatCanBeHad)
{
    WriteTable("game_features", R"({"features":[{"key":"controls","unlockedByDefault":true},{"key":"editor"}]})");
    const auto catalogue = Load();
    const auto shown = [](const std::string& condition) {
        ResearchTechnology technology;
        technology.categoryKey = "features";
        technology.appearanceConditions = { condition };
        technology.GenerateConditions();
        return technology.CheckCanDisplayUnavaialble();
    };
    EXPECT_TRUE(shown("feature_level.controls.2"));
    EXPECT_FALSE(shown("feature_level.editor.2"));
    EXPECT_FALSE(shown("feature_level.jetpack.2"));
    progress.researched.insert("editor");
    EXPECT_TRUE(shown("feature_level.editor.2"));
}

TEST_F(DataManagerTest, ThemeCombosMatchInEitherOrder)
{
    WriteThemes({ "space", "robots", "pirates" }, { "space.robots" });
    const auto catalogue = Load();
    EXPECT_TRUE(DataManager::CheckThemeCombo("space", "robots"));
    EXPECT_TRUE(DataManager::CheckThemeCombo("robots", "space"));
    EXPECT_FALSE(DataManager::CheckThemeCombo("space", "pirates"));
}

TEST_F(DataManagerTest, PlatformModsReplaceTablePlatformsInTheirPlaceAndConditionsAreParsed)
{
    auto late = Platform("nimbus", "Nimbus 64");
    late.releaseConditions = { "games_developed.1" };
    WritePlatforms({ Platform("pc", "PC"), late, Platform("pocket", "Pocket Fox") });
    mods.platforms = { Platform("nimbus", "Nimbus 64 Deluxe"), Platform("orbit", "Orbit") };

    const auto catalogue = Load();
    EXPECT_EQ(DataManager::GetPlatformKeys(), (std::vector<std::string> { "pc", "nimbus", "pocket", "orbit" }));
    EXPECT_EQ(DataManager::GetPlatform("nimbus").title, "Nimbus 64 Deluxe");
    EXPECT_TRUE(DataManager::GetPlatform("nimbus").CheckConditions());
    EXPECT_THROW(DataManager::GetPlatform("dreamline"), std::out_of_range);
    EXPECT_FALSE(DataManager::CheckPlatform("dreamline"));
}

TEST_F(DataManagerTest, ReleaseConditionsAreParsedForEveryPlatform)
{
    auto late = Platform("nimbus", "Nimbus 64");
    late.releaseConditions = { "games_developed.1" };
    auto odd = Platform("odd", "Odd");
    odd.releaseConditions = { "moon_phase.full" };
    WritePlatforms({ Platform("pc", "PC"), late, odd });
    const auto catalogue = Load();
    EXPECT_TRUE(DataManager::GetPlatform("pc").CheckConditions());
    EXPECT_FALSE(DataManager::GetPlatform("nimbus").CheckConditions());
    progress.gamesDeveloped = 1;
    EXPECT_TRUE(DataManager::GetPlatform("nimbus").CheckConditions());
    EXPECT_FALSE(DataManager::GetPlatform("odd").CheckConditions());
}

TEST_F(DataManagerTest, ABadConditionOrATablePlatformKeyUsedTwiceFailsTheLoad)
{
    auto bad = Platform("nimbus", "Nimbus 64");
    bad.releaseConditions = { "games_developed.one" };
    WritePlatforms({ Platform("pc", "PC"), bad });
    EXPECT_THROW(Load(), ConditionFormatError);
    WritePlatforms({ Platform("pc", "PC"), Platform("pc", "PC again") });
    EXPECT_THROW(Load(), std::invalid_argument);
}

TEST_F(DataManagerTest, APlatformNameIsFreeWhenNoTitleOrKeyMatchesIt)
{
    WritePlatforms({ Platform("halcyon_32", "Halcyon 32"), Platform("pc", "PC") });
    const auto catalogue = Load();
    for (const char* taken : { "Halcyon 32", "  halcyon 32 ", "HALCYON 32", "pc", " PC", "Halcyon_32" })
        EXPECT_FALSE(DataManager::CheckPlatformName(taken)) << taken;
    for (const char* free : { "Halcyon 64", "Halcyon", "P C" })
        EXPECT_TRUE(DataManager::CheckPlatformName(free)) << free;
}

TEST_F(DataManagerTest, FeatureListsKeepTheirKindAndAskForResearch)
{
    WriteTable("game_features", R"({"features":[
        {"key":"controls","isPrototypingFeature":true,"unlockedByDefault":true},
        {"key":"editor","isPrototypingFeature":true},
        {"key":"physics","timeRequired":3},
        {"key":"dialogue","unlockedByDefault":true},
        {"key":"physics","timeRequired":5}],
        "incrementalFeatures":[{"key":"levels","gameplayIncreasePerLevel":4}]})");
    const auto catalogue = Load();
    const auto keys = [](const std::vector<const GameFeature*>& features) {
        std::vector<std::string> result;
        for (const GameFeature* feature : features)
            result.push_back(feature->key);
        return result;
    };
    EXPECT_EQ(keys(DataManager::GetPrototypingFeatures()), std::vector<std::string> { "controls" });
    EXPECT_EQ(keys(DataManager::GetProductionFeatures()), std::vector<std::string> { "dialogue" });
    progress.researched = { "editor", "physics" };
    EXPECT_EQ(keys(DataManager::GetPrototypingFeatures()), (std::vector<std::string> { "controls", "editor" }));
    EXPECT_EQ(keys(DataManager::GetProductionFeatures()), (std::vector<std::string> { "physics", "dialogue" }));

    const GameFeature* physics = nullptr;
    ASSERT_TRUE(DataManager::TryGetFeature("physics", physics));
    EXPECT_EQ(physics->timeRequired, 5);
    EXPECT_FALSE(DataManager::TryGetFeature("jetpack", physics));
    EXPECT_EQ(physics, nullptr);
    EXPECT_EQ(DataManager::GetIncrementalFeature("levels")->gameplayIncreasePerLevel, 4.0f);
}

TEST_F(DataManagerTest, CompatibilityIsNeutralForAFeatureWithItselfAndForUnknownPairs)
{
    WriteTable("feature_compatibility", R"({"entries":[
        {"featureKey1":"editor","featureKey2":"saves","compatibility":80},
        {"featureKey1":"editor","featureKey2":"editor","compatibility":10},
        {"featureKey1":"","featureKey2":"saves","compatibility":5},
        {"featureKey1":"saves","featureKey2":"editor","compatibility":85}]})");
    const auto catalogue = Load();
    EXPECT_EQ(DataManager::GetFeatureCompatibility("editor", "saves"), 85);
    EXPECT_EQ(DataManager::GetFeatureCompatibility("saves", "editor"), 85);
    EXPECT_EQ(DataManager::GetFeatureCompatibility("editor", "editor"), 60);
    EXPECT_FALSE(DataManager::HasFeatureCompatibilityDefined("editor", "editor"));
    EXPECT_EQ(DataManager::GetFeatureCompatibility("editor", "physics"), 60);
    EXPECT_FALSE(DataManager::HasFeatureCompatibilityDefined("editor", "physics"));
    EXPECT_FALSE(DataManager::HasFeatureCompatibilityDefined("", "saves"));

    DataManager::SetMatrixEntry("physics", "editor", 30);
    EXPECT_EQ(DataManager::GetFeatureCompatibility("editor", "physics"), 30);
    EXPECT_TRUE(DataManager::HasFeatureCompatibilityDefined("editor", "physics"));
}

TEST_F(DataManagerTest, ACompatibilityTableThatGoesWrongKeepsWhatCameBefore)
{
    WriteTable("feature_compatibility", R"({"entries":[
        {"featureKey1":"editor","featureKey2":"saves","compatibility":80},
        {"featureKey1":"editor","featureKey2":"physics","compatibility":"high"},
        {"featureKey1":"saves","featureKey2":"physics","compatibility":20}]})");
    std::vector<std::string> warnings;
    const auto previous = Log::SetSink([&warnings](Log::Level, std::string_view line) { warnings.emplace_back(line); });
    {
        const auto catalogue = Load();
        EXPECT_EQ(DataManager::GetFeatureCompatibility("editor", "saves"), 80);
        EXPECT_FALSE(DataManager::HasFeatureCompatibilityDefined("saves", "physics"));
    }
    for (const char* broken : { "", "not json", R"({"entries":5})" }) {
        WriteTable("feature_compatibility", broken);
        const auto catalogue = Load();
        EXPECT_FALSE(DataManager::HasFeatureCompatibilityDefined("editor", "saves")) << broken;
    }
    files.hidden.insert(SlotTable("feature_compatibility"));
    files.hidden.insert(DataLoader::BuiltInPath("feature_compatibility"));
    const auto catalogue = Load();
    EXPECT_FALSE(DataManager::HasFeatureCompatibilityDefined("editor", "saves"));
    Log::SetSink(previous);
    // The table that stops part way and the two broken ones, each told once; an empty or missing one is no fault.
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(DataManagerTest, KeyFeaturesAndSpecialResearchesLetALaterRecordWin)
{
    WriteTable("key_features", R"({"features":[{"key":"open_world","gameplayEffect":1},
        {"key":"rich_story"},{"key":"open_world","gameplayEffect":8}]})");
    WriteTable("special_researches", R"({"researches":[{"key":"chairs","researchPoints":[1]},{"key":""},
        {"key":"library"},{"key":"chairs","researchPoints":[30]}]})");
    {
        const auto catalogue = Load();
        ASSERT_EQ(DataManager::GetKeyFeatures().size(), 2u);
        EXPECT_EQ(DataManager::GetKeyFeature("open_world")->gameplayEffect, 8);
        ASSERT_EQ(DataManager::GetCompanyUpgrades().size(), 2u);
        EXPECT_EQ(DataManager::GetCompanyUpgrades().front().key, "chairs");
        EXPECT_EQ(DataManager::GetCompanyUpgrade("chairs")->GetResearchCost(1), 30);
    }
    // The scene's own list stands in for the table.
    CompanyUpgrade desk;
    desk.key = "desk";
    const auto catalogue = Load({ desk });
    const CompanyUpgrade* found = nullptr;
    EXPECT_TRUE(DataManager::TryGetCompanyUpgrade("desk", found));
    EXPECT_FALSE(DataManager::TryGetCompanyUpgrade("chairs", found));
}

TEST_F(DataManagerTest, AMissingSpecialResearchTableIsOnlyAWarning)
{
    files.hidden.insert(DataLoader::BuiltInPath("special_researches"));
    std::vector<std::string> warnings;
    const auto previous = Log::SetSink([&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning)
            warnings.emplace_back(line);
    });
    const auto catalogue = Load();
    Log::SetSink(previous);
    EXPECT_TRUE(DataManager::GetCompanyUpgrades().empty());
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(DataManagerTest, EachTableTheCatalogueNeedsFailsTheLoadWhenMissing)
{
    for (const char* key : { "themes", "platforms", "game_features", "key_features" }) {
        files.hidden = { DataLoader::BuiltInPath(key) };
        fs::remove_all(*context.slot);
        try {
            Load();
            ADD_FAILURE() << key << " loaded";
        } catch (const RecordError& error) {
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
        }
    }
    files.hidden.clear();
    WriteTable("platforms", R"({"platforms":[{"key":"pc","developmentPrice":"cheap"}]})");
    EXPECT_THROW(Load(), RecordError);
}

TEST_F(DataManagerTest, GenresComeFromTheSceneWithUniqueKeys)
{
    LanguageController::Reset();
    LanguageController::AddLocalizationStrings({ "genre_action", "unknown_genre" }, { "action", "unknown genre" });
    {
        const auto catalogue = Load();
        EXPECT_EQ(DataManager::GetGenreKeys(), (std::vector<std::string> { "action", "puzzle" }));
        EXPECT_EQ(DataManager::GetGenreTitle("action", true), "Action");
        EXPECT_EQ(DataManager::GetGenreTitle("opera", true), "Unknown genre") << "a genre the slot names, since gone";
        EXPECT_EQ(DataManager::GetGameGenre("opera"), nullptr);
    }
    LanguageController::Reset();
    DataManager twice({ Genre("action"), Genre("action") });
    EXPECT_THROW(twice.LoadData(), std::invalid_argument);
    EXPECT_THROW(DataManager({}), std::logic_error);
}

TEST_F(DataManagerTest, AThemeWhoseModIsGoneReadsAsUnknownWhileThePlayersOwnKeysShowThemselves)
{
    WriteThemes({ "space", "pirates" });
    mods.themes = { Theme("lighthouses") };
    LanguageController::Reset();
    LanguageController::AddLocalizationStrings(
        { "theme_space", "theme_lighthouses", "unknown_theme" }, { "space", "lighthouses", "unknown theme" });
    {
        const auto catalogue = Load();
        EXPECT_EQ(DataManager::GetThemeTitleKey("lighthouses"), "theme_lighthouses");
        EXPECT_EQ(DataManager::GetThemeTitleKey("pirates"), "theme_pirates") << "the player's own table, untranslated";
    }

    // The mod and its texts are removed; the slot's list still holds its theme.
    mods.themes.clear();
    LanguageController::Reset();
    LanguageController::AddLocalizationStrings({ "theme_space", "unknown_theme" }, { "space", "unknown theme" });
    const auto catalogue = Load();
    ASSERT_NE(DataManager::GetGameTheme("lighthouses"), nullptr);
    EXPECT_EQ(DataManager::GetThemeTitleKey("lighthouses"), "unknown_theme");
    EXPECT_EQ(DataManager::GetThemeTitleKey("space"), "theme_space");
    EXPECT_EQ(DataManager::GetThemeTitleKey("pirates"), "theme_pirates");
    LanguageController::Reset();
}

TEST_F(DataManagerTest, WithoutASlotTheTablesOrderStandsAndNothingIsWritten)
{
    WriteThemes({ "space", "pirates", "robots" });
    Write(DataLoader::CustomPath("themes"), Read(SlotTable("themes")));
    context.slot.reset();
    context.customData = false;
    context.inGameScene = false;
    SavesController::SetBoolSetting("custom_data_files", true);
    const int writes = files.replaces;
    const auto catalogue = Load();
    EXPECT_EQ(DataManager::GetThemeKeys(), (std::vector<std::string> { "space", "pirates", "robots" }));
    EXPECT_EQ(files.replaces, writes);
}

} // namespace brannoch
