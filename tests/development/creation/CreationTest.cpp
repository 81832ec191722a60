/*
 * Follows the creation wizard from its first page to a running game project, together with the
 * tiles its pickers show. A new game goes through the first page, the second page and the logo,
 * and confirming the logo pays and starts the project; a sequel begins one page earlier, with the
 * choice of its parent. Most checks compare the wizard with shared company, finance, research and
 * analysis state that the fixture sets up. Tests that unlock sizes, audiences, platforms or tile
 * slots reset the wizard before they look at what it offers.
 */
#include "development/creation/Creation.h"
#include "development/creation/PickerTiles.h"
#include "market/names/GameNameGenerator.h"

#include "core/balance/GameBalanceAlgorithms.h"
#include "core/company/CompanyDataController.h"
#include "core/debug/DebugFeaturesController.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/text/StringUtility.h"
#include "development/analysis/AnalysisController.h"
#include "interface/logo/CustomImageController.h"
#include "interface/logo/CustomImageEditor.h"
#include "interface/logo/CustomImageText.h"
#include "interface/logo/ImagesEditorPresetsPanel.h"
#include "platform/config/Config.h"
#include "studio/StudioWorldFixture.h"
#include "studio/employees/EmployeesController.h"
#include "studio/research/Researches.h"

#include <memory>

namespace brannoch::testing {
namespace {

/// A founded studio in its first year, with the wizard open on a new game.
class CreationTest : public StudioWorldFixture {
protected:
    // The studio has to be founded before it can hold money or a wizard. The argument of
    // ResetCreation chooses the path: false starts a new game and true a sequel.
    CreationTest()
    {
        Found();
        SetBalance(1'000'000);
        creation.ResetCreation(false);
    }

    // The amount added may be negative: going from 1,000,000 to 9,999 adds -990,001. The
    // affordability cases depend on reaching the balance to the dollar.
    void SetBalance(std::int64_t balance)
    {
        FinancesController::AddMoney(balance - FinancesController::Balance(), FinancesController::IncomeType::Game);
    }
    void Research(const std::string& key) { world->Research().ResearchNextLevel(key); }
    void Know(AnalysisController::SaveData knowledge) { AnalysisController::Instance().SetData(std::move(knowledge)); }
    /// A complete first page: a theme, a genre, the PC and a name.
    void FillFirstPage(const std::string& name = "Orbit Courier")
    {
        // The click chooses the slot and the selection after it fills that slot, so the two calls
        // belong together in this order. Genres work the same way.
        creation.ThemeSelectionClick(0);
        creation.SelectTheme("space");
        creation.GenreSelectionClick(0);
        creation.SelectGenre("adventure");
        // SelectPlatform returns how many platforms are chosen afterwards, so 1 also shows that
        // none was left over from before.
        ASSERT_EQ(creation.Platforms().SelectPlatform("pc"), 1);
        creation.SetName(name);
    }
    // Builds the record and nothing more. The studio knows the game once a test stores it through
    // CompanyDataController.
    Game Released(const std::string& title, float rating = 7, std::vector<std::string> themes = { "space" })
    {
        Game game;
        game.title = title;
        game.themes = std::move(themes);
        game.genres = { "action" };
        game.rating = rating;
        game.releaseDate = "01.01.1995";
        return game;
    }

    Creation creation;
};

TEST_F(CreationTest, ANewGameIsPaidAndStartsAsTheProject)
{
    EXPECT_FALSE(creation.CheckCanContinue()) << "an empty first page";
    EXPECT_EQ(creation.ContinueButtonClick(), Creation::ContinueResult::Refused);
    FillFirstPage();
    EXPECT_EQ(creation.GetPlatformsPrice(), 10'000);
    ASSERT_EQ(creation.ContinueButtonClick(), Creation::ContinueResult::Continued);
    ASSERT_EQ(creation.CurrentPage(), Creation::Page::Second);

    // Without an engine only text and the first 2D level are offered, and no engine is asked for.
    EXPECT_FALSE(creation.EngineSectionShown());
    for (int id = 0; id < 9; ++id)
        EXPECT_EQ(creation.GraphicsTechnologyShown(id), id <= 1) << id;
    EXPECT_FALSE(creation.CheckCanCreate()) << "no graphics technology yet";
    EXPECT_FALSE(creation.CreateButtonClick());
    creation.SelectGraphicsTechnology(1);
    // The PC costs 10,000, the small size 10,000 and the first 2D level 25,000. The sum of 45,000
    // returns below as the drop in the balance, as the game's expenses and, negated, as its
    // profit.
    EXPECT_EQ(creation.GetDevelopmentPrice(), 10'000 + 10'000 + 25'000);
    ASSERT_TRUE(creation.CreateButtonClick());
    ASSERT_EQ(creation.CurrentPage(), Creation::Page::Logo);
    EXPECT_NE(creation.LogoData().find("theme.space"), std::string::npos) << creation.LogoData();

    // Gives the employee a duty from earlier work, so the -1 expected after the confirm shows that
    // starting a project clears it.
    EmployeesController::GetEmployees().front().state.developmentAspectResponsible = 2;
    ASSERT_TRUE(creation.ConfirmLogoClick());
    EXPECT_EQ(FinancesController::Balance(), 1'000'000 - 45'000);
    ASSERT_TRUE(CompanyDataController::HasProject());
    const GameProject& project = *CompanyDataController::GetCurrentProject();
    // The project waits at stage -1, and the engine of -1 below stands for a game made without
    // one.
    EXPECT_EQ(project.stage, -1);
    EXPECT_EQ(project.game.title, "Orbit Courier");
    EXPECT_EQ(project.game.themes, std::vector<std::string> { "space" });
    EXPECT_EQ(project.game.genres, std::vector<std::string> { "adventure" });
    EXPECT_EQ(project.game.platforms, std::vector<std::string> { "pc" });
    EXPECT_EQ(project.game.engine, -1);
    EXPECT_EQ(project.game.gameSize, "Small");
    EXPECT_EQ(project.game.graphicsTechnology, "2d_level_1");
    EXPECT_EQ(project.game.targetAudience, "all");
    EXPECT_EQ(project.game.expenses, 45'000);
    EXPECT_EQ(project.game.profit, -45'000);
    EXPECT_FALSE(project.game.isSequelOrPrequel);
    EXPECT_EQ(EmployeesController::GetEmployees().front().state.developmentAspectResponsible, -1);
    EXPECT_FALSE(Creation::CheckAvailability()) << "the staff is busy now";

    // The day takes it from here, and a save keeps it.
    PlayDays(1);
    // Leaving and entering again loads the studio anew, so the project found afterwards comes from
    // the save and not from memory.
    SavesController::Save();
    Leave();
    Enter();
    ASSERT_TRUE(CompanyDataController::HasProject());
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.title, "Orbit Courier");
}

TEST_F(CreationTest, ANewGameStartsFromTheDefaultPresetAndItsEditedLogoIsTheGames)
{
    // A preset kept from another game, with its title as the placeholder, chosen as the default.
    auto kept = *CustomImageController::Read(CustomImageController::GetDefaultGameLogo("ocean"));
    CustomImageText title;
    title.data.text = "Deep Blue";
    // The layer's text equals the game title handed to the panel two lines below. That match marks
    // it as a placeholder, which a new game replaces with its own title.
    kept.imageObjects.push_back({ CustomImageController::TextLayer, title.Get() });
    ImagesEditorPresetsPanel presets;
    presets.OpenPresetsPanel(CustomImageController::Write(kept), "ocean", "Deep Blue");
    ASSERT_TRUE(presets.AddNewPreset("Mine"));
    // Opened again without a game, the panel serves to manage the presets; entry 1 of its dropdown
    // is the preset just added.
    presets.OpenPresetsPanel("", "", "");
    presets.OnDefaultPresetDropdownChanged(1);

    FillFirstPage("Star Drift");
    ASSERT_EQ(creation.ContinueButtonClick(), Creation::ContinueResult::Continued);
    EXPECT_FALSE(creation.EditLogoClick()) << "only from the logo page";
    creation.SelectGraphicsTechnology(1);
    ASSERT_TRUE(creation.CreateButtonClick());
    // The preset was kept with the theme "ocean" and the title "Deep Blue"; both must give way to
    // those of the new game.
    EXPECT_NE(creation.LogoData().find("theme.space"), std::string::npos) << "the preset takes the game's theme";
    EXPECT_NE(creation.LogoData().find("Star Drift"), std::string::npos) << "and the game's title";
    EXPECT_EQ(creation.LogoData().find("Deep Blue"), std::string::npos);
    EXPECT_FALSE(creation.EditLogoClick()) << "no editor in this scene";

    // The editor becomes available by being constructed, so the same click that was refused above
    // succeeds from here on.
    CustomImageEditor editor;
    int told = 0;
    // The callback runs when the editor confirms, and the count of 1 shows that it ran a single
    // time. By then the wizard must hold the edited logo.
    ASSERT_TRUE(creation.EditLogoClick([&] { ++told; }));
    EXPECT_EQ(editor.CurrentGameTitle(), "Star Drift");
    EXPECT_EQ(editor.CurrentTheme(), "space");
    ASSERT_TRUE(editor.ConfirmNewText("Star Drift"));
    editor.ConfirmClick();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(creation.LogoData(), editor.CurrentLogo());
    ASSERT_TRUE(creation.ConfirmLogoClick());
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.logo, editor.CurrentLogo());
}

TEST_F(CreationTest, ALicenceIsBoughtOnceWithTheFirstGame)
{
    FillFirstPage();
    // FillFirstPage has already chosen the PC. With a maximum of one, a further choice takes its
    // place instead of being refused.
    creation.Platforms().SelectPlatform("ps1"); // room for one: the console replaces the PC
    EXPECT_EQ(creation.Platforms().SelectedPlatforms(), std::vector<std::string> { "ps1" });
    // Development for the console costs 20,000 and its licence 60,000. The second game further
    // down pays the 20,000 alone, because the studio keeps the licence.
    EXPECT_EQ(creation.GetPlatformsPrice(), 20'000 + 60'000);
    ASSERT_EQ(creation.ContinueButtonClick(), Creation::ContinueResult::Continued);
    creation.SelectGraphicsTechnology(0);
    ASSERT_TRUE(creation.CreateButtonClick());
    ASSERT_TRUE(creation.ConfirmLogoClick());
    EXPECT_TRUE(CompanyDataController::CheckHasPlatformLicense("ps1"));
    EXPECT_FALSE(CompanyDataController::CheckHasPlatformLicense("pc")) << "a free platform needs no licence";
    // The 80,000 for the platform is joined by 10,000 for the small size and 10,000 for text
    // graphics, which leaves 900,000.
    EXPECT_EQ(FinancesController::Balance(), 1'000'000 - 80'000 - 10'000 - 10'000);

    // The running project has to go before the next game can be planned; the licence must outlive
    // it.
    CompanyDataController::DeleteGameProject();
    creation.ResetCreation(false);
    FillFirstPage("Second Orbit");
    creation.Platforms().SelectPlatform("ps1");
    EXPECT_EQ(creation.GetPlatformsPrice(), 20'000);
}

TEST_F(CreationTest, AnIncompleteOrUnaffordablePageIsRefused)
{
    // Stands for the title already taken: " harbour LIGHTS " has to be recognised as the same name
    // after trimming and without regard to case.
    CompanyDataController::AddGame(Released("Harbour Lights"));
    // Opens the second genre slot, without which the cases with two genres could not be set up.
    Research("dual_genre");
    struct Case {
        const char* what;
        std::string name;
        std::array<std::string, 2> genres;
        std::int64_t balance;
        bool complete;
    };
    // One thing differs from the complete case in each row. The PC costs 10,000, so a balance of
    // exactly that is enough and 9,999 is one dollar short.
    const std::vector<Case> cases {
        { "complete", "Orbit Courier", { "adventure", "" }, 1'000'000, true },
        { "the second slot alone", "Orbit Courier", { "", "adventure" }, 1'000'000, true },
        { "two different genres", "Orbit Courier", { "adventure", "rpg" }, 1'000'000, true },
        { "the same genre twice", "Orbit Courier", { "rpg", "rpg" }, 1'000'000, false },
        { "no genre", "Orbit Courier", { "", "" }, 1'000'000, false },
        { "a blank name", "   ", { "adventure", "" }, 1'000'000, false },
        { "a released title in other letters", " harbour LIGHTS ", { "adventure", "" }, 1'000'000, false },
        { "a balance of just the price", "Orbit Courier", { "adventure", "" }, 10'000, true },
        { "a balance below the price", "Orbit Courier", { "adventure", "" }, 9'999, false },
    };
    for (const Case& c : cases) {
        creation.ResetCreation(false);
        creation.ThemeSelectionClick(0);
        creation.SelectTheme("space");
        for (int slot = 0; slot < 2; ++slot) {
            creation.GenreSelectionClick(slot);
            // An empty key leaves the slot empty, which lets one loop fill none, one or both of
            // the slots.
            creation.SelectGenre(c.genres.at(static_cast<std::size_t>(slot)));
        }
        creation.Platforms().SelectPlatform("pc");
        creation.SetName(c.name);
        SetBalance(c.balance);
        EXPECT_EQ(creation.CheckCanContinue(), c.complete) << c.what;
        // The button must decide as the check does, otherwise a page shown as complete could
        // refuse to continue.
        EXPECT_EQ(creation.ContinueButtonClick() == Creation::ContinueResult::Continued, c.complete) << c.what;
    }
    creation.ResetCreation(false);
    creation.ThemeSelectionClick(0);
    creation.SelectTheme("space");
    creation.GenreSelectionClick(0);
    creation.SelectGenre("rpg");
    creation.SetName("Orbit Courier");
    EXPECT_FALSE(creation.CheckCanContinue()) << "no platform";
}

TEST_F(CreationTest, TheSecretNamesSwitchTheDeveloperFeaturesAndStayOnThePage)
{
    // The two names come from the configuration, so the test merges its own into a copy and sets
    // that as the current one.
    Config config = Config::Get();
    config.Merge(R"({"values":{"developer_features_on":"kiwi_mango_plum_berry",
        "developer_features_off":"kiwi_mango_plum_cherry"}})",
        "test");
    Config::Set(config);
    creation.ThemeSelectionClick(0);
    creation.SelectTheme("space");
    creation.GenreSelectionClick(0);
    creation.SelectGenre("rpg");
    // The spaces around the name must not stop it from being recognised.
    creation.SetName(" kiwi_mango_plum_berry ");
    // The name has no effect while the page is incomplete: the refusal comes first, and the same
    // name works once a platform is chosen.
    EXPECT_EQ(creation.ContinueButtonClick(), Creation::ContinueResult::Refused) << "no platform yet";
    creation.Platforms().SelectPlatform("pc");
    EXPECT_EQ(creation.ContinueButtonClick(), Creation::ContinueResult::DeveloperFeaturesOn);
    EXPECT_TRUE(DebugFeaturesController::FeaturesEnabled());
    EXPECT_EQ(creation.Name(), "");
    EXPECT_EQ(creation.CurrentPage(), Creation::Page::First);
    // The switch emptied the name and kept the rest of the page, so a new name is enough to make
    // it complete again.
    creation.SetName("kiwi_mango_plum_cherry");
    EXPECT_EQ(creation.ContinueButtonClick(), Creation::ContinueResult::DeveloperFeaturesOff);
    EXPECT_FALSE(DebugFeaturesController::FeaturesEnabled());
}

TEST_F(CreationTest, ResearchRaisesThePlatformMaximumStepByStep)
{
    // The steps count in sequence. Level three alone leaves the maximum at 1, and adding level two
    // afterwards lifts it straight to 3.
    Research("platforms_number_3");
    creation.ResetCreation(false);
    EXPECT_EQ(creation.Platforms().MaxNumberOfPlatforms(), 1) << "the step for three needs the one for two";
    Research("platforms_number_2");
    creation.ResetCreation(false);
    PlatformSelector& platforms = creation.Platforms();
    ASSERT_EQ(platforms.MaxNumberOfPlatforms(), 3);
    ASSERT_GE(platforms.Platforms().size(), 4u);
    // The return value is the new count, 1 to 3. A platform that is already chosen or no longer
    // fits gives -1 and changes nothing.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(platforms.SelectPlatform(platforms.Platforms().at(static_cast<std::size_t>(i))), i + 1);
    EXPECT_EQ(platforms.SelectPlatform(platforms.Platforms().at(3)), -1) << "full";
    EXPECT_EQ(platforms.SelectPlatform(platforms.Platforms().at(0)), -1) << "chosen already";
    EXPECT_EQ(platforms.SelectedPlatformsText(), "3/3");
    platforms.DeselectPlatform(platforms.Platforms().at(1));
    EXPECT_EQ(platforms.SelectedPlatformsText(), "2/3");

    // The list follows the market, most popular first.
    for (std::size_t i = 1; i < platforms.Platforms().size(); ++i)
        EXPECT_GE(GameStateController::GetPlatformPopularity(platforms.Platforms()[i - 1]),
            GameStateController::GetPlatformPopularity(platforms.Platforms()[i]));
}

TEST_F(CreationTest, EnginesDecideTheGraphicsOnOffer)
{
    Research("own_engine");
    Research("graphics_technology_2d_level_2");
    // The twelve engines get the ids 0 to 11 and the list offers the newest ten, 2 to 11. Engine
    // 2, the oldest still offered, is the one that has 2D levels in place of text.
    for (int i = 0; i < 12; ++i) {
        GameEngine engine;
        engine.name = "Keel " + std::to_string(i);
        engine.graphicsTechnologies = i == 2 ? std::vector<std::int32_t> { 1, 2, 3 } : std::vector<std::int32_t> { 0 };
        CompanyDataController::AddEngine(engine);
    }
    creation.ResetCreation(false);
    ASSERT_TRUE(creation.EngineSectionShown());
    const std::vector<std::int32_t> rows = creation.EngineRows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front(), 2);
    EXPECT_EQ(rows.back(), 11);
    for (int id = 0; id < 9; ++id)
        EXPECT_FALSE(creation.GraphicsTechnologyShown(id)) << "nothing before an engine is chosen";

    FillFirstPage();
    ASSERT_EQ(creation.ContinueButtonClick(), Creation::ContinueResult::Continued);
    creation.SelectEngine(3);
    creation.SelectGraphicsTechnology(0);
    // Without an engine the page cannot be completed, unlike in a studio that owns none, where the
    // game may do without.
    creation.DeselectEngine();
    EXPECT_FALSE(creation.CheckCanCreate()) << "an engine is asked for when the studio has one";
    // A technology must be in the engine and researched to be shown. Engine 2 holds 1, 2 and 3,
    // but research reaches level 2, so 3 stays hidden and choosing it throws.
    creation.SelectEngine(2); // no text; the 2D levels it has, as far as researched
    EXPECT_EQ(creation.SelectedGraphicsTechnology(), -1) << "text is not in this engine";
    EXPECT_FALSE(creation.GraphicsTechnologyShown(0));
    EXPECT_TRUE(creation.GraphicsTechnologyShown(1));
    EXPECT_TRUE(creation.GraphicsTechnologyShown(2));
    EXPECT_FALSE(creation.GraphicsTechnologyShown(3)) << "not researched";
    EXPECT_THROW(creation.SelectGraphicsTechnology(3), std::out_of_range);
    EXPECT_THROW(creation.SelectEngine(1), std::out_of_range) << "older than the ten offered";
    creation.SelectGraphicsTechnology(2);
    ASSERT_TRUE(creation.CreateButtonClick());
    ASSERT_TRUE(creation.ConfirmLogoClick());
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.engine, 2);
}

TEST_F(CreationTest, SizesAndAudiencesFollowTheResearch)
{
    EXPECT_EQ(creation.SizesOffered(), 1u);
    // A size that is not offered throws instead of being ignored; with one size on offer, index 1
    // is already out of range.
    EXPECT_THROW(creation.SelectSize(1), std::out_of_range);
    EXPECT_FALSE(creation.TargetAudienceShown());
    creation.TargetAudienceButtonClick();
    EXPECT_EQ(creation.SelectedTargetAudience(), 0) << "no audience to choose without the research";

    Research("game_size.Medium");
    Research("target_audience");
    creation.ResetCreation(false);
    EXPECT_EQ(creation.SizesOffered(), 2u);
    FillFirstPage();
    creation.SelectSize(1);
    creation.SelectGraphicsTechnology(0);
    // The PC costs 10,000, the medium size 100,000 and text 10,000, in all 120,000.
    EXPECT_EQ(creation.GetDevelopmentPrice(), 10'000 + 100'000 + 10'000);
    // The button walks through three audiences and wraps from 2 back to 0. The last click leaves 1
    // selected, the audience the ".kids" pairings below belong to.
    for (const int expected : { 1, 2, 0, 1 }) {
        creation.TargetAudienceButtonClick();
        EXPECT_EQ(creation.SelectedTargetAudience(), expected);
    }

    // Only known pairings show, themes before platforms; a missing entry is neutral.
    EXPECT_TRUE(creation.TargetAudienceCompatibility().empty());
    AnalysisController::SaveData knowledge;
    knowledge.themeAndTargetAudienceCombinations = { "space.kids" };
    // The PlayStation pairing is known but that platform is not selected, so two fits are expected
    // and not three.
    knowledge.platformAndTargetAudienceCombinations = { "pc.kids", "ps1.kids" };
    Know(knowledge);
    const std::vector<Creation::AudienceFit> fits = creation.TargetAudienceCompatibility();
    ASSERT_EQ(fits.size(), 2u);
    EXPECT_EQ(fits[0].icon, "theme.space");
    EXPECT_EQ(fits[0].value, 48);
    EXPECT_EQ(fits[1].icon, "platform.computer");
    EXPECT_EQ(fits[1].title, "PC");
}

TEST_F(CreationTest, EachSizeResearchOffersOneSizeMoreUpToAll)
{
    // A table may also hold a research for the small size: each done one adds a size, and there are three.
    std::vector<ResearchTechnology> table = world->Research().Technologies();
    // Copies a valid entry and changes its key, so the added research has all the other data it
    // needs.
    ResearchTechnology small = Researches::GetTechnology("game_size.Medium");
    small.key = "game_size.Small";
    table.push_back(small);
    world->Research().LoadData(table);
    Research("game_size.Small");
    creation.ResetCreation(false);
    // The number of finished size researches counts, not which they are: one done gives two sizes,
    // even though it is the one for the small size.
    EXPECT_EQ(creation.SizesOffered(), 2u) << "small and medium";
    Research("game_size.Medium");
    creation.ResetCreation(false);
    EXPECT_EQ(creation.SizesOffered(), 3u);
    Research("game_size.AAA");
    creation.ResetCreation(false);
    // A third finished research would make four, but there are three sizes, so the offer stays at
    // 3 and index 3 is still out of range.
    EXPECT_EQ(creation.SizesOffered(), 3u);
    EXPECT_THROW(creation.SelectSize(3), std::out_of_range);
}

TEST_F(CreationTest, TheThemeAndGenreCircleShowsOnlyAKnownPairing)
{
    FillFirstPage();
    EXPECT_EQ(creation.ThemeAndGenreCompatibility(), std::nullopt) << "not known yet";
    AnalysisController::SaveData knowledge;
    // Both pairings are marked as known at once, so the two results below differ by the genre
    // alone: 70 from the theme's table and 60 for a genre missing from it.
    knowledge.themeAndGenreCombinations = { "space.adventure", "space.karting" };
    Know(knowledge);
    EXPECT_EQ(creation.ThemeAndGenreCompatibility(), 70);
    // A genre the theme's table lacks counts as neutral.
    creation.GenreSelectionClick(0);
    creation.SelectGenre("karting");
    EXPECT_EQ(creation.ThemeAndGenreCompatibility(), 60);

    // With this research the page shows two theme tiles. The circle disappears even though the
    // pairing of space and adventure is still known.
    Research("dual_theme");
    creation.ResetCreation(false);
    FillFirstPage();
    EXPECT_EQ(creation.ThemeAndGenreCompatibility(), std::nullopt) << "not for a pair of theme tiles";
}

TEST_F(CreationTest, ASequelFollowsOneOfTheNewestReleasedGames)
{
    EXPECT_EQ(Creation::GetSubmenu(), std::vector<Creation::MenuEntry> { Creation::MenuEntry::NewGame });
    Research("sequels_and_prequels");
    // The research is not enough for the sequel entry; the studio also needs a released game.
    EXPECT_EQ(Creation::GetSubmenu().size(), 1u) << "nothing released yet";
    // Ids start at 0 and the titles at 1, so the game with id 6 is "Harbour Lights 7".
    for (int i = 0; i < 25; ++i)
        CompanyDataController::AddGame(Released("Harbour Lights " + std::to_string(i + 1)));
    CompanyDataController::GetGameForUpdate(6).sequelMade = true;
    Game twoThemes = Released("Tide Raiders", 7.3f, { "space", "pirates" });
    // Replaces the whole record of the newest game, which then has the two themes and the rating
    // of 7.3 checked below.
    CompanyDataController::GetGameForUpdate(24) = twoThemes;
    EXPECT_EQ(Creation::GetSubmenu(),
        (std::vector<Creation::MenuEntry> { Creation::MenuEntry::NewGame, Creation::MenuEntry::Sequel }));

    creation.ResetCreation(true);
    EXPECT_EQ(creation.CurrentPage(), Creation::Page::Sequel);
    const std::vector<std::int32_t> games = creation.SequelGames();
    // The window covers the last twenty ids, 5 to 24. Game 6 still takes a place in it: its tile
    // is hidden and selecting it throws, but no older game moves up.
    ASSERT_EQ(games.size(), 20u);
    EXPECT_EQ(games.front(), 5);
    EXPECT_EQ(games.back(), 24);
    EXPECT_FALSE(PickerTiles::SequelTile(6).shown) << "its sequel is made";
    EXPECT_EQ(PickerTiles::SequelTile(24).ratingText, "7.3 / 10");
    EXPECT_EQ(PickerTiles::SequelTile(24).themeLabel, "Space + pirates");
    CompanyDataController::GetGameForUpdate(23).rating = 10;
    // A whole rating is written without a decimal, while 7.3 keeps one.
    EXPECT_EQ(PickerTiles::SequelTile(23).ratingText, "10 / 10");
    EXPECT_THROW(creation.SequelSelectGame(6), std::out_of_range);
    EXPECT_FALSE(creation.SequelContinueButtonClick()) << "no game chosen";

    creation.SequelSelectGame(5);
    // A second choice replaces the first, so the name and the themes below come from game 24.
    creation.SequelSelectGame(24);
    ASSERT_TRUE(creation.SequelContinueButtonClick());
    EXPECT_EQ(creation.CurrentPage(), Creation::Page::First);
    EXPECT_EQ(creation.Name(), "Tide Raiders 2");
    EXPECT_EQ(creation.Themes(), (std::array<std::string, 2> { "space", "pirates" }));
    // The parent's two themes open the pair of theme tiles although the research for it was not
    // done; with one genre the single tile stays.
    EXPECT_FALSE(creation.SingleThemeShown());
    EXPECT_TRUE(creation.SingleGenreShown());

    EXPECT_TRUE(creation.CloseButtonClick());
    EXPECT_EQ(creation.CurrentPage(), Creation::Page::Sequel) << "back to the choice of parent";
    // The chosen parent survives the way back, so the page can continue at once.
    ASSERT_TRUE(creation.SequelContinueButtonClick());
    creation.Platforms().SelectPlatform("pc");
    ASSERT_EQ(creation.ContinueButtonClick(), Creation::ContinueResult::Continued);
    creation.SelectGraphicsTechnology(0);
    ASSERT_TRUE(creation.CreateButtonClick());
    EXPECT_TRUE(creation.CloseButtonClick());
    EXPECT_EQ(creation.CurrentPage(), Creation::Page::Second) << "the logo page goes back one page";
    ASSERT_TRUE(creation.CreateButtonClick());
    ASSERT_TRUE(creation.ConfirmLogoClick());
    const Game& game = CompanyDataController::GetCurrentProject()->game;
    EXPECT_TRUE(game.isSequelOrPrequel);
    EXPECT_EQ(game.sequelGameId, 24);
    // Confirming the logo also marks the parent, which keeps it from being offered for another
    // sequel.
    EXPECT_TRUE(CompanyDataController::GetGame(24).sequelMade);
}

TEST_F(CreationTest, ANameIsProposedFromTheChosenThemeAndGenre)
{
    // A name needs a theme and a genre to be made from, and the page has neither yet.
    EXPECT_FALSE(creation.CanGenerateName());
    creation.ThemeSelectionClick(0);
    creation.SelectTheme("pirates");
    creation.GenreSelectionClick(0);
    creation.SelectGenre("strategy");
    ASSERT_TRUE(creation.CanGenerateName());
    // The wizard does not know the generator itself; it calls the function it is given with the
    // chosen theme and genre.
    creation.SetNameSource([](const GameTheme& theme, const GameGenre& genre) {
        return GameNameGenerator::GenerateGameName(theme, genre);
    });
    CompanyDataController::AddGame(Released("Pirates: Conquest"));
    // Proposals may vary, so twenty are drawn, and none may be empty or match a title the studio
    // has already used.
    for (int i = 0; i < 20; ++i) {
        creation.GenerateRandomName();
        EXPECT_FALSE(creation.Name().empty());
        EXPECT_TRUE(CompanyDataController::CheckUniqueName(creation.Name())) << creation.Name();
    }
}

TEST_F(CreationTest, TilesShowWhatTheStudioKnowsAndHasDone)
{
    const PickerTiles::Theme fresh = PickerTiles::ThemeTile("space");
    EXPECT_EQ(fresh.icon, "theme.space");
    EXPECT_TRUE(fresh.isNew);
    CompanyDataController::AddGame(Released("Harbour Lights"));
    // The tile is built anew here, because the one taken above describes the studio before its
    // first game with this theme.
    EXPECT_FALSE(PickerTiles::ThemeTile("space").isNew);
    EXPECT_EQ(PickerTiles::ThemeTile("moon_cheese").title, "???");

    EXPECT_TRUE(PickerTiles::PlatformTile("pc").genres.empty());
    AnalysisController::SaveData knowledge;
    // The key names the genre first and the platform second, while the check below takes the
    // platform first. Mixing up the two would leave the pairing unknown.
    knowledge.genreAndPlatformCombinations = { "strategy.pc" };
    Know(knowledge);
    ASSERT_TRUE(AnalysisController::CheckPlatformAndGenreCombination("pc", "strategy"));
    const PickerTiles::Platform pc = PickerTiles::PlatformTile("pc");
    ASSERT_EQ(pc.genres.size(), 1u);
    EXPECT_EQ(pc.genres[0].value, 95);
    EXPECT_FALSE(pc.licenceShown);
    EXPECT_EQ(pc.priceText, "-10,000$");
    EXPECT_TRUE(PickerTiles::PlatformTile("ps1").licenceShown);

    PlayerConsole console;
    console.title = "Orbit One";
    console.productionCost = 120;
    CompanyDataController::AddConsole(console);
    // The studio's own console is found by its title and needs no licence. Its price follows from
    // the production cost of 120 instead of a fixed platform price.
    const PickerTiles::Platform own = PickerTiles::PlatformTile("Orbit One");
    EXPECT_TRUE(own.ownConsole);
    EXPECT_FALSE(own.licenceShown);
    EXPECT_EQ(own.priceText,
        "-" + StringUtility::FormatInt(GameBalanceAlgorithms::GetConsoleGameDevelopmentPrice(120)) + "$");
}

TEST(PickerTilesStars, ARatingFillsItsStars)
{
    const std::array<float, 10> seven = PickerTiles::RatingStars(7.3f);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(seven[i], 1) << i;
    // A star holds the part of the rating above its index, here 7.3 - 7. The difference is not
    // exact in float, hence the tolerance, while full and empty stars must match exactly.
    EXPECT_NEAR(seven[7], 0.3f, 1e-5f);
    EXPECT_EQ(seven[8], 0);
    EXPECT_EQ(PickerTiles::RatingStars(10), (std::array<float, 10> { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }));
    EXPECT_EQ(PickerTiles::RatingStars(0), (std::array<float, 10> {}));
}

} // namespace
} // namespace brannoch::testing
