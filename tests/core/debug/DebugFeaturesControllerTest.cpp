/*
 * Checks the hidden switch for developer features: which entered names throw it, and that its
 * state is kept as a setting. The phrases come from the configuration, and a name yields on, off
 * or no value at all. The second test saves the switch with one controller and reads it back with
 * another from the same temporary data folder.
 */
#include "core/debug/DebugFeaturesController.h"
#include "core/saves/SavesController.h"
#include "platform/config/Config.h"
#include "platform/files/Paths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>

namespace brannoch {
namespace {

TEST(DebugFeaturesController, OnlyTheTwoConfiguredPhrasesThrowTheSwitch)
{
    Config config;
    config.Merge(R"({"values":{"developer_features_on":"kiwi_mango_plum_berry",
        "developer_features_off":"kiwi_mango_plum_cherry"}})",
        "test");
    Config::Set(config);
    struct Case {
        const char* name;
        std::optional<bool> value;
    };
    // Blanks around the phrase are ignored, but case, inner separators and length must match
    // exactly.
    for (const Case& each : { Case { "kiwi_mango_plum_berry", true }, Case { "  kiwi_mango_plum_berry\t", true },
             Case { "kiwi_mango_plum_cherry", false }, Case { "Kiwi_mango_plum_berry", std::nullopt },
             Case { "kiwi mango plum berry", std::nullopt }, Case { "kiwi_mango_plum_berryx", std::nullopt },
             Case { "", std::nullopt } })
        EXPECT_EQ(DebugFeaturesController::SwitchValue(each.name), each.value) << each.name;

    // With no phrases configured, an empty name must not count as matching a phrase that is
    // absent.
    Config::Set(Config {});
    EXPECT_EQ(DebugFeaturesController::SwitchValue(""), std::nullopt) << "an unconfigured phrase switches nothing";
    EXPECT_EQ(DebugFeaturesController::SwitchValue("kiwi_mango_plum_berry"), std::nullopt);
}

TEST(DebugFeaturesController, TheSwitchIsAGlobalSettingThatLastsToTheNextStart)
{
    testing::TempFolder data;
    Paths::SetDataFolder(data.Path());
    Config config;
    config.Merge(R"({"cipher_key":"Test0key0of024characters"})", "test");
    Config::Set(config);
    {
        // The block ends the first controller's life before the next one loads, so the value has
        // to come from the saved data.
        SavesController saves;
        saves.LoadSettings();
        int heard = 0;
        // Adds one only for the "debug" key, so changes to other settings do not disturb the
        // count.
        SavesController::OnSettingChanged().connect([&](const std::string& key) { heard += key == "debug"; });
        EXPECT_FALSE(DebugFeaturesController::FeaturesEnabled());

        DebugFeaturesController::SetFeaturesEnabled(false);
        EXPECT_FALSE(DebugFeaturesController::FeaturesEnabled());
        EXPECT_EQ(heard, 1) << "switching off while off stores false again";
        DebugFeaturesController::SetFeaturesEnabled(true);
        EXPECT_TRUE(DebugFeaturesController::FeaturesEnabled());
        SavesController::Save();
    }
    SavesController next;
    next.LoadSettings();
    EXPECT_TRUE(DebugFeaturesController::FeaturesEnabled());
    // The folder path is static and would otherwise still point at the temporary folder in later
    // tests.
    Paths::SetDataFolder({});
}

} // namespace
} // namespace brannoch
