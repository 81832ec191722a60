/*
 * Reads console_designs.json from the resources and walks its three lists, checking the sprites
 * and colours of the designs in them. A list that is absent or empty ends the test at once. A
 * missing picture or a bad colour is only noted with its place, such as
 * gamepadDesigns[2].mainColorSpriteKey, so one run shows them together.
 */
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brannoch {

namespace {
namespace fs = std::filesystem;

bool HasSprite(const std::string& key)
{
    const fs::path folder = Paths::Resources() / "Sprites";
    return FileSystem::Current().Exists(folder / (key + ".svg"))
        || FileSystem::Current().Exists(folder / (key + ".png"));
}

bool IsColour(const nlohmann::ordered_json& colour)
{
    // The order of the checks matters: reading an absent key of a const JSON object is undefined,
    // so contains comes first. Alpha is required too, so a colour with only r, g and b fails.
    for (const char* channel : { "r", "g", "b", "a" })
        if (!colour.contains(channel) || !colour[channel].is_number() || colour[channel] < 0 || colour[channel] > 1)
            return false;
    return true;
}
} // namespace

/// The console designer's three design lists: a saved console names its designs by index, so every design a list
/// holds must draw, with each layer it claims and a colour for each.
TEST(ConsoleDesignsTest, EveryDesignHasItsLayersAndColours)
{
    const auto table = nlohmann::ordered_json::parse(
        FileSystem::Current().ReadFile(Paths::Resources() / "GameData" / "Scene" / "console_designs.json"));
    std::vector<std::string> faults;
    for (const char* list : { "consoleDesigns", "portableConsoleDesigns", "gamepadDesigns" }) {
        ASSERT_TRUE(table.contains(list) && table[list].is_array() && !table[list].empty()) << list;
        for (std::size_t i = 0; i < table[list].size(); ++i) {
            const auto& design = table[list][i];
            const std::string where = std::string(list) + "[" + std::to_string(i) + "]";
            // A null flag marks the layer that a design cannot go without. The other two are
            // checked only when the design sets their flag, and an absent flag counts as false.
            const auto layer = [&](const char* flag, const char* key, const char* colour) {
                if (flag && !design.value(flag, false))
                    return;
                const std::string sprite = design.value(key, std::string());
                if (!HasSprite(sprite))
                    faults.push_back(where + "." + key + " = '" + sprite + "' has no picture");
                if (!design.contains(colour) || !IsColour(design[colour]))
                    faults.push_back(where + "." + colour + " is not a colour");
            };
            layer("hasBackground", "backgroundSpriteKey", "backgroundColor");
            layer(nullptr, "mainColorSpriteKey", "defaultMainColor");
            layer("hasAdditionalColor", "additionalColorSpriteKey", "defaultAdditionalColor");
        }
    }
    EXPECT_EQ(faults, std::vector<std::string> {});
}

} // namespace brannoch
