/*
 * Forces a chosen random event to strike in a running studio, then plays it with the mouse or
 * takes its picture. StrikeTomorrow rigs the scheduler's weights, delay and probability, and
 * RunClockUntilTheEvent lets the days run until the card shows; they must be called in that order.
 * The donation test goes on through the menu and a restart to see that its effects were saved. The
 * screenshot tests share the same steps and stop once the card is complete.
 */
#include "journeys/HudJourney.h"

#include "core/finances/FinancesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "journeys/ScreenshotJourney.h"
#include "market/events/RandomEventPanel.h"
#include "market/events/RandomEventsController.h"
#include "studio/offices/OfficesController.h"

namespace brannoch::testing {
namespace {

/// The studio in play, where the scheduler strikes on the next day with one money or market event.
class MarketEventsJourney : public HudJourney {
protected:
    // Set in the constructor, so it is already in place when SetUp runs.
    MarketEventsJourney() { randomEvents = true; }

    /// Only `key` can be drawn, and tomorrow's roll succeeds.
    static void StrikeTomorrow(const std::string& key)
    {
        RandomEventsController& scheduler = RandomEventsController::Instance();
        // Done before the weights are written, so nothing it changes in them survives the loop
        // below.
        scheduler.SelectRandomEvent();
        IntDictionary& weights = scheduler.Data().eventProbabilities;
        // Goes over a copy of the entries, because Set changes the dictionary during the loop.
        // Only keys already present are touched: the chosen one gets 10 and the others 0, which
        // leaves them no chance in the draw.
        for (const auto& [other, weight] : std::vector(weights.Entries()))
            weights.Set(other, other == key ? 10 : 0);
        scheduler.Data().delay = 0;
        scheduler.Data().eventProbability = 1;
    }
    void RunClockUntilTheEvent()
    {
        // The clock is not paused again here; a test that needs the figures to stand still has to
        // do that itself.
        TimeController::Instance().ClickTimeButton(TimeController::SpeedNormal);
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventCard"); }, 10));
    }
    void BackInMenuAndPlayAgain()
    {
        ScenesController::LoadMainMenu();
        ASSERT_TRUE(AdvanceUntil(
            [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
        // Starting anew after the return to the menu means the figures checked later come from the
        // save and not from memory.
        Restart();
        Click("playButton");
        ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    }
};

TEST_F(MarketEventsJourney, ADonationIsChosenWithTheMouseAndTheMoneyStaysGivenAfterALoad)
{
    // Enough for the gift of 500,000 but far below the 10,000,000 of choice 2, so one event shows
    // both an accepted and a refused donation.
    FinancesController::AddMoney(2'000'000, FinancesController::IncomeType::Game);
    StrikeTomorrow("charity");
    RunClockUntilTheEvent();
    EXPECT_EQ(RandomEventPanel::Current()->Key(), "charity");
    // Taken once the card is up, so income or costs of the days before it do not blur the
    // differences checked below.
    const std::int64_t balance = FinancesController::Balance();
    const std::int64_t fans = FinancesController::Fans();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventChoice3"); }, 4));
    Advance(0.3);
    EXPECT_TRUE(Markup("randomEventText").contains("children's hospital")) << Markup("randomEventText").toStdString();
    EXPECT_EQ(Get("randomEventChoice2")->property("text").toString(), "Donate 10,000,000$");

    Click("randomEventChoice2");
    Advance(0.2);
    EXPECT_TRUE(Shown("randomEventChoice2")) << "a gift beyond the balance is refused and the choices stay";
    EXPECT_EQ(FinancesController::Balance(), balance);

    Click("randomEventChoice0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventClose"); }, 4));
    EXPECT_TRUE(Markup("randomEventResponse").contains("5,000 new fans"))
        << Markup("randomEventResponse").toStdString();
    EXPECT_EQ(FinancesController::Balance(), balance - 500'000);
    EXPECT_EQ(FinancesController::Fans(), fans + 5000);
    Click("randomEventClose");
    TimeController::Instance().ClickTimeButton(TimeController::SpeedPause);
    ASSERT_TRUE(AdvanceUntil([&] { return Find("randomEventCard") == nullptr; }, 3));

    // Read again after the pause instead of reusing balance - 500'000, since the clock may have
    // moved the money in between.
    const std::int64_t kept = FinancesController::Balance();
    BackInMenuAndPlayAgain();
    EXPECT_EQ(FinancesController::Balance(), kept);
    EXPECT_EQ(FinancesController::Fans(), fans + 5000);
    EXPECT_EQ(RandomEventsController::Instance().Data().recentEvents, std::vector<std::string> { "charity" });
}

/// Pictures of two money and market events into the folder BRANNOCH_SCREENSHOTS names.
class MarketEventScreenshots : public ScreenshotJourney<MarketEventsJourney> { };

TEST_F(MarketEventScreenshots, Charity)
{
    FinancesController::AddMoney(2'000'000, FinancesController::IncomeType::Game);
    StrikeTomorrow("charity");
    RunClockUntilTheEvent();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventChoice3"); }, 4));
    Advance(0.5);
    Shoot("market-event-charity");
}

TEST_F(MarketEventScreenshots, OfficeFire)
{
    OfficesController::Instance().UpdateOffice(2); // the garage has a single desk: nothing there to burn
    StrikeTomorrow("officer_fire");
    RunClockUntilTheEvent();
    // No choice is clicked for the fire: its close button comes by itself and marks the card as
    // complete.
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("randomEventClose"); }, 4));
    Advance(0.5);
    Shoot("market-event-fire");
}

} // namespace
} // namespace brannoch::testing
