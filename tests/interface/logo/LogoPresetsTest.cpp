/*
 * Checks storing, loading and deleting logo presets, choosing a default one for new games, and
 * building the picture categories. A panel is opened on a logo with a theme and a title, its calls
 * work on the presets kept in the settings, and helpers read the words and picture back from the
 * logo text. Adding a preset lasts at once, while a deletion lasts only once the panel is closed.
 */
#include "interface/logo/CustomImageController.h"
#include "interface/logo/CustomImageSprite.h"
#include "interface/logo/CustomImageText.h"
#include "interface/logo/ImagesEditorPresetsPanel.h"
#include "interface/logo/SpriteSelector.h"

#include "core/saves/SavesController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brannoch {

namespace {
using Logo = CustomImageController;
using Panel = ImagesEditorPresetsPanel;

// The picture is layer 0 and the words are layer 1. WordsOf and PictureOf read by these positions,
// so the order has to match in all three.
std::string TitledLogo(const std::string& text)
{
    CustomImageText words;
    words.data.text = text;
    CustomImageSprite picture;
    picture.data.spriteKey = "theme.space";
    Logo::SaveData logo;
    logo.imageObjects = { { Logo::ImageLayer, picture.Get() }, { Logo::TextLayer, words.Get() } };
    return Logo::Write(logo);
}

std::string WordsOf(const std::string& logoJson)
{
    CustomImageText words;
    words.Set(Logo::Read(logoJson)->imageObjects.at(1).value);
    return words.data.text;
}

std::string PictureOf(const std::string& logoJson)
{
    CustomImageSprite picture;
    picture.Set(Logo::Read(logoJson)->imageObjects.at(0).value);
    return picture.data.spriteKey;
}

class LogoPresetsTest : public ::testing::Test {
protected:
    // Presets and the default name live in the settings, which the tests also reach through static
    // functions, so every test begins by emptying them.
    void SetUp() override { saves.ReplaceSettings({}, true); }

    /// Stores presets of these names through the panel, as the player would.
    void Store(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            panel.OpenPresetsPanel(TitledLogo("Star Drift"), "space", "Star Drift");
            // ASSERT_TRUE ends only this helper when it fails; the calling test carries on.
            ASSERT_TRUE(panel.AddNewPreset(name));
        }
    }

    SavesController saves;
    Panel panel;
};
} // namespace

TEST_F(LogoPresetsTest, TheSuggestedNameIsTheFirstFreeNumberFromTheCountOn)
{
    panel.OpenPresetsPanel(TitledLogo("x"));
    EXPECT_EQ(panel.SuggestName(), "Preset 1");
    Store({ "Preset 1", "Preset 3" });
    panel.OpenPresetsPanel(TitledLogo("x"));
    // Two presets are stored, so the search begins at 3. That name is taken and 4 is the answer,
    // although "Preset 2" is free. With the other pattern, "Logo 3" is free at once.
    EXPECT_EQ(panel.SuggestName(), "Preset 4");
    EXPECT_EQ(panel.SuggestName("Logo {0}"), "Logo 3");
}

TEST_F(LogoPresetsTest, NamesAreStoredTrimmedAndATakenNameAddsNothing)
{
    // The second name is trimmed down to nothing and is still stored, under the empty name.
    Store({ "  Bold  ", "   " });
    panel.OpenPresetsPanel(TitledLogo("other"), "", "");
    EXPECT_TRUE(panel.NameTaken("Bold "));
    // The name is trimmed before it is compared, so it meets the stored "Bold". The refusal leaves
    // the panel open for another try.
    EXPECT_FALSE(panel.AddNewPreset(" Bold"));
    EXPECT_TRUE(panel.IsOpen());
    const auto& presets = panel.Presets();
    ASSERT_EQ(presets.Count(), 2u);
    EXPECT_EQ(presets.Entries()[0].first, "Bold");
    EXPECT_EQ(presets.Entries()[1].first, "");
}

TEST_F(LogoPresetsTest, APresetKeepsTheTitleAsPlaceholderAndLoadsWithAnotherGamesTitleAndTheme)
{
    Store({ "Titled" });
    panel.OpenPresetsPanel(TitledLogo("x"), "ocean", "Deep Blue");
    // The words equalled the game's title when the preset was stored, so the placeholder was saved
    // in their place. Loading puts in the title the panel was opened with.
    EXPECT_EQ(WordsOf(panel.Presets().At("Titled")), Logo::GameTitlePlaceholder);
    const std::string loaded = panel.LoadPreset("Titled");
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(WordsOf(loaded), "Deep Blue");
    EXPECT_EQ(PictureOf(loaded), "theme.ocean");

    // Updating overwrites in place; the new game's title becomes the placeholder in turn.
    panel.OpenPresetsPanel(TitledLogo("Deep Blue"), "ocean", "Deep Blue");
    panel.UpdatePreset("Titled");
    panel.OpenPresetsPanel(TitledLogo("x"), "", "");
    EXPECT_EQ(WordsOf(panel.Presets().At("Titled")), Logo::GameTitlePlaceholder);
    // The theme is exchanged on loading, not on storing: the preset saved under "ocean" still
    // names the picture it was given.
    EXPECT_EQ(PictureOf(panel.Presets().At("Titled")), "theme.space");
}

TEST_F(LogoPresetsTest, TheDefaultChoiceIsRebuiltAfterADeleteAndANewGameStartsFromTheDefault)
{
    Store({ "A", "B", "C" });
    panel.OpenPresetsPanel(TitledLogo("x"));
    EXPECT_EQ(panel.DefaultChoice(), 0);
    // Choice 0 means no default, so the presets count from 1 and 3 stands for "C".
    panel.OnDefaultPresetDropdownChanged(3);
    EXPECT_EQ(SavesController::GetStringSetting(Panel::DefaultSetting, ""), "C");
    panel.RemovePreset("A");
    EXPECT_EQ(panel.DefaultChoices(), (std::vector<std::string> { "B", "C" }));
    // "C" remains the default and moves up to second place once "A" is gone. The choice has to be
    // worked out from the stored name; a remembered number 3 would now point past the list.
    EXPECT_EQ(panel.DefaultChoice(), 2);
    panel.OnDefaultPresetDropdownChanged(1);
    EXPECT_EQ(SavesController::GetStringSetting(Panel::DefaultSetting, ""), "B");
    EXPECT_THROW(panel.OnDefaultPresetDropdownChanged(3), std::out_of_range);
    // Makes the deletion last. The chosen default was already in the settings before this.
    panel.Close();

    // Works from the settings alone, with the panel closed, and fills in title and theme as
    // loading does.
    const auto start = Panel::DefaultPresetLogo("ocean", "Deep Blue");
    ASSERT_TRUE(start);
    EXPECT_EQ(WordsOf(*start), "Deep Blue");
    EXPECT_EQ(PictureOf(*start), "theme.ocean");

    // A default that names no stored preset shows none and starts no game from it.
    SavesController::SetStringSetting(Panel::DefaultSetting, "gone");
    panel.OpenPresetsPanel(TitledLogo("x"));
    EXPECT_EQ(panel.DefaultChoice(), 0);
    EXPECT_FALSE(Panel::DefaultPresetLogo("ocean", "Deep Blue"));
    SavesController::SetStringSetting(Panel::DefaultSetting, "B");
    // The name is found, but its value is no logo. The result is then empty and no exception
    // reaches the caller.
    SavesController::SetStringSetting(Panel::PresetsSetting, "{\"B\":\"edited by hand\"}");
    EXPECT_FALSE(Panel::DefaultPresetLogo("ocean", "Deep Blue"));
}

TEST_F(LogoPresetsTest, DeletionsLastOnlyWhenThePanelCloses)
{
    Store({ "A", "B" });
    panel.OpenPresetsPanel(TitledLogo("x"));
    panel.RemovePreset("A");
    // Opening again without closing reads the stored presets afresh and drops the pending
    // deletion, so both are back.
    panel.OpenPresetsPanel(TitledLogo("x"));
    EXPECT_EQ(panel.Presets().Count(), 2u);
    panel.RemovePreset("A");
    panel.Close();
    panel.OpenPresetsPanel(TitledLogo("x"));
    EXPECT_EQ(panel.DefaultChoices(), (std::vector<std::string> { "B" }));
}

TEST(SpriteSelectorTest, ThemesComeSecondAndAnImportedCompanyLogoLeadsTheLogos)
{
    // The second source matches no picture. Its category is kept, though empty, so positions stay
    // predictable: first source, themes, remaining sources.
    const std::vector<SpriteSelector::CategorySource> sources { { "logos", "logo." }, { "none", "no_such_prefix." } };
    const auto plain = SpriteSelector::BuildCategories(sources, { "space", "ocean" }, "logo.korveld");
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[1], (SpriteSelector::SpriteCategory { "themes", { "theme.space", "theme.ocean" } }));
    EXPECT_TRUE(plain[2].sprites.empty());
    EXPECT_TRUE(std::all_of(plain[0].sprites.begin(), plain[0].sprites.end(),
        [](const std::string& key) { return key.starts_with("logo."); }));
    // The company logo is now a file path and not a "logo." key, so it is put in front and makes
    // the list one longer than before.
    const auto imported = SpriteSelector::BuildCategories(sources, {}, "UserImages/mine.png");
    ASSERT_FALSE(imported[0].sprites.empty());
    EXPECT_EQ(imported[0].sprites[0], "UserImages/mine.png");
    EXPECT_EQ(imported[0].sprites.size(), plain[0].sprites.size() + 1);
}

} // namespace brannoch
