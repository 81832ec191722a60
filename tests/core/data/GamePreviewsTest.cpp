#include "core/data/DataManager.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brannoch {

/// The release shows the preview of the game's first theme at its graphics technology, so every built-in theme
/// has a picture for each technology and, for the text technology, a screen that names the game.
TEST(GamePreviewsTest, EveryThemeHasAPreviewForEveryGraphicsTechnology)
{
    RuntimeSpritesController::Reset();
    const auto table = nlohmann::ordered_json::parse(
        FileSystem::Current().ReadFile(Paths::Resources() / "GameData" / "themes.json"));
    std::vector<std::string> missing;
    for (const auto& theme : table.at("themes")) {
        const std::string key = theme.at("key");
        for (const std::string_view technology : DataManager::GRAPHICS_TECHNOLOGIES) {
            const std::string preview = key + "." + std::string(technology);
            if (technology == "text") {
                const auto text = RuntimeSpritesController::SetGamePreview(preview, "Lantern Road");
                if (!text.isText || text.caption.find("Lantern Road") == std::string::npos)
                    missing.push_back(preview);
            } else if (!RuntimeSpritesController::ForceLoadGamePreview(preview)) {
                missing.push_back(preview);
            }
        }
    }
    RuntimeSpritesController::Reset();
    EXPECT_EQ(missing, std::vector<std::string> {});
}

} // namespace brannoch
