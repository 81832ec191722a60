/*
 * Walks through founding a company: character, studio, mods, and then the game itself. The
 * wizard's controller holds the current page and, within the studio page, the open sub-view; the
 * tests read both through QML properties and act with clicks and keys. ToStudioPage expects Open
 * to have run, and the mods page appears when InstallMod has put a mod in place. Results are
 * checked in the settings, the company data and the save folder on disk.
 */
#include "journeys/Journey.h"

#include "core/company/CompanyDataController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "platform/files/Paths.h"

#include <QTest>
#include <filesystem>
#include <fstream>

namespace brannoch::testing {

/// The new company wizard, as the player goes through it from the menu's play button.
class CompanyWizardJourney : public Journey {
protected:
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before the restart reads it. The title goes into the JSON as it stands and must contain no
    // quotes or backslashes.
    void InstallMod(const std::string& folder, const std::string& title)
    {
        const std::filesystem::path path = Paths::DataFolder() / "Mods" / folder;
        std::filesystem::create_directories(path);
        std::ofstream(path / "mod_config.json") << R"({"title":")" << title << R"(","creator":"Rin"})";
        Restart(); // mods are listed when the game starts
    }
    // Page 0 is the character and page 1 the studio.
    int Page() { return Get("companyWizard")->property("wizard").value<QObject*>()->property("page").toInt(); }
    // The studio page shows its form at 0 and the logo grid at 1; the information panels also
    // return to 0 when closed.
    int StudioView()
    {
        return Get("companyWizard")->property("wizard").value<QObject*>()->property("studioView").toInt();
    }
    void Open()
    {
        Click("playButton");
        // The name field marks the wizard as ready. With custom data files a warning comes first,
        // so that test does not use this helper.
        ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardCharacterName") != nullptr; }, 1));
        Advance(0.5);
    }
    void Back()
    {
        Click("pageClose");
        Advance(0.4);
    }
    void Erase(int characters)
    {
        for (int i = 0; i < characters; ++i)
            Key(Qt::Key_Backspace);
    }
    void ToStudioPage()
    {
        Click("wizardCharacterName");
        Type("Ada");
        Click("wizardCharacterNext");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardStudioName") != nullptr; }, 1));
        Advance(0.4);
    }
};

TEST_F(CompanyWizardJourney, APlayerFoundsACompanyThroughEveryPage)
{
    InstallMod("big_maps", "Big Maps");
    Open();
    Click("wizardCharacterNext");
    EXPECT_EQ(Page(), 0) << "a character needs a name";
    ToStudioPage();
    ASSERT_EQ(Page(), 1);

    Click("wizardStudioName");
    // The blanks around the name do not get it past the check for taken names. They do count as
    // characters: seven letters and two blanks are the nine that Erase removes below.
    Type(" kitsuro ");
    Click("wizardStudioNext");
    EXPECT_EQ(Page(), 1) << "a rival's name is taken";
    Click("wizardStudioName");
    Erase(9);
    Type("Moss Lantern ");
    // The trailing blank is gone from the preview, and the founded company carries the trimmed
    // name as well.
    EXPECT_EQ(Get("wizardTitlePreview")->property("text").toString(), "Moss Lantern");

    Click("wizardChooseLogo");
    EXPECT_EQ(StudioView(), 1);
    Click("wizardLogo3");
    EXPECT_EQ(StudioView(), 0) << "a chosen logo closes the grid";
    Click("wizardDifficultyInfo");
    ASSERT_NE(Find("wizardDifficultiesPanel"), nullptr);
    Click("wizardDifficultiesPanelClose");
    Click("wizardSandbox");
    Click("wizardStudioNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardMod0") != nullptr; }, 1));
    Advance(0.4);

    Click("wizardMod0");
    EXPECT_EQ(Get("wizardStart")->property("text").toString(), "Start game with 1 mods");
    Click("wizardStart");
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    EXPECT_EQ(CompanyDataController::GetCompanyName(), "Moss Lantern");
    EXPECT_EQ(CompanyDataController::GetCompanyLogoKey(), "logo.cindervale");
    EXPECT_TRUE(SavesController::SandboxEnabled());
    // The chosen mod is copied into the save's own folder. The first company takes slot 0, so it
    // is looked for there.
    EXPECT_TRUE(
        std::filesystem::exists(SavesController::GetSaveDirectory(0) / "Mods" / "big_maps" / "mod_config.json"));
}

TEST_F(CompanyWizardJourney, BackStepsOutOfEachPageAndThenClosesTheWizard)
{
    InstallMod("big_maps", "Big Maps");
    Open();
    ToStudioPage();
    Click("wizardStudioName");
    Type("Moss Lantern");

    Click("wizardChooseLogo");
    // With a sub-view open, Back closes that view and stays on the studio page. The same is tried
    // for the grid and for both information panels.
    Back();
    EXPECT_EQ(StudioView(), 0);
    Click("wizardDifficultyInfo");
    Back();
    EXPECT_EQ(StudioView(), 0);
    Click("wizardSandboxInfo");
    Back();
    EXPECT_EQ(StudioView(), 0);

    Click("wizardStudioNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardMod0") != nullptr; }, 1));
    // From here each Back leaves a whole page: mods to studio, studio to character, character to
    // the menu. What was typed is kept on the way.
    Back();
    EXPECT_EQ(Page(), 1);
    Back();
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Get("wizardCharacterName")->property("text").toString(), "Ada");
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return Find("companyWizard") == nullptr; }, 1));
    // The wizard disappears before the transition does, and the play button can be clicked again
    // only after both are gone.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("menuTransition") == nullptr; }, 1));
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 0) << "nothing was founded";

    Open();
    EXPECT_EQ(Page(), 0) << "the wizard opens on its first page again";
    // The page starts over, but the character's name survives closing and reopening the wizard.
    EXPECT_EQ(Get("wizardCharacterName")->property("text").toString(), "Ada");
}

TEST_F(CompanyWizardJourney, AFoundingThatFailsGivesTheWizardBack)
{
    // A file stands where the new slot's folder must go.
    const std::filesystem::path saves = Paths::DataFolder() / "SaveData";
    std::filesystem::create_directories(saves);
    // A plain file called Save0 makes it impossible to create a directory of that name, so
    // founding the first company fails on the disk.
    std::ofstream(saves / "Save0") << "not a folder";
    Open();
    ToStudioPage();
    Click("wizardStudioName");
    Type("Moss Lantern");
    // No mod is installed in this test, so Next on the studio page starts the founding directly,
    // without a mods page in between.
    Click("wizardStudioNext");
    Advance(1);
    EXPECT_EQ(Find("wizardInputBlocker"), nullptr) << "the wizard takes clicks again";
    // After the failure the player is still on the studio page, no save has been counted, and the
    // menu's scene was not left.
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 0);
    EXPECT_EQ(ScenesController::Instance().CurrentScene(), "SampleScene");
}

TEST_F(CompanyWizardJourney, CustomDataFilesAreOwnedUpToAtEveryOpening)
{
    // The setting is written directly, in place of real custom files, before the wizard opens.
    SavesController::SetBoolSetting("custom_data_files", true);
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardIgnoreCustomData") != nullptr; }, 1));
    EXPECT_EQ(Find("wizardCharacterName"), nullptr) << "the warning comes first";
    Click("wizardIgnoreCustomData");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardCharacterName") != nullptr; }, 1));
    Advance(0.5);
    EXPECT_EQ(Find("wizardIgnoreCustomData"), nullptr);

    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return Find("companyWizard") == nullptr; }, 1));
    ASSERT_TRUE(AdvanceUntil([&] { return Find("menuTransition") == nullptr; }, 1));
    Click("playButton");
    // Accepting the warning holds for one opening. It is not remembered, so the second opening has
    // to show it again.
    EXPECT_TRUE(AdvanceUntil([&] { return Find("wizardIgnoreCustomData") != nullptr; }, 1)) << "and again next time";
}

} // namespace brannoch::testing
