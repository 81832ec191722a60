/*
 * Gathers the sprite keys that the game's tables, rules and screens use into a set, then looks for
 * a picture file for each in the Sprites folder. The fixture loads the catalogue before each test;
 * the first test takes its keys mostly from the tables, the second from fixed icon names,
 * portraits and offices. Both end in Missing, whose result is joined into the failure message so
 * that one run names the gaps together.
 */
#include "core/data/CatalogueFixture.h"
#include "core/data/Company.h"
#include "core/data/DataManager.h"
#include "core/data/Employee.h"
#include "core/data/ResearchTechnology.h"
#include "core/saves/RecordJson.h"
#include "interface/logo/CustomImageController.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <set>

namespace brannoch {

namespace {
// The shape RecordJson::FromText reads the companies table into. Fields pairs the JSON name with
// the member it fills, so the name must stay the one used in the table.
struct CompanyTable {
    std::vector<Company> companies;
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("companies", self.companies);
    }
};

struct TechnologyTable {
    std::vector<ResearchTechnology> technologies;
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("technologies", self.technologies);
    }
};

/// Every picture the built-in tables show, so that no theme, platform or rival appears without its emblem.
class ContentPicturesTest : public testing::CatalogueFixture {
protected:
    // Set in the constructor so that the flag already stands when SetUp builds the catalogue and
    // loads its tables.
    ContentPicturesTest() { context.inGameScene = true; }

    void SetUp() override
    {
        catalogue = std::make_unique<DataManager>(DataManager::SceneGenres());
        ASSERT_NO_THROW(catalogue->LoadData());
    }

    static bool HasPicture(const std::string& key)
    {
        const fs::path folder = Paths::Resources() / "Sprites";
        return FileSystem::Current().Exists(folder / (key + ".svg"))
            || FileSystem::Current().Exists(folder / (key + ".png"));
    }

    static std::vector<std::string> Missing(const std::set<std::string>& keys)
    {
        // An empty key is listed under readable words, since a blank entry would be lost in the
        // joined message. As the keys come in a set, a picture shared by several rows is reported
        // once.
        std::vector<std::string> missing;
        for (const std::string& key : keys)
            if (key.empty() || !HasPicture(key))
                missing.push_back(key.empty() ? "(an empty key)" : key);
        return missing;
    }

    std::unique_ptr<DataManager> catalogue;
};
} // namespace

TEST_F(ContentPicturesTest, EverySpriteTheTablesNameHasAPicture)
{
    std::set<std::string> keys;
    // Themes and genres hold no sprite key of their own; it is built from a prefix and their key,
    // so the genre rpg needs the picture genre.rpg.
    for (const GameTheme& theme : DataManager::GetGameThemes())
        keys.insert(CustomImageController::ThemeSpritePrefix + theme.key);
    for (const GamingPlatform& platform : DataManager::GetPlatforms())
        keys.insert(platform.iconKey);
    const auto text = DataLoader::LoadJson("companies");
    // The assertion guards the dereference below: without the table's text there is nothing to
    // parse.
    ASSERT_TRUE(text);
    for (const Company& company : RecordJson::FromText<CompanyTable>(*text).companies)
        keys.insert(company.logo);
    for (const std::string& genre : DataManager::GetGenreKeys())
        keys.insert("genre." + genre);
    keys.insert("platform.ps");

    for (const GameFeature& feature : DataManager::GetFeatures())
        keys.insert(feature.iconKey);
    for (const GameKeyFeature& feature : DataManager::GetKeyFeatures())
        keys.insert(feature.iconKey);
    const auto technologies = DataLoader::LoadJson(Researches::TableKey);
    ASSERT_TRUE(technologies);
    for (const ResearchTechnology& technology : RecordJson::FromText<TechnologyTable>(*technologies).technologies)
        keys.insert(technology.iconKey);

    const std::vector<std::string> missing = Missing(keys);
    EXPECT_TRUE(missing.empty()) << "no picture for: " << fmt::format("{}", fmt::join(missing, ", "));
}

TEST_F(ContentPicturesTest, EveryIconTheScreensNameAndEveryPortraitHasAPicture)
{
    // These names are written out by hand rather than read from a table, so an icon that a screen
    // starts to use is covered here only once it is added.
    std::set<std::string> keys { "icon.2d", "icon.3d", "icon.analysis", "icon.console", "icon.employees", "icon.energy",
        "icon.feature", "icon.game_engine", "icon.gameplay", "icon.holiday", "icon.polish", "icon.privacy",
        "icon.research", "icon.select", "icon.sound", "icon.study", "icon.target_audience", "icon.text", "icon.time",
        "icon.upgrade", "icon.web", "feature.multiplayer", "character.assistant", "character.reviewer" };
    for (const std::string_view aspect : DataManager::GAME_ASPECTS)
        keys.insert("icon." + std::string(aspect));

    // The portrait key comes from the staff's own rule, so a change to its form shows here.
    Employee person;
    for (const auto& [gender, count] : { std::pair { 0, EmployeesController::MaleSpritesNumber },
             std::pair { 1, EmployeesController::FemaleSpritesNumber } }) {
        person.gender = gender;
        // The portrait field is itself the loop counter, so the rule is asked for portraits 0 to
        // count - 1 of each gender, and the count itself is not tried.
        for (person.portrait = 0; person.portrait < count; ++person.portrait)
            keys.insert(EmployeesController::LoadEmployeePortrait(person));
    }

    // Every office, and the people the office view seats at its desks.
    for (const Office& office : OfficesController::SceneOffices())
        keys.insert(office.imagePath);
    // Gives office.person_0 to office.person_7. The critics below run from 2 to 6 because the
    // first one's key has no number and stands in the list above.
    for (int person = 0; person < 8; ++person)
        keys.insert("office.person_" + std::to_string(person));
    // The review cards' critics after the first.
    for (int critic = 2; critic <= 6; ++critic)
        keys.insert("character.reviewer_" + std::to_string(critic));

    const std::vector<std::string> missing = Missing(keys);
    EXPECT_TRUE(missing.empty()) << "no picture for: " << fmt::format("{}", fmt::join(missing, ", "));
}

} // namespace brannoch
