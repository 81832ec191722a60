/*
 * Walks the company creation wizard through its pages without any user interface and checks the
 * labels, page changes and final company it produces. Control runs from Start to ConfirmCharacter
 * to ConfirmStudio, which either asks to apply the choices or moves on to the mods page; GoBack
 * undoes one step of that path. Choices are set straight on the wizard and gathered by Company().
 * A gallery logo is the exception, as it needs StoreGalleryLogo to write its file before its key
 * appears in the company.
 */
#include "menu/wizard/CompanyWizard.h"

#include "core/text/LanguageController.h"
#include "menu/wizard/CompanyNameCheck.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "support/RawImageCodec.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

using Mod = ModdingManager::InstalledMod;

// The leading `::` is needed: inside this namespace plain `testing` finds the project's own test
// helpers before GoogleTest.
class CompanyWizardTest : public ::testing::Test {
protected:
    // Keys and texts are paired by position. The start texts are lower case on purpose of the
    // tests below, which expect the button to show a capital.
    CompanyWizardTest()
    {
        LanguageController::AddLocalizationStrings(
            { "technology", "design", "wizard_start_game", "wizard_start_game_with_mods" },
            { "technology", "design", "start game", "start game with {0} mods" });
    }
    // The strings are shared by the whole process, so they are cleared before another test can see
    // them.
    ~CompanyWizardTest() override { LanguageController::Reset(); }

    /// A wizard on its studio page, the character named.
    CompanyWizard OnStudioPage()
    {
        // EXPECT is used here because a fatal ASSERT can't appear in a function that returns a
        // value.
        CompanyWizard wizard;
        EXPECT_TRUE(wizard.Start(false));
        wizard.characterName = "Ada";
        EXPECT_TRUE(wizard.ConfirmCharacter());
        wizard.title = "Moss Lantern";
        return wizard;
    }

    // Stands in for the name check where a test is about something else; it accepts every title.
    static bool AnyTitle(const std::string&) { return true; }

    const std::vector<Mod> mods { { { .title = "Big Maps", .creator = "Rin" }, "/mods/big_maps" },
        { { .title = "Old Consoles", .creator = "Tove" }, "/mods/old_consoles" } };
};

// Positions 0, 3 and 6 give technology 35, 50 and 65 percent, and design gets the rest. At either
// end the smaller share has too little room, so its label keeps the icon and the number but loses
// the word.
TEST_F(CompanyWizardTest, SkillLabelsDropTheWordWhereTheirBarIsNarrow)
{
    struct Case {
        int position;
        std::string technology;
        std::string design;
    };
    for (const Case& c : { Case { 0, "<sprite=8>: 35%", "<sprite=6> design: 65%" },
             Case { 3, "<sprite=8> technology: 50%", "<sprite=6> design: 50%" },
             Case { 6, "<sprite=8> technology: 65%", "<sprite=6>: 35%" } }) {
        CompanyWizard wizard;
        wizard.SetSkillPosition(c.position);
        EXPECT_EQ(wizard.TechnologyLabel(), c.technology) << c.position;
        EXPECT_EQ(wizard.DesignLabel(), c.design) << c.position;
    }
    CompanyWizard wizard;
    EXPECT_EQ(wizard.TechnologyShare(), 50) << "the split starts even";
    // Position 6 is the last; the next one throws and isn't clamped.
    EXPECT_THROW(wizard.SetSkillPosition(7), std::out_of_range);
}

// The slider covers a full turn: value * 360 - 180. So 0.999 gives 179.64 and becomes 179, while
// 0.001 gives -179.64 and becomes -179; rounding down would make that -180. A value of 1.5 would
// give 360 and is held at 180.
TEST_F(CompanyWizardTest, TheAngleSliderGivesWholeDegreesTowardZero)
{
    EXPECT_EQ(CompanyWizard::AngleFromSlider(0), -180);
    EXPECT_EQ(CompanyWizard::AngleFromSlider(1), 180);
    EXPECT_EQ(CompanyWizard::AngleFromSlider(0.5f), 0);
    EXPECT_EQ(CompanyWizard::AngleFromSlider(0.999f), 179);
    EXPECT_EQ(CompanyWizard::AngleFromSlider(0.001f), -179);
    EXPECT_EQ(CompanyWizard::AngleFromSlider(1.5f), 180) << "held within a half turn";
}

// Portraits are numbered from 0 but their keys from 1, so index 9 is the tenth picture. Changing
// the gender keeps the chosen index and swaps the set it points into.
TEST_F(CompanyWizardTest, PortraitsFollowTheGender)
{
    CompanyWizard wizard;
    EXPECT_EQ(wizard.PortraitKey(), "character.male_1");
    wizard.SetPortrait(9);
    wizard.SetGender(1);
    EXPECT_EQ(wizard.PortraitKey(), "character.female_10");
    EXPECT_THROW(wizard.SetPortrait(10), std::out_of_range);
}

TEST_F(CompanyWizardTest, BlankNamesKeepThePage)
{
    CompanyWizard wizard;
    ASSERT_TRUE(wizard.Start(false));
    // Spaces and tabs alone count as no name.
    wizard.characterName = " \t ";
    EXPECT_FALSE(wizard.ConfirmCharacter());
    EXPECT_EQ(wizard.CurrentPage(), CompanyWizard::Page::Character);

    wizard = OnStudioPage();
    wizard.title = "   ";
    EXPECT_EQ(wizard.ConfirmStudio(AnyTitle, {}), CompanyWizard::StudioConfirm::Refused);
    // Not blank this time, but the check passed in rejects it. Both reasons give the same Refused
    // and leave the page where it is.
    wizard.title = "Kitsuro";
    EXPECT_EQ(
        wizard.ConfirmStudio([](const std::string&) { return false; }, {}), CompanyWizard::StudioConfirm::Refused);
    EXPECT_EQ(wizard.CurrentPage(), CompanyWizard::Page::Studio);
}

TEST_F(CompanyWizardTest, TheStudioPageLeadsToTheModsOnlyWhenSomeAreInstalled)
{
    CompanyWizard wizard = OnStudioPage();
    // With no mods there is no further page: the caller is told to apply, and the wizard stays on
    // the studio page, so it can be confirmed again below.
    EXPECT_EQ(wizard.ConfirmStudio(AnyTitle, {}), CompanyWizard::StudioConfirm::Apply);
    EXPECT_EQ(wizard.CurrentPage(), CompanyWizard::Page::Studio);
    EXPECT_EQ(wizard.ConfirmStudio(AnyTitle, mods), CompanyWizard::StudioConfirm::ShowMods);
    EXPECT_EQ(wizard.CurrentPage(), CompanyWizard::Page::Mods);
}

// GoBack returns the step it made, so the caller knows which change to show.
TEST_F(CompanyWizardTest, BackStepsOutOfOnePageOrSubPageAtATime)
{
    using Back = CompanyWizard::Back;
    CompanyWizard wizard = OnStudioPage();
    ASSERT_EQ(wizard.ConfirmStudio(AnyTitle, mods), CompanyWizard::StudioConfirm::ShowMods);
    EXPECT_EQ(wizard.GoBack(), Back::ModsToStudio);

    // The info views and the logo grid lie on top of the studio page. Going back from one returns
    // to the studio view and doesn't leave the page.
    wizard.OpenDifficultiesInfo();
    EXPECT_EQ(wizard.GoBack(), Back::DifficultyInfoToStudio);
    wizard.OpenSandboxInfo();
    EXPECT_EQ(wizard.GoBack(), Back::SandboxInfoToStudio);
    wizard.OpenLogoGrid();
    EXPECT_EQ(wizard.GoBack(), Back::LogoGridToStudio);
    EXPECT_EQ(wizard.CurrentPage(), CompanyWizard::Page::Studio);
    EXPECT_EQ(wizard.CurrentStudioView(), CompanyWizard::StudioView::Studio);

    EXPECT_EQ(wizard.GoBack(), Back::StudioToCharacter);
    // On the first page there is nothing to go back to, so the answer is Close and the page stays
    // Character.
    EXPECT_EQ(wizard.GoBack(), Back::Close);
    EXPECT_EQ(wizard.CurrentPage(), CompanyWizard::Page::Character);
    EXPECT_EQ(wizard.characterName, "Ada") << "what was typed stays for the next opening";
}

TEST_F(CompanyWizardTest, ModRowsAreOnePerModAndKeepTheirTicks)
{
    CompanyWizard wizard = OnStudioPage();
    ASSERT_EQ(wizard.ConfirmStudio(AnyTitle, mods), CompanyWizard::StudioConfirm::ShowMods);
    EXPECT_EQ(wizard.StartButtonText(), "Start game");
    // Ticked in reverse, so the selection order differs from the row order and the two can't be
    // confused.
    wizard.ToggleMod(1);
    wizard.ToggleMod(0);
    EXPECT_EQ(wizard.StartButtonText(), "Start game with 2 mods");
    EXPECT_EQ(wizard.SelectedMods(), (std::vector<Mod> { mods[1], mods[0] })) << "in the order they were ticked";

    // Going back and confirming again passes the same mods a second time; that must neither double
    // the rows nor lose the ticks.
    wizard.GoBack();
    ASSERT_EQ(wizard.ConfirmStudio(AnyTitle, mods), CompanyWizard::StudioConfirm::ShowMods);
    ASSERT_EQ(wizard.ModRows().size(), 2u);
    EXPECT_TRUE(wizard.ModRows()[0].selected);
    EXPECT_TRUE(wizard.ModRows()[1].selected);

    wizard.ToggleMod(0);
    wizard.ToggleMod(1);
    EXPECT_TRUE(wizard.SelectedMods().empty());
    EXPECT_EQ(wizard.StartButtonText(), "Start game");
}

TEST_F(CompanyWizardTest, TheCompanyIsWhatWasChosen)
{
    CompanyWizard wizard = OnStudioPage();
    // Set after the character page was confirmed, so this value goes straight into the company,
    // with its spaces kept.
    wizard.characterName = "  Ada  ";
    wizard.SetGender(1);
    wizard.SetPortrait(4);
    wizard.SetSkillPosition(6);
    wizard.SetDifficultyPosition(0);
    wizard.ToggleSandbox();
    // An index into the built-in logo keys; the company receives the key, not the index.
    wizard.SelectLogo(2);
    // 0.75 * 360 - 180 = 90 degrees.
    wizard.SetAngleSlider(0.75f);

    const CompanyCreationController::NewCompany company = wizard.Company();
    EXPECT_EQ(company.characterName, "  Ada  ") << "the staff file keeps the name as typed";
    EXPECT_EQ(company.characterGender, 1);
    EXPECT_EQ(company.characterPortrait, 4);
    EXPECT_EQ(company.technologyPercentage, 65);
    EXPECT_EQ(company.difficulty, SaveInfo::Difficulty::Vantor) << "the selector offers the easiest first";
    EXPECT_TRUE(company.sandbox);
    EXPECT_EQ(company.logoKey, "logo.brightmoor");
    EXPECT_EQ(company.logoGradient.angle, 90);
}

// Start returns false while the warning stands in the way. Dismissing it lets exactly the next
// Start through; without custom data files there is nothing to warn about.
TEST_F(CompanyWizardTest, TheCustomDataWarningShowsAtEveryOpeningUntilDismissed)
{
    CompanyWizard wizard;
    EXPECT_FALSE(wizard.Start(true));
    wizard.IgnoreCustomDataFilesWarning();
    EXPECT_TRUE(wizard.Start(true));
    EXPECT_FALSE(wizard.Start(true)) << "dismissed for one opening only";
    EXPECT_TRUE(wizard.Start(false));
}

// Surrounding spaces and letter case don't make a name different, but a single changed letter
// does.
TEST_F(CompanyWizardTest, AStudioMayNotTakeACatalogueCompanysName)
{
    EXPECT_FALSE(CompanyNameCheck::StartCheckNameUnique("  meridian SYSTEMS "));
    EXPECT_FALSE(CompanyNameCheck::StartCheckNameUnique("Kitsuro"));
    EXPECT_TRUE(CompanyNameCheck::StartCheckNameUnique("Meridian Systemz"));
}

} // namespace
TEST_F(CompanyWizardTest, AGalleryLogoIsWrittenOnlyAtFoundingAndItsKeyBecomesTheLogo)
{
    testing::TempFolder data;
    testing::RawImageCodec codec;
    // A process-wide setting, so it is put back at the end of the test.
    Paths::SetDataFolder(data.Path());
    CompanyWizard wizard = OnStudioPage();
    Picture picture = Picture::Blank(4, 4);
    picture.rgba[3] = 255;

    // Choosing a picture just holds it in memory: the key stays the default and no folder is
    // created, so leaving the wizard would leave no file behind.
    wizard.SetGalleryLogo(picture);
    EXPECT_TRUE(wizard.LogoFromGallery());
    EXPECT_EQ(wizard.logoKey, CompanyWizard::DefaultLogo);
    EXPECT_FALSE(std::filesystem::exists(data / "UserImages"));

    // A built-in logo takes the gallery picture's place, and founding then writes nothing.
    wizard.SelectLogo(2);
    EXPECT_FALSE(wizard.LogoFromGallery());
    wizard.StoreGalleryLogo();
    EXPECT_EQ(wizard.Company().logoKey, CompanyWizard::LogoKeys[2]);
    EXPECT_FALSE(std::filesystem::exists(data / "UserImages"));

    wizard.SetGalleryLogo(picture);
    wizard.StoreGalleryLogo();
    const std::string key = wizard.Company().logoKey;
    // `rfind` with position 0 can match at the very start alone, so this tests for a prefix.
    EXPECT_EQ(key.rfind("UserImages/user_image_", 0), 0u) << key;
    // The key doubles as the file's path relative to the data folder.
    EXPECT_EQ(DiskFileSystem().ReadFile(data / key), testing::RawImageCodec::File(picture));
    // A second attempt after a failed founding keeps the written file.
    wizard.StoreGalleryLogo();
    EXPECT_EQ(wizard.Company().logoKey, key);
    EXPECT_EQ(DiskFileSystem().ListFiles(data / "UserImages").size(), 1u);
    Paths::SetDataFolder({});
}

} // namespace brannoch
