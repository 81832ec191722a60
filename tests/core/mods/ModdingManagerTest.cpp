/*
 * Runs the mod loader on real files in a data folder of the test's own, and checks which mods are
 * listed, what a slot load brings in, what it logs and leaves out, and which paths a mod may open.
 * A test lays out mod folders, calls LoadSlot, then reads records from ModdingManager, texts from
 * LanguageController and pictures from RuntimeSpritesController. Those controllers keep static
 * state, so the fixture resets them before and after the test, and collects log lines above the
 * Info level in `warnings`.
 */
#include "core/mods/ModdingManager.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "core/text/LanguageController.h"
#include "platform/files/Paths.h"
#include "platform/images/ImageCodec.h"
#include "platform/log/Log.h"
#include "support/OwnDataFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace brannoch {

namespace fs = std::filesystem;

namespace {
/// The example mod that the documentation shows players.
fs::path ExampleMod()
{
    // The tests read the documented example itself, so an edit to its files can change what they
    // must expect.
    return fs::path(BRANNOCH_SOURCE_RESOURCES).parent_path() / "docs" / "mods" / "harbour-nights";
}

void CopyExampleTo(const fs::path& target)
{
    // fs::copy makes the last folder at most, so the parents of the target have to exist first.
    fs::create_directories(target);
    fs::copy(ExampleMod(), target, fs::copy_options::recursive);
}

void WriteText(const fs::path& path, const std::string& text)
{
    // An output stream does not create folders. Binary mode keeps line ends as they are given on
    // every platform.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class ModdingManagerTest : public ::testing::Test {
protected:
    ModdingManagerTest()
    {
        LanguageController::Reset();
        LanguageController::SelectLanguage("en");
        RuntimeSpritesController::Reset();
        // Without a codec a bitmap's bytes are taken as they are.
        _previousCodec = ImageCodec::Installed() ? &ImageCodec::Current() : nullptr;
        ImageCodec::Install(nullptr);
        // SetSink returns the sink it replaces, which the destructor puts back. The lambda holds
        // `this`, so it must not stay installed after the fixture is gone.
        _previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info)
                warnings.emplace_back(line);
        });
    }
    ~ModdingManagerTest() override
    {
        Log::SetSink(_previousSink);
        ImageCodec::Install(_previousCodec);
        LanguageController::Reset();
        RuntimeSpritesController::Reset();
    }

    fs::path SlotMods() const { return data.Path() / ModdingManager::SlotModsFolder(0); }

    /// Loads slot 0's mods and says whether the load finished.
    bool LoadSlot()
    {
        // The callback writes to a local variable, so it has to run before LoadModsIEnumerator
        // returns. A result of false means that it was not called.
        bool done = false;
        ModdingManager::LoadModsIEnumerator(ModdingManager::SlotModsFolder(0), [&] { done = true; });
        return done;
    }

    testing::OwnDataFolder data;
    std::vector<std::string> warnings;

private:
    Log::Sink _previousSink;
    ImageCodec* _previousCodec = nullptr;
};
} // namespace

TEST_F(ModdingManagerTest, TheExampleModIsListedAndAddsItsThemePlatformPictureAndText)
{
    CopyExampleTo(data.Path() / "Mods" / "harbour-nights");
    // A folder without a config file, there to be passed over by the listing.
    fs::create_directories(data.Path() / "Mods" / "no-config");
    // The same mod lies in two places: GetAvailableMods lists the copy under "Mods", while
    // LoadSlot loads the copy in the slot's folder.
    CopyExampleTo(SlotMods() / "harbour-nights");
    ModdingManager mods;

    const auto available = ModdingManager::GetAvailableMods();
    ASSERT_EQ(available.size(), 1u) << "a folder without a config is no mod";
    EXPECT_EQ(available[0].config.title, "Harbour Nights");
    EXPECT_EQ(available[0].config.creator, "Brannoch");
    EXPECT_EQ(available[0].folder, data.Path() / "Mods" / "harbour-nights");

    ASSERT_TRUE(LoadSlot());
    const std::vector<GameTheme> themes = mods.ThemeMods();
    ASSERT_EQ(themes.size(), 1u);
    EXPECT_EQ(themes[0].key, "lighthouses");
    EXPECT_EQ(themes[0].genresCompatibility.Get("adventure", 0), 90) << "data files write maps as plain objects";
    EXPECT_EQ(themes[0].targetAudienceCompatibility.Get("kids", 0), 60);
    const std::vector<GamingPlatform> platforms = mods.PlatformMods();
    ASSERT_EQ(platforms.size(), 1u);
    EXPECT_EQ(platforms[0].title, "Gullwing Pocket");
    EXPECT_EQ(platforms[0].releaseConditions, (std::vector<std::string> { "date_passed.01.03.1995" }));
    EXPECT_FLOAT_EQ(platforms[0].popularityGrowthRate, 0.1f);
    EXPECT_EQ(LanguageController::GetString("theme_lighthouses"), "Lighthouses");
    const SpritePtr icon = RuntimeSpritesController::LoadSprite("platform.gullwing");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->format, Sprite::Format::Svg);
    // The message is built just when the check fails, and then the list has a first line to show.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ModdingManagerTest, ASlotLoadReplacesTheRecordsOfTheSlotBeforeAndASlotWithoutModsGetsAnEmptyFolder)
{
    ModdingManager mods;
    CopyExampleTo(SlotMods() / "harbour-nights");
    ASSERT_TRUE(LoadSlot());
    EXPECT_EQ(ModdingManager::GetModsByType(ModdingManager::ThemeType).size(), 1u);

    // With the folder gone the second load finds no mods. It must still finish, create the folder
    // again and drop the theme that the first load brought in.
    fs::remove_all(SlotMods());
    ASSERT_TRUE(LoadSlot());
    EXPECT_TRUE(fs::is_directory(SlotMods()));
    EXPECT_TRUE(ModdingManager::GetModsByType(ModdingManager::ThemeType).empty());
    EXPECT_TRUE(ModdingManager::GetModsByType(ModdingManager::PlatformType).empty());
}

TEST_F(ModdingManagerTest, WhatCannotBeReadIsLoggedAndLeftOutWhileTheRestOfTheModLoads)
{
    ModdingManager mods;
    // The first mod: an unknown type and a missing file beside a good theme; texts only for a language that is not
    // the player's, and a picture that is no file.
    WriteText(SlotMods() / "a" / ModdingManager::ConfigFile,
        R"({"key":"a","dataPaths":{"keys":["weather","game_theme","gaming_platform"],)"
        R"("values":["w.json","good.json","missing.json"]},)"
        R"("spritePaths":{"keys":["mark","gone"],"values":["mark.svg","gone.svg"]},)"
        R"("localizationPaths":{"keys":["de"],"values":["de.json"]}})");
    // The config pairs keys with values by position: "weather" goes with w.json, "game_theme" with
    // good.json and "gaming_platform" with missing.json. Of these three just good.json is written.
    WriteText(SlotMods() / "a" / "good.json", R"({"key":"tides","titleKey":"theme_tides"})");
    WriteText(SlotMods() / "a" / "de.json", R"({"keys":["theme_tides"],"values":["Gezeiten"]})");
    WriteText(SlotMods() / "a" / "mark.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    // The second has a broken platform, and registers the same picture key, and wins: it loads after the first.
    WriteText(SlotMods() / "b" / ModdingManager::ConfigFile,
        R"({"key":"b","dataPaths":{"keys":["gaming_platform"],"values":["broken.json"]},)"
        R"("spritePaths":{"keys":["mark"],"values":["mark.png"]}})");
    // The price is text where the record wants a number, so this platform is refused, while the
    // picture of the same mod still loads.
    WriteText(SlotMods() / "b" / "broken.json", R"({"key":"x","developmentPrice":"cheap"})");
    WriteText(SlotMods() / "b" / "mark.png", "later");
    // The third cannot be read at all.
    WriteText(SlotMods() / "c" / ModdingManager::ConfigFile, "{ not json");

    ASSERT_TRUE(LoadSlot());
    const std::vector<GameTheme> themes = mods.ThemeMods();
    // One theme from the first mod is all that is left; the faults beside it and in the other mods
    // do not take it away.
    ASSERT_EQ(themes.size(), 1u);
    EXPECT_EQ(themes[0].key, "tides");
    EXPECT_TRUE(mods.PlatformMods().empty());
    EXPECT_EQ(LanguageController::GetString("theme_tides"), "theme_tides") << "neither the language nor English";
    const SpritePtr mark = RuntimeSpritesController::LoadSprite("mark");
    ASSERT_NE(mark, nullptr);
    // No codec is installed, so these bytes need not be a real picture. They tell the second mod's
    // file from the first one's.
    EXPECT_EQ(mark->bytes, "later");
    // The exact count also shows that a mod with texts just for another language causes no
    // warning.
    EXPECT_EQ(warnings.size(), 5u); // the type, the missing file, the broken file, the missing picture, mod c
    bool namedSprite = false;
    for (const std::string& line : warnings)
        namedSprite = namedSprite || line.starts_with("Failed to load sprite from path: ");
    EXPECT_TRUE(namedSprite);
}

TEST_F(ModdingManagerTest, AModOpensOnlyLocalFilesInsideItsFolderOrTheModsFolder)
{
    const fs::path mod = SlotMods() / "harbour-nights";
    // Lies outside the mod's own folder but under "Mods", so its absolute path is accepted.
    const fs::path installed = data.Path() / "Mods" / "other" / "theme.json";
    struct Case {
        std::string path;
        std::optional<fs::path> opened;
    };
    // Dots are resolved before the path is judged, so "./data/../data/theme.json" stays inside.
    // "../harbour-nights-2" begins with the same letters as the mod's folder but is a different
    // one, so comparing the paths as plain text would not do. An empty path and "." name no file
    // within the folder. The accepted files are not on disk: a path is resolved without needing
    // its file.
    const std::vector<Case> cases {
        { "data/theme.json", mod / "data" / "theme.json" },
        { "./data/../data/theme.json", mod / "data" / "theme.json" },
        { installed.string(), installed },
        { "../harbour-nights-2/theme.json", std::nullopt },
        { "../../Save1/GameData/themes.json", std::nullopt },
        { (data.Path() / "settings.json").string(), std::nullopt },
        { "/etc/hostname", std::nullopt },
        { "https://example.org/theme.json", std::nullopt },
        { "file:///etc/hostname", std::nullopt },
        { "", std::nullopt },
        { ".", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModdingManager::ResolvePath(mod, c.path), c.opened) << c.path;

    // A link inside the folder could lead anywhere.
    fs::create_directories(mod);
    // By its text "link/settings.json" lies inside the mod, but the link leads to the data folder,
    // so where it really ends must count.
    fs::create_directory_symlink(data.Path(), mod / "link");
    EXPECT_EQ(ModdingManager::ResolvePath(mod, "link/settings.json"), std::nullopt);
}

} // namespace brannoch
