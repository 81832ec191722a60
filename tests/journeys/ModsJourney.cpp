// The example mod of the documentation, from the data folder's "Mods" through the new company wizard into the game,
// and into the game again after a restart.
#include "journeys/Journey.h"

#include "core/data/DataManager.h"
#include "core/mods/ModdingManager.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "core/text/LanguageController.h"
#include "platform/files/Paths.h"

#include <filesystem>

namespace brannoch::testing {
namespace {

namespace fs = std::filesystem;

// A test installs the mod first, enters the game with it, and calls ExpectModInGame after each
// entry to compare what the game holds with the mod's content.
class ModsJourney : public Journey {
protected:
    void InstallExampleMod()
    {
        // The mod comes from the docs folder beside the resources, so the documented files
        // themselves are under test.
        const fs::path example = fs::path(BRANNOCH_SOURCE_RESOURCES).parent_path() / "docs" / "mods" / "harbour-nights";
        // Without the recursive option, files in subfolders would be left out. The copy creates
        // "harbour-nights" but not its parents, so the mods folder must already exist.
        fs::copy(example, Paths::DataFolder() / ModdingManager::Folder / "harbour-nights", fs::copy_options::recursive);
        Restart(); // mods are listed when the game starts
    }
    void ExpectModInGame()
    {
        const GameTheme* theme = DataManager::GetGameTheme("lighthouses");
        // Leaves the helper before the null pointer could be dereferenced below.
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(LanguageController::GetString(theme->titleKey), "Lighthouses");
        EXPECT_EQ(theme->genresCompatibility.Get("adventure", 0), 90);
        ASSERT_TRUE(DataManager::CheckPlatform("gullwing_pocket"));
        EXPECT_EQ(DataManager::GetPlatform("gullwing_pocket").title, "Gullwing Pocket");
        EXPECT_NE(RuntimeSpritesController::LoadSprite("theme.lighthouses"), nullptr);
    }
};

TEST_F(ModsJourney, TheExampleModIsTickedInTheWizardAndItsThemeAndPlatformStayWithTheCompany)
{
    InstallExampleMod();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardCharacterName") != nullptr; }, 1));
    Advance(0.5);
    Click("wizardCharacterName");
    Type("Ada");
    Click("wizardCharacterNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardStudioName") != nullptr; }, 2));
    Advance(0.5);
    Click("wizardStudioName");
    Type("Tidewater");
    Click("wizardStudioNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardMod0") != nullptr; }, 1));
    Advance(0.5);
    // The mod is expected as the first row, and the values are those the list hands to that row.
    const QVariantMap row = Get("wizardMod0")->property("modelData").toMap();
    EXPECT_EQ(row.value("title").toString(), "Harbour Nights");
    EXPECT_EQ(row.value("creator").toString(), "Brannoch");
    // The mod has to be ticked before the next click founds the company.
    Click("wizardMod0");
    Click("wizardStart");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    ExpectModInGame();
    // Kept to compare after the restart, where the theme must be present and also stand at the
    // same place among the keys.
    const std::vector<std::string> order = DataManager::GetThemeKeys();

    // The company's own copy loads each time its game does, and its theme keeps its place.
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Restart();
    // With a company in the slot, the same button now leads into the game without the wizard.
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    ExpectModInGame();
    EXPECT_EQ(DataManager::GetThemeKeys(), order);
    // The copy lies in the save folder of slot 0, apart from the one installed in the data folder.
    EXPECT_TRUE(fs::exists(SavesController::GetSaveDirectory(0) / "Mods" / "harbour-nights" / "mod_config.json"));
}

} // namespace
} // namespace brannoch::testing
