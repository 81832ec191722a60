#include "core/data/DataLoader.h"
#include "core/data/CatalogueFixture.h"
#include "platform/config/Config.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
class DataLoaderTest : public testing::CatalogueFixture {
protected:
    void SetUp() override
    {
        builtIn = Read(DataLoader::BuiltInPath("feature_compatibility"));
        ASSERT_FALSE(builtIn.empty());
    }

    std::string builtIn;
};
} // namespace

TEST_F(DataLoaderTest, TheSceneTheSlotAndTheSettingChooseTheSource)
{
    struct Case {
        const char* name;
        bool inGameScene;
        bool customSlot;
        bool setting;
        bool slotCopy;
        bool customFile;
        const char* expected; // "slot", "custom" or "built-in"
    };
    const std::vector<Case> cases {
        { "a plain slot reads the built-in tables in the game", true, false, true, true, true, "built-in" },
        { "a custom slot reads its own copy", true, true, true, true, true, "slot" },
        { "a custom slot without a copy reads the custom file", true, true, true, false, true, "custom" },
        { "without the setting it reads the built-in table", true, true, false, false, true, "built-in" },
        { "without a custom file it reads the built-in table", true, true, true, false, false, "built-in" },
        { "outside the game the custom file wins", false, true, true, true, true, "custom" },
        { "outside the game without the setting", false, true, false, true, true, "built-in" },
    };
    for (const Case& test : cases) {
        fs::remove_all(data / "SaveData");
        fs::remove_all(data / "GameData");
        context.inGameScene = test.inGameScene;
        context.customData = test.customSlot;
        SavesController::SetBoolSetting("custom_data_files", test.setting);
        if (test.slotCopy)
            Write(SlotTable("feature_compatibility"), "slot");
        if (test.customFile)
            Write(DataLoader::CustomPath("feature_compatibility"), "custom");

        const std::string expected = std::string(test.expected) == "built-in" ? builtIn : test.expected;
        EXPECT_EQ(DataLoader::LoadJson("feature_compatibility"), expected) << test.name;
    }
}

TEST_F(DataLoaderTest, ATableNoSourceHasGivesNothing)
{
    SavesController::SetBoolSetting("custom_data_files", true);
    EXPECT_EQ(DataLoader::LoadJson("weather_patterns"), std::nullopt);

    // A plain slot in the game never falls back to the player's files.
    files.hidden.insert(DataLoader::BuiltInPath("feature_compatibility"));
    Write(DataLoader::CustomPath("feature_compatibility"), "custom");
    context.inGameScene = true;
    EXPECT_EQ(DataLoader::LoadJson("feature_compatibility"), std::nullopt);
    context.inGameScene = false;
    EXPECT_EQ(DataLoader::LoadJson("feature_compatibility"), "custom");
}

TEST_F(DataLoaderTest, WithNothingConnectedTheSaveServiceNamesTheSlot)
{
    DataContext::Connect(nullptr);
    const DataContext& current = DataContext::Current();
    EXPECT_FALSE(current.InGameScene());
    EXPECT_EQ(current.SlotFolder(), std::nullopt);
    EXPECT_FALSE(current.SlotUsesCustomData());

    Config config;
    config.Merge(R"({"cipher_key":"Test0key0of024characters"})", "test");
    Config::Set(config);
    ASSERT_TRUE(saves.LoadSave(0));
    SavesController::SetCustomDataFiles(true);
    EXPECT_EQ(current.SlotFolder(), SavesController::GetSaveDirectory());
    EXPECT_TRUE(current.SlotUsesCustomData());
    DataContext::Connect(&context);
}

} // namespace brannoch
