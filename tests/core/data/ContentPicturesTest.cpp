#include "core/data/CatalogueFixture.h"
#include "core/data/Company.h"
#include "core/data/DataManager.h"
#include "core/saves/RecordJson.h"
#include "interface/logo/CustomImageController.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <set>

namespace brannoch {

namespace {
struct CompanyTable {
    std::vector<Company> companies;
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("companies", self.companies);
    }
};

/// Every picture the built-in tables show, so that no theme, platform or rival appears without its emblem.
class ContentPicturesTest : public testing::CatalogueFixture {
protected:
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

    std::unique_ptr<DataManager> catalogue;
};
} // namespace

TEST_F(ContentPicturesTest, EverySpriteTheTablesNameHasAPicture)
{
    std::set<std::string> keys;
    for (const GameTheme& theme : DataManager::GetGameThemes())
        keys.insert(CustomImageController::ThemeSpritePrefix + theme.key);
    for (const GamingPlatform& platform : DataManager::GetPlatforms())
        keys.insert(platform.iconKey);
    const auto text = DataLoader::LoadJson("companies");
    ASSERT_TRUE(text);
    for (const Company& company : RecordJson::FromText<CompanyTable>(*text).companies)
        keys.insert(company.logo);
    for (const std::string& genre : DataManager::GetGenreKeys())
        keys.insert("genre." + genre);
    keys.insert("platform.ps");

    std::vector<std::string> missing;
    for (const std::string& key : keys)
        if (key.empty() || !HasPicture(key))
            missing.push_back(key.empty() ? "(an empty key)" : key);
    EXPECT_TRUE(missing.empty()) << "no picture for: " << fmt::format("{}", fmt::join(missing, ", "));
}

} // namespace brannoch
