/*
 * Plays days on a founded studio and checks what the event scheduler does with each one: lowering
 * the cool-down, running the timer, raising the chance, drawing an event by weight, or holding
 * still. The tests write straight into the scheduler's saved record, advance the calendar with
 * PlayDays, then read the same record and the dialog. Each day builds on what the days before it
 * left, so the order of setup, load and play matters.
 */
#include "market/events/EventFixture.h"

#include "core/company/CompanyDataController.h"
#include "interface/hud/UIController.h"
#include "interface/tutorial/TutorialController.h"

#include <algorithm>

namespace brannoch {
namespace {

/// The scheduler in a founded studio. The founder alone meets no event's condition, so rolls that succeed draw
/// nothing unless a test makes an event possible.
class RandomEventsControllerTest : public testing::EventFixture {
protected:
    /// Only this event can be drawn, and every roll succeeds from today.
    void OnlyPossible(const std::string& key)
    {
        Scheduler().SelectRandomEvent(); // fills the weights
        // The loop walks a copy of the entries because Set writes to the dictionary they come
        // from. With one weight at 10 and the rest at 0, a draw can land only on the given key.
        for (const auto& [other, weight] : std::vector(Weights().Entries()))
            Weights().Set(other, other == key ? 10 : 0);
        Scheduler().Data().delay = 0;
        Scheduler().Data().eventProbability = 1;
    }
    IntDictionary& Weights() { return Scheduler().Data().eventProbabilities; }
    /// Someone joins and a team building becomes possible.
    void MakeTeamBuildingPossible()
    {
        Hire("Ida Marsh");
        SetBalance(10'000'000);
    }
};

TEST_F(RandomEventsControllerTest, ANewSaveCoolsDownFor75DaysThenTheChanceGrowsDaily)
{
    const RandomEventsController::SaveData& data = Scheduler().Data();
    EXPECT_EQ(data.delay, 75);
    EXPECT_FLOAT_EQ(data.eventProbability, 0.005f);
    EXPECT_TRUE(data.eventProbabilities.Empty());
    // The delay falls by one a day: 74 days leave 1, and the 75th brings it to 0, which is also
    // the first day the chance grows, from 0.005 to 0.007.
    PlayDays(74);
    EXPECT_EQ(data.delay, 1);
    EXPECT_FLOAT_EQ(data.eventProbability, 0.005f) << "no chance grows in the cool-down";
    PlayDays(1);
    EXPECT_EQ(data.delay, 0);
    EXPECT_FLOAT_EQ(data.eventProbability, 0.007f);
    PlayDays(10);
    float expected = 0.007f;
    // Adding 0.002f ten times repeats the rounding of ten daily steps, which the exact comparison
    // below needs; one multiplication could differ in the last bits.
    for (int day = 0; day < 10; ++day)
        expected += 0.002f;
    EXPECT_EQ(data.eventProbability, expected) << "nothing the founder alone could meet was drawn";
    EXPECT_EQ(data.delay, -10) << "the cool-down goes on below zero";
}

TEST_F(RandomEventsControllerTest, BlockedDaysOnlyLowerTheCoolDown)
{
    RandomEventsController::SaveData& data = Scheduler().Data();
    data.delay = 0;
    data.timer = 5;
    data.timerActionKey = "nothing_registered";
    UIController::Instance().ShowOverlayPanel({});
    PlayDays(1);
    EXPECT_EQ(data.delay, -1);
    EXPECT_EQ(data.timer, 5) << "a screen in front holds the timer";
    EXPECT_FLOAT_EQ(data.eventProbability, 0.005f);
    UIController::Instance().CloseOverlayPanel();
    Wait(1);

    // The new year's day. No event may come on the way there: its dialog would stay open and hold every day after.
    data.delay = 1000;
    while (!(TimeController::Day() == 31 && TimeController::Month() == 12))
        PlayDays(1);
    data.timer = 5;
    const float chance = data.eventProbability;
    const int delay = data.delay;
    // The delay is still hundreds of days above zero, so the chance would not move on an ordinary
    // day either. The timer is what shows the hold: it keeps its 5 on 1 January and goes on to 4
    // the day after.
    PlayDays(1);
    EXPECT_EQ(TimeController::Day(), 1);
    EXPECT_EQ(data.timer, 5);
    EXPECT_EQ(data.eventProbability, chance);
    EXPECT_EQ(data.delay, delay - 1);
    PlayDays(1);
    EXPECT_EQ(data.timer, 4);
}

TEST_F(RandomEventsControllerTest, TheTutorialHoldsTheEvents)
{
    // The flag is a stored setting, so the test saves and loads before it asserts that the
    // tutorial is on. The cool-down still runs, from 0 to -2, while the timer and the chance stand
    // still.
    SavesController::SetBoolSetting(TutorialController::InTutorialKey, true);
    SaveAndLoad();
    ASSERT_TRUE(TutorialController::InTutorial());
    Scheduler().Data().delay = 0;
    Scheduler().Data().timer = 3;
    PlayDays(2);
    EXPECT_EQ(Scheduler().Data().delay, -2);
    EXPECT_EQ(Scheduler().Data().timer, 3);
    EXPECT_FLOAT_EQ(Scheduler().Data().eventProbability, 0.005f);
}

TEST_F(RandomEventsControllerTest, TheTimerRunsItsActionOnceAndSurvivesALoad)
{
    Scheduler().Data().timer = 3;
    Scheduler().Data().timerActionKey = "test_timer";
    SaveAndLoad();
    EXPECT_EQ(Scheduler().Data().timer, 3);
    int ran = 0;
    // The count and the key come back from the save, but the function has to be registered again,
    // under the same key, before the timer goes from 1 to 0. At 0 the timer rests, so later days
    // do not repeat the action.
    Scheduler().RegisterTimerAction("test_timer", [&ran] { ++ran; });
    PlayDays(2);
    EXPECT_EQ(ran, 0);
    PlayDays(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Scheduler().Data().timer, 0);
    PlayDays(3);
    EXPECT_EQ(ran, 1);

    Scheduler().Data().timer = 1;
    Scheduler().Data().timerActionKey = "gone";
    PlayDays(1);
    EXPECT_EQ(Scheduler().Data().timer, 0) << "a timer without its action is spent all the same";
}

TEST_F(RandomEventsControllerTest, ADrawnEventHappensUpdatesTheWeightsAndCoolsDown)
{
    MakeTeamBuildingPossible();
    OnlyPossible("teambuilding_training");
    PlayDays(1);
    ASSERT_TRUE(Dialog().Showing());
    EXPECT_EQ(Dialog().Key(), "teambuilding_training");
    const RandomEventsController::SaveData& data = Scheduler().Data();
    EXPECT_GE(data.delay, 40);
    EXPECT_LE(data.delay, 69);
    EXPECT_FLOAT_EQ(data.eventProbability, 0.005f);
    EXPECT_EQ(Weights().At("teambuilding_training"), 10) << "the event keeps its own weight";
    EXPECT_EQ(data.recentEvents, std::vector<std::string> { "teambuilding_training" });
}

TEST_F(RandomEventsControllerTest, ARecentOrImpossibleDrawGivesNoEventAndTheChanceGoesOn)
{
    MakeTeamBuildingPossible();
    OnlyPossible("teambuilding_training");
    // The roll succeeds and the draw lands on the one weighted event, but its place in the recent
    // list turns it down. The day then counts as one without an event: the chance grows from 1 to
    // 1.002 and the weight stays.
    Scheduler().Data().recentEvents = { "a", "b", "teambuilding_training" };
    PlayDays(1);
    EXPECT_FALSE(Dialog().Showing());
    EXPECT_FLOAT_EQ(Scheduler().Data().eventProbability, 1.002f);
    EXPECT_EQ(Weights().At("teambuilding_training"), 10);

    Scheduler().Data().recentEvents.clear();
    SetBalance(0); // the price is out of reach
    PlayDays(1);
    EXPECT_FALSE(Dialog().Showing());
    EXPECT_FLOAT_EQ(Scheduler().Data().eventProbability, 1.004f);
    EXPECT_TRUE(Scheduler().Data().recentEvents.empty());
}

TEST_F(RandomEventsControllerTest, TheWeightsFollowTheCatalogueAndTheRecentListKeepsFive)
{
    Scheduler().SelectRandomEvent();
    std::vector<std::string> keys;
    for (const auto& [key, weight] : Weights())
        keys.push_back(key);
    std::vector<std::string> catalogue;
    for (const RandomEvent& event : Scheduler().Events())
        catalogue.push_back(event.Key);
    EXPECT_EQ(keys, catalogue) << "a new save's weights follow the catalogue";
    EXPECT_EQ(Weights().At("employee_strike"), 1);

    // A copy, so that marking it as a single call leaves the catalogue's own entry alone. The
    // update sets this event's weight to 0 and doubles the others: the strike goes from 1 to 2.
    RandomEvent once = Scheduler().Events().front();
    once.SingleCall = true;
    Scheduler().UpdateEventProbability(once);
    EXPECT_EQ(Weights().At(once.Key), 0) << "a single call never comes again";
    EXPECT_EQ(Weights().At("employee_strike"), 2);

    Scheduler().Data().recentEvents = { "a", "b", "c", "d", "e" };
    Scheduler().UpdateEventProbability(Scheduler().Events().back());
    EXPECT_EQ(Scheduler().Data().recentEvents,
        (std::vector<std::string> { "b", "c", "d", "e", Scheduler().Events().back().Key }));
}

TEST_F(RandomEventsControllerTest, AWeightTotalPastABillionIsDividedByAThousand)
{
    Scheduler().SelectRandomEvent();
    // Four events at 300,000,000 are enough to pass the billion. The first draw then divides in
    // whole numbers: 300,000,000 becomes 300,000 and 999 becomes 0. The new total is far below the
    // limit, so the other 49 draws divide nothing more.
    for (const auto& [key, weight] : std::vector(Weights().Entries()))
        Weights().Set(key, 300'000'000);
    Weights().Set("employee_strike", 999);
    for (int draw = 0; draw < 50; ++draw) {
        const std::optional<RandomEvent> drawn = Scheduler().SelectRandomEvent();
        ASSERT_TRUE(drawn);
        EXPECT_NE(drawn->Key, "employee_strike") << "a weight below a thousand became 0";
    }
    EXPECT_EQ(Weights().At("employee_quit"), 300'000);
    EXPECT_EQ(Weights().At("employee_strike"), 0);

    // An event that cannot happen keeps doubling, and the division keeps the total in range.
    for (int round = 0; round < 40; ++round) {
        // The update doubles the weights and the draw does the division, so the two have to
        // alternate. Undivided, 300,000 doubled forty times would be about 3.3 x 10^17, far past
        // 32 bits.
        Scheduler().UpdateEventProbability(Scheduler().Events().front());
        ASSERT_TRUE(Scheduler().SelectRandomEvent());
    }
    std::int64_t total = 0;
    for (const auto& [key, weight] : Weights()) {
        EXPECT_GE(weight, 0);
        total += weight;
    }
    EXPECT_LE(total, 2'000'000'000);

    for (const auto& [key, weight] : std::vector(Weights().Entries()))
        Weights().Set(key, 0);
    EXPECT_FALSE(Scheduler().SelectRandomEvent()) << "all weights 0 draw nothing";
}

TEST_F(RandomEventsControllerTest, AnOldEmployeeRetiresBeforeAnyOtherEvent)
{
    MakeTeamBuildingPossible();
    OnlyPossible("teambuilding_training");
    // Kept by value for the comparison at the end. A retirement leaves the weights and the recent
    // list as they were, though it resets the chance and starts a cool-down of its own, 20 to 34
    // days.
    const IntDictionary weights = Weights();
    EmployeesController::GetEmployees().front().age = 75; // the founder never retires
    Hire("Walter Quist", 61);
    PlayDays(1);
    ASSERT_TRUE(Dialog().Showing());
    EXPECT_EQ(Dialog().Key(), "employee_retirement");
    EXPECT_EQ(EmployeesController::GetEmployeesNumber(), 2);
    EXPECT_EQ(EmployeesController::GetEmployees().front().age, 75);
    EXPECT_GE(Scheduler().Data().delay, 20);
    EXPECT_LE(Scheduler().Data().delay, 34);
    EXPECT_FLOAT_EQ(Scheduler().Data().eventProbability, 0.005f);
    EXPECT_EQ(Weights(), weights);
    EXPECT_TRUE(Scheduler().Data().recentEvents.empty());
}

TEST_F(RandomEventsControllerTest, APendingCallbackHoldsTheEventsUntilTheStudioIsFreeAgain)
{
    MakeTeamBuildingPossible();
    ASSERT_TRUE(Invoke("teambuilding_training"));
    Choose(0);
    ASSERT_TRUE(CompanyDataController::HasDevelopmentProcess());
    Wait(1);
    const float skill = EmployeesController::GetEmployees().back().technology;
    SaveAndLoad();
    EXPECT_TRUE(Scheduler().Data().hasDevelopmentProcess);
    EXPECT_EQ(Scheduler().Data().developmentProcessKey, "teambuilding_training");
    Scheduler().Data().delay = 0;
    // From here a roll would succeed on any free day, so a dialog during the loop would mean that
    // the pending training no longer holds the scheduler back. The limit of 30 ends the loop
    // should the studio never become free.
    Scheduler().Data().eventProbability = 1;
    int days = 0;
    while (CompanyDataController::HasDevelopmentProcess() && days < 30) {
        EXPECT_EQ(EmployeesController::GetEmployees().back().technology, skill) << "day " << days;
        PlayDays(1);
        ++days;
        EXPECT_FALSE(Dialog().Showing()) << "day " << days;
    }
    EXPECT_EQ(days, 14);
    // The training ends on the day the studio is free again.
    EXPECT_FALSE(Scheduler().Data().hasDevelopmentProcess);
    EXPECT_GT(EmployeesController::GetEmployees().back().technology, skill);
    // A roll on that day would have changed the figure: to 1.002 without an event, or to 0.005
    // with one.
    EXPECT_FLOAT_EQ(Scheduler().Data().eventProbability, 1) << "the callback's day draws nothing";
}

} // namespace
} // namespace brannoch
