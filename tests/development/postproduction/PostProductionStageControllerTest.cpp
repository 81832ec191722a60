#include "development/postproduction/PostProductionStageController.h"

#include "core/data/DataLoader.h"
#include "core/text/LanguageController.h"
#include "development/day/DevelopmentController.h"
#include "development/day/DevelopmentServices.h"
#include "studio/research/ResearchFixture.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace brannoch::testing {
namespace {

using Group = PostProductionStageController::Group;
using Totals = PostProductionStageController::Totals;

// Stands in for the services around development. It answers with fixed values, does nothing when
// told to change stage or refresh, and keeps only what the tests look at: the staff speed and the
// logged stages.
class StageWorld : public DevelopmentServices {
public:
    // Returned for every kind of staff, as StaffSpeed ignores its three flags. It may be changed
    // between two calculations.
    float speed = 1;
    std::vector<std::string> logged;

    float StaffSpeed(bool, bool, bool) const override { return speed; }
    bool AnyEmployeeWorking() const override { return true; }
    bool AwardsShown() const override { return false; }
    void StartPrototypingMiniGame() override { }
    void FinishPrototypingStage() override { }
    void StartProductionStage() override { }
    bool StartPostProduction() override { return false; }
    void StartPreProductionStage() override { }
    void ReleaseGame() override { }
    void LogStageCompleted(const std::string& stage) override { logged.push_back(stage); }
    void ProjectChanged(bool) override { }
    void RefreshCards() override { }
    void EmployeesUpdate() override { }
    void UpdateDevelopmentProcess() override { }
    void UpdateTask() override { }
    void UpdateConsoleDevelopment() override { }
};

/// A game at the end of production, with a small set of finishing options whose numbers are easy to follow.
class PostProductionStageControllerTest : public ResearchFixture {
protected:
    PostProductionStageControllerTest()
        : development(world)
        , stage(world)
    {
        // Key, cost and days, in that order. An anti-cheat adds its sales boost, a multiplayer
        // level its weekly fee and popularity factor, and a cloud service its weekly fee.
        stage.soundTechnologies = { { "sound_a", 10'000, 4 }, { "sound_b", 20'000, 6 } };
        stage.anticheatLevels = { { "cheat_a", 30'000, 10, 8 } };
        stage.multiplayerLevels = { { "multi_a", 40'000, 6, 5'000, 1.2f } };
        stage.cloudServices = { { "cloud_a", 5'000, 2, 1'000 }, { "cloud_b", 7'000, 3, 2'000 } };
        SetBalance(1'000'000);
        Game game;
        game.title = "Lantern Rush";
        CompanyDataController::SetGameProject(game);
        // The state in which production hands over: stage 2, fully done. Confirming leads to stage
        // 3, or straight to StageReady if no days are needed.
        Project().stage = 2;
        Project().stageProgress = 100;
    }

    // Each key goes into the research table and into the saved data as already researched. The
    // data is stored before the table is loaded, so the load finds it. Keys left out make their
    // tiles locked.
    void Research(std::vector<std::string> keys)
    {
        std::vector<ResearchTechnology> table;
        for (const std::string& key : keys)
            table.push_back(Technology(key, 1, 1, 1));
        Researches::SaveDataStruct data;
        data.researchedTechnologies = keys;
        Store(data);
        Load(table);
    }
    GameProject& Project() { return *CompanyDataController::GetCurrentProject(); }
    // One flag for each tile in the order shown. Anti-cheat and multiplayer begin with a "none"
    // tile, so their first real option has index 1; sound and cloud begin with a real option at
    // index 0.
    std::vector<bool> Selected(Group group) const
    {
        std::vector<bool> selected;
        for (const auto& tile : stage.Tiles(group))
            selected.push_back(tile.selected);
        return selected;
    }

    // Must stay declared before the two controllers. Members are built in this order and destroyed
    // in reverse, and both controllers are given this object when they are built.
    StageWorld world;
    DevelopmentController development;
    PostProductionStageController stage;
};

TEST_F(PostProductionStageControllerTest, NothingResearchedOpensNothingAndAskingTwiceQueuesOnce)
{
    int opened = 0;
    stage.onOpenRequested.connect([&] { ++opened; });
    Research({});
    EXPECT_FALSE(stage.StartPostProduction());
    EXPECT_EQ(opened, 0);

    Research({ "cloud_b" });
    EXPECT_TRUE(stage.StartPostProduction());
    // The second request still answers true, as post-production is pending, but it does not ask
    // for the screen again.
    EXPECT_TRUE(stage.StartPostProduction());
    EXPECT_EQ(opened, 1);
    // Options that are not researched keep their tile and their index; they are only locked.
    EXPECT_FALSE(stage.Tiles(Group::Cloud)[0].unlocked);
    EXPECT_TRUE(stage.Tiles(Group::Cloud)[1].unlocked);
}

TEST_F(PostProductionStageControllerTest, OnlyLocalisationOpensWithFreeChoicesAndMakesTheGameReadyAtOnce)
{
    Research({ PostProductionStageController::LocalizationTechnology });
    ASSERT_TRUE(stage.StartPostProduction());
    stage.Opened();
    for (const Group group : { Group::Sound, Group::AntiCheat, Group::Multiplayer, Group::Cloud }) {
        const auto& tiles = stage.Tiles(group);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // The "none" tile needs no research, so it is the one tile open when nothing but
            // localisation is known.
            const bool noneTile = i == 0 && (group == Group::AntiCheat || group == Group::Multiplayer);
            EXPECT_EQ(tiles[i].unlocked, noneTile) << tiles[i].titleKey;
        }
    }
    EXPECT_EQ(stage.CalculateValues(), (Totals { 0, 0, 0 }));
    // With nothing chosen there are no days to work, so the confirmation skips stage 3, takes no
    // money and still logs the stage as completed. The reach of 40 is what a game has without any
    // localisation budget.
    ASSERT_TRUE(stage.ConfirmButtonClick());
    EXPECT_EQ(Project().game.localizationMarketReach, 40);
    EXPECT_EQ(Project().stage, GameProject::StageReady);
    EXPECT_FLOAT_EQ(Project().postProductionMultiplier, 1);
    EXPECT_EQ(world.logged, (std::vector<std::string> { "post_production" }));
    EXPECT_EQ(FinancesController::Balance(), 1'000'000);
}

TEST_F(PostProductionStageControllerTest, TilesFollowTheirGroupsRules)
{
    Research({ "sound_a", "sound_b", "cheat_a", "multi_a", "cloud_a", "cloud_b" });
    ASSERT_TRUE(stage.StartPostProduction());

    // Sound holds one choice at most, and a second click removes it. Anti-cheat and multiplayer
    // are left by picking another tile, down to "none". Cloud services are switched on and off
    // independently of each other.
    stage.ClickTile(Group::Sound, 0);
    stage.ClickTile(Group::Sound, 1);
    EXPECT_EQ(Selected(Group::Sound), (std::vector<bool> { false, true }));
    stage.ClickTile(Group::Sound, 1); // a chosen sound technology clears
    EXPECT_EQ(Selected(Group::Sound), (std::vector<bool> { false, false }));

    stage.ClickTile(Group::AntiCheat, 1);
    stage.ClickTile(Group::AntiCheat, 1); // a chosen level stays chosen
    EXPECT_EQ(Selected(Group::AntiCheat), (std::vector<bool> { false, true }));
    stage.ClickTile(Group::AntiCheat, 0);
    EXPECT_EQ(Selected(Group::AntiCheat), (std::vector<bool> { true, false }));

    stage.ClickTile(Group::Cloud, 1);
    stage.ClickTile(Group::Cloud, 0);
    EXPECT_EQ(Selected(Group::Cloud), (std::vector<bool> { true, true }));
    // Cost, days and weekly fee of both cloud services: 5,000 + 7,000, then 2 + 3, then 1,000 +
    // 2,000.
    EXPECT_EQ(stage.CalculateValues(), (Totals { 12'000, 5, 3'000 }));

    // The weekly fee shows with a multiplayer level and goes with it.
    stage.ClickTile(Group::Cloud, 0);
    stage.ClickTile(Group::Cloud, 1);
    stage.ClickTile(Group::Multiplayer, 1);
    EXPECT_EQ(stage.Shown().fee, 5'000);
    stage.ClickTile(Group::Multiplayer, 0);
    EXPECT_EQ(stage.Shown().fee, 0);
    // The previous totals are kept beside the current ones, so the change from 5,000 to 0 can be
    // shown.
    EXPECT_EQ(stage.ShownBefore().fee, 5'000);
}

TEST_F(PostProductionStageControllerTest, MarketReachNeedsBothBudgetsAndOneAloneCostsNothing)
{
    Research({ PostProductionStageController::LocalizationTechnology });
    ASSERT_TRUE(stage.StartPostProduction());
    struct Case {
        std::int32_t money;
        std::int32_t time;
        std::int32_t reach;
        Totals totals;
    };
    // The limits come from the controller, so the expected totals follow them if they are changed.
    const std::int32_t moneyMax = stage.localizationMoneyMax;
    const std::int32_t timeMax = stage.localizationTimeMax;
    // One budget without the other buys nothing: the reach stays at 40 and the totals stay empty.
    // Together, each unit of money costs 10,000 and each unit of time takes 5 days, so 10 and 2
    // make 100,000 and 10 days. Both at their limit give a reach of 90.
    for (const Case& c : {
             Case { 10, 0, 40, {} },
             Case { 0, 6, 40, {} },
             Case { moneyMax, timeMax, 90, { moneyMax * 10'000, timeMax * 5, 0 } },
             Case { 10, 2, 59, { 100'000, 10, 0 } },
         }) {
        stage.SetLocalizationBudget(c.money, c.time);
        EXPECT_EQ(stage.LocalizationAudienceReach(), c.reach) << c.money << " " << c.time;
        EXPECT_EQ(stage.CalculateValues(), c.totals) << c.money << " " << c.time;
    }
}

TEST_F(PostProductionStageControllerTest, ConfirmWritesTheChoiceAndTheStaffShareOfTheAntiCheat)
{
    Research({ "sound_a", "cheat_a", "multi_a", "cloud_a", "cloud_b" });
    ASSERT_TRUE(stage.StartPostProduction());
    stage.ClickTile(Group::AntiCheat, 1); // 10 days
    stage.ClickTile(Group::Sound, 0); // 4
    stage.ClickTile(Group::Multiplayer, 1); // 6
    stage.ClickTile(Group::Cloud, 1);
    stage.ClickTile(Group::Cloud, 0); // 3 + 2 -> 25 days in all
    int closed = 0;
    stage.onCloseRequested.connect([&] { ++closed; });
    ASSERT_TRUE(stage.ConfirmButtonClick());

    const Game& game = Project().game;
    EXPECT_EQ(game.soundTechnology, "sound_a");
    EXPECT_EQ(game.anticheat, "cheat_a");
    EXPECT_EQ(game.multiplayer, "multi_a");
    // Cloud services are written in the order of the clicks, not in the order of the tiles.
    EXPECT_EQ(game.cloudFeatures, (std::vector<std::string> { "cloud_b", "cloud_a" }));
    // The multiplayer fee of 5,000 and the cloud fees of 1,000 and 2,000 go into one service fee.
    EXPECT_EQ(game.serviceFee, 8'000);
    // The anti-cheat takes 10 of the 25 days, and that share is taken off the multiplier, leaving
    // 0.6.
    EXPECT_FLOAT_EQ(Project().postProductionMultiplier, 1 - 10.0f / 25);
    // Progress runs to 100 over the 25 days, which is 4 a day.
    EXPECT_FLOAT_EQ(Project().stageAddProgress, 4);
    EXPECT_EQ(Project().stage, 3);
    // 30,000 for the anti-cheat, 10,000 for sound, 40,000 for multiplayer and 12,000 for the cloud
    // services.
    EXPECT_EQ(FinancesController::Balance(), 1'000'000 - 92'000);
    EXPECT_EQ(closed, 1);
    // A second click must not charge the player again.
    EXPECT_FALSE(stage.ConfirmButtonClick()); // the screen has gone
}

TEST_F(PostProductionStageControllerTest, TheStaffSpeedAndTheIncrementalEffectsShapeTheTotals)
{
    Research({ "sound_a", "sound_b" });
    world.speed = 2;
    // Entry 7 lengthens the time and entry 6 raises the cost, both in per cent.
    Project().incrementalFeatureEffects[7] = 10;
    Project().incrementalFeatureEffects[6] = 50;
    ASSERT_TRUE(stage.StartPostProduction());
    // The tile shows 6 days at twice the speed.
    EXPECT_EQ(stage.Tiles(Group::Sound)[1].days, 3);
    stage.ClickTile(Group::Sound, 1);
    // 6 days at twice the speed, then 10 % longer: 3.3 rounds to 3; the cost half again.
    EXPECT_EQ(stage.CalculateValues(), (Totals { 30'000, 3, 0 }));

    world.speed = 1;
    // The list is changed while the tile is selected, and the totals follow because they are
    // worked out anew on each call. Ten days make the 10 % visible as 11, where 3.3 was lost in
    // rounding.
    stage.soundTechnologies[1].days = 10;
    EXPECT_EQ(stage.CalculateValues().days, 11);
    stage.applyIncrementalEffectsInPostProduction = false;
    EXPECT_EQ(stage.CalculateValues(), (Totals { 20'000, 10, 0 }));
}

TEST_F(PostProductionStageControllerTest, AnAntiCheatThatWouldTakeNoDaysKeepsTheMultiplierWhole)
{
    Research({ "cheat_a" });
    // Both the anti-cheat's days and the total are zero, so its share would be 0 / 0. The
    // multiplier has to stay a plain 1, and the game is ready at once.
    stage.anticheatLevels[0].days = 0;
    ASSERT_TRUE(stage.StartPostProduction());
    stage.ClickTile(Group::AntiCheat, 1);
    ASSERT_TRUE(stage.ConfirmButtonClick());
    EXPECT_FLOAT_EQ(Project().postProductionMultiplier, 1);
    EXPECT_EQ(Project().stage, GameProject::StageReady);
}

TEST_F(PostProductionStageControllerTest, AChoiceBeyondTheLoanLimitIsRefusedAndChangesNothing)
{
    Research({ "multi_a" });
    // Leaves 10,000 to spend before the loan limit, while the multiplayer level costs 40,000. A
    // balance below zero is allowed in itself; the limit decides.
    SetBalance(-FinancesController::MaxLoan() + 10'000);
    ASSERT_TRUE(stage.StartPostProduction());
    stage.ClickTile(Group::Multiplayer, 1);
    EXPECT_FALSE(stage.CanAfford());
    const std::int64_t balance = FinancesController::Balance();
    EXPECT_FALSE(stage.ConfirmButtonClick());
    EXPECT_EQ(FinancesController::Balance(), balance);
    EXPECT_EQ(Project().stage, 2);
    EXPECT_TRUE(Project().game.multiplayer.empty());
}

TEST_F(PostProductionStageControllerTest, LookupsAnswerNeutrallyForBlankOrUnknownKeys)
{
    // The boost is neutral at 0 and the factor at 1, so an unknown key changes nothing in a sum or
    // in a product. The static lookups find the options that the fixture gave to its own
    // controller.
    EXPECT_EQ(PostProductionStageController::GetAnticheatSalesBoost(""), 0);
    EXPECT_EQ(PostProductionStageController::GetAnticheatSalesBoost("  "), 0);
    EXPECT_EQ(PostProductionStageController::GetAnticheatSalesBoost("cheat_a"), 8);
    EXPECT_FLOAT_EQ(PostProductionStageController::GetMultiplayerPopularityMultiplayer("nobody"), 1);
    EXPECT_FLOAT_EQ(PostProductionStageController::GetMultiplayerPopularityMultiplayer("multi_a"), 1.2f);
}

/// The options the game ships with: each is a technology of the research tree and has its English title.
TEST(PostProductionOptions, BuiltInListsAreResearchableNamedAndSound)
{
    // The table is read as raw JSON and reduced to its keys, so the check does not depend on how
    // the game turns the entries into technologies.
    const std::optional<std::string> text = DataLoader::LoadJson("research_technologies");
    ASSERT_TRUE(text.has_value());
    const nlohmann::json table = nlohmann::json::parse(*text);
    std::set<std::string> technologies;
    for (const auto& technology : table.at("technologies"))
        technologies.insert(technology.at("key").get<std::string>());

    std::vector<std::string> keys;
    const auto sounds = PostProductionStageController::BuiltInSoundTechnologies();
    const auto anticheats = PostProductionStageController::BuiltInAnticheatLevels();
    const auto multiplayers = PostProductionStageController::BuiltInMultiplayerLevels();
    const auto clouds = PostProductionStageController::BuiltInCloudServices();
    EXPECT_GE(sounds.size(), 3u);
    EXPECT_GE(anticheats.size(), 3u);
    EXPECT_GE(multiplayers.size(), 3u);
    EXPECT_GE(clouds.size(), 3u);
    for (const auto& option : sounds)
        keys.push_back(option.key);
    for (const auto& option : anticheats) {
        keys.push_back(option.key);
        EXPECT_GE(option.days, 1) << option.key;
        EXPECT_GE(option.salesBoost, 5) << option.key;
        EXPECT_LE(option.salesBoost, 20) << option.key;
    }
    for (const auto& option : multiplayers) {
        keys.push_back(option.key);
        EXPECT_GT(option.popularityMultiplayer, 1) << option.key;
    }
    for (const auto& option : clouds)
        keys.push_back(option.key);
    // The two "none" choices join the list only now, because they need a title but have no
    // technology behind them.
    keys.emplace_back(PostProductionStageController::NoAntiCheat);
    keys.emplace_back(PostProductionStageController::NoMultiplayer);
    for (const std::string& key : keys) {
        if (key != PostProductionStageController::NoAntiCheat && key != PostProductionStageController::NoMultiplayer) {
            EXPECT_TRUE(technologies.contains(key)) << key;
        }
        // A text that is not found comes back as the key itself, so an equal result means that the
        // title is missing.
        EXPECT_NE(LanguageController::GetString(key), key) << key;
    }
}

} // namespace
} // namespace brannoch::testing
