/*
 * Tests the HUD as a whole: notification bubbles, income and expense texts, the overlay panel
 * queue, the two layouts, the sold-out dialog, the company figures and the idle-studio warning.
 * Most tests ask the HUD for something, let game days or real time pass, and then look at the fake
 * elements and the clock's pause layers. Waits are chosen to land inside or just beyond a delay,
 * so changing a duration in the HUD can move a check to the wrong side of it. Texts raised inside
 * a game day are checked after the tick, because the HUD gathers them until the day ends.
 */
#include "interface/hud/HudFixture.h"

#include "core/company/PlayerConsole.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"

#include <string>
#include <utility>
#include <vector>

namespace brannoch::testing {
namespace {

class NotificationsTest : public HudFixture {
protected:
    NotificationsTest()
    {
        bubble.active = false;
        // Stores when each bubble appeared, counted from the start of the test. The frame clock is
        // shared and keeps running between tests, so its absolute time says nothing. The start is
        // read when the signal fires, which is why it may be set after connecting.
        shown = hud->onNotificationChanged.connect([this] { times.push_back(FrameClock::Instance().Now() - start); });
        start = FrameClock::Instance().Now();
    }
    std::vector<double> times;
    double start = 0;
    sigc::connection shown;
};

TEST_F(NotificationsTest, KeepThreeSecondsApartAndNeverOverlap)
{
    // Given three strings, the call takes a title, a text and an icon; given two, a text and an
    // icon.
    hud->ShowNotification("Research", "A new technology is ready", "icon.research");
    hud->ShowNotification("plain text", "icon.news");
    Wait(1);
    // Asked for after 1 s, this one still waits behind the second and appears at 6 s. The 8 s
    // waited in total cover all three.
    hud->ShowNotification("third", "icon.news");
    Wait(7);
    // An ASSERT, because the lines below index into the vector.
    ASSERT_EQ(times.size(), 3U);
    EXPECT_NEAR(times[0], 0, 0.05);
    EXPECT_NEAR(times[1], 3, 0.05);
    EXPECT_NEAR(times[2], 6, 0.05);
    EXPECT_EQ(bubbleText.text, "third");
    EXPECT_EQ(hud->NotificationIcon(), "icon.news");
    // Once the last bubble has faded, a still HUD runs nothing per frame.
    Wait(3);
    EXPECT_EQ(tweener.Count(), 0U);
    EXPECT_FALSE(hud->RunsEveryFrame());
}

TEST_F(NotificationsTest, WaitForAnOpenAppAndShowAtOnceAfterIt)
{
    world.appOpened = true;
    bool clicked = false;
    hud->ShowNotification("Employees", "A candidate waits", "icon.employees", [&] { clicked = true; });
    // Longer than the three-second spacing, so only the open app can be holding the bubble back.
    Wait(5);
    EXPECT_TRUE(times.empty());
    world.appOpened = false;
    Wait(0.1);
    ASSERT_EQ(times.size(), 1U);
    // The bubble comes within 0.05 s, or three frames, of the app closing and does not wait for a
    // new three-second slot.
    EXPECT_NEAR(times[0], 5, 0.05);
    EXPECT_EQ(bubbleText.text, "<b>Employees</b>\nA candidate waits");
    EXPECT_TRUE(bubble.active);
    hud->ClickNotification();
    EXPECT_TRUE(clicked);
    // The bubble stays for its lifetime, then fades away.
    Wait(hud->notificationLifetime + 0.6);
    EXPECT_FALSE(bubble.active);
}

TEST_F(NotificationsTest, BubbleWithoutALabelShowsNothingButKeepsItsSlot)
{
    UIController::Elements elements;
    // The panel has its elements but no label to write to.
    elements.legacyNotificationPanel = { &bubble, &bubble, nullptr };
    hud->SetElements(elements);
    hud->ShowNotification("lost", "icon.news");
    hud->ShowNotification("kept", "icon.news");
    // Long enough for both turns to come up; neither may be reported as shown.
    Wait(3.1);
    ASSERT_TRUE(times.empty());
}

class PopTextsTest : public HudFixture {
protected:
    PopTextsTest()
    {
        // The texts are stored in lower case, and the HUD shows them with a capital: "weekly
        // expenses" appears as "Weekly expenses".
        LanguageController::AddLocalizationStrings(
            { "awards", "games_maintenance", "weekly_expenses", "marketing_expenses" },
            { "awards", "games maintenance", "weekly expenses", "marketing" });
    }
};

TEST_F(PopTextsTest, WeeklyExpensesOfOneDayShowAsOneTextAtItsEnd)
{
    daily = [this] {
        // The last argument marks a weekly expense. The three add up to 1,200 + 300 + 4,500 =
        // 6,000 under a common name.
        hud->ShowExpense("games_maintenance", 1200, true);
        hud->ShowExpense("consoles_maintenance", 300, true);
        hud->ShowExpense("marketing_expenses", 4500, true);
        EXPECT_EQ(expenses.text, "") << "nothing shows inside the tick";
    };
    hud->StartUpdate();
    clock->Tick();
    // The text appears only after the tick, so the interface needs some frames before it can be
    // read.
    Wait(0.6);
    EXPECT_NE(expenses.text.find("Weekly expenses"), std::string::npos) << expenses.text;
    EXPECT_NE(expenses.text.find("-6,000$"), std::string::npos) << expenses.text;

    // A single weekly expense keeps its own name; one outside a tick shows at once under its own.
    daily = [this] { hud->ShowExpense("games_maintenance", 700, true); };
    // Lets the first text's time run out; otherwise the next one would still be waiting when it is
    // checked.
    Wait(3);
    clock->Tick();
    Wait(0.6);
    EXPECT_NE(expenses.text.find("Games maintenance"), std::string::npos) << expenses.text;
    EXPECT_NE(expenses.text.find("-700$"), std::string::npos);
    daily = {};
    Wait(3);
    hud->ShowExpense("marketing_expenses", 50, true);
    Wait(0.6);
    EXPECT_NE(expenses.text.find("Marketing"), std::string::npos) << expenses.text;
}

TEST_F(PopTextsTest, IncomeAndExpenseCarryTheirSignAndColour)
{
    // An income of zero is still an income and carries the plus sign and the green colour.
    hud->ShowIncome("awards", 0);
    Wait(0.6);
    EXPECT_NE(expenses.text.find("+0$"), std::string::npos) << expenses.text;
    EXPECT_NE(expenses.text.find("<color=#7EE0B0"), std::string::npos) << expenses.text;
    EXPECT_TRUE(expenses.active);
    // Together with the 0.6 s before, this passes the three seconds a text keeps its place.
    Wait(2.5);
    hud->ShowExpense("awards", 1500, false);
    Wait(0.6);
    EXPECT_NE(expenses.text.find("-1,500$"), std::string::npos) << expenses.text;
    EXPECT_NE(expenses.text.find("<color=#FF7B7B"), std::string::npos) << expenses.text;
    Wait(2.5);
    EXPECT_FALSE(expenses.active);
}

TEST_F(PopTextsTest, BurstAddsUpByNameAndSignAndShowsInOrderWithoutABacklog)
{
    // Far more texts than can show one each 3 s arrive while an app is open: each joins the waiting text of its name
    // and sign, and none costs work per frame while it waits.
    world.appOpened = true;
    // 600 calls collapse into three waiting sums: awards +200,000, games maintenance -2,000 and
    // awards -1,000. Income and expense of one name stay apart.
    for (int i = 0; i < 200; ++i) {
        hud->ShowIncome("awards", 1000);
        hud->ShowExpense("games_maintenance", 10, false);
        hud->ShowExpense("awards", 5, false);
    }
    // More than one text's turn, so a queue that ignored the open app would have shown something
    // by now.
    Wait(4);
    EXPECT_EQ(expenses.text, "") << "nothing shows over an open app";
    EXPECT_EQ(tweener.Count(), 0U);
    world.appOpened = false;
    // Enough for the first sum to appear, which closes it to later amounts.
    Wait(0.1);
    // While the first shows, a sum joins the expense still waiting; an income of the name just shown waits anew.
    hud->ShowExpense("games_maintenance", 1, false);
    hud->ShowIncome("awards", 7);
    // The order is that in which each name and sign first arrived. The late 1 has joined the
    // waiting 2,000, while the late 7 forms a new entry at the end.
    const std::vector<std::pair<std::string, std::string>> shown { { "Awards", "+200,000$" },
        { "Games maintenance", "-2,001$" }, { "Awards", "-1,000$" }, { "Awards", "+7$" } };
    // With the 0.1 s above, the first check falls one second into the first text. Steps of 3 s
    // then keep the later checks at the same point of each turn.
    Wait(0.9);
    for (const auto& [label, sum] : shown) {
        EXPECT_NE(expenses.text.find(label + ":"), std::string::npos) << expenses.text;
        EXPECT_NE(expenses.text.find(sum), std::string::npos) << sum << " in " << expenses.text;
        Wait(3);
    }
    EXPECT_FALSE(hud->RunsEveryFrame());
}

class OverlayQueueTest : public HudFixture {
protected:
    OverlayQueueTest()
    {
        // The clock has to run at a known speed, so that a test can see the pause begin and the
        // speed return after it.
        clock->ClickTimeButton(TimeController::SpeedNormal);
        for (FakeElement* element : { &bg1, &fg1, &bg2, &fg2, &card1, &card2 })
            element->active = false;
    }
    OverlayPanel Panel(FakeElement& bg, FakeElement& fg, FakeElement& card, int& opened)
    {
        OverlayPanel panel;
        panel.bgCanvas = &bg;
        panel.fgCanvas = &fg;
        // Both panels share one animation image, so its state does not tell them apart.
        panel.animImage = &image;
        panel.panels = { &card };
        // Counts into the test's own number, which tells a panel that was really opened from one
        // that is only queued.
        panel.openAction = [&opened] { ++opened; };
        return panel;
    }
    FakeElement bg1, fg1, bg2, fg2, card1, card2, image;
    int opened1 = 0;
    int opened2 = 0;
};

TEST_F(OverlayQueueTest, HoldsOnePauseLayerFromTheFirstPanelToTheLastClose)
{
    hud->ShowOverlayPanel(Panel(bg1, fg1, card1, opened1));
    hud->ShowOverlayPanel(Panel(bg2, fg2, card2, opened2));
    // Two panels are queued but only one pause layer is held; a layer per panel would need as many
    // releases to get the game going again.
    EXPECT_EQ(clock->PanelLayers(), 1);
    EXPECT_TRUE(TimeController::IsPaused());
    EXPECT_TRUE(UIController::CheckScreenBlocked());
    EXPECT_EQ(world.launcherHides, 1);
    Wait(0.5);
    EXPECT_TRUE(bg1.active);
    EXPECT_TRUE(card1.active);
    EXPECT_FALSE(basics.active);
    // Only the panel in front runs its open action; the second waits for its turn.
    EXPECT_EQ(opened1, 1);
    EXPECT_EQ(opened2, 0);

    hud->CloseOverlayPanel();
    Wait(0.6);
    EXPECT_FALSE(bg1.active);
    EXPECT_FALSE(fg1.active);
    EXPECT_TRUE(fg2.active);
    EXPECT_TRUE(card2.active);
    EXPECT_EQ(opened2, 1);
    // The pause holds across the change of panels, so no game time can slip in between.
    EXPECT_EQ(clock->PanelLayers(), 1);

    hud->CloseOverlayPanel();
    Wait(0.6);
    EXPECT_EQ(hud->OverlayPanelsCount(), 0U);
    EXPECT_EQ(clock->PanelLayers(), 0);
    EXPECT_FALSE(TimeController::IsPaused());
    // The speed chosen before the first panel is back, not just any running speed.
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedNormal);
    EXPECT_TRUE(basics.active);
    EXPECT_FALSE(UIController::CheckScreenBlocked());
}

TEST_F(OverlayQueueTest, SecondCloseWhileClosingLeavesTheNextPanelOpen)
{
    hud->ShowOverlayPanel(Panel(bg1, fg1, card1, opened1));
    hud->ShowOverlayPanel(Panel(bg2, fg2, card2, opened2));
    Wait(0.5);
    hud->CloseOverlayPanel();
    Wait(0.05);
    // 0.05 s into the closing, this call must not count against the panel that is next in line.
    hud->CloseOverlayPanel();
    Wait(0.6);
    EXPECT_EQ(hud->OverlayPanelsCount(), 1U);
    EXPECT_TRUE(fg2.active);
    EXPECT_EQ(clock->PanelLayers(), 1);
    // Now the second panel is really open, and the same call closes it.
    hud->CloseOverlayPanel();
    Wait(0.6);
    EXPECT_EQ(clock->PanelLayers(), 0);
    // Closing an empty queue does nothing.
    hud->CloseOverlayPanel();
    EXPECT_EQ(clock->PanelLayers(), 0);
}

TEST_F(OverlayQueueTest, CloseBeforeTheOpenStepCancelsIt)
{
    hud->ShowOverlayPanel(Panel(bg1, fg1, card1, opened1));
    // Shorter than the delay before the panel opens, so the close arrives while nothing of it is
    // visible yet.
    Wait(0.05);
    hud->CloseOverlayPanel();
    Wait(0.6);
    EXPECT_FALSE(bg1.active);
    // The basic overlays must be back and the pause released even though the panel never came up.
    EXPECT_TRUE(basics.active);
    EXPECT_EQ(clock->PanelLayers(), 0);
}

TEST_F(OverlayQueueTest, HandOverTakesTheFrontPlaceWithThePauseHeld)
{
    hud->ShowOverlayPanel(Panel(bg1, fg1, card1, opened1));
    Wait(0.5);
    // The new panel replaces the front one instead of queueing behind it, so the count stays 1 and
    // its open action runs within the call.
    hud->HandOverOverlayPanel(Panel(bg2, fg2, card2, opened2), 0.4f);
    EXPECT_EQ(hud->OverlayPanelsCount(), 1U);
    EXPECT_EQ(opened2, 1);
    EXPECT_TRUE(bg2.active);
    EXPECT_TRUE(fg2.active);
    EXPECT_FALSE(image.active) << "no cover between the two";
    EXPECT_TRUE(bg1.active) << "the leaving panel stays while the pages slide";
    EXPECT_EQ(clock->PanelLayers(), 1);
    // Past the 0.4 s given for the slide, after which the old panel is hidden.
    Wait(0.5);
    EXPECT_FALSE(bg1.active);
    EXPECT_FALSE(fg1.active);
    EXPECT_TRUE(card2.active);
    EXPECT_FALSE(basics.active);
    EXPECT_EQ(clock->PanelLayers(), 1);

    // One close is enough, because the panel that was replaced left the queue at the hand-over.
    hud->CloseOverlayPanel();
    Wait(0.6);
    EXPECT_EQ(hud->OverlayPanelsCount(), 0U);
    EXPECT_EQ(clock->PanelLayers(), 0);
    EXPECT_TRUE(basics.active);
}

TEST_F(OverlayQueueTest, HandOverWithNothingInFrontQueuesAsUsual)
{
    // With no panel to replace, the new one takes its own pause layer and opens after the usual
    // delay.
    hud->HandOverOverlayPanel(Panel(bg2, fg2, card2, opened2), 0.4f);
    EXPECT_EQ(hud->OverlayPanelsCount(), 1U);
    EXPECT_EQ(clock->PanelLayers(), 1);
    Wait(0.5);
    EXPECT_TRUE(bg2.active);
    EXPECT_EQ(opened2, 1);
}

class LayoutTest : public HudFixture { };

TEST_F(LayoutTest, BottomBarNeedsTheSettingAndAFinishedTutorial)
{
    struct Case {
        bool tutorialFinished;
        bool bottomSetting;
        bool bottom;
    };
    // Either setting alone keeps the classic layout; only the last case has both.
    for (const Case c : { Case { false, true, false }, { true, false, false }, { true, true, true } }) {
        SavesController::SetBoolSetting(UIController::TutorialFinishedKey, c.tutorialFinished);
        SavesController::SetBoolSetting(UIController::BottomLayoutSettingKey, c.bottomSetting);
        // The settings are read here, so the mode is checked after this call and not straight
        // after writing them.
        hud->RefreshMainUILayoutMode();
        EXPECT_EQ(hud->BottomLayoutModeEnabled(), c.bottom);
        EXPECT_EQ(classicOnly.active, !c.bottom);
        EXPECT_EQ(bottomOnly.active, c.bottom);
        EXPECT_EQ(world.layouts.back(), c.bottom);
    }
    // The bottom-bar layout names the kind of amount instead of the caller's key.
    LanguageController::AddLocalizationStrings({ "expenses" }, { "expenses" });
    // The last case has left the bottom layout on, so the text goes to the bottom label.
    hud->ShowExpense("games_maintenance", 100, false);
    Wait(0.6);
    EXPECT_NE(bottomExpenses.text.find("Expenses"), std::string::npos) << bottomExpenses.text;
}

class SoldOutTest : public HudFixture {
protected:
    SoldOutTest()
    {
        LanguageController::AddLocalizationStrings({ "all_copies_sold" }, { "all copies of {0} are sold" });
        clock->ClickTimeButton(TimeController::SpeedNormal);
        CompanyDataController::AddConsole(Console("Orbit", 70));
        CompanyDataController::AddConsole(Console("Nimbus", 50));
    }
    static PlayerConsole Console(const std::string& title, int cost)
    {
        PlayerConsole console;
        console.title = title;
        console.productionCost = cost;
        // Produced and sold are equal: nothing is left in stock, which is the situation the dialog
        // asks about.
        console.copiesProduced = 100000;
        console.copiesSold = 100000;
        return console;
    }
    // The lookup result is dereferenced unchecked, so the title has to be one that was added.
    // Asking again after a purchase gives the current record.
    static const PlayerConsole& Stored(const std::string& title) { return *CompanyDataController::GetConsole(title); }
};

TEST_F(SoldOutTest, HalfTheBalanceBuysWholeThousandsOfCopies)
{
    SetBalance(1000000);
    hud->ShowConsoleAdditionalCopiesPanel(Stored("Orbit"));
    EXPECT_EQ(clock->PanelLayers(), 1);
    hud->ProduceMoreCopiesClick();
    // Half of 1,000,000 is 500,000; at 70 each that pays for 7,142 copies, cut to 7,000. They cost
    // 490,000 and leave 510,000.
    EXPECT_EQ(hud->AdditionalCopies(), 7000);
    EXPECT_EQ(hud->ConsoleAdditionalCopiesBalanceText(), "<alpha=#AA>1,000,000$ -> <alpha=#FF> 510,000$ ");
    hud->ConfirmAdditionalCopiesProduction();
    EXPECT_EQ(FinancesController::Balance(), 510000);
    EXPECT_EQ(Stored("Orbit").copiesProduced, 107000);
    EXPECT_EQ(Stored("Orbit").expenses, 490000);
    // The purchase is booked on the console too: its profit started at 0 and drops by the full
    // cost.
    EXPECT_EQ(Stored("Orbit").profit, -490000);
    EXPECT_FALSE(hud->ConsoleAdditionalCopiesShown());
    EXPECT_EQ(clock->PanelLayers(), 0);
    EXPECT_FALSE(TimeController::IsPaused());
}

TEST_F(SoldOutTest, CompanyInDebtBuysNothingAndTheConsoleStaysAsItWas)
{
    SetBalance(-200000);
    hud->ShowConsoleAdditionalCopiesPanel(Stored("Orbit"));
    hud->ProduceMoreCopiesClick();
    // Even the slider at its far end may not offer copies to a company without money.
    hud->ConsoleAdditionalCopiesSliderValueChanged(100);
    EXPECT_EQ(hud->AdditionalCopies(), 0);
    // Confirming zero copies closes the dialog and releases the pause but books nothing.
    hud->ConfirmAdditionalCopiesProduction();
    EXPECT_EQ(Stored("Orbit").copiesProduced, 100000);
    EXPECT_EQ(Stored("Orbit").expenses, 0);
    EXPECT_EQ(FinancesController::Balance(), -200000);
    EXPECT_EQ(clock->PanelLayers(), 0);
    // The last argument is 0 here, and that gives no copies however large the balance.
    EXPECT_EQ(UIController::CopiesFor(1000000, 50, 0), 0);
}

TEST_F(SoldOutTest, TheQuestionNamesAMarkedUpConsoleAsItWasTyped)
{
    // The title holds both markup and a placeholder. It must come through as plain characters,
    // with neither the tag applied nor the {0} filled in.
    const std::string title = "<b>Orb</b> {0}";
    CompanyDataController::AddConsole(Console(title, 70));
    hud->ShowConsoleAdditionalCopiesPanel(Stored(title));
    const std::string& text = hud->ConsoleAdditionalCopiesText();
    EXPECT_EQ(RichText::PlainText(text), "All copies of " + title + " are sold");
}

TEST_F(SoldOutTest, TwoConsolesOfOneDayAskOneAfterTheOther)
{
    SetBalance(1000000);
    hud->ShowConsoleAdditionalCopiesPanel(Stored("Orbit"));
    hud->ShowConsoleAdditionalCopiesPanel(Stored("Nimbus"));
    // Asking twice for the same console adds no second question: after Nimbus is answered once
    // below, the dialog is gone.
    hud->ShowConsoleAdditionalCopiesPanel(Stored("Nimbus"));
    EXPECT_EQ(clock->PanelLayers(), 1);
    EXPECT_NE(hud->ConsoleAdditionalCopiesText().find("Orbit"), std::string::npos);
    // Answering for Orbit brings up Nimbus in the same step, and the one pause layer stays in
    // place.
    hud->StopConsoleSalesClick();
    EXPECT_EQ(world.stoppedSales, std::vector<std::string> { "Orbit" });
    ASSERT_TRUE(hud->ConsoleAdditionalCopiesShown());
    EXPECT_NE(hud->ConsoleAdditionalCopiesText().find("Nimbus"), std::string::npos);
    EXPECT_EQ(clock->PanelLayers(), 1);
    hud->ProduceMoreCopiesClick();
    // Cancelling leaves only the production page; the question itself stays open and still needs
    // an answer.
    hud->CancelAdditionalCopiesProduction();
    EXPECT_FALSE(hud->ConsoleAdditionalCopiesProductionShown());
    hud->StopConsoleSalesClick();
    EXPECT_FALSE(hud->ConsoleAdditionalCopiesShown());
    EXPECT_EQ(clock->PanelLayers(), 0);
    EXPECT_FALSE(TimeController::IsPaused());
    // The dialog does not block the screen.
    EXPECT_FALSE(UIController::CheckScreenBlocked());
}

class FiguresTest : public HudFixture {
protected:
    FiguresTest() { idle.active = false; }
};

TEST_F(FiguresTest, ChangesBetweenDaysShowAtOnceAndInsideADayCountAtItsEnd)
{
    hud->StartUpdate();
    // Lets the figures finish their opening count, so the next change is seen on its own.
    Wait(0.6);
    SetBalance(1234567);
    // No time has passed since the change, so outside a game day the label is written directly.
    EXPECT_EQ(balance.text, "<sprite=0> 1,234,000");
    FinancesController::SetFans(45678);
    EXPECT_EQ(fans.text, "<sprite=1> 45,600");

    daily = [this] { SetBalance(-15500); };
    clock->Tick();
    // Straight after the tick the label is still on its way to the new value; the 0.6 s that
    // follow let it arrive.
    EXPECT_NE(balance.text, "<sprite=0> -15,000");
    Wait(0.6);
    EXPECT_EQ(balance.text, "<sprite=0> -15,000");
    EXPECT_EQ(fans.text, "<sprite=1> 45,600");
    EXPECT_EQ(research.text, "<sprite=2> 127");
    EXPECT_EQ(date.text, "<sprite=3> " + TimeController::GetDateString());
    hud->OnResearchPointsChanged(4321);
    EXPECT_EQ(research.text, "<sprite=2> 4,321");
}

TEST_F(FiguresTest, IdleStudioIsWarnedAtTheEighthDayEndAndTheCountResetsWhenBusy)
{
    hud->StartUpdate(); // the first day end: one idle day
    for (int day = 2; day <= 7; ++day)
        clock->Tick();
    EXPECT_FALSE(hud->TeamNotWorkingShown());
    // The start counted one day and the loop six more, so this is the eighth.
    clock->Tick();
    EXPECT_TRUE(hud->TeamNotWorkingShown());
    EXPECT_EQ(SavesController::GetInt(UIController::TeamNotWorkingDaysKey, 0), 8);

    // Gives the studio work. The warning goes away within frames, but the stored count is reset
    // only at the next day's end.
    CompanyDataController::AddDevelopmentProcess("Tools", false, "", "", "", 30, false);
    Wait(0.1);
    EXPECT_FALSE(hud->TeamNotWorkingShown()) << "hidden in the frame the studio starts work";
    clock->Tick();
    EXPECT_EQ(SavesController::GetInt(UIController::TeamNotWorkingDaysKey, 0), 0);
}

TEST_F(FiguresTest, LoadingAGameDoesNotCountAnotherIdleDay)
{
    // Two ticks move the game past its first day, which sets this start apart from that of a new
    // game.
    clock->Tick();
    clock->Tick();
    SavesController::SetInt(UIController::TeamNotWorkingDaysKey, 3);
    hud->StartUpdate(); // a game loaded on its third day, already counted when it was saved
    EXPECT_EQ(SavesController::GetInt(UIController::TeamNotWorkingDaysKey, 0), 3);
}

TEST_F(FiguresTest, GameLoadedAfterSevenIdleDaysWarnsAtOnce)
{
    SavesController::SetInt(UIController::TeamNotWorkingDaysKey, 7);
    // The clock has not ticked, so the start counts the first day's end: 7 + 1 reaches the eighth
    // day.
    hud->StartUpdate();
    EXPECT_TRUE(hud->TeamNotWorkingShown());
}

TEST_F(FiguresTest, ListenersLeaveWithTheHud)
{
    hud->StartUpdate();
    // Destroys the HUD while the clock and the finances live on. The fixture's own reset later
    // finds an empty pointer and does nothing.
    hud.reset();
    SetBalance(5000); // would reach a destroyed HUD
    FinancesController::SetFans(10);
    clock->Tick();
    // Getting this far is the result: none of the three signals above ran into the HUD.
    SUCCEED();
}

} // namespace
} // namespace brannoch::testing
