/*
 * Tests how a designer turns sliders, option tiles, a name and a look into a price, a number of
 * days and a running console project. The price tests build a designer of their own on
 * FixedServices, so staff speed and research are known; the others drive the designer of the
 * fixture's world and meet its research, balance and saves. Control follows the pages: open,
 * confirm a name, design, sliders, options, finish. Finishing pays through FinancesController and
 * puts the project into CompanyDataController, whose shared state the later checks read back.
 */
#include "development/consoles/ConsoleCreationController.h"

#include "app/world/ConsolesLink.h"
#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "development/cards/ProjectCards.h"
#include "development/consoles/ConsoleCreationServices.h"
#include "development/process/SideProcessDay.h"
#include "studio/StudioWorldFixture.h"
#include "studio/research/Researches.h"
#include "studio/sandbox/SandboxOwners.h"

#include <cmath>
#include <memory>

namespace brannoch::testing {
namespace {

using Designer = ConsoleCreationController;
using Aspect = Designer::Aspect;
using Group = Designer::OptionGroup;
using Post = PostProductionStageController;

/// A staff speed the test sets, and every option researched.
class FixedServices : public ConsoleCreationServices {
public:
    float ConsoleStaffSpeed() const override { return speed; }
    // With every key researched the price tests can tap tiles straight away; a locked tile would
    // ignore the tap and leave the quote as it was.
    bool IsTechnologyResearched(const std::string&) const override { return true; }
    float speed = 1;
};

/// A founded studio with money in the bank; `designer` is the scene's own, `fixed` one on a set speed.
class ConsoleCreationTest : public StudioWorldFixture {
protected:
    ConsoleCreationTest()
    {
        Found();
        SetBalance(100'000'000);
    }
    ~ConsoleCreationTest() override { fixed.reset(); }

    // Posts the difference as income or expense. Going from 100'000'000 to 0 removes 100'000'000,
    // handed over as a positive amount, hence the minus sign. A target equal to the balance posts
    // nothing, and one below zero takes the same path.
    void SetBalance(std::int64_t balance)
    {
        const std::int64_t change = balance - FinancesController::Balance();
        if (change > 0)
            FinancesController::AddMoney(change, FinancesController::IncomeType::Game);
        else if (change < 0)
            FinancesController::RemoveMoney(-change, FinancesController::ExpenseType::Sandbox, true);
    }
    // The design table is loaded before the designer opens. A second call replaces the designer,
    // so a reference from an earlier call must not be used after it.
    Designer& MakeFixed()
    {
        fixed = std::make_unique<Designer>(services);
        fixed->LoadData(ConsoleDesignTable::Load());
        fixed->OpenConsoleCreation();
        return *fixed;
    }
    Designer& Scene() { return world->Consoles().Designer(); }
    void SetSliders(Designer& designer, float cpu, float gpu, float ram, float storage)
    {
        designer.SetSlider(Aspect::Cpu, cpu);
        designer.SetSlider(Aspect::Gpu, gpu);
        designer.SetSlider(Aspect::Ram, ram);
        designer.SetSlider(Aspect::Storage, storage);
    }
    /// Through the name page with a fresh name.
    void Name(Designer& designer, const std::string& name)
    {
        designer.SetName(name);
        // ASSERT_EQ needs a function returning void and leaves that function alone: after a
        // refused name the test counts as failed but still goes on in the caller.
        ASSERT_EQ(designer.ConfirmConsoleName(), Designer::NameCheck::Accepted);
    }

    // Declared before the designer built on it: members die in reverse order, so the services
    // outlast the designer.
    FixedServices services;
    std::unique_ptr<Designer> fixed;
};

// The cut values in the cases fit the slider raised to 1.35, cut to a whole number and then
// multiplied by the aspect's price. Four sliders at 100 cost 501 * 260'000 + 50'000 = 130'310'000;
// multiplying before the cut would add about 48'700.
TEST_F(ConsoleCreationTest, TheCostTruncatesEachPowerBeforeItIsMultiplied)
{
    Designer& designer = MakeFixed();
    struct Case {
        std::array<float, 4> sliders;
        std::vector<std::int32_t> graphics;
        std::int64_t money;
        std::int32_t rawDays;
    };
    // The raw days of the second case add up to 211, those of the third to 93. Storage at 7 gives
    // 7 / 6 = 1 day. With nothing chosen at all, the last case costs nothing and takes no days.
    const std::vector<Case> cases {
        { { 0, 0, 0, 0 }, { 0 }, 50'000, 3 },
        // Every power of 100 is 501 (501.19 cut); 100 / 1.667 is 59 and the divisions of whole days truncate.
        { { 100, 100, 100, 100 }, { 0 }, 501 * (80'000 + 120'000 + 40'000 + 20'000) + 50'000, 59 + 100 + 33 + 16 + 3 },
        // 196.6, 77.1, 22.4 and 15.2 cut; 29.99 days cut to 29, storage 7.5 cut to 7 before it is divided.
        { { 50, 25, 10, 7.5f }, { 1, 8 },
            80'000 * 196 + 120'000 * 77 + 40'000 * 22 + 20'000 * 15 + 100'000 + 20'000'000, 29 + 25 + 3 + 1 + 5 + 30 },
        { { 0, 0, 0, 0 }, {}, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rawDays);
        SetSliders(designer, c.sliders[0], c.sliders[1], c.sliders[2], c.sliders[3]);
        for (std::int32_t id = 0; id < 9; ++id)
            designer.DeselectGraphicsTechnology(id);
        for (const std::int32_t id : c.graphics)
            designer.SelectGraphicsTechnology(id);
        for (const float speed : { 1.0f, 2.5f }) {
            services.speed = speed;
            const Designer::Quote quote = designer.CalculateValues();
            EXPECT_EQ(quote.money, c.money);
            // The speed divides the finished sum and the result is rounded up: at 2.5 the 211 days
            // give 84.4 and so 85, the 3 days 1.2 and so 2. Money does not depend on it.
            EXPECT_EQ(quote.days, static_cast<std::int32_t>(std::ceil(static_cast<float>(c.rawDays) / speed)));
            EXPECT_EQ(quote.serviceFee, 0);
        }
    }
}

TEST_F(ConsoleCreationTest, ServicesCostTwentyTimesTheirPriceAndThreeTimesTheirDays)
{
    Designer& designer = MakeFixed();
    designer.SelectGraphicsTechnology(0);
    // Subtracting this quote leaves the share of the extras alone. The staff speed stays at 1,
    // since at another speed the rounding up of the days would spoil the exact factor of three.
    const Designer::Quote base = designer.CalculateValues();

    const auto& sound = Post::GetSoundTechnologies().at(1);
    const auto& anticheat = Post::GetAnticheatLevels().at(0);
    const auto& multiplayer = Post::GetMultiplayerLevels().at(0);
    const auto& cloud0 = Post::GetCloudServices().at(0);
    const auto& cloud1 = Post::GetCloudServices().at(1);
    // Sound and cloud tiles carry the index of their table entry. Anti-cheat and multiplayer are
    // shifted by one, so tile 1 stands for entry 0 of their tables; anti-cheat tile 0 means none.
    designer.ClickTile(Group::Sound, 1);
    designer.ClickTile(Group::AntiCheat, 1);
    designer.ClickTile(Group::Multiplayer, 1);
    designer.ClickTile(Group::Cloud, 1);
    designer.ClickTile(Group::Cloud, 0);
    // A service already chosen is not added twice; dropping one not chosen changes nothing.
    designer.SelectCloudService(1);
    designer.DeselectCloudService(2);
    EXPECT_EQ(designer.SelectedCloudServices(), (std::vector<std::int32_t> { 1, 0 }));

    const Designer::Quote quote = designer.CalculateValues();
    EXPECT_EQ(quote.money - base.money,
        20 * (sound.price + anticheat.price + multiplayer.price + cloud0.price + cloud1.price));
    EXPECT_EQ(quote.days - base.days, 3 * (sound.days + anticheat.days + multiplayer.days + cloud0.days + cloud1.days));
    EXPECT_EQ(quote.serviceFee, 20 * (multiplayer.serviceFee + cloud0.serviceFee + cloud1.serviceFee));

    // The tiles show the same figures, and each group keeps its own rule.
    EXPECT_EQ(designer.Tiles(Group::Sound).at(1).price, 20 * sound.price);
    EXPECT_EQ(designer.Tiles(Group::Multiplayer).at(1).fee, 20 * multiplayer.serviceFee);
    designer.ClickTile(Group::Sound, 1);
    EXPECT_EQ(designer.SelectedSoundTechnology(), -1) << "the chosen sound is cleared by a second tap";
    // Tile 1 is already chosen and, unlike a sound tile, stays so on a second tap. Turning
    // anti-cheat off takes a tap on tile 0.
    designer.ClickTile(Group::AntiCheat, 1);
    EXPECT_EQ(designer.SelectedAnticheatLevel(), 1) << "exactly one anti-cheat tile stays chosen";
    designer.ClickTile(Group::AntiCheat, 0);
    EXPECT_EQ(designer.SelectedAnticheatLevel(), 0);
    EXPECT_TRUE(designer.Tiles(Group::AntiCheat).at(0).selected);

    const PlayerConsole console = designer.BuildConsole();
    EXPECT_EQ(console.soundTechnology, "");
    EXPECT_EQ(console.anticheat, "");
    EXPECT_EQ(console.multiplayer, multiplayer.key);
    EXPECT_EQ(console.cloudFeatures, (std::vector<std::string> { cloud1.key, cloud0.key }));
}

TEST_F(ConsoleCreationTest, ResearchUnlocksTheOptionsAndOpeningClearsThem)
{
    Designer& designer = Scene();
    designer.OpenConsoleCreation();
    const auto& graphics = designer.Tiles(Group::Graphics);
    ASSERT_EQ(graphics.size(), 9u);
    // A newly founded studio has ids 0 and 1 unlocked. Other tests pick these two on the scene's
    // designer without any research and depend on it.
    for (std::size_t i = 0; i < graphics.size(); ++i)
        EXPECT_EQ(graphics[i].unlocked, i < 2) << i;
    EXPECT_FALSE(designer.Tiles(Group::Sound).at(0).unlocked);
    EXPECT_TRUE(designer.Tiles(Group::AntiCheat).at(0).selected) << "no anti-cheat to begin with";

    world->Research().ResearchNextLevel("graphics_technology_2d_level_2");
    world->Research().ResearchNextLevel(Post::GetSoundTechnologies().at(0).key);
    // Chosen before the designer is opened again, so the empty list afterwards shows that opening
    // cleared it.
    designer.SelectGraphicsTechnology(1);
    designer.OpenConsoleCreation();
    EXPECT_TRUE(designer.Tiles(Group::Graphics).at(2).unlocked);
    EXPECT_TRUE(designer.Tiles(Group::Sound).at(0).unlocked);
    EXPECT_TRUE(designer.SelectedGraphicsTechnologies().empty());
    // A locked tile does nothing.
    designer.ClickTile(Group::Graphics, 3);
    EXPECT_TRUE(designer.SelectedGraphicsTechnologies().empty());
}

TEST_F(ConsoleCreationTest, TheNameMustBeNewAndNotBlank)
{
    Designer& designer = Scene();
    designer.OpenConsoleCreation();
    EXPECT_EQ(designer.CurrentPage(), Designer::Page::TypeAndName);
    designer.SetName("   ");
    EXPECT_EQ(designer.ConfirmConsoleName(), Designer::NameCheck::Blank);
    Game game;
    game.title = "Halcyon Box";
    // A game's title blocks a console's name too, and the comparison ignores upper and lower case.
    CompanyDataController::AddGame(game);
    designer.SetName("halcyon box");
    EXPECT_EQ(designer.ConfirmConsoleName(), Designer::NameCheck::Taken);
    EXPECT_EQ(designer.CurrentPage(), Designer::Page::TypeAndName);

    // Without a console of the type the company's name leads; afterwards the newest of that type.
    const auto suggestions = designer.NameSuggestions();
    EXPECT_FALSE(suggestions[0].empty());
    PlayerConsole portable;
    portable.title = "Pocket Lark";
    portable.isPortable = true;
    CompanyDataController::AddConsole(portable);
    designer.SetType(Designer::ConsoleType::Portable);
    EXPECT_NE(designer.NameSuggestions()[0].find("Pocket Lark"), std::string::npos) << designer.NameSuggestions()[0];
    designer.SetType(Designer::ConsoleType::Home);
    EXPECT_EQ(designer.NameSuggestions(), suggestions);
    // There are three suggestions, 0 to 2. A click puts the text into the name; the index past the
    // end throws and leaves the name alone, so the confirm still accepts suggestion 2.
    designer.NameSuggestionClick(2);
    EXPECT_EQ(designer.Name(), suggestions[2]);
    EXPECT_THROW(designer.NameSuggestionClick(3), std::out_of_range);
    EXPECT_EQ(designer.ConfirmConsoleName(), Designer::NameCheck::Accepted);
    EXPECT_EQ(designer.CurrentPage(), Designer::Page::Design);
}

TEST_F(ConsoleCreationTest, TheDesignPageTakesEachDesignsColoursAndRefillsForANewType)
{
    Designer& designer = Scene();
    designer.OpenConsoleCreation();
    Name(designer, "Lumen One");
    ASSERT_TRUE(designer.DesignInited());
    EXPECT_EQ(designer.SelectedConsoleDesign(), 0);
    EXPECT_EQ(designer.SelectedGamepadDesign(), 0);
    const ConsoleDesignTable& table = designer.Designs();
    EXPECT_EQ(designer.PickerColor(Designer::Picker::Main), table.Home(0).defaultMainColor);
    EXPECT_TRUE(designer.Preview().layers[ConsolePicture::GamepadMain].shown);

    designer.SelectGamepadDesign(1);
    EXPECT_FALSE(designer.GamepadAdditionalPickerShown());
    designer.SelectConsoleDesign(4);
    EXPECT_FALSE(designer.AdditionalPickerShown());
    const Color red { 1, 0, 0, 1 };
    designer.SetPickerColor(Designer::Picker::Main, red);
    EXPECT_EQ(designer.Preview().layers[ConsolePicture::Main].tint, red);

    // A portable console refills the body tiles and keeps the last gamepad in its record, undrawn.
    EXPECT_TRUE(designer.BackButtonClick());
    // Changing the type drops the filled page, and the next accepted name fills it from the other
    // list. Without that, body 4 would outlive the switch to a list whose indices end at 3.
    designer.SetType(Designer::ConsoleType::Portable);
    EXPECT_FALSE(designer.DesignInited());
    ASSERT_EQ(designer.ConfirmConsoleName(), Designer::NameCheck::Accepted);
    EXPECT_EQ(designer.SelectedConsoleDesign(), 0);
    EXPECT_EQ(designer.BodyDesigns().size(), table.portableConsoleDesigns.size());
    EXPECT_EQ(designer.PickerColor(Designer::Picker::Main), table.Portable(0).defaultMainColor);
    EXPECT_FALSE(designer.Preview().layers[ConsolePicture::GamepadMain].shown);
    // Still the choice made for the home console: the record keeps the number although the picture
    // draws no gamepad.
    EXPECT_EQ(designer.BuildConsole().gamepadDesign, 1);
    EXPECT_THROW(designer.SelectConsoleDesign(4), std::out_of_range) << "the portable list has four";
}

TEST_F(ConsoleCreationTest, TheConfirmPaysWithinTheLoanLimitAndStartsTheProject)
{
    Designer& designer = Scene();
    designer.OpenConsoleCreation();
    designer.SetType(Designer::ConsoleType::Home);
    Name(designer, "Vektor {0} 64%");
    ASSERT_TRUE(designer.NextButtonClick());
    SetSliders(designer, 40.7f, 20, 10, 5);
    ASSERT_TRUE(designer.NextButtonClick());
    ASSERT_EQ(designer.CurrentPage(), Designer::Page::Options);
    EXPECT_EQ(designer.FinishConsoleCreation(), Designer::Confirm::NoGraphics);
    designer.ClickTile(Group::Graphics, 1);
    designer.ClickTile(Group::Graphics, 0);
    const Designer::Quote quote = designer.RefreshSummary();

    // Below zero is fine while the cost stays within the loan limit; a cent more is refused and nothing is paid.
    // The limit follows the studio's value, in which a balance below zero counts as nothing.
    SetBalance(0);
    // Read at a balance of zero, because money in the bank would count towards the studio's value
    // and move the limit. Say the cost is 20 million and the limit 30 million: a balance of -10
    // million is just enough and ends at -30 million, while one unit less is refused.
    const std::int64_t limit = FinancesController::MaxLoan();
    SetBalance(quote.money - limit - 1);
    EXPECT_FALSE(designer.CanAfford());
    EXPECT_EQ(designer.FinishConsoleCreation(), Designer::Confirm::TooExpensive);
    EXPECT_EQ(FinancesController::Balance(), quote.money - limit - 1);
    EXPECT_FALSE(CompanyDataController::HasConsoleProject());
    // The animated summary shows a broke studio's money bar full, the instant one empty.
    SetBalance(0);
    EXPECT_FLOAT_EQ(designer.MoneyBar(true), 1);
    EXPECT_FLOAT_EQ(designer.MoneyBar(false), 0);
    // The bar is the cost as a share of the balance, here cost / (4 * cost) = 0.25. A balance of
    // zero has no such share, hence the two special answers above.
    SetBalance(quote.money * 4);
    EXPECT_FLOAT_EQ(designer.MoneyBar(false), 0.25f);

    SetBalance(quote.money - limit);
    ASSERT_EQ(designer.FinishConsoleCreation(), Designer::Confirm::Created);
    EXPECT_EQ(FinancesController::Balance(), -limit);
    ASSERT_TRUE(CompanyDataController::HasConsoleProject());
    EXPECT_FALSE(CompanyDataController::CheckTeamFree());
    const ConsoleProjectInfo& info = CompanyDataController::GetConsoleProjectInfo();
    const PlayerConsole& console = info.console;
    EXPECT_EQ(console.title, "Vektor {0} 64%");
    EXPECT_FALSE(console.isPortable);
    EXPECT_EQ(console.graphicsTechnologies, (std::vector<std::int32_t> { 1, 0 }));
    EXPECT_EQ(console.consoleFinancesDeltas, (std::vector<std::int32_t> { 40, 20, 10, 5 }));
    EXPECT_EQ(console.profit, -quote.money);
    EXPECT_EQ(console.expenses, quote.money);
    EXPECT_EQ(console.soundTechnology, "");
    EXPECT_TRUE(console.cloudFeatures.empty());
    EXPECT_FLOAT_EQ(info.progress, 0);
    // The quoted days already include the staff speed, so it is divided out here; addProgress
    // times the speed makes 100 / days. With 50 days and a speed of 2, addProgress is 1 and their
    // product 2.
    EXPECT_FLOAT_EQ(info.addProgress, 100.0f / static_cast<float>(quote.days) / world->StaffSpeed(false, false, true));

    // The card comes up with it, and a save keeps both.
    EXPECT_TRUE(world->Cards().Console().Shown());
    EXPECT_EQ(world->Cards().Console().Title(), "Vektor {0} 64% (0%)");
    // A copy, because console refers to the company's live data, which has to come back from the
    // save after Enter().
    const PlayerConsole saved = console;
    SavesController::Save();
    Leave();
    Enter();
    ASSERT_TRUE(CompanyDataController::HasConsoleProject());
    EXPECT_EQ(CompanyDataController::GetConsoleProjectInfo().console, saved);
    EXPECT_TRUE(world->Cards().Console().Shown());
}

TEST_F(ConsoleCreationTest, TheProjectTakesTheDesignersDaysAlsoAtASandboxSpeed)
{
    SandboxOwners::Current().SetDevelopmentSpeedMultiplier(3);
    Designer& designer = Scene();
    designer.OpenConsoleCreation();
    Name(designer, "Lumen One");
    // Before the staff speed this makes 35 + 60 + 10 + 5 + 3 = 113 days. The cost of 56'130'000
    // stays below the balance of 100'000'000, so the confirm needs no loan.
    SetSliders(designer, 60, 60, 30, 30);
    designer.SelectGraphicsTechnology(0);
    const std::int32_t days = designer.RefreshSummary().days;
    ASSERT_EQ(designer.FinishConsoleCreation(), Designer::Confirm::Created);
    const ConsoleProjectInfo& info = CompanyDataController::GetConsoleProjectInfo();
    // Runs days - 1 updates: the project must still be short of 100 then and get there with the
    // next one.
    for (int day = 1; day < days; ++day)
        world->DevelopmentDay().UpdateConsoleDevelopment();
    EXPECT_LT(info.progress, 100);
    world->DevelopmentDay().UpdateConsoleDevelopment();
    EXPECT_NEAR(info.progress, 100, 0.01f) << days << " days";
}

TEST_F(ConsoleCreationTest, TheFirstReleasedConsoleIsIdZeroAndSetsTheMaxima)
{
    EXPECT_EQ(CompanyDataController::GetConsoleBestTechnology(), 0);
    EXPECT_EQ(CompanyDataController::GetConsoleBestDesign(), 0);
    EXPECT_EQ(CompanyDataController::GetConsoleBestAspect(), 1);
    PlayerConsole console;
    console.title = "Lumen One";
    console.technology = 120;
    console.design = 80;
    console.consoleAspects = { 0, 40, 7, 900 };
    CompanyDataController::AddConsoleProject(console, 10);
    // Adding the project's console to the released ones also ends the project, which is why the
    // team is free at the end.
    CompanyDataController::AddConsole(CompanyDataController::GetConsoleProjectInfo().console);
    EXPECT_EQ(&CompanyDataController::GetConsole(0), CompanyDataController::GetConsole("Lumen One"));
    EXPECT_EQ(CompanyDataController::GetConsoleBestTechnology(), 120);
    EXPECT_EQ(CompanyDataController::GetConsoleBestDesign(), 80);
    // Each aspect keeps its own maximum, starting from 1: the 0 loses against it, while 40, 7 and
    // 900 replace it.
    EXPECT_EQ(CompanyDataController::Data().consoleBestAspects, (std::vector<std::int32_t> { 1, 40, 7, 900 }));
    EXPECT_TRUE(CompanyDataController::CheckTeamFree());
}

} // namespace
} // namespace brannoch::testing
