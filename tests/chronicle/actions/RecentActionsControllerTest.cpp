/*
 * Reports deeds to the recent-actions log and checks what it keeps, how each kind is worded and
 * when the greeting signal fires. Every test runs in an entered world, with a counter connected to
 * onShow to record the signal. Deeds go in through static calls and are read back from the shared
 * instance. The separate events history is checked for surviving the same save and reload.
 */
#include "chronicle/actions/RecentActionsController.h"

#include "chronicle/ChronicleFixture.h"
#include "chronicle/actions/EventsHistoryController.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "market/companies/CompaniesController.h"

namespace brannoch {
namespace {

using Type = RecentActionsController::ActionType;

class RecentActionsControllerTest : public testing::ChronicleFixture {
protected:
    RecentActionsControllerTest()
    {
        Enter();
        _shows = world->RecentActions().onShow.connect([this] { ++shows; });
    }
    // The slot writes to shows through this, so it is cut before the members go.
    ~RecentActionsControllerTest() override { _shows.disconnect(); }

    static std::vector<std::vector<std::string>> Parameters()
    {
        std::vector<std::vector<std::string>> lists;
        for (const RecentActionsController::Action& action : RecentActionsController::Instance().Actions())
            lists.push_back(action.parameters);
        return lists;
    }
    // Cuts the connection before the reload and makes it again on the log that world then gives.
    // The count is not reset, so expectations after several reloads are running totals.
    void Reenter()
    {
        _shows.disconnect();
        SaveAndReenter();
        _shows = world->RecentActions().onShow.connect([this] { ++shows; });
    }

    int shows = 0;

private:
    sigc::connection _shows;
};

TEST_F(RecentActionsControllerTest, OnlyTheFiveNewestAreKeptNewestFirst)
{
    // Six reports are one more than fits, so Game 0, the oldest, drops out.
    for (int i = 0; i < 6; ++i)
        RecentActionsController::ReportAction(Type::GameRelease, { "Game " + std::to_string(i) });
    EXPECT_EQ(Parameters(),
        (std::vector<std::vector<std::string>> {
            { "Game 5" }, { "Game 4" }, { "Game 3" }, { "Game 2" }, { "Game 1" } }));
    EXPECT_EQ(RecentActionsController::Instance().Actions().front().date, TimeController::GetDateString());
}

TEST_F(RecentActionsControllerTest, PurchasesOfOneDayShareAnEntryOfUpToThree)
{
    // a, b and c fill one entry in the order bought. d finds it full and starts another, which
    // goes in front.
    for (const char* company : { "a", "b", "c", "d" })
        RecentActionsController::ReportAction(Type::CompanyBought, { company });
    EXPECT_EQ(Parameters(), (std::vector<std::vector<std::string>> { { "d" }, { "a", "b", "c" } }));

    // The entry holding d still has room for two, so the new day alone explains why e stands
    // apart.
    PlayDays(1);
    RecentActionsController::ReportAction(Type::CompanyBought, { "e" });
    EXPECT_EQ(Parameters().front(), (std::vector<std::string> { "e" })) << "a new day starts a new entry";

    // e's entry is from the same day and has room, yet f does not join it, because the engine is
    // now the newest entry.
    RecentActionsController::ReportAction(Type::EngineCreation, { "Lumen" });
    RecentActionsController::ReportAction(Type::CompanyBought, { "f" });
    EXPECT_EQ(Parameters().front(), (std::vector<std::string> { "f" })) << "another deed came between";
}

TEST_F(RecentActionsControllerTest, EachKindReadsAsItsLine)
{
    brannoch::Company owl;
    owl.key = "owl";
    owl.title = "Owlbear";
    world->Companies().SetCompanies({ owl }, {});
    // A key that names nothing is shown itself, as with gone. The start of the line is
    // capitalised, so beta stays small. In the four-parameter form of Researches the last value is
    // the total, hence x5.
    const std::vector<std::tuple<Type, std::vector<std::string>, std::string>> cases {
        { Type::GameRelease, { "Harbour Lights" }, "Harbour Lights" },
        { Type::OfficeUpgrade, { "1", "2", "12" }, "Level 1 -> 2 (capacity: 12)" },
        { Type::CompanyBought, { "owl", "gone" }, "Bought: Owlbear, gone" },
        { Type::TaskCompleted, { "no_such_task", "12,000" }, "No_such_task: +12,000$" },
        { Type::DebtReceived, { "no_such_loan", "500,000", "24" }, "No_such_loan: 500,000$, 24 months" },
        { Type::RandomEvent, { "economic_crisis_ended_title" }, "The economic crisis is over" },
        { Type::Researches, { "alpha", "beta" }, "Alpha, beta" },
        { Type::Researches, { "alpha", "beta", "gamma", "5" }, "Alpha, beta, gamma... (x5)" },
    };
    for (const auto& [type, parameters, line] : cases)
        EXPECT_EQ(RecentActionsController::GetActionText(type, parameters), line) << line;
    EXPECT_STREQ(RecentActionsController::GetActionIcon(Type::Researches), "icon.research");
    EXPECT_THROW(RecentActionsController::GetActionText(Type::OfficeUpgrade, { "1" }), std::out_of_range);
}

TEST_F(RecentActionsControllerTest, AResearchedThemeReadsAsItsTitleInTheChosenLanguage)
{
    // The language is switched by a static call, so English is put back as soon as the line is
    // built.
    LanguageController::SelectLanguage("de");
    const std::string line = RecentActionsController::GetActionText(Type::Researches, { "dungeons", "alpha" });
    LanguageController::SelectLanguage("en");
    EXPECT_EQ(line, "Verliese, alpha") << "a key that is neither a technology nor a theme shows itself";
}

TEST_F(RecentActionsControllerTest, TheWorldTakesDeedsByName)
{
    world->ReportAction("TaskCompleted", { "task", "10" });
    EXPECT_EQ(RecentActionsController::Instance().Actions().front().type, Type::TaskCompleted);
    EXPECT_THROW(world->ReportAction("Dancing", {}), std::invalid_argument);
}

TEST_F(RecentActionsControllerTest, TheGreetingWaitsForFiveDeedsAndCanBeTurnedOff)
{
    for (int i = 0; i < 4; ++i)
        RecentActionsController::ReportAction(Type::GameRelease, { "Game " + std::to_string(i) });
    Reenter();
    // Two seconds is past the greeting's delay, so silence here comes from the count of deeds.
    Tweener::Instance().Update(2);
    EXPECT_EQ(shows, 0) << "four deeds are not enough";
    EXPECT_EQ(RecentActionsController::Instance().Actions().size(), 4u);

    RecentActionsController::ReportAction(Type::GameRelease, { "Game 4" });
    Reenter();
    // 0.5 falls short of the one-second delay; 0.5 + 0.6 = 1.1 passes it.
    Tweener::Instance().Update(0.5);
    EXPECT_EQ(shows, 0);
    Tweener::Instance().Update(0.6);
    EXPECT_EQ(shows, 1) << "a second after the scene starts";

    world->RecentActions().DontShowAgainButtonClick();
    // The default passed is true, so false proves that the click stored the setting.
    EXPECT_FALSE(SavesController::GetBoolSetting(RecentActionsController::ShowSettingKey, true));
    Reenter();
    Tweener::Instance().Update(2);
    EXPECT_EQ(shows, 1);
}

TEST_F(RecentActionsControllerTest, TheEventsHistoryIsKeptAsWritten)
{
    EventsHistoryController::WriteEvent({ "01.02.1995", "flood", { "north" } });
    EventsHistoryController::WriteEvent({ "03.02.1995", "fair", {} });
    const auto events = world->EventsHistory().Events();
    Reenter();
    EXPECT_EQ(world->EventsHistory().Events(), events);
    // Without this, two empty lists would also pass as equal.
    EXPECT_EQ(events.size(), 2u);
}

} // namespace
} // namespace brannoch
