/*
 * Drives the game clock through its on-screen controls and checks the outcome both in the
 * displayed text and in the controllers' state. Time moves only through the fixture's Advance
 * calls, so each expected date follows from the speed chosen and the seconds advanced. The
 * day-failure test feeds day numbers to the fixture's daily step, which throws on them, while the
 * developer tools test reads what the fake accounts recorded.
 */
#include "journeys/ClockJourney.h"

#include "core/debug/DebugFeaturesController.h"

#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {

TEST_F(ClockJourney, ThePlayerPlaysPausesAndSpeedsUpTheClock)
{
    EXPECT_EQ(Text("clockDate"), "01.01.1995");
    Advance(2);
    EXPECT_EQ(Text("clockDate"), "01.01.1995") << "a game starts paused";

    Click("speedNormal");
    Advance(0.9);
    EXPECT_EQ(Text("clockDate"), "02.01.1995");

    Key(Qt::Key_Space);
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedPause);
    Advance(2);
    // The day count starts at 1 on 01.01.1995, so it reads 2 on 02.01 and 7 on 07.01.
    EXPECT_EQ(TimeController::TotalDays(), 2);
    Key(Qt::Key_Space);
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedFast) << "space goes from pause to fast";
    Advance(2.2);
    EXPECT_EQ(Text("clockDate"), "07.01.1995");

    Click("speedPause");
    Advance(1);
    EXPECT_EQ(TimeController::TotalDays(), 7);
}

TEST_F(ClockJourney, ASecondBadDayInARowStopsTheGameUntilThePlayerGoesOn)
{
    // The daily step looks up the current day count in this set, so days 2 and 3 fail back to
    // back.
    failingDays = { 2, 3 };
    allowedWarnings << "[TimeController] A game day's update failed";
    Click("speedFast");
    // Half a second at fast speed is enough to reach day 2 but not day 3, so just one failure has
    // happened here.
    Advance(0.5);
    EXPECT_EQ(Find("updateErrorPanel"), nullptr) << "one bad day is only reported";
    ASSERT_TRUE(AdvanceUntil([this] { return Find("updateErrorPanel") != nullptr; }, 2));
    Advance(0.5);
    EXPECT_TRUE(TimeController::IsPaused());
    EXPECT_TRUE(SavesController::SaveLocked());
    EXPECT_TRUE(Text("updateErrorText").contains("Save version: "));
    EXPECT_TRUE(Text("updateErrorText").contains("could not be worked out"));

    Click("updateErrorContinue");
    Click("updateErrorContinue");
    Advance(0.5);
    EXPECT_EQ(Find("updateErrorPanel"), nullptr);
    EXPECT_FALSE(SavesController::SaveLocked());
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedFast);
    EXPECT_EQ(clock->PanelLayers(), 0);

    // The same again, and this time the player asks not to be stopped by it for this save.
    failingDays = { 6, 7, 8, 9 };
    ASSERT_TRUE(AdvanceUntil([this] { return Find("updateErrorPanel") != nullptr; }, 4));
    Advance(0.5);
    Click("updateErrorIgnore");
    Advance(2);
    EXPECT_EQ(Find("updateErrorPanel"), nullptr);
    EXPECT_TRUE(SavesController::GetBool("ignore_time_update_errors", false));
    EXPECT_GE(TimeController::TotalDays(), 10);
}

TEST_F(ClockJourney, TheDevelopersSetTheTimeScaleAndTheBalanceFromTheClock)
{
    EXPECT_EQ(Find("devToolsOpener"), nullptr) << "the opener is a developer object";
    DebugFeaturesController::SetFeaturesEnabled(true);
    Advance(0.1);
    Click("devToolsOpener");
    Advance(0.6);
    ASSERT_NE(Find("devToolsPanel"), nullptr);
    EXPECT_EQ(Text("devTimeScaleLabel"), "Time scale multiplier: x1");
    EXPECT_EQ(Get("devBalanceInput")->property("text").toString(), "1000000");

    QQuickItem* slider = Get("devTimeScaleSlider");
    ClickAt(slider->mapToScene(QPointF(20, slider->height() / 2)));
    EXPECT_EQ(Text("devTimeScaleLabel"), "Time scale multiplier: x0.1") << "the slider stays above 0";
    Drag("devTimeScaleSlider", QPointF(slider->width() * 0.1, 0));
    // The dragged value depends on the slider's width, so the label is kept and compared with the
    // multiplier after confirming.
    const QString label = Text("devTimeScaleLabel");

    Click("devBalanceInput");
    // Selecting the whole text first makes the typed number replace 1000000 instead of adding
    // digits to it.
    QTest::keyClick(static_cast<QWindow*>(Window()), Qt::Key_A, Qt::ControlModifier);
    Type("2500000");
    Click("devConfirm");
    Advance(0.6);
    EXPECT_EQ(Find("devToolsPanel"), nullptr);
    // The balance is changed by the difference: 2500000 - 1000000 = 1500000, in a single call.
    EXPECT_EQ(accounts.calls, std::vector<std::string> { "add 1500000" });
    EXPECT_EQ(
        QString("Time scale multiplier: x%1").arg(static_cast<double>(TimeController::TimeScaleMultiplier())), label);
    EXPECT_GT(TimeController::TimeScaleMultiplier(), 0.1f);

    DebugFeaturesController::SetFeaturesEnabled(false);
    Advance(0.1);
    EXPECT_EQ(Find("devToolsOpener"), nullptr);
}

} // namespace brannoch::testing
