/*
 * Checks what designing an engine costs in money and days, then takes the designer through its
 * pages up to a built engine. The cost cases load a small research table, add earlier engines to
 * the company data and compare the static calculations and the designer's totals with worked
 * numbers. The designer cases run in a founded studio, where finishing changes engines, balance
 * and development process together. Company data and finances are reached through static calls, so
 * the steps of a case act on shared state and their order matters. The last cases follow the
 * creation menu as the own engine is unlocked, required and built.
 */
#include "development/engines/EngineDevelopmentController.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/GameEngine.h"
#include "core/data/GameFeature.h"
#include "core/finances/FinancesController.h"
#include "core/time/TimeController.h"
#include "development/creation/Creation.h"
#include "menu/CompanyCreationController.h"
#include "studio/StudioWorldFixture.h"
#include "studio/research/OwnEngineOnboardingController.h"
#include "studio/research/ResearchFixture.h"
#include "studio/research/Researches.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace brannoch::testing {
namespace {

/// A studio whose research tree holds the engine technologies a case needs, and an engine designer on page 1.
class EngineCostsTest : public ResearchFixture {
protected:
    // The table is taken by value, so the technology appended here never reaches the caller's copy
    // and one const table can serve several calls. Research is loaded and advanced before the
    // designer opens, and the name is entered before the click that leaves the name page. A
    // failing ASSERT ends only this helper, not the test that called it.
    void Start(std::vector<ResearchTechnology> table, const std::vector<std::string>& researched = {})
    {
        table.push_back(Technology("graphics_technology_2d_level_2", 1, 1, 1));
        Load(std::move(table));
        // The source reads the member at each call, so a test can change speed after Start and
        // later day calculations follow it.
        Researches::SetStaffSpeedSource([this] { return speed; });
        // A key listed twice is researched twice: "engine_graphics" given two times ends at level
        // 3, because level 1 is there without research.
        for (const std::string& key : researched)
            research->ResearchNextLevel(key);
        designer.Open();
        designer.OnNameInputChanged("Kestrel");
        ASSERT_TRUE(designer.CreateButtonClick());
    }
    // The money list prices the steps above level 1. With { 50'000, 80'500 }, level 2 is worked
    // out from 50,000 and level 3 from 80,500.
    static ResearchTechnology Quality(const std::string& quality, std::vector<std::int64_t> money)
    {
        ResearchTechnology technology = Levelled("engine_" + quality, 1, 8);
        technology.moneyPerLevel = std::move(money);
        technology.daysPerLevel = { 9, 12, 15 };
        return technology;
    }
    // Money and time are inputs of the cost formulas, not a price and a number of days: a money
    // value of 10 ends up as a price of 15,000.
    static GameFeature Feature(const std::string& key, std::int32_t money, std::int32_t time)
    {
        GameFeature feature;
        feature.key = key;
        feature.moneyRequired = money;
        feature.timeRequired = time;
        feature.requireEngineSupport = true;
        return feature;
    }
    /// An earlier engine of the studio, which makes what it had cheaper.
    static void Built(std::function<void(GameEngine&)> shape)
    {
        // Fields that shape leaves alone keep their defaults, and those count as used too. A
        // default graphicsLevel of 0 is enough to make text, the graphics technology of index 0,
        // cheaper.
        GameEngine engine;
        engine.name = "Older";
        shape(engine);
        CompanyDataController::AddEngine(engine);
    }

    // Staff speed as seen by the research code; 1 leaves the days as the formulas give them.
    float speed = 1;
    EngineDevelopmentController designer;
};

TEST_F(EngineCostsTest, TheCheapestEngineIsTextAloneAndRepeatsCostAFifthAndTakeAThird)
{
    // Each case runs before after Start, so the earlier engine is in the company data by the time
    // the designer is asked for a price.
    struct Case {
        const char* name;
        std::function<void()> before;
        std::int64_t price;
        std::int32_t days;
    };
    // Every design carries a base of 25,000 and 5 days that is never discounted. Text adds 25,000
    // and 3 days when new, or 5,000 and 1 day when an earlier engine had it. 8 ^ 0.95 is about
    // 7.2, which is cut to 7.
    const std::vector<Case> cases {
        { "text alone, nothing used", [] {}, 50'000, 7 }, // trunc((3 + 5) ^ 0.95)
        { "text again", [] { Built([](GameEngine& e) { e.graphicsTechnologies = { 0 }; }); }, 30'000,
            5 }, // 25,000 + 5,000; (1 + 5) ^ 0.95 = 5.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start({});
        c.before();
        designer.SelectGraphicsTechnology(0);
        EXPECT_EQ(designer.CalculatePrice(), c.price);
        EXPECT_EQ(designer.CalculateDays(), c.days);
        EXPECT_EQ(designer.Price(), c.price) << "what is shown is what is charged";
    }
    // The last case has already added an engine with text, yet the answer is still the full 25,000
    // + 25,000: this figure ignores the discount for repeats.
    EXPECT_EQ(EngineDevelopmentController::GetMinimumFirstEngineCost(), 50'000);
}

TEST_F(EngineCostsTest, GraphicsQualityAndGraphicsTechnologyOfOneIndexDiscountEachOther)
{
    const std::vector<ResearchTechnology> table { Quality("graphics", { 50'000, 80'500 }) };

    // A graphics quality of index 2 in an earlier engine makes the technology "2d_level_2" a fifth.
    Start(table, { "graphics_technology_2d_level_2" });
    Built([](GameEngine& e) { e.graphicsLevel = 2; });
    // The full price of this technology is 100,000, so a fifth is 20,000.
    EXPECT_EQ(EngineDevelopmentController::CalculateGraphicsTechnologyPrice(2), 20'000);
    EXPECT_EQ(EngineDevelopmentController::CalculateGraphicsTechnologyDays(2), 4); // ceil(10 / 3)
    // Only the matching index is discounted. A graphics quality of index 2 does nothing for the
    // technology of index 1, which keeps its full price.
    EXPECT_EQ(EngineDevelopmentController::CalculateGraphicsTechnologyPrice(1), 50'000);

    // And an engine that had the technology of index 2 makes the quality level of index 2 a tenth of its money.
    Start(table, { "graphics_technology_2d_level_2", "engine_graphics", "engine_graphics" });
    Built([](GameEngine& e) { e.graphicsTechnologies = { 2 }; });
    designer.SelectGraphicsTechnology(0);
    // Its graphics quality of level 1 (index 0) made text a fifth as well: 25,000 + 5,000 before the quality.
    ASSERT_TRUE(designer.ClickQualitySettingButton(1, +1));
    // A quality level that no earlier engine covers costs half its money, here 25,000 on top of
    // the 30,000.
    EXPECT_EQ(designer.CalculatePrice(), 30'000 + 50'000 / 2);
    ASSERT_TRUE(designer.ClickQualitySettingButton(1, +1));
    // Only the chosen level is charged: the 25,000 for level 2 is gone and a tenth of 80,500 takes
    // its place. The sum of 38,050 shows that the cut to thousands drops the rest instead of
    // rounding.
    EXPECT_EQ(designer.CalculatePrice(), 38'000) << "30,000 + 8,050, cut down to the thousand below";
    EXPECT_FALSE(designer.ClickQualitySettingButton(1, +1)) << "level 3 is the highest researched";
}

TEST_F(EngineCostsTest, FeaturesCostByTheirMoneyAndTakeTheRootOfTheirTime)
{
    Start({});
    // 10 ^ 1.5 is 31.62, and a twelfth of it, 2.64, is raised to 3 steps of 5,000.
    const GameFeature feature = Feature("fog", 10, 16);
    EXPECT_EQ(EngineDevelopmentController::CalculateFeaturePrice(feature), 15'000); // 5,000 × ceil(31.62 / 12)
    // Set after Start on purpose, as the speed source looks the member up again. The root of 16 is
    // 4, and staff working twice as fast need 2 days.
    speed = 2;
    EXPECT_EQ(EngineDevelopmentController::CalculateFeatureDays(feature), 2);
    Built([](GameEngine& e) { e.supportedFeatures = { "fog" }; });
    // A used feature keeps its 3 steps, but each costs 1,000 instead of 5,000. Its days shrink to
    // a third and are rounded up, so they do not reach zero.
    EXPECT_EQ(EngineDevelopmentController::CalculateFeaturePrice(feature), 3'000);
    EXPECT_EQ(EngineDevelopmentController::CalculateFeatureDays(feature), 1);
}

TEST_F(EngineCostsTest, DaysStayWithinTheirBoundsAndPricesAreCutToThousands)
{
    Start({});
    EXPECT_EQ(designer.CalculateDays(), 5) << "the base days alone, 5 ^ 0.95, are raised to the least";
    // The root of 400,000,000 is 20,000 days, far beyond the upper bound even after the power of
    // 0.95.
    const GameFeature huge = Feature("huge", 10, 400'000'000);
    designer.SelectFeature(huge);
    EXPECT_EQ(designer.CalculateDays(), 200);
    // The feature has to go again, or its cost would be part of the prices checked below.
    designer.DeselectFeature(huge);

    // 25,000 + 5,000 × ceil(7 ^ 1.5 / 12) = 35,000; 1,000 × 2 once used: 27,000.
    const GameFeature odd = Feature("odd", 7, 1);
    designer.SelectFeature(odd);
    EXPECT_EQ(designer.CalculatePrice(), 35'000);
    Built([](GameEngine& e) { e.supportedFeatures = { "odd" }; });
    EXPECT_EQ(designer.CalculatePrice(), 27'000);
}

TEST_F(EngineCostsTest, AQualityResearchedOnlyAsAChainOfLevelsReachesItsLastLevel)
{
    // These are separate one-level technologies, unlike the single levelled one that Quality
    // builds. The level has to be found by looking for the keys one after another.
    ResearchTechnology second = Technology("engine_coding_level_2", 10, 200'000, 12);
    ResearchTechnology third = Technology("engine_coding_level_3", 10, 300'000, 15);
    ResearchTechnology fifth = Technology("engine_coding_level_5", 10, 500'000, 15);
    Start({ second, third, fifth }, { "engine_coding_level_2", "engine_coding_level_3", "engine_coding_level_5" });
    // The search stops at the first gap, so the researched level 5 does not count. A quality
    // without any such key falls back to level 1.
    EXPECT_EQ(EngineDevelopmentController::GetEngineTechnologyLevelWithFallback("coding"), 3) << "4 is missing";
    EXPECT_EQ(EngineDevelopmentController::GetEngineTechnologyLevelWithFallback("usability"), 1);
    // QualityTop answers with an index counted from zero, so level 3 is 2 and level 1 is 0.
    // Quality 0 is coding here and quality 3 is usability.
    EXPECT_EQ(EngineDevelopmentController::QualityTop(0), 2);
    EXPECT_EQ(EngineDevelopmentController::QualityTop(3), 0);
    EXPECT_FALSE(designer.ClickQualitySettingButton(3, +1)) << "usability has only its first level";

    designer.SelectGraphicsTechnology(0);
    ASSERT_TRUE(designer.ClickQualitySettingButton(0, +1));
    // The base and new text make 50,000, and coding level 2 adds half of its 200,000.
    EXPECT_EQ(designer.CalculatePrice(), 50'000 + 100'000);
    EXPECT_EQ(designer.CalculateDays(), 17); // trunc((3 + 5 + 12) ^ 0.95)
    Built([](GameEngine& e) { e.codingLevel = 1; });
    // Coding level 2 now costs a tenth of 200,000, because the older engine had codingLevel 1, the
    // same index.
    EXPECT_EQ(designer.CalculatePrice(), 30'000 + 20'000) << "text is a fifth too, by the older graphics quality";
    // A step of -2 from index 1 would end below zero. It is held at 0 and still reports true,
    // since the level did move; the next click has nowhere to go and reports false.
    EXPECT_TRUE(designer.ClickQualitySettingButton(0, -2));
    EXPECT_EQ(designer.QualityLevel(0), 0) << "held at level 1";
    EXPECT_FALSE(designer.ClickQualitySettingButton(0, -1));
}

} // namespace
} // namespace brannoch::testing

namespace brannoch::testing {
namespace {

// Keeps the order of the list, so the comparisons also check the order in which features are
// shown.
std::vector<std::string> Keys(const std::vector<const GameFeature*>& features)
{
    std::vector<std::string> keys;
    for (const GameFeature* feature : features)
        keys.push_back(feature->key);
    return keys;
}

/// A founded studio that has researched its own engine, with the scene's engine designer.
class EngineDesignerTest : public StudioWorldFixture {
protected:
    EngineDesignerTest()
    {
        CompanyCreationController::NewCompany company;
        company.name = "Larkspur";
        Found(company);
        SetBalance(5'000'000);
        Research("own_engine");
    }
    // Posts the difference to the current balance, which is negative when the balance has to fall.
    // The result is the exact amount, whatever was earned or spent before.
    void SetBalance(std::int64_t balance)
    {
        FinancesController::AddMoney(balance - FinancesController::Balance(), FinancesController::IncomeType::Game);
    }
    void Research(const std::string& key) { world->Research().ResearchNextLevel(key); }
    /// Opens the designer and goes past the name page with text graphics chosen.
    void ToGraphics(const std::string& name = "Kestrel")
    {
        // A static call that restarts the fixture's designer at its name page, so each use begins
        // a fresh design.
        EngineDevelopmentController::StartEngineCreation();
        designer.OnNameInputChanged(name);
        ASSERT_TRUE(designer.CreateButtonClick());
        designer.SelectGraphicsTechnology(0);
    }

    EngineDevelopmentController designer;
};

TEST_F(EngineDesignerTest, AnEngineIsDesignedThroughEveryPageAndBuiltAsTheSideProcess)
{
    Research("physics_sandbox");
    // This feature is never selected later, so its absence from the finished engine shows that
    // only chosen features are built in.
    Research("particle_effects");
    // An upgrade of "stereo_sound". The base is not researched or selected here, yet it has to
    // turn up in the engine.
    Research("surround_mix");
    int opened = 0;
    designer.onStarted.connect([&opened] { ++opened; });
    EngineDevelopmentController::StartEngineCreation();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(designer.CurrentPage(), EngineDevelopmentController::Page::Name);
    EXPECT_EQ(designer.NameSuggestions(),
        (std::array<std::string, 3> { "Larkspur Engine", "Larkspur Engine 1.0", "Larkspur Engine I" }));
    EXPECT_FALSE(designer.CreateButtonClick()) << "no name yet";
    designer.OnNameInputChanged("   ");
    EXPECT_FALSE(designer.CreateButtonClick()) << "a blank name";
    designer.NameSuggestionClick(1);
    ASSERT_TRUE(designer.CreateButtonClick());
    ASSERT_EQ(designer.CurrentPage(), EngineDevelopmentController::Page::Graphics);
    // Refused means that the page itself is incomplete; FinishRefused, in a later test, means that
    // the whole design could not be finished.
    EXPECT_EQ(designer.NextButtonClick(), EngineDevelopmentController::NextResult::Refused) << "no graphics yet";

    designer.SelectGraphicsTechnology(0);
    designer.SelectGraphicsTechnology(1);
    ASSERT_EQ(designer.NextButtonClick(), EngineDevelopmentController::NextResult::Moved);
    ASSERT_EQ(designer.CurrentPage(), EngineDevelopmentController::Page::PrototypingFeatures);
    EXPECT_EQ(Keys(designer.ShownFeatures()), std::vector<std::string> { "physics_sandbox" });
    designer.SelectAllButtonClick();
    ASSERT_EQ(designer.NextButtonClick(), EngineDevelopmentController::NextResult::Moved);
    ASSERT_EQ(designer.CurrentPage(), EngineDevelopmentController::Page::ProductionFeatures);
    EXPECT_EQ(Keys(designer.ShownFeatures()), (std::vector<std::string> { "particle_effects", "surround_mix" }));
    designer.SelectFeature(*DataManager::GetFeature("surround_mix"));

    // Back keeps every choice.
    ASSERT_TRUE(designer.BackButtonClick());
    EXPECT_EQ(designer.CurrentPage(), EngineDevelopmentController::Page::PrototypingFeatures);
    EXPECT_TRUE(designer.IsFeatureSelected("physics_sandbox"));
    ASSERT_EQ(designer.NextButtonClick(), EngineDevelopmentController::NextResult::Moved);
    EXPECT_TRUE(designer.IsFeatureSelected("surround_mix"));

    // Price, days and date are read before the click. Finishing takes the money and makes the
    // chosen parts count as used, so the same questions asked afterwards could give other answers.
    const std::int64_t balance = FinancesController::Balance();
    const std::int64_t price = designer.Price();
    const std::int32_t days = designer.Days();
    const std::string release = TimeController::GetDateString(TimeController::GetDateDays() + days);
    ASSERT_EQ(designer.NextButtonClick(), EngineDevelopmentController::NextResult::Finished);

    ASSERT_EQ(CompanyDataController::GetEnginesNumber(), 1);
    // A copy, so that it can still be compared with the engine loaded after leaving and entering
    // the game again.
    const GameEngine engine = CompanyDataController::GetLatestEngine();
    // The suggestions stay as they were after finishing; they are only renewed when the next
    // creation starts, as checked at the end.
    EXPECT_EQ(engine.name, designer.NameSuggestions()[1]);
    EXPECT_EQ(engine.graphicsTechnologies, (std::vector<std::int32_t> { 0, 1 }));
    EXPECT_EQ(
        engine.supportedFeatures, (std::vector<std::string> { "physics_sandbox", "surround_mix", "stereo_sound" }))
        << "an upgrade brings its base, after it";
    EXPECT_EQ(engine.releaseDate, release);
    EXPECT_EQ(FinancesController::Balance(), balance - price);
    // Graphics technologies are recorded as "graphics." and their index, while features are
    // recorded under their own key. Both kinds of key are what later designs are discounted by.
    EXPECT_TRUE(CompanyDataController::CheckEngineFeatureUsed("graphics.1"));
    EXPECT_TRUE(CompanyDataController::CheckEngineFeatureUsed("stereo_sound"));
    EXPECT_FALSE(EngineDevelopmentController::CheckName(engine.name)) << "the name is taken now";
    ASSERT_TRUE(CompanyDataController::HasDevelopmentProcess());
    EXPECT_EQ(CompanyDataController::GetDevelopmentProcessTitle(), engine.name);
    EXPECT_TRUE(CompanyDataController::GetDevelopmentProcessGenerateResearchPoints());
    EXPECT_FALSE(CompanyDataController::CheckTeamFree());

    // The process must be gone after exactly the number of days that the designer showed.
    PlayDays(days);
    EXPECT_FALSE(CompanyDataController::HasDevelopmentProcess());
    SavesController::Save();
    Leave();
    Enter();
    ASSERT_EQ(CompanyDataController::GetEnginesNumber(), 1);
    EXPECT_EQ(CompanyDataController::GetLatestEngine(), engine);
    EngineDevelopmentController::StartEngineCreation();
    EXPECT_EQ(designer.NameSuggestions(),
        (std::array<std::string, 3> { "Larkspur Engine 2", "Larkspur Engine 2.0", "Larkspur Engine II" }))
        << "the next names follow the last engine's";
}

TEST_F(EngineDesignerTest, UpgradesBringTheirBaseOnceAndAnUnknownBaseIsPassedOver)
{
    ToGraphics();
    // Edited tables: an upgrade of a feature that does not exist, and one that goes round in a circle.
    GameFeature unknown;
    unknown.key = "echo_chamber";
    unknown.isUpgrade = true;
    unknown.upgradeKey = "no_such_feature";
    // A copy of the table's entry, so bending it into a circle leaves the shared feature table as
    // it is.
    GameFeature circle = *DataManager::GetFeature("stereo_sound");
    circle.isUpgrade = true;
    circle.upgradeKey = "surround_mix";
    designer.SelectFeature(*DataManager::GetFeature("surround_mix"));
    designer.SelectFeature(circle);
    designer.SelectFeature(unknown);

    // "surround_mix" brings "stereo_sound", whose altered copy points back to "surround_mix". As a
    // key already in the list is not added again, the circle ends there and each key appears once.
    // The missing base adds nothing, but the feature that named it is kept.
    ASSERT_EQ(designer.FinishCreation(), EngineDevelopmentController::FinishResult::Created);
    EXPECT_EQ(CompanyDataController::GetLatestEngine().supportedFeatures,
        (std::vector<std::string> { "surround_mix", "stereo_sound", "echo_chamber" }));
}

TEST_F(EngineDesignerTest, WithoutFeaturePagesTheNextButtonFinishesWhenTheBalanceCoversThePrice)
{
    ToGraphics();
    // With both feature lists empty there is no page to move on to, so the next button on the
    // graphics page tries to finish the design.
    ASSERT_TRUE(EngineDevelopmentController::PrototypingList().empty());
    ASSERT_TRUE(EngineDevelopmentController::ProductionList().empty());
    // One short of the price is refused without leaving a trace: same page, no engine, no process.
    // A balance equal to the price is enough, and it may fall to zero.
    SetBalance(designer.Price() - 1);
    EXPECT_EQ(designer.NextButtonClick(), EngineDevelopmentController::NextResult::FinishRefused);
    EXPECT_EQ(designer.CurrentPage(), EngineDevelopmentController::Page::Graphics);
    EXPECT_EQ(CompanyDataController::GetEnginesNumber(), 0);
    EXPECT_FALSE(CompanyDataController::HasDevelopmentProcess());

    SetBalance(designer.Price());
    EXPECT_EQ(designer.NextButtonClick(), EngineDevelopmentController::NextResult::Finished);
    EXPECT_EQ(FinancesController::Balance(), 0);
    EXPECT_EQ(CompanyDataController::GetEnginesNumber(), 1);
}

TEST_F(EngineDesignerTest, TheCreationAppLeadsToTheFirstEngineAloneAndThenToEverything)
{
    using Entry = Creation::MenuEntry;
    // While the first own engine is still to be made, a new game is not offered at all.
    EXPECT_EQ(Creation::GetSubmenu(), std::vector<Entry> { Entry::NewEngine });
    EXPECT_TRUE(Creation::CheckAvailability());
    int opened = 0;
    designer.onStarted.connect([&opened] { ++opened; });
    // The menu opens the designer through the same signal as StartEngineCreation.
    Creation::OpenEngineCreation();
    EXPECT_EQ(opened, 1);

    ToGraphics();
    ASSERT_EQ(designer.FinishCreation(), EngineDevelopmentController::FinishResult::Created);
    EXPECT_FALSE(OwnEngineOnboardingController::IsOwnEngineCreationRequired());
    // The menu entries and the availability are separate answers: both entries are listed again,
    // but the running engine process keeps the app closed.
    EXPECT_FALSE(Creation::CheckAvailability()) << "the staff builds the engine";
    EXPECT_EQ(Creation::GetSubmenu(), (std::vector<Entry> { Entry::NewGame, Entry::NewEngine }));
}

/// A founded studio to which the own engine has just become available.
class OwnEngineFocusTest : public StudioWorldFixture {
protected:
    OwnEngineFocusTest() { Found(); }
};

TEST_F(OwnEngineFocusTest, TheCreationAppStaysClosedWhileTheOwnEngineIsToBeResearched)
{
    EXPECT_TRUE(Creation::CheckAvailability());
    // Unlocking makes the own engine available for research without researching it. This puts the
    // focus on the research and closes the app until that is done.
    world->Research().UnlockAllTechnologies();
    ASSERT_TRUE(OwnEngineOnboardingController::IsOwnEngineResearchFocused());
    EXPECT_FALSE(Creation::CheckAvailability());
    EXPECT_EQ(Creation::GetSubmenu(), std::vector<Creation::MenuEntry> { Creation::MenuEntry::NewGame });
}

} // namespace
} // namespace brannoch::testing
