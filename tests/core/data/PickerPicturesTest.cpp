#include "core/data/CatalogueFixture.h"
#include "core/data/DataManager.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <set>

namespace brannoch {

namespace {
/// The pictures the pickers and the upgrades app show beside each catalogue entry: a theme or genre without its wide
/// card picture, or an upgrade whose icon is missing, would leave an empty frame on screen.
class PickerPicturesTest : public testing::CatalogueFixture {
protected:
    PickerPicturesTest() { context.inGameScene = true; }

    void SetUp() override
    {
        catalogue = std::make_unique<DataManager>(DataManager::SceneGenres());
        ASSERT_NO_THROW(catalogue->LoadData());
    }

    static void ExpectPictures(const std::vector<std::string>& keys)
    {
        const fs::path folder = Paths::Resources() / "Sprites";
        std::vector<std::string> missing;
        for (const std::string& key : keys)
            if (!FileSystem::Current().Exists(folder / (key + ".svg")))
                missing.push_back(key);
        EXPECT_TRUE(missing.empty()) << "no picture for: " << fmt::format("{}", fmt::join(missing, ", "));
    }

    std::unique_ptr<DataManager> catalogue;
};
} // namespace

TEST_F(PickerPicturesTest, EveryThemeAndGenreHasItsIconAndItsPreview)
{
    std::vector<std::string> keys;
    for (const GameTheme& theme : DataManager::GetGameThemes())
        keys.insert(keys.end(), { "theme." + theme.key, "theme_preview." + theme.key });
    for (const std::string& genre : DataManager::GetGenreKeys())
        keys.insert(keys.end(), { "genre." + genre, "genre_preview." + genre });
    ASSERT_FALSE(keys.empty());
    ExpectPictures(keys);
}

TEST_F(PickerPicturesTest, EveryUpgradeHasAnIconOfItsOwn)
{
    std::vector<std::string> keys;
    for (const CompanyUpgrade& upgrade : DataManager::GetCompanyUpgrades())
        keys.push_back(upgrade.previewIconKey);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "two upgrades share an icon";
    ExpectPictures(keys);
}

} // namespace brannoch
