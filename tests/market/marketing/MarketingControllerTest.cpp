/*
 * Checks the marketing rules from the spend on each channel to the hype it earns, along with
 * announcements, weekly charges, upgrades and the stored record. The fixture is the controller's
 * own service provider: it supplies the products on sale and collects the news posted. Days and
 * weeks pass only when a test calls DailyUpdate or WeeklyUpdate, and static calls reach the
 * controller that was loaded last. Most tests run over one channel with small numbers so that
 * results can be worked out by hand.
 */
#include "market/marketing/MarketingController.h"

#include "core/balance/GameBalanceAlgorithms.h"
#include "core/saves/RecordJson.h"
#include "studio/research/ResearchFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brannoch::testing {
namespace {

using Type = MarketingController::MarketingType;

// An expenses value of 1 goes with a reference spend of 10,000 and 5 with 50,000. A channel that
// is not unlocked starts one upgrade level lower, at -1.
Type Channel(const std::string& key, std::int32_t expenses, std::int32_t weight, bool unlocked = true)
{
    return Type { key, "marketing_type_" + key, "icon." + key, expenses, weight, unlocked, 50, 100'000 };
}

/// A studio with marketing over a chosen set of channels and a list of products on sale set by the test.
class MarketingTest : public ResearchFixture, public MarketingServices {
protected:
    MarketingTest()
    {
        // The order counts: the technology has to be loaded and researched before the daily
        // update, which is where the app finds it done and unlocks.
        Load({ Technology("marketing", 10, 10'000, 5) });
        research->ResearchNextLevel("marketing");
        LoadMarketing({ Channel("magazines", 1, 1) });
        marketing->DailyUpdate(); // the studio is free: the app unlocks
    }
    // The controller works through this fixture's services, so it is destroyed while the fixture
    // is still whole.
    ~MarketingTest() override { marketing.reset(); }

    void LoadMarketing(std::vector<Type> types)
    {
        // The old controller goes first. Assigning alone would build the new one while the old was
        // still alive, and the static calls are meant to reach a single controller.
        marketing.reset();
        marketing = std::make_unique<MarketingController>(*this);
        marketing->LoadData({ std::move(types), { 10, 20, 30, 40 }, { 1, 2, 3, 4 } });
    }
    void StartGame(std::int32_t stage)
    {
        Game game;
        game.title = "Moonlit Harbour";
        CompanyDataController::SetGameProject(game);
        CompanyDataController::GetCurrentProject()->stage = stage;
    }
    /// Prepares and makes the announcement of the current project.
    void Announce(std::int32_t budget = 100'000, std::int32_t days = 10)
    {
        ASSERT_TRUE(MarketingController::StartProjectAnnouncementPreparation(days, budget));
        // Preparation advances only in the daily update, and one of no days still needs a single
        // update to finish, hence the minimum of 1.
        for (std::int32_t day = 0; day < std::max(days, 1); ++day)
            marketing->DailyUpdate();
        ASSERT_TRUE(MarketingController::MakeProjectAnnouncement());
    }

    std::vector<MarketedProduct> ProductsOnSale() const override { return onSale; }
    void PostNews(const MarketNews& item) override { news.push_back(item); }

    std::vector<MarketedProduct> onSale;
    std::vector<MarketNews> news;
    std::unique_ptr<MarketingController> marketing;
};

TEST_F(MarketingTest, EffectivenessWeighsEachChannelsSpendAgainstItsReferenceAndLevel)
{
    struct Case {
        std::int32_t spend;
        std::int32_t level;
        std::int32_t expected;
    };
    // 0.7^0.7 gives 77 at the reference spend; each level adds 0.075 to the channel's multiplier.
    for (const Case& c : { Case { 0, 0, 0 }, Case { 10'000, 0, 77 }, Case { 10'000, 2, 89 }, Case { 5'000, 0, 51 },
             Case { 1'000'000, 0, 100 } }) {
        // A fresh controller for each case, so that upgrades do not carry over. Level 2 gives 0.7
        // + 2 x 0.075 = 0.85, and 0.85^0.7 is about 0.892, cut to 89. Half the reference spend
        // still earns 51, about two thirds of the 77, and a huge spend stops at 100.
        LoadMarketing({ Channel("magazines", 1, 1) });
        for (std::int32_t level = 0; level < c.level; ++level)
            MarketingController::Upgrade(MarketingController::GetMarketingType("magazines"));
        IntDictionary budgets;
        budgets.Set("magazines", c.spend);
        EXPECT_EQ(MarketingController::CalculateMarketingEffectiveness(budgets), c.expected)
            << c.spend << " at level " << c.level;
    }
    LoadMarketing({ Channel("magazines", 1, 1), Channel("television", 5, 3, false) });
    IntDictionary both;
    both.Set("magazines", 10'000);
    both.Set("television", 50'000);
    // (0.7 + 3 × 0.625) ÷ 4 = 0.64375, to the power 0.7.
    EXPECT_EQ(MarketingController::CalculateMarketingEffectiveness(both), 73) << "a locked channel still counts";
}

TEST_F(MarketingTest, AnnouncementAndWeeklyHypeFollowTheirCurves)
{
    EXPECT_EQ(MarketingController::AnnouncementHype(100'000, 10), 3);
    // The budget counts to the power 0.9 and the days to the power 0.2. For 100,000 and 10 days
    // that is 3.162 x 1.585 / 1.35 = 3.71, cut to 3. For 5,000,000 and 30 days it is 156, which
    // this function returns uncapped; AddGameHype is where hype stops at 100.
    EXPECT_EQ(MarketingController::AnnouncementHype(5'000'000, 30), 156) << "capped by the caller";
    EXPECT_EQ(MarketingController::AnnouncementHype(100'000, 0), 0);
    // At an effectiveness of 50 the gain fades from 11 to 2 in week 10 and is 0 from week 11 on.
    // Week 400 shows that it does not turn negative later.
    const std::vector<std::int32_t> expected { 11, 10, 10, 9, 8, 7, 7, 6, 5, 4, 2, 0, 0, 0 };
    std::vector<std::int32_t> gains;
    for (std::int32_t week : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 400 })
        gains.push_back(MarketingController::WeeklyHypeGain(50, week));
    EXPECT_EQ(gains, expected);
}

TEST_F(MarketingTest, AProjectIsToldPreparedAnnouncedAndEachStepActsOnce)
{
    StartGame(0);
    marketing->DailyUpdate();
    EXPECT_FALSE(marketing->Data().currentProjectAnnouncementAvailableNotified) << "not before the first stage";
    CompanyDataController::GetCurrentProject()->stage = 1;
    marketing->DailyUpdate();
    EXPECT_TRUE(marketing->Data().currentProjectAnnouncementAvailableNotified);

    ASSERT_TRUE(MarketingController::StartProjectAnnouncementPreparation(2, 100'000));
    EXPECT_FALSE(MarketingController::StartProjectAnnouncementPreparation(2, 100'000)) << "one preparation at a time";
    EXPECT_FALSE(MarketingController::MakeProjectAnnouncement()) << "not before it is prepared";
    marketing->DailyUpdate();
    EXPECT_EQ(MarketingController::GetCurrentProjectAnnouncementPreparationDaysLeft(), 1);
    // One of the two days is done, so half the preparation.
    EXPECT_FLOAT_EQ(MarketingController::GetCurrentProjectAnnouncementPreparationProgress(), 0.5f);
    marketing->DailyUpdate();
    EXPECT_TRUE(MarketingController::CheckCurrentProjectAnnouncementPrepared());
    EXPECT_FALSE(MarketingController::CheckCurrentProjectAnnouncementPreparing());

    ASSERT_TRUE(MarketingController::MakeProjectAnnouncement());
    EXPECT_FALSE(MarketingController::MakeProjectAnnouncement()) << "the hype is given once";
    EXPECT_TRUE(MarketingController::CheckCurrentProjectAnnounced());
    // truncate(31,622.8 ÷ 10,000 × 2^0.2 ÷ 1.35) = 2
    EXPECT_EQ(MarketingController::GetCurrentProjectHype(), 2);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].type, "project_announcement");
    EXPECT_EQ(news[0].textKey, "game_announcement_text");
    EXPECT_EQ(
        news[0].parameters, (std::vector<std::string> { CompanyDataController::GetCompanyName(), "Moonlit Harbour" }));
    EXPECT_TRUE(news[0].aboutPlayer);

    MarketingController::AddGameHype(500);
    EXPECT_EQ(MarketingController::GetCurrentProjectHype(), 100);
    // Hype and the announcement belong to the project and are cleared with a new one, while the
    // numbers of the last preparation stay in the record.
    StartGame(0);
    EXPECT_EQ(MarketingController::GetCurrentProjectHype(), 0) << "a new project starts from nothing";
    EXPECT_FALSE(MarketingController::CheckCurrentProjectAnnounced());
    EXPECT_EQ(marketing->Data().currentProjectPreparationBudget, 100'000) << "the preparation numbers stay";
}

TEST_F(MarketingTest, APreparationOfNoDaysIsDoneOnItsFirstDay)
{
    StartGame(1);
    ASSERT_TRUE(MarketingController::StartProjectAnnouncementPreparation(0, 0));
    marketing->DailyUpdate();
    EXPECT_TRUE(MarketingController::CheckCurrentProjectAnnouncementPrepared());
}

TEST_F(MarketingTest, TheWeekChargesWhatIsFundedAndOnlyAPaidWeekAddsHype)
{
    SetBalance(1'000'000);
    StartGame(1);
    MarketingController::SetCurrentProjectExpenses("magazines", 10'000);
    MarketingController::SetGamesOnSaleExpenses("magazines", 3'000);
    EXPECT_EQ(MarketingController::GetWeeklyExpenses(), 0) << "nothing announced, nothing on sale";
    marketing->WeeklyUpdate();
    EXPECT_EQ(FinancesController::Balance(), 1'000'000);

    Announce();
    const std::int32_t hype = MarketingController::GetCurrentProjectHype();
    EXPECT_EQ(hype, 3);
    marketing->WeeklyUpdate();
    // Only the week's 10,000 is taken here. The announcement's budget of 100,000 is not charged by
    // the controller, neither when it is prepared nor when it is made.
    EXPECT_EQ(FinancesController::Balance(), 1'000'000 - 10'000) << "the app pays the announcement";
    // 77 is the effectiveness of 10,000 on the one channel, and the week number is still 0 when
    // the gain is worked out; it goes up to 1 with the paid week.
    EXPECT_EQ(MarketingController::GetCurrentProjectHype(), hype + MarketingController::WeeklyHypeGain(77, 0));
    EXPECT_EQ(marketing->Data().currentProjectWeeksSinceAnnouncement, 1);

    onSale = { { "Old Game", 40, false }, { "Older Game", 20, false } };
    // The 3,000 for games on sale is one sum for all of them: two products bring the week to
    // 13,000, not 16,000.
    EXPECT_EQ(MarketingController::GetWeeklyExpenses(), 13'000);
    const std::int32_t project = MarketingController::GetCurrentProjectEffectiveness();
    const std::int32_t products = MarketingController::GetGamesOnSaleEffectiveness();
    EXPECT_NE(project, products);
    // The project counts once and each product once, so two products weigh twice. The check above
    // that the two figures differ is what gives this weighting a meaning.
    EXPECT_EQ(MarketingController::GetAverageEffectiveness(), (project + 2 * products) / 3);

    // Short of money beyond the loan limit: nothing of the week happens, and it is tried again the next.
    SetBalance(-GameBalanceAlgorithms::MaxLoan(0));
    const std::int32_t before = MarketingController::GetCurrentProjectHype();
    marketing->WeeklyUpdate();
    EXPECT_EQ(FinancesController::Balance(), -GameBalanceAlgorithms::MaxLoan(0));
    EXPECT_EQ(MarketingController::GetCurrentProjectHype(), before);
    EXPECT_EQ(marketing->Data().currentProjectWeeksSinceAnnouncement, 1);
    EXPECT_EQ(MarketingController::GetCurrentProjectExpenses(), 10'000);

    MarketingController::SetCurrentProjectExpenses("magazines", 0);
    MarketingController::SetGamesOnSaleExpenses("magazines", 0);
    marketing->WeeklyUpdate();
    EXPECT_EQ(marketing->Data().currentProjectWeeksSinceAnnouncement, 1) << "an unfunded week does not count";
}

TEST_F(MarketingTest, TheAppUnlocksOnceTheResearchIsDoneAndTheStaffIsFree)
{
    Load({ Technology("marketing", 10, 10'000, 5) });
    LoadMarketing({ Channel("magazines", 1, 1) });
    int raised = 0;
    sigc::connection connection = MarketingController::APP_UNLOCKED_EVENT().connect([&] { ++raised; });
    marketing->DailyUpdate();
    EXPECT_FALSE(MarketingController::IsAppUnlocked());
    research->ResearchNextLevel("marketing");
    marketing->DailyUpdate();
    marketing->DailyUpdate();
    EXPECT_TRUE(MarketingController::IsAppUnlocked());
    EXPECT_EQ(raised, 1);
    // The signal is reached through a static call and can outlive this test, while the slot refers
    // to a local counter; left connected, a later unlock would write to a variable that is gone.
    connection.disconnect();
}

TEST_F(MarketingTest, LevelsStartByChannelAndCountTowardTheUpgradeProgress)
{
    LoadMarketing({ Channel("magazines", 1, 1), Channel("television", 5, 3, false) });
    const Type& magazines = MarketingController::GetMarketingType("magazines");
    const Type& television = MarketingController::GetMarketingType("television");
    EXPECT_EQ(MarketingController::GetUpgradeLevel(magazines), 0);
    EXPECT_EQ(MarketingController::GetUpgradeLevel(television), -1);
    EXPECT_FLOAT_EQ(MarketingController::GetUpgradeMultiplier(television), 0.625f);
    EXPECT_FLOAT_EQ(MarketingController::GetUpgradesProgress(), 0.0f);
    MarketingController::Upgrade(television);
    MarketingController::Upgrade(magazines);
    EXPECT_EQ(MarketingController::GetUpgradeLevel(television), 0);
    // The top level is 4, so magazines has four upgrades to go from 0 and television five from -1:
    // nine in all, of which two are made.
    EXPECT_FLOAT_EQ(MarketingController::GetUpgradesProgress(), 2.0f / 9.0f);
    // These three bring magazines from level 1 to 4, and the next one has to throw.
    for (int i = 0; i < 3; ++i)
        MarketingController::Upgrade(magazines);
    EXPECT_THROW(MarketingController::Upgrade(magazines), std::out_of_range);
    EXPECT_THROW(MarketingController::GetMarketingType("billboards"), std::out_of_range);
}

TEST_F(MarketingTest, TheRecordIsStoredInItsOrderAndReadBack)
{
    StartGame(1);
    Announce();
    MarketingController::SetGamesOnSaleExpenses("magazines", 2'500);
    MarketingController::Upgrade(MarketingController::GetMarketingType("magazines"));
    marketing->Save();
    std::string text;
    ASSERT_TRUE(SavesController::TryGetFile(MarketingController::FileKey, text));
    // The ordered variant keeps the members as they stand in the text. The plain json type would
    // sort them by name and hide the stored order.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (const auto& item : json.items())
        members.push_back(item.key());
    EXPECT_EQ(members.front(), "appUnlocked");
    EXPECT_EQ(members.back(), "marketingUpgrades");
    EXPECT_EQ(members.size(), 13u);

    // Copied by value, because LoadMarketing destroys the controller that owns the record.
    // Comparing both as text then covers every stored member at once.
    const MarketingController::SaveData saved = marketing->Data();
    LoadMarketing({ Channel("magazines", 1, 1) });
    EXPECT_EQ(RecordJson::ToText(marketing->Data()), RecordJson::ToText(saved));
    EXPECT_TRUE(MarketingController::CheckCurrentProjectAnnounced());
    EXPECT_EQ(MarketingController::GetGamesOnSaleExpenses("magazines"), 2'500);
}

TEST_F(MarketingTest, ProductsAreListedByPopularityKeepingTheirOrderOnTies)
{
    // B and C tie at 50 and have to stay in this order, which takes a stable sort; the flag that
    // differs between them plays no part.
    onSale = { { "A", 20, false }, { "B", 50, false }, { "C", 50, true }, { "D", 70, true } };
    std::vector<std::string> titles;
    for (const MarketedProduct& product : MarketingController::ProductsByPopularity())
        titles.push_back(product.title);
    EXPECT_EQ(titles, (std::vector<std::string> { "D", "B", "C", "A" }));
}

TEST_F(MarketingTest, TheBuiltInChannelsLoad)
{
    marketing.reset();
    marketing = std::make_unique<MarketingController>(*this);
    // Called without arguments, LoadData brings its own channels and upgrade prices, so this test
    // checks only their number and that the fourth upgrade costs more than the first.
    marketing->LoadData();
    EXPECT_EQ(MarketingController::MarketingTypes().size(), 4u);
    EXPECT_GT(MarketingController::GetUpgradeMoney(3), MarketingController::GetUpgradeMoney(0));
}

} // namespace
} // namespace brannoch::testing
