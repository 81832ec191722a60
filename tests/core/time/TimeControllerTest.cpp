/*
 * Tests the game clock from calendar arithmetic up to saving and loading. ClockFixture supplies a
 * slot in memory, a recording host, and period steps that write into a journal or throw on chosen
 * days. Time advances either through Tick, which runs a day even while the clock is paused, or
 * through Update and the frame clock, which obey the selected speed. Bad days are followed from
 * the failing step to the error panel, the save lock and the stored count, which outlives the
 * clock.
 */
#include "core/saves/RecordJson.h"
#include "core/time/ClockFixture.h"

#include <gmock/gmock.h>

namespace brannoch::testing {

namespace {
using ::testing::ElementsAre;

class TimeControllerTest : public ClockFixture { };

TEST(Calendar, DateTextsAndDayCountsConvertBothWays)
{
    // The count is year times 365 plus the day of the year, with no leap days. The last day of
    // 1995 is thus exactly 1996 * 365, where a plain division by 365 would already give 1996.
    EXPECT_EQ(TimeController::GetDateDays("01.01.1995"), 1995 * 365 + 1);
    EXPECT_EQ(TimeController::GetDateDays("31.12.1995"), 1996 * 365);
    EXPECT_EQ(TimeController::GetDateString(1996 * 365), "31.12.1995");
    EXPECT_EQ(TimeController::GetDateString(1996 * 365 + 1), "01.01.1996");
    EXPECT_EQ(TimeController::GetDateDays("01.03.1995") - TimeController::GetDateDays("28.02.1995"), 1);
    for (int days = 1995 * 365 - 400; days < 1997 * 365; ++days)
        ASSERT_EQ(TimeController::GetDateDays(TimeController::GetDateString(days)), days) << days;
    EXPECT_EQ(TimeController::GetDateString(1995 * 365 + 32), "01.02.1995");
}

TEST(Calendar, BlankOrShortTextsCountNoDaysAndOtherTextsAreErrors)
{
    EXPECT_EQ(TimeController::GetDateDays(""), 0);
    EXPECT_EQ(TimeController::GetDateDays("  "), 0);
    EXPECT_EQ(TimeController::GetDateDays("03.1995"), 0);
    // Three parts are taken as a date and must read as numbers within range, even when one is
    // empty, while fewer parts count as zero days. The ten-digit year does not fit an int.
    for (const char* text : { "aa.01.1995", "01.01.", "1.2.3x", "01.13.1995", "01.01.9999999999" })
        EXPECT_ANY_THROW(TimeController::GetDateDays(text)) << text;
}

TEST_F(TimeControllerTest, ANewGameStartsPausedOnTheStartDate)
{
    BalanceValuesController::SetString("start_date", "15.06.2001");
    TimeController& time = Start();
    EXPECT_EQ(TimeController::GetDateString(), "15.06.2001");
    EXPECT_EQ(TimeController::TotalDays(), 1);
    EXPECT_EQ(TimeController::StartYear(), 2001);
    EXPECT_EQ(TimeController::TimeScaleMultiplier(), 1);
    EXPECT_EQ(host.keys["year"], "2001");
    EXPECT_TRUE(TimeController::IsPaused());
    time.Update(100);
    EXPECT_EQ(TimeController::TotalDays(), 1);
}

TEST_F(TimeControllerTest, AtMostOneDayRunsPerFrameAndTimeBeyondItIsDropped)
{
    TimeController& time = Start();
    time.ClickTimeButton(TimeController::SpeedNormal);
    // A normal day takes 0.8 s. One day uses 0.8 of the 2.0 s and the rest is lost, so reaching
    // day 3 takes another full 0.8 s, here 0.75 + 0.05.
    time.Update(2.0);
    EXPECT_EQ(TimeController::TotalDays(), 2);
    time.Update(0.75);
    EXPECT_EQ(TimeController::TotalDays(), 2) << "the 1.2 s beyond the first day were dropped";
    time.Update(0.05);
    EXPECT_EQ(TimeController::TotalDays(), 3);

    // On the frame clock at 60 frames a second: 0.4 s a day at fast speed, half that at a multiplier of 2.
    time.ClickTimeButton(TimeController::SpeedFast);
    TimeController::SetTimeScaleMultiplier(2);
    // 4 s at 0.2 s a day make 20 days. The margin of one is there because 1/60 has no exact binary
    // value, so the last day may fall just outside the loop.
    for (int frame = 0; frame < 60 * 4; ++frame)
        FrameClock::Instance().Advance(1.0 / 60);
    EXPECT_NEAR(TimeController::TotalDays(), 3 + 20, 1);
}

TEST_F(TimeControllerTest, SpaceTogglesBetweenPauseAndFastUnlessTheScreenIsHeld)
{
    TimeController& time = Start();
    time.PressSpace();
    EXPECT_EQ(time.SelectedSpeed(), TimeController::SpeedFast);
    time.PressSpace();
    EXPECT_EQ(time.SelectedSpeed(), TimeController::SpeedPause);
    time.ClickTimeButton(TimeController::SpeedNormal);
    time.PressSpace();
    EXPECT_EQ(time.SelectedSpeed(), TimeController::SpeedPause);

    // The two holds are tried one at a time. The clock is paused, so a press that got through
    // would show as fast speed.
    host.blocked = true;
    time.PressSpace();
    host.blocked = false;
    host.shortcuts = false;
    time.PressSpace();
    EXPECT_EQ(time.SelectedSpeed(), TimeController::SpeedPause);
}

TEST_F(TimeControllerTest, PauseLayersStackAndGiveBackTheSpeedTheyFound)
{
    TimeController& time = Start();
    time.ClickTimeButton(TimeController::SpeedFast);
    TimeController::Panel(true);
    TimeController::Panel(true);
    EXPECT_TRUE(TimeController::IsPaused());
    TimeController::Panel(false);
    EXPECT_TRUE(TimeController::IsPaused());
    TimeController::Panel(false);
    EXPECT_EQ(time.SelectedSpeed(), TimeController::SpeedFast);
    // One closing call too many must leave the count at zero. At minus one, the next panel would
    // merely bring it back to zero and not pause.
    TimeController::Panel(false);
    EXPECT_EQ(time.PanelLayers(), 0);
    EXPECT_EQ(time.SelectedSpeed(), TimeController::SpeedFast);
}

TEST_F(TimeControllerTest, APlaySpeedReleasesEveryLayerAndTheNextLayerPausesAgain)
{
    TimeController& time = Start();
    time.ClickTimeButton(TimeController::SpeedNormal);
    TimeController::Panel(true);
    TimeController::Panel(true);
    time.ClickTimeButton(TimeController::SpeedPause);
    EXPECT_EQ(time.PanelLayers(), 2) << "the selected speed pressed again changes nothing";

    time.ClickTimeButton(TimeController::SpeedNormal);
    EXPECT_EQ(time.PanelLayers(), 0);
    time.Update(1);
    EXPECT_EQ(TimeController::TotalDays(), 2);
    // The closing calls of the two panels arrive after the play speed has cleared their layers, so
    // they must find nothing to release and leave the speed alone.
    TimeController::Panel(false);
    TimeController::Panel(false);
    EXPECT_EQ(time.PanelLayers(), 0);
    EXPECT_EQ(time.SelectedSpeed(), TimeController::SpeedNormal);
    TimeController::Panel(true);
    EXPECT_TRUE(TimeController::IsPaused());
}

TEST_F(TimeControllerTest, PeriodsRunOnTheirDaysInTheirOrder)
{
    Start();
    // Day 1 is 01.01.1995, so 06.01 is day 6 and the first multiple of seven comes with the next
    // tick.
    TickUntil("06.01.1995");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "weekly"), 0);
    journal.clear();
    clock->Tick();
    EXPECT_THAT(journal, ElementsAre("daily1", "daily2", "daily3", "weekly", "end")) << "07.01: the first week";

    TickUntil("31.01.1995");
    journal.clear();
    clock->Tick();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "monthly"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "quarterly"), 0);

    TickUntil("28.02.1995");
    clock->Tick();
    EXPECT_EQ(TimeController::GetDateString(), "01.03.1995");

    TickUntil("31.03.1995");
    journal.clear();
    clock->Tick();
    EXPECT_THAT(journal, ::testing::IsSupersetOf({ "monthly", "quarterly" }));

    TickUntil("31.12.1995");
    journal.clear();
    host.keys.clear();
    clock->Tick();
    journal.erase(std::remove(journal.begin(), journal.end(), "weekly"), journal.end());
    EXPECT_THAT(journal, ElementsAre("daily1", "daily2", "daily3", "monthly", "quarterly", "yearly", "end"));
    EXPECT_EQ(host.keys["year"], "1996");
    EXPECT_EQ(TimeController::TotalDays(), 366);
}

TEST_F(TimeControllerTest, AFailingStepSkipsOnlyTheRestOfItsPeriod)
{
    Start();
    TickUntil("06.01.1995");
    // Failures are keyed by TotalDays. The next tick enters day 7, which also ends a week, so the
    // journal can show weekly and end still running after the daily steps broke off.
    failing["daily2"] = { 7 };
    journal.clear();
    clock->Tick();
    EXPECT_THAT(journal, ElementsAre("daily1", "weekly", "end"));
    ASSERT_EQ(host.dayErrors.size(), 1u);
    EXPECT_THAT(host.dayErrors[0], ::testing::HasSubstr("daily2 broke"));
    EXPECT_THAT(host.dayErrors[0], ::testing::HasSubstr("std::runtime_error"));
    EXPECT_FALSE(clock->UpdateErrorShown()) << "a single bad day only reports";
    EXPECT_EQ(SavesController::GetInt("time_update_error_consecutive_days", 0), 1);
    journal.clear();
    clock->Tick();
    EXPECT_THAT(journal, ElementsAre("daily1", "daily2", "daily3", "end"));
}

TEST_F(TimeControllerTest, TheSecondBadDayInARowStopsTheClockAndLocksSaving)
{
    TimeController& time = Start();
    time.ClickTimeButton(TimeController::SpeedNormal);
    // Day 105 ends a week, so two of its periods fail.
    failing["daily1"] = { 104, 105 };
    failing["weekly"] = { 105 };
    TickUntil("13.04.1995");
    // 13.04 is day 103 (90 + 13). An update of 1 s runs one day, so this one enters day 104 with
    // one failure and the next enters day 105 with two. That makes three reports, yet the stored
    // count goes by days and reaches 2.
    time.Update(1);
    EXPECT_EQ(TimeController::TotalDays(), 104);
    EXPECT_FALSE(time.UpdateErrorShown());
    EXPECT_FALSE(SavesController::SaveLocked());
    time.Update(1);
    ASSERT_TRUE(time.UpdateErrorShown());
    EXPECT_EQ(host.dayErrors.size(), 3u);
    EXPECT_TRUE(TimeController::IsPaused());
    EXPECT_EQ(time.PanelLayers(), 1) << "the panel shows once";
    EXPECT_TRUE(SavesController::SaveLocked());
    EXPECT_THAT(time.UpdateErrorText(), ::testing::HasSubstr("Save version: 1.1.0, game version: "));
    EXPECT_EQ(SavesController::GetInt("time_update_error_consecutive_days", 0), 2);

    time.ErrorContinueButtonClick(false);
    EXPECT_FALSE(time.UpdateErrorShown());
    EXPECT_FALSE(SavesController::SaveLocked());
    EXPECT_EQ(time.SelectedSpeed(), TimeController::SpeedNormal);
    EXPECT_FALSE(SavesController::GetBool("ignore_time_update_errors", false));
}

TEST_F(TimeControllerTest, LeavingTheGameWithTheErrorPanelOpenLetsTheNextGameSave)
{
    Start();
    failing["daily1"] = { 100, 101 };
    // 101 ticks from day 1 end on day 102, one good day after the second failure. That good day
    // must close neither the panel nor the lock.
    for (int day = 1; day < 102; ++day)
        clock->Tick();
    ASSERT_TRUE(clock->UpdateErrorShown());
    ASSERT_TRUE(SavesController::SaveLocked());
    clock.reset(); // the game scene unloads after its refused save
    EXPECT_FALSE(SavesController::SaveLocked());
}

TEST_F(TimeControllerTest, BadDaysWithAGoodDayBetweenOnlyReport)
{
    Start();
    // Day 101 is good, so the failure on day 102 starts a new run of one instead of making it two.
    failing["daily1"] = { 100, 102 };
    for (int day = 1; day < 103; ++day)
        clock->Tick();
    EXPECT_EQ(host.dayErrors.size(), 2u);
    EXPECT_FALSE(clock->UpdateErrorShown());
    EXPECT_EQ(SavesController::GetInt("time_update_error_last_day", 0), 102);
}

TEST_F(TimeControllerTest, TheCountOfBadDaysLivesInTheSave)
{
    Start();
    failing["daily1"] = { 5 };
    TickUntil("05.01.1995");
    // The clock writes its date on this event. Without it the slot would hold no date, and the
    // second Start would begin a new game on day 1.
    SavesController::OnSaveEvent().emit();
    clock.reset();

    // The game is loaded again from what was saved: the next day's failure is the second in a row.
    Start();
    EXPECT_EQ(TimeController::TotalDays(), 5);
    failing["daily1"] = { 6 };
    clock->Tick();
    EXPECT_TRUE(clock->UpdateErrorShown());
}

TEST_F(TimeControllerTest, IgnoringErrorsKeepsReportingButNeverStopsTheClock)
{
    TimeController& time = Start();
    failing["daily1"] = { 2, 3, 4, 5 };
    time.Tick();
    time.Tick();
    ASSERT_TRUE(time.UpdateErrorShown());
    time.ErrorContinueButtonClick(true);
    EXPECT_TRUE(SavesController::GetBool("ignore_time_update_errors", false));
    // Days 4 and 5 still reach the host, but the stored last day stays at 3: once errors are
    // ignored, the run of bad days is no longer tracked.
    time.Tick();
    time.Tick();
    EXPECT_FALSE(time.UpdateErrorShown());
    EXPECT_EQ(host.dayErrors.size(), 4u);
    EXPECT_EQ(SavesController::GetInt("time_update_error_last_day", 0), 3);
}

TEST_F(TimeControllerTest, LeavingTheSceneWithThePanelOpenFreesSavingForTheNextScene)
{
    Start();
    failing["daily1"] = { 2, 3 };
    clock->Tick();
    clock->Tick();
    ASSERT_TRUE(SavesController::SaveLocked());
    clock.reset();
    EXPECT_FALSE(SavesController::SaveLocked());
}

TEST_F(TimeControllerTest, AFailingEndOfDayEndsTheTickButNotTheFrameLoop)
{
    DaySteps steps = Steps();
    steps.endOfDay = { { "hud", [] { throw std::runtime_error("hud broke"); } } };
    clock = std::make_unique<TimeController>(std::move(steps), &host);
    clock->LoadData();
    // Exceptions from period steps are caught and reported, but one from an end-of-day step leaves
    // Tick. InTick must be reset on that way out too, or the clock would go on claiming to be
    // inside a day.
    EXPECT_THROW(clock->Tick(), std::runtime_error);
    EXPECT_FALSE(TimeController::InTick());

    clock->ClickTimeButton(TimeController::SpeedFast);
    // At fast speed a day takes 0.4 s, so the second 0.3 s brings day 3. Its exception ends up in
    // the error log and does not come out of Advance.
    EXPECT_NO_THROW(FrameClock::Instance().Advance(0.3));
    EXPECT_NO_THROW(FrameClock::Instance().Advance(0.3));
    EXPECT_EQ(TimeController::TotalDays(), 3);
    EXPECT_FALSE(errors.empty());
}

TEST_F(TimeControllerTest, AStepAfterTheDaySeesTheWholeDayDone)
{
    DaySteps steps = Steps();
    bool sawEveryPeriod = false;
    // The step goes first among the monthly ones, so work done on the spot would come before
    // yearly. RunAfterDay holds it back until the tick is over.
    steps.monthly.insert(steps.monthly.begin(), { "backup", [&] {
                                                     TimeController::RunAfterDay([&] {
                                                         sawEveryPeriod = !TimeController::InTick()
                                                             && std::find(journal.begin(), journal.end(), "yearly")
                                                                 != journal.end();
                                                         throw std::runtime_error("disk full");
                                                     });
                                                 } });
    clock = std::make_unique<TimeController>(std::move(steps), &host);
    clock->LoadData();
    TickUntil("01.01.1996");
    EXPECT_TRUE(sawEveryPeriod);
    // From 01.02.1995 to 01.01.1996 a month begins twelve times. These failures go to
    // ReportException, so they do not count as bad days.
    EXPECT_EQ(host.exceptions.size(), 12u) << "each month's failure was reported, none stopped the clock";
    EXPECT_TRUE(host.dayErrors.empty());
}

TEST_F(TimeControllerTest, TheDateIsSavedAndLoadedAgainAsItWas)
{
    TimeController& time = Start();
    TickUntil("17.03.1996");
    TimeController::SetTimeScaleMultiplier(2.5f);
    SavesController::OnSaveEvent().emit();
    const std::string first = SavesController::GetFile("time_data", "");
    // 441 is 365 for 1995 plus 31 + 28 + 17. The text is compared whole, so a change in key order
    // or number format fails as well.
    EXPECT_EQ(first, R"({"day":17,"month":3,"year":1996,"totalDays":441,"timeScaleMultiplier":2.5,"startYear":1995})");
    (void)time;
    clock.reset();

    Start();
    EXPECT_EQ(TimeController::GetDateString(), "17.03.1996");
    EXPECT_EQ(TimeController::TotalDays(), 441);
    SavesController::OnSaveEvent().emit();
    EXPECT_EQ(SavesController::GetFile("time_data", ""), first);
}

TEST_F(TimeControllerTest, OlderRecordsTakeTheirMissingValuesFromTheDefaults)
{
    // The record lacks startYear and timeScaleMultiplier: the first is taken from start_date, the
    // second is 1. The current date still comes from the record.
    SavesController::SetFile("time_data", R"({"day":3,"month":2,"year":1997,"totalDays":750})");
    BalanceValuesController::SetString("start_date", "01.01.1990");
    Start();
    EXPECT_EQ(TimeController::StartYear(), 1990);
    EXPECT_EQ(TimeController::TimeScaleMultiplier(), 1);
    EXPECT_EQ(host.keys["year"], "1997");
}

TEST_F(TimeControllerTest, ARecordOffTheCalendarFailsTheLoad)
{
    // The last record is empty yet present, which must count as a broken save and not as a new
    // game.
    for (const char* record : { R"({"day":1,"month":13,"year":1997})", R"({"day":30,"month":2,"year":1997})",
             R"({"day":0,"month":2,"year":1997})", R"({"day":"x"})", "" }) {
        // The right side of the unique_ptr assignment runs first, so without this reset the old
        // clock would still exist while the new one is built.
        clock.reset();
        SavesController::SetFile("time_data", record);
        clock = std::make_unique<TimeController>(Steps(), &host);
        EXPECT_ANY_THROW(clock->LoadData()) << record;
    }
}

TEST_F(TimeControllerTest, AMalformedStartDateFailsTheLoadOfANewGame)
{
    // GetDateDays counts a short text such as 1995 as zero days, but as a start date it must fail.
    for (const char* start : { "1995", "xx.01.1995", "31.02.1995", "01.00.1995" }) {
        clock.reset();
        BalanceValuesController::SetString("start_date", start);
        clock = std::make_unique<TimeController>(Steps(), &host);
        EXPECT_ANY_THROW(clock->LoadData()) << start;
    }
}

TEST_F(TimeControllerTest, OnlyALoadedClockWritesTheDate)
{
    clock = std::make_unique<TimeController>(Steps(), &host);
    // A clock that has not loaded holds no date from the slot, so writing now could replace a good
    // record.
    SavesController::OnSaveEvent().emit();
    EXPECT_FALSE(SavesController::HasFile("time_data")) << "before its record was read the clock writes nothing";
    clock->LoadData();
    clock->LoadData();
    SavesController::OnSaveEvent().emit();
    EXPECT_TRUE(SavesController::HasFile("time_data"));

    // A destroyed clock must no longer answer the save event, or the text set next would be
    // overwritten.
    clock.reset();
    SavesController::SetFile("time_data", "kept");
    SavesController::OnSaveEvent().emit();
    EXPECT_EQ(SavesController::GetFile("time_data", ""), "kept");
}

} // namespace
} // namespace brannoch::testing
