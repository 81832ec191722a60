/*
 * Plays random events from the day they strike to the closing of their dialog. A test staffs the
 * studio, rigs the shared scheduler with StrikeTomorrow and then runs the clock until the event
 * card shows; staff and project have to be in place before the clock starts. The first tests check
 * answers, saved state, retirement and the losses shown on the project card. The screenshot tests
 * at the end use the same helpers to stage the dialog and save pictures of it.
 */
#include "journeys/ProductionJourney.h"

#include "core/company/GameProject.h"
#include "core/finances/FinancesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "development/cards/ProjectCards.h"
#include "journeys/ScreenshotJourney.h"
#include "market/events/RandomEventPanel.h"
#include "market/events/RandomEventsController.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"

#include <QStringList>

namespace brannoch::testing {
namespace {

/// The studio in play, where the scheduler is made to strike on the next day with one event only.
class RandomEventsJourney : public HudJourney {
protected:
    // Set in the constructor because GoogleTest runs that before SetUp, so the flag is already in
    // place when the scene is prepared.
    RandomEventsJourney() { randomEvents = true; }

    // Adds one person with middling skills. The default age of 30 keeps them clear of retirement,
    // which the tests bring about by passing 66.
    static void Hire(const std::string& name, int age = 30)
    {
        Employee hire;
        hire.name = name;
        hire.age = age;
        hire.salary = 21'000;
        hire.technology = 30;
        hire.design = 30;
        hire.technologyPotential = 100;
        hire.designPotential = 100;
        hire.state.hired = true;
        EmployeesController::HireEmployee(hire);
    }
    static void StaffOf(int count)
    {
        static const char* names[]
            = { "Ada Fenwick", "Tomas Reyl", "Ines Barrow", "Juno Hale", "Piet Calder", "Mira Solberg", "Otto Vance" };
        // Counting starts from the people already there: with one present, StaffOf(5) hires four,
        // from names[1] to names[4]. If the studio already has `count` people or more, nobody is
        // added. The remainder keeps the index inside the seven names.
        for (int i = EmployeesController::GetEmployeesNumber(); i < count; ++i)
            Hire(names[i % 7]);
    }
    /// Only `key` can be drawn, and tomorrow's roll succeeds.
    static void StrikeTomorrow(const std::string& key)
    {
        RandomEventsController& scheduler = RandomEventsController::Instance();
        // The scheduler makes its own draw first, so whatever that changes in the weights, delay
        // or chance is overwritten below.
        scheduler.SelectRandomEvent();
        IntDictionary& weights = scheduler.Data().eventProbabilities;
        // Loops over a copy of the entries, since Set writes to the dictionary during the loop.
        // Only keys already present are changed: a `key` missing there is not added, and all
        // weights would then be 0.
        for (const auto& [other, weight] : std::vector(weights.Entries()))
            weights.Set(other, other == key ? 10 : 0);
        // No days left to wait and a chance of 1, so the next roll cannot miss.
        scheduler.Data().delay = 0;
        scheduler.Data().eventProbability = 1;
    }
    void RunClockUntilTheEvent()
    {
        TimeController::Instance().ClickTimeButton(TimeController::SpeedNormal);
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventCard"); }, 10));
    }
    QString Typed(const QString& name) { return Markup(name); }
    /// Two staff a little way into a game's production, its card on screen.
    void ProjectInProduction()
    {
        OfficesController::Instance().UpdateOffice(2); // the garage has a single desk
        StaffOf(2);
        GameProject& project = StartStageProject("Small", 2);
        project.stageProgress = 60;
        project.game.design = 900;
        project.game.technology = 450;
        // Started only after design and technology are written, so the card's counters move to 900
        // and 450; the mistake test relies on the 900.
        ProjectCards::Instance().Project().StartUpdateValue();
        Advance(0.4);
    }
    /// The labels of the bubbles leaving the card's counters.
    QStringList LossBubbles()
    {
        QStringList labels;
        for (QQuickItem* bubble : FindAll("lossBubble"))
            labels.append(bubble->property("label").toString());
        return labels;
    }
};

TEST_F(RandomEventsJourney, ADilemmaIsAnsweredWithTheMouseAndTheSchedulerKeepsItsStateThroughALoad)
{
    StaffOf(5);
    // Rigged after hiring, so the draw inside StrikeTomorrow already sees the full staff.
    StrikeTomorrow("employee_quit");
    RunClockUntilTheEvent();
    EXPECT_TRUE(TimeController::IsPaused()) << "the event holds the clock";
    EXPECT_EQ(RandomEventPanel::Current()->Key(), "employee_quit");
    // Choices are numbered from 0, so the fourth one showing means the whole row of answers is up.
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventChoice3"); }, 4));
    Advance(0.3);
    EXPECT_TRUE(Typed("randomEventText").contains("a rival studio has made an offer"))
        << Typed("randomEventText").toStdString();
    Click("randomEventChoice1");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventClose"); }, 4));
    // The offer can end either way, so the check accepts the wording of both outcomes.
    const QString response = Typed("randomEventResponse");
    EXPECT_TRUE(response.contains("shakes your hand") || response.contains("mind is made up"))
        << response.toStdString();
    EXPECT_FALSE(Shown("randomEventChoice1")) << "the answers fade once one is accepted";
    Click("randomEventClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("randomEventCard") == nullptr; }, 3));
    EXPECT_FALSE(TimeController::IsPaused());

    // Stops the clock before the copy is taken, so no further day can change the scheduler between
    // the copy and the save.
    TimeController::Instance().ClickTimeButton(TimeController::SpeedPause);
    // A copy, not a reference: the live data is replaced by the load, and a reference would end up
    // comparing the loaded state with itself.
    const RandomEventsController::SaveData kept = RandomEventsController::Instance().Data();
    EXPECT_EQ(kept.recentEvents, std::vector<std::string> { "employee_quit" });
    ScenesController::LoadMainMenu();
    // The menu can exist while the scene change still covers it, so the wait also asks for the
    // overlay to be done.
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Restart();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    const RandomEventsController::SaveData& loaded = RandomEventsController::Instance().Data();
    EXPECT_EQ(loaded.recentEvents, kept.recentEvents);
    EXPECT_EQ(loaded.delay, kept.delay);
    EXPECT_EQ(loaded.eventProbability, kept.eventProbability);
    EXPECT_EQ(loaded.eventProbabilities, kept.eventProbabilities);
}

TEST_F(RandomEventsJourney, APlainEventOffersOnlyItsCloseButton)
{
    StaffOf(3);
    Hire("Walter Quist", 66);
    // This event is rigged but must not appear: the employee of 66 makes retirement take its
    // place.
    StrikeTomorrow("teambuilding_training");
    RunClockUntilTheEvent();
    EXPECT_EQ(RandomEventPanel::Current()->Key(), "employee_retirement") << "the old hand retires first";
    EXPECT_EQ(Find("randomEventChoice0"), nullptr);
    QQuickItem* close = Find("randomEventClose", false);
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->isEnabled()) << "not before two seconds";
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventClose"); }, 4));
    EXPECT_TRUE(Typed("randomEventText").contains("Walter Quist"));
    Click("randomEventClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("randomEventCard") == nullptr; }, 3));
    // Three staff and the 66-year-old made four; the retirement brings the studio back to three.
    EXPECT_EQ(EmployeesController::GetEmployeesNumber(), 3);
}

TEST_F(RandomEventsJourney, AMistakeOnTheProjectShowsItsLossLeavingTheCardsCounters)
{
    ProjectInProduction();
    // Confirms that the card really shows the starting value, without which the later drop would
    // prove nothing.
    ASSERT_EQ(Get("projectDesignCounter")->property("value").toInt(), 900);
    StrikeTomorrow("employee_mistake");
    RunClockUntilTheEvent();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventClose"); }, 4));
    EXPECT_TRUE(LossBubbles().isEmpty()) << "not under the dialog, where the player would miss them";
    const Game& game = CompanyDataController::GetCurrentProject()->game;
    EXPECT_LT(game.design, 900);
    // The counter already shows the reduced value behind the dialog; only the bubbles wait for it
    // to close.
    EXPECT_EQ(Find("projectDesignCounter", false)->property("value").toInt(), game.design) << "the clock stands still";
    EXPECT_EQ(Find("projectTechnologyCounter", false)->property("value").toInt(), game.technology);
    Click("randomEventClose");
    // One bubble for design and one for technology.
    ASSERT_TRUE(AdvanceUntil([&] { return LossBubbles().size() == 2; }, 2)) << "once the dialog has gone";
    // The size check rejects a bare minus sign with no amount after it.
    for (const QString& label : LossBubbles())
        EXPECT_TRUE(label.startsWith('-') && label.size() > 1) << label.toStdString();
    EXPECT_TRUE(AdvanceUntil([&] { return LossBubbles().isEmpty(); }, 3)) << "the bubbles melt away";
}

/// Pictures of the event dialog into the folder BRANNOCH_SCREENSHOTS names.
class RandomEventScreenshots : public ScreenshotJourney<RandomEventsJourney> { };

TEST_F(RandomEventScreenshots, PlainEvent)
{
    StaffOf(3);
    Hire("Walter Quist", 66);
    // As in the plain event test, the picture shows the retirement and not the event named here.
    StrikeTomorrow("teambuilding_training");
    RunClockUntilTheEvent();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventClose"); }, 4));
    Advance(0.5);
    Shoot("random-event-plain");
}

TEST_F(RandomEventScreenshots, FourChoiceDilemma)
{
    StaffOf(6);
    StrikeTomorrow("employee_strike");
    RunClockUntilTheEvent();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventChoice3"); }, 4));
    // The last choice has only just appeared; the pause lets the dialog settle before the picture.
    Advance(0.5);
    Shoot("random-event-dilemma");
}

TEST_F(RandomEventScreenshots, MistakeLoss)
{
    ProjectInProduction();
    StrikeTomorrow("employee_mistake");
    RunClockUntilTheEvent();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventClose"); }, 4));
    // The loss bubbles start only after the dialog has closed, so it has to be dismissed first.
    Click("randomEventClose");
    ASSERT_TRUE(AdvanceUntil([&] { return LossBubbles().size() == 2; }, 2));
    // Long enough for the bubbles to be well on their way, yet short of the moment they melt away.
    Advance(0.45);
    Shoot("random-event-mistake-loss");
}

TEST_F(RandomEventScreenshots, Response)
{
    StaffOf(5);
    StrikeTomorrow("employee_quit");
    RunClockUntilTheEvent();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventChoice3"); }, 4));
    // Waits a little after the last choice shows, as the answer test does, before clicking one.
    Advance(0.3);
    Click("randomEventChoice2");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventClose"); }, 4));
    Advance(0.5);
    Shoot("random-event-response");
}

} // namespace
} // namespace brannoch::testing
