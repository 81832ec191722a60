/*
 * Checks when the employee search ring and the announcement ring appear, fill and leave. A test
 * changes the flags and progress in the fixture's world, then lets the HUD look at them through a
 * clock tick, a click or passing time. The panel's logical state can change before its elements
 * do, because elements leave with a delay, so the tests check both.
 */
#include "interface/hud/HudFixture.h"

#include "interface/hud/BackgroundWork.h"

#include <vector>

namespace brannoch::testing {
namespace {

/// A ring that writes down how it was moved.
class RecordingRing : public ProgressRing {
public:
    float value = 0;
    std::vector<float> moves;
    void SetValue(float v) override { value = v; }
    void ValueTransition(float v, float) override
    {
        // The new value holds at once and the duration is ignored, so a test can compare without
        // waiting. Plain SetValue() calls are not added to the moves.
        value = v;
        moves.push_back(v);
    }
};

class RingsTest : public HudFixture {
protected:
    RingsTest()
    {
        // Everything starts hidden, so an active element later on was switched on by the panel.
        for (FakeElement* element : { &searchBg, &searchFill, &announceBg, &announceFill, &spacer })
            element->active = false;
        AdditionalProgressBarsPanel::Elements elements;
        elements.employeesSearchProgressBarBg = &searchBg;
        elements.employeesSearchProgressBar = &searchRing;
        elements.employeesSearchFill = &searchFill;
        elements.announcementProgressBarBg = &announceBg;
        elements.announcementProgressBar = &announceRing;
        elements.announcementFill = &announceFill;
        elements.useSpacer = true;
        elements.spacer = &spacer;
        hud->SetRingsElements(false, elements);
    }
    AdditionalProgressBarsPanel& Rings() { return hud->ActiveRings(); }

    FakeElement searchBg, searchFill, announceBg, announceFill, spacer;
    RecordingRing searchRing, announceRing;
};

TEST_F(RingsTest, SearchRingFillsWhenCandidatesWaitAndLeavesASecondAfterTheyWereSeen)
{
    hud->StartUpdate();
    EXPECT_FALSE(searchBg.active);
    EXPECT_FALSE(spacer.active);

    world.searching = true;
    world.searchProgress = 0.2f;
    // The changed world is noticed in the tick; until then the rings show the earlier state.
    clock->Tick();
    EXPECT_TRUE(Rings().EmployeesSearchShown());
    EXPECT_TRUE(searchBg.active);
    EXPECT_TRUE(spacer.active);
    EXPECT_FLOAT_EQ(searchRing.value, 0.2f);

    world.searching = false;
    world.newCandidates = true;
    world.searchProgress = 1;
    clock->Tick();
    Wait(0.3);
    EXPECT_TRUE(Rings().EmployeesFillShown());
    EXPECT_TRUE(searchFill.active);

    // The player looks at the candidates: the ring goes a second later, and the spacer with it.
    world.newCandidates = false;
    clock->Tick();
    EXPECT_FALSE(Rings().EmployeesSearchShown());
    // 0.9 s is just short of the one-second delay: the panel already counts the ring as gone, but
    // its element is still visible. The next 0.5 s passes the limit.
    Wait(0.9);
    EXPECT_TRUE(searchBg.active);
    Wait(0.5);
    EXPECT_FALSE(searchBg.active);
    EXPECT_FALSE(spacer.active);
}

TEST_F(RingsTest, AnnouncementRingNeedsAProjectAndKeepsItsMarkOnceReady)
{
    world.preparing = true;
    world.preparation = 0.4f;
    hud->StartUpdate();
    EXPECT_FALSE(announceBg.active) << "no project, no announcement";

    // Nothing else changes before the tick, so the project alone makes the ring appear.
    CompanyDataController::SetGameProject(Game {});
    ASSERT_TRUE(CompanyDataController::HasProject());
    clock->Tick();
    EXPECT_TRUE(announceBg.active);
    EXPECT_FLOAT_EQ(announceRing.value, 0.4f);

    world.preparing = false;
    world.prepared = true;
    world.preparation = 1;
    clock->Tick();
    Wait(0.3);
    EXPECT_TRUE(Rings().AnnouncementFillShown());
    // The final step to full has to come as a transition, since only transitions are recorded.
    EXPECT_EQ(announceRing.moves.back(), 1);

    world.announced = true;
    clock->Tick();
    Wait(0.3);
    EXPECT_FALSE(announceBg.active);
}

TEST_F(RingsTest, SearchRingClickOpensTheSearchAndLooksAgainLater)
{
    hud->StartUpdate();
    // The search begins after the HUD's start and without a tick, so the click itself has to bring
    // the ring up.
    world.searching = true;
    hud->ClickEmployeesSearch();
    EXPECT_EQ(world.searchOpened, 1);
    EXPECT_TRUE(Rings().EmployeesSearchShown());
    // The progress changes after the click has been handled. Only a later look, again without a
    // tick, can carry 0.5 to the ring.
    world.searchProgress = 0.5f;
    Wait(0.6);
    EXPECT_FLOAT_EQ(searchRing.value, 0.5f);
}

} // namespace
} // namespace brannoch::testing
