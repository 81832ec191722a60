/*
 * Follows points from a seat to the figure on a card, and checks the office list around them.
 * Points given to OfficesController are queued per seat, Frame releases them as bubbles and also
 * moves the counters on, and BubbleArrived credits a landed bubble to its counter. SetValue on a
 * counter voids what was queued or flying before it, which the tickets of BubblesPool make
 * possible. LoadData comes before the other office calls, since it sets up the list and the level
 * they work on. The last test covers the colours and states of the employee's energy bar.
 */
#include "studio/offices/OfficesController.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/SavesController.h"
#include "studio/offices/EmployeeProgressBar.h"
#include "support/OwnDataFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace brannoch::testing {
namespace {

class OfficesControllerTest : public ::testing::Test {
protected:
    // Each test starts from a fresh save and settings, and the fixed seed makes draws from
    // GlobalRandom repeat from run to run.
    OfficesControllerTest()
    {
        saves.ReplaceSettings(SavesController::CreateSave(), true);
        saves.ReplaceSave(SavesController::CreateSave(), {});
        GlobalRandom::Seed(7);
    }

    static std::vector<Office> Offices(std::vector<std::int32_t> capacities)
    {
        std::vector<Office> offices;
        for (std::int32_t capacity : capacities) {
            Office office;
            office.capacity = capacity;
            // An odd figure on purpose of the rounding check: 25,001 * 1.5 is 37,501.5, and the
            // hard setting must yield 37,501.
            office.expenses = 25'001;
            for (std::int32_t seat = 0; seat < capacity; ++seat)
                office.startPoints.push_back({ static_cast<float>(seat * 10), 0 });
            offices.push_back(office);
        }
        return offices;
    }

    /// Runs the office's frames until every queued bubble has left, landing each at once.
    static std::vector<OfficesController::Bubble> FlyAll(OfficesController& offices, int frames = 2000)
    {
        std::vector<OfficesController::Bubble> all;
        // All frames run even after the last bubble has landed, because the counters need further
        // frames to count up to their targets. The default of 2000 frames at 1/60 is about 33
        // seconds.
        for (int frame = 0; frame < frames; ++frame) {
            for (const auto& bubble : offices.Frame(1.0 / 60)) {
                all.push_back(bubble);
                offices.BubbleArrived(bubble.point);
            }
        }
        return all;
    }

    // Declared ahead of saves, so the folder exists before the controller is built and outlives
    // it.
    OwnDataFolder data; // saves go to a folder of the test's own, never to the player's
    SavesController saves;
};

TEST_F(OfficesControllerTest, HardExpensesGoOnAFreshCopyAndNeverCompound)
{
    OfficesController offices(Offices({ 1, 3 }));
    offices.LoadData(true);
    EXPECT_EQ(OfficesController::GetOffice(0).expenses, 37'501);
    offices.LoadData(true);
    EXPECT_EQ(OfficesController::GetOffice(0).expenses, 37'501) << "a second load starts from the scene's list";
    offices.LoadData(false);
    EXPECT_EQ(OfficesController::GetOffice(1).expenses, 25'001);
}

TEST_F(OfficesControllerTest, TheStoredLevelIsHeldWithinTheListAndSavedBack)
{
    OfficesController offices(Offices({ 1, 3, 5 }));
    offices.LoadData(false);
    EXPECT_EQ(OfficesController::GetOfficeLevel(), 0) << "a save without a level starts in the first office";
    // With three offices the valid levels are 0 to 2, so a stored 7 is held at 2 and -3 at 0. The
    // value is written before LoadData, which is where the limits are applied.
    for (const auto& [stored, level] : std::vector<std::pair<int, int>> { { 7, 2 }, { -3, 0 }, { 1, 1 } }) {
        SavesController::SetInt(OfficesController::LevelKey, stored);
        offices.LoadData(false);
        EXPECT_EQ(OfficesController::GetOfficeLevel(), level) << stored;
    }
    offices.UpdateOffice(2);
    EXPECT_EQ(OfficesController::GetOfficeCapacity(), 5);
    SavesController::Save();
    EXPECT_EQ(SavesController::GetInt(OfficesController::LevelKey, -1), 2);
    // Only a stored level is pulled into range; a level passed in by a caller throws instead.
    EXPECT_THROW(offices.UpdateOffice(3), std::out_of_range);
    EXPECT_THROW(OfficesController::GetOffice(-1), std::out_of_range);
}

TEST_F(OfficesControllerTest, TheGameShipsSixOfficesWithASeatPointOnThePicturePerSeat)
{
    const std::vector<Office> offices = OfficesController::SceneOffices();
    const std::vector<std::int32_t> capacities { 1, 3, 5, 8, 12, 16 };
    ASSERT_EQ(offices.size(), capacities.size());
    for (std::size_t level = 0; level < offices.size(); ++level) {
        const Office& office = offices[level];
        EXPECT_EQ(office.capacity, capacities[level]) << office.imagePath;
        // Stops the test on a mismatch, because the loops below rely on one point per seat.
        ASSERT_EQ(office.startPoints.size(), static_cast<std::size_t>(office.capacity)) << office.imagePath;
        // Every seat lies on the 1120 x 760 picture, counted from its middle, and no two desks share one.
        for (std::size_t seat = 0; seat < office.startPoints.size(); ++seat) {
            const Vector2 point = office.startPoints[seat];
            EXPECT_LT(std::abs(point.x), 560.0f) << office.imagePath << " seat " << seat;
            EXPECT_LT(std::abs(point.y), 380.0f) << office.imagePath << " seat " << seat;
            for (std::size_t other = 0; other < seat; ++other) {
                const Vector2 next = office.startPoints[other];
                // The distance is the horizontal and vertical gaps added together: desks 30 apart
                // across and 20 down give 50 and pass.
                EXPECT_GT(std::abs(point.x - next.x) + std::abs(point.y - next.y), 40.0f)
                    << office.imagePath << " seats " << other << " and " << seat;
            }
        }
    }
}

TEST_F(OfficesControllerTest, BubblesFlyIntoTheirCountersResearchFirst)
{
    OfficesController offices(Offices({ 2 }));
    offices.LoadData(false);
    offices.Counter(PointsCounter::ProjectTechnology).SetValue(100);
    // The arguments are seat, technology, design, bugs and research. A negative bug count still
    // makes a bubble, and it lowers its counter, here from 0 to -1.
    offices.VisualizePointsGeneration(1, 25, 4, -1, 3);
    offices.VisualizePointsGeneration(0, 0, 0, 0, 0);
    const auto bubbles = FlyAll(offices);
    ASSERT_EQ(bubbles.size(), 4u) << "technology, design, one bug removed and research; nothing for zero";
    EXPECT_TRUE(bubbles[0].point.IsResearch());
    EXPECT_EQ(bubbles[0].seat, 1);
    EXPECT_EQ(bubbles[0].from.x, 10);
    EXPECT_EQ(offices.Counter(PointsCounter::ProjectTechnology).CurrentPoints(), 125);
    EXPECT_EQ(offices.Counter(PointsCounter::ProjectDesign).CurrentPoints(), 4);
    EXPECT_EQ(offices.Counter(PointsCounter::ProjectBugs).CurrentPoints(), -1);

    // These 6 points are still queued when SetValue(10) comes, so they never count. Only the later
    // 3 do, and a task counter goes down: 10 - 3 = 7.
    offices.VisualizeTaskPoints(0, 6, 0, 0);
    offices.Counter(PointsCounter::TaskTechnology).SetValue(10);
    offices.VisualizeTaskPoints(0, 3, 0, 0);
    FlyAll(offices);
    EXPECT_EQ(offices.Counter(PointsCounter::TaskTechnology).CurrentPoints(), 7)
        << "the task counts down, and points queued before its SetValue are void";
}

TEST_F(OfficesControllerTest, ABubbleUnderWayWhenItsCounterIsSetLandsNowhere)
{
    OfficesController offices(Offices({ 1 }));
    offices.LoadData(false);
    offices.VisualizePointsGeneration(0, 9, 0, 0, 0);
    std::vector<OfficesController::Bubble> flying;
    // Stops at the first bubble released and does not land it, so it is still in the air when the
    // counter is set. 600 frames, or 10 seconds, bound the wait.
    for (int frame = 0; frame < 600 && flying.empty(); ++frame)
        flying = offices.Frame(1.0 / 60);
    ASSERT_EQ(flying.size(), 1u);
    offices.Counter(PointsCounter::ProjectTechnology).SetValue(50); // the next project's card
    // The bubble carries the ticket from before SetValue, so its 9 points are refused and the
    // target stays 50 instead of becoming 59.
    EXPECT_FALSE(offices.BubbleArrived(flying[0].point));
    EXPECT_EQ(offices.Counter(PointsCounter::ProjectTechnology).TargetPoints(), 50);
}

TEST_F(OfficesControllerTest, MovingOfficeCreditsThePointsStillQueued)
{
    OfficesController offices(Offices({ 3, 1 }));
    offices.LoadData(false);
    offices.VisualizePointsGeneration(0, 5, 0, 0, 0);
    offices.VisualizePointsGeneration(2, 7, 2, 0, 4);
    // The new office has one seat, so seat 2 with its queue is gone. The move credits the queued
    // points straight to the targets: 5 + 7 = 12 technology.
    offices.UpdateOffice(1);
    EXPECT_EQ(offices.Emitter(0).Queued(), 0u);
    EXPECT_EQ(offices.Counter(PointsCounter::ProjectTechnology).TargetPoints(), 12);
    EXPECT_EQ(offices.Counter(PointsCounter::ProjectDesign).TargetPoints(), 2);
    EXPECT_TRUE(FlyAll(offices).empty());
    EXPECT_EQ(offices.Counter(PointsCounter::ProjectTechnology).CurrentPoints(), 12) << "counted up all the same";
}

TEST(BubblesPoolTest, CountsQuicklyWhenFarAndSlowlyAtTheEnd)
{
    BubblesPool pool;
    pool.SetValue(100);
    // A landing raises the target at once, while the shown figure follows through Step. The pool
    // accepts it only with the current ticket.
    ASSERT_TRUE(pool.BubbleReachedPool(25, pool.CurrentTicket()));
    EXPECT_EQ(pool.RecentBubbles(), 1);
    EXPECT_FLOAT_EQ(pool.Scale(), 1.05f);
    std::vector<double> stepTimes;
    double time = 0;
    while (pool.CurrentPoints() != pool.TargetPoints() && time < 60) {
        // Steps of a millisecond are fine enough to time each change of the figure. Step returns
        // true when the figure moves, one point at a time, hence 25 entries from 100 to 125.
        time += 0.001;
        if (pool.Step(0.001))
            stepTimes.push_back(time);
    }
    ASSERT_EQ(stepTimes.size(), 25u);
    EXPECT_EQ(pool.CurrentPoints(), 125);
    EXPECT_LT(stepTimes[1] - stepTimes[0], stepTimes[24] - stepTimes[23]);

    pool.AddValue(5);
    EXPECT_EQ(pool.Losses(), 0) << "a gain is no loss";
    // AddValue moves figure and target together without counting: 125 + 5 - 17 = 113. The loss is
    // kept as a positive 17.
    pool.AddValue(-17);
    EXPECT_EQ(pool.CurrentPoints(), 113);
    EXPECT_EQ(pool.TargetPoints(), 113);
    EXPECT_EQ(pool.Losses(), 1);
    EXPECT_EQ(pool.LastLoss(), 17) << "the card shows it leaving the figure";
    for (int i = 0; i < 10; ++i)
        pool.BubbleReachedPool(1, pool.CurrentTicket());
    // One bubble swells the card by 0.05; ten would make 1.5 at that rate, so 1.15 shows the upper
    // limit.
    EXPECT_FLOAT_EQ(pool.Scale(), 1.15f);
    EXPECT_FLOAT_EQ(pool.ImageOpacity(), 1.0f);
    for (int frame = 0; frame < 300; ++frame)
        pool.Step(1.0 / 60);
    EXPECT_EQ(pool.RecentBubbles(), 0) << "the swell goes down once bubbles stop landing";
    EXPECT_FLOAT_EQ(pool.Scale(), 1.0f);
}

} // namespace
} // namespace brannoch::testing

namespace brannoch::testing {
namespace {

TEST(EmployeeProgressBarTest, EnergyColoursStepAtTheirBoundsAndTheBarShowsBelowThirty)
{
    // 70 shares its colour with 50.5, so it belongs to the lower band, and energy below zero keeps
    // the lowest colour.
    const std::vector<std::pair<float, Color32>> table { { 100, { 50, 200, 25, 255 } }, { 70, { 150, 200, 50, 255 } },
        { 50.5f, { 150, 200, 50, 255 } }, { 29.9f, { 255, 150, 0, 255 } }, { 5, { 255, 25, 0, 255 } },
        { -3, { 255, 25, 0, 255 } } };
    for (const auto& [energy, colour] : table)
        EXPECT_EQ(EmployeeProgressBar::GetEnergyColor(energy), colour) << energy;
    using State = EmployeeProgressBar::State;
    // The arguments are studying, on holiday and energy. Study wins over holiday and holiday over
    // low energy, and exactly 30 does not yet count as low.
    EXPECT_EQ(EmployeeProgressBar::WantedState(false, false, 30), State::Disabled);
    EXPECT_EQ(EmployeeProgressBar::WantedState(false, false, 29.9f), State::LowEnergy);
    EXPECT_EQ(EmployeeProgressBar::WantedState(false, true, 10), State::Holiday);
    EXPECT_EQ(EmployeeProgressBar::WantedState(true, true, 10), State::Study);
}

} // namespace
} // namespace brannoch::testing
