/*
 * Checks the tutorial from its start conditions to its end, along with the one-time tips, the
 * staff pages and the timeline demonstration. The controller asks for a canvas through a signal;
 * the fixture answers a frame later by wiring fake elements and recording callbacks into it, then
 * reports it ready. Progress is kept in the saved settings, so tests write a page number there and
 * call Reload to resume at that page. Wait lets fades and delays pass before the elements are
 * read.
 */
#include "interface/hud/HudFixture.h"

#include "core/data/Game.h"
#include "core/text/StringUtility.h"
#include "interface/tutorial/TutorialCanvas.h"
#include "interface/tutorial/TutorialController.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brannoch::testing {
namespace {

/// A device, a new company on the start date and the tutorial's canvas over plain elements, made one frame after
/// it is asked for, as the screen does.
class TutorialTest : public HudFixture {
protected:
    TutorialTest()
    {
        // The fixture's HUD is not part of these tests.
        hud.reset();
        // Everything starts hidden, so an active group later on was shown by the tutorial.
        for (FakeElement& page : pageGroups)
            page.active = false;
        for (FakeElement& page : staffGroups)
            page.active = false;
        tipGroup.active = false;
        // Two different places, so the demonstration test can tell whether each copy returns to
        // its own feature.
        features[0].position = { 10, 20 };
        features[1].position = { 200, 20 };
    }
    // Drops the tutorial while the members its callbacks capture, and the base fixture, are still
    // alive.
    ~TutorialTest() override { tutorial.reset(); }

    // Builds the controller and connects the recorders but loads nothing. Callers run LoadData
    // afterwards, so a canvas request made during the load is already heard.
    void Make(bool ownEngine = false)
    {
        ownEngineAvailable = ownEngine;
        TutorialController::Services services;
        // Reads the field at each call rather than copying its value now.
        services.ownEngineAvailable = [this] { return ownEngineAvailable; };
        services.analytics = [this](const std::string& event, const std::vector<std::pair<std::string, int>>& values) {
            // Keeps the event name and the first value only: a step to page 1 is recorded as
            // "tutorial_step 1", an event without values as its bare name.
            events.push_back(values.empty() ? event : event + " " + std::to_string(values.front().second));
        };
        tutorial = std::make_unique<TutorialController>(animations, std::move(services));
        finished = tutorial->tutorialFinishedEvent.connect([this](bool skipped) { endings.push_back(skipped); });
        requested = tutorial->onCanvasRequested.connect([this] {
            ++canvasRequests;
            // The canvas arrives a sixtieth of a second after the request, so a test must Wait
            // before it uses the pages.
            tweener.Delay(this, 1.0f / 60, [this] { Attach(); });
        });
    }
    // Fills the canvas with fakes and recorders. The keys such as "page_3" are the ones GetString
    // looks up, which lets tests compare a page's text with its sentence.
    void Attach()
    {
        TutorialCanvas& canvas = tutorial->Canvas();
        for (std::size_t i = 0; i < canvas.pages.size(); ++i)
            canvas.pages.at(i) = { &pageGroups.at(i), &pageTexts.at(i), "page_" + std::to_string(i) };
        canvas.employeesPages.clear();
        // Staff pages have a group but no text element, hence the null.
        for (std::size_t i = 0; i < staffGroups.size(); ++i)
            canvas.employeesPages.push_back({ &staffGroups.at(i), nullptr, "staff_" + std::to_string(i) });
        canvas.tipPages = { { &tipGroup, &tipText, "marketing" } };
        // Builds the list at each call from featuresCount, so a test can shorten the timeline: a
        // count of 1 leaves features[0] alone.
        canvas.timelineFeatures = [this] {
            std::vector<AnimatedElement*> list;
            for (std::size_t i = 0; i < featuresCount; ++i)
                list.push_back(&features.at(i));
            return list;
        };
        // Stands in for cloning: the copy starts where the feature is and the feature is hidden.
        // The fixture owns the copy and the tutorial gets a plain pointer.
        canvas.copyFeature = [this](AnimatedElement& feature) -> AnimatedElement* {
            auto& copy = copies.emplace_back(std::make_unique<FakeElement>());
            copy->position = feature.Position();
            feature.SetActive(false);
            return copy.get();
        };
        // Only counts. The copy stays in the list until Reload clears it, so its pointer remains
        // valid.
        canvas.destroyCopy = [this](AnimatedElement*) { ++copiesDestroyed; };
        canvas.themeSelectionClick = [this](int slot) { pickers.push_back("theme " + std::to_string(slot)); };
        canvas.genreSelectionClick = [this](int slot) { pickers.push_back("genre " + std::to_string(slot)); };
        canvas.openEmployeesSearch = [this] { pickers.push_back("search"); };
        // Comes last, because the pages and callbacks must be in place before the tutorial is told
        // it may use them.
        tutorial->CanvasReady();
    }
    /// A new company on the start date, on this device.
    void StartNewCompany(bool ownEngine = false)
    {
        Make(ownEngine);
        tutorial->LoadData();
        // Long enough for the canvas to arrive and the first page to fade in fully.
        Wait(0.5);
    }
    /// Quits and loads the game: a new scene, the same device.
    void Reload(bool ownEngine = false)
    {
        // Disconnected before the reset, so nothing the old controller might raise while it goes
        // is recorded.
        finished.disconnect();
        requested.disconnect();
        tutorial.reset();
        // Cleared after the controller is gone, since it was handed plain pointers to these. The
        // counters and recorded events are kept across a reload.
        copies.clear();
        for (FakeElement& page : pageGroups)
            page.active = false;
        Make(ownEngine);
        tutorial->LoadData();
    }
    // Looks at the active flag and not at alpha, so a page that is still fading out counts as
    // shown.
    bool Shown(int page) const { return pageGroups.at(static_cast<std::size_t>(page)).active; }
    int ShownCount() const
    {
        int count = 0;
        for (const FakeElement& page : pageGroups)
            count += page.active ? 1 : 0;
        return count;
    }

    // One group and one text for each tutorial page, indexed by page number.
    std::array<FakeElement, TutorialController::PagesCount> pageGroups, pageTexts;
    std::array<FakeElement, 3> staffGroups;
    FakeElement tipGroup, tipText;
    std::array<FakeElement, 2> features;
    std::size_t featuresCount = 2;
    // Holds each copy by pointer, so a copy's address does not change when another is added.
    std::deque<std::unique_ptr<FakeElement>> copies;
    int copiesDestroyed = 0;
    int canvasRequests = 0;
    bool ownEngineAvailable = false;
    std::vector<std::string> pickers;
    std::vector<std::string> events;
    // One entry for each ending: true for a skip, false for closing the last page.
    std::vector<bool> endings;
    std::unique_ptr<TutorialController> tutorial;
    sigc::connection finished, requested;
};

TEST_F(TutorialTest, StartsOnlyOnANewCompanysFirstDayOnADeviceThatHasNotFinished)
{
    StartNewCompany();
    EXPECT_TRUE(TutorialController::InTutorial());
    EXPECT_EQ(TutorialController::TutorialPage(), 0);
    // The default is false, so a pass means that true was stored.
    EXPECT_TRUE(SavesController::GetBoolSetting(TutorialController::InTutorialKey, false));
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(pageGroups[0].alpha, 1);
    EXPECT_EQ(events, std::vector<std::string> { "tutorial_begin" });

    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // Each case breaks one start condition and leaves the others met, so a refusal can be put down
    // to that condition.
    const std::vector<Case> refusals {
        { "a later game day", [this] { clock->Tick(); } },
        { "another start date", [] { BalanceValuesController::SetString("start_date", "01.02.1995"); } },
        { "a finished tutorial",
            [] { SavesController::SetBoolSetting(TutorialController::TutorialFinishedKey, true); } },
        { "a game in development", [] { CompanyDataController::SetGameProject(Game {}); } },
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        tutorial.reset();
        // The run above left the tutorial marked as under way, and a case may mark it finished;
        // both are cleared, or the next case would be refused or resumed for the wrong reason.
        SavesController::SetBoolSetting(TutorialController::InTutorialKey, false);
        SavesController::SetBoolSetting(TutorialController::TutorialFinishedKey, false);
        // Undoes the start date that an earlier case may have changed.
        BalanceValuesController::Reset();
        company.reset();
        // Reset by itself first: assigning from make_unique alone would construct the new clock
        // while the old one still existed.
        clock.reset();
        clock = std::make_unique<TimeController>(DaySteps {});
        clock->LoadData();
        company = std::make_unique<CompanyDataController>(studio);
        company->LoadData();
        // Runs after the loads, which could otherwise overwrite it, and before the tutorial loads
        // and looks at the result.
        c.arrange();
        canvasRequests = 0;
        Make();
        tutorial->LoadData();
        Wait(0.5);
        EXPECT_FALSE(TutorialController::InTutorial());
        EXPECT_EQ(canvasRequests, 0);
        EXPECT_FALSE(SavesController::GetBoolSetting(TutorialController::InTutorialKey, false));
    }
}

TEST_F(TutorialTest, PagesMoveOnOnlyFromTheirOwnPageAndTheLastCloseEndsIt)
{
    StartNewCompany();
    // The tutorial is on page 0, so a move meant for page 3 is ignored.
    TutorialController::TryMoveNextPage(3);
    EXPECT_EQ(TutorialController::TutorialPage(), 0);
    tutorial->MoveToNextPage();
    EXPECT_EQ(events.back(), "tutorial_step 1");
    // The page number is stored at the move itself, before any fade has run.
    EXPECT_EQ(SavesController::GetIntSetting(TutorialController::TutorialPageKey, -1), 1);
    Wait(0.1);
    // The page left fades while the next one waits for it.
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    Wait(0.8);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(pageTexts[1].text, TutorialController::GetString("page_1"));

    // No waiting between the calls: the page number advances at once, and the screen catches up
    // during the half second that follows.
    for (int page = 1; page < TutorialController::LastPage; ++page)
        TutorialController::TryMoveNextPage(page);
    Wait(0.5);
    EXPECT_EQ(TutorialController::TutorialPage(), TutorialController::LastPage);
    // Racing through the pages must not leave an earlier one on screen.
    EXPECT_EQ(ShownCount(), 1);
    // Nothing moves past the last page: it ends by closing it.
    tutorial->MoveToNextPage();
    EXPECT_EQ(TutorialController::TutorialPage(), TutorialController::LastPage);
    tutorial->ClosePage();
    Wait(0.5);
    EXPECT_EQ(ShownCount(), 0);
    EXPECT_FALSE(TutorialController::InTutorial());
    EXPECT_TRUE(SavesController::GetBoolSetting(TutorialController::TutorialFinishedKey, false));
    // The default is true here, so only a stored false passes.
    EXPECT_FALSE(SavesController::GetBoolSetting(TutorialController::InTutorialKey, true));
    EXPECT_EQ(endings, std::vector<bool> { false });
    EXPECT_EQ(events.back(), "tutorial_complete");
}

TEST_F(TutorialTest, SkippingEndsItForEveryFutureCompany)
{
    StartNewCompany();
    tutorial->SkipTutorial();
    Wait(0.5);
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(endings, std::vector<bool> { true });
    // The number is the page on which the player skipped.
    EXPECT_EQ(events.back(), "tutorial_skip 0");
    // The saved settings outlive the controller, so the new one still finds the tutorial finished.
    Reload();
    Wait(0.5);
    EXPECT_FALSE(TutorialController::InTutorial());
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(TutorialTest, ALoadResumesAtThePageAndShowsOnlyPagesThatEndByTheirOwnButton)
{
    struct Case {
        int page;
        bool shown;
    };
    // Pages 0, 14, 17 and 18 come back on screen after a load. The others resume by number only
    // and stay hidden, because they end through something done in the game.
    const std::vector<Case> cases { { 0, true }, { 5, false }, { 12, false }, { 14, true }, { 16, false }, { 17, true },
        { 18, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        SavesController::SetBoolSetting(TutorialController::InTutorialKey, true);
        SavesController::SetIntSetting(TutorialController::TutorialPageKey, c.page);
        // A load on a later day: no new start, the stored page.
        clock->Tick();
        Reload();
        Wait(0.5);
        EXPECT_TRUE(TutorialController::InTutorial());
        EXPECT_EQ(TutorialController::TutorialPage(), c.page);
        EXPECT_EQ(Shown(c.page), c.shown);
        // Also rules out a different page being shown in place of the stored one.
        EXPECT_EQ(ShownCount(), c.shown ? 1 : 0);
    }
    // Its button then moves it on as on the first run.
    tutorial->MoveToNextPage();
    Wait(0.5);
    // The last case left the tutorial on page 18, so one move leads to 19.
    EXPECT_TRUE(Shown(19));

    // A stored page at the end or beyond has finished.
    SavesController::SetIntSetting(TutorialController::TutorialPageKey, 25);
    Reload();
    // Read without a Wait: the load itself settles that the tutorial is over.
    EXPECT_FALSE(TutorialController::InTutorial());
    EXPECT_TRUE(SavesController::GetBoolSetting(TutorialController::TutorialFinishedKey, false));
}

TEST_F(TutorialTest, TheOwnEnginePageLooksOnLoadAndOnArrival)
{
    SavesController::SetBoolSetting(TutorialController::InTutorialKey, true);
    SavesController::SetIntSetting(TutorialController::TutorialPageKey, 15);
    Reload(true);
    // The check comes shortly after the load: still page 15 at 0.05 s, page 16 by 0.15 s.
    Wait(0.05);
    EXPECT_EQ(TutorialController::TutorialPage(), 15);
    Wait(0.1);
    EXPECT_EQ(TutorialController::TutorialPage(), 16);

    // Available while the player was still on page 14: reaching 15 moves on by itself.
    SavesController::SetIntSetting(TutorialController::TutorialPageKey, 14);
    Reload(true);
    Wait(0.5);
    // The engine being available does not move page 14 on; that takes its own button.
    EXPECT_EQ(TutorialController::TutorialPage(), 14);
    tutorial->MoveToNextPage();
    Wait(0.5);
    EXPECT_EQ(TutorialController::TutorialPage(), 16);
    // Page 16 is shown when reached in play, although a load straight onto it leaves it hidden.
    EXPECT_TRUE(Shown(16));

    // Not yet available: page 15 waits for the research app.
    SavesController::SetIntSetting(TutorialController::TutorialPageKey, 14);
    Reload(false);
    // Called right after the reload, before the canvas has arrived; the move must work without it.
    tutorial->MoveToNextPage();
    Wait(0.5);
    EXPECT_EQ(TutorialController::TutorialPage(), 15);
    TutorialController::TryMoveNextPage(15);
    EXPECT_EQ(TutorialController::TutorialPage(), 16);
}

// Adds a way onto page 12, where copies of two features travel between the grid and the timeline.
class TimelineDemonstrationTest : public TutorialTest {
protected:
    void ReachPage12()
    {
        SavesController::SetBoolSetting(TutorialController::InTutorialKey, true);
        // Stores page 11 and moves on from there, because a load directly onto page 12 would not
        // show it.
        SavesController::SetIntSetting(TutorialController::TutorialPageKey, 11);
        clock->Tick();
        Reload();
        // Lets the canvas arrive first, so the waits in the tests are counted from the move to
        // page 12.
        Wait(0.1);
        tutorial->MoveToNextPage();
    }
};

TEST_F(TimelineDemonstrationTest, LoopsBetweenTheGridAndTheTimelineUntilThePageCloses)
{
    // Counted from the move, the demonstration starts between 0.2 and 0.3 s. The first copy is on
    // the timeline at 1.5 s and the second at 2.1 s; they are back in the grid at 2.6 s and 2.9 s,
    // and the second is on the timeline again at 4.6 s.
    ReachPage12();
    Wait(0.2);
    EXPECT_FALSE(tutorial->DemonstrationRunning());
    Wait(0.1);
    ASSERT_TRUE(tutorial->DemonstrationRunning());
    // An ASSERT, because the lines below index both copies and must not run without them.
    ASSERT_EQ(copies.size(), 2U);
    EXPECT_FALSE(features[0].active);
    EXPECT_FALSE(features[1].active);
    const TutorialCanvas& canvas = tutorial->Canvas();
    Wait(1.2);
    EXPECT_EQ(copies[0]->position, canvas.timelineTargets[0]);
    Wait(0.6);
    EXPECT_EQ(copies[1]->position, canvas.timelineTargets[1]);
    Wait(0.5);
    EXPECT_EQ(copies[0]->position, (Vec2 { 10, 20 }));
    Wait(0.3);
    EXPECT_EQ(copies[1]->position, (Vec2 { 200, 20 }));
    // And again, for as long as the page stays.
    Wait(1.7);
    EXPECT_EQ(copies[1]->position, canvas.timelineTargets[1]);

    tutorial->ClosePage();
    Wait(0.5);
    EXPECT_FALSE(tutorial->DemonstrationRunning());
    EXPECT_EQ(copiesDestroyed, 2);
    EXPECT_TRUE(features[0].active);
    // The scale must be back to full as well, or the feature would be active but drawn at the
    // wrong size.
    EXPECT_EQ(features[1].scale, (Vec3 { 1, 1, 1 }));
    // Page 12 is not the last one, so closing it hides it without moving on or ending the
    // tutorial.
    EXPECT_EQ(TutorialController::TutorialPage(), 12);
}

TEST_F(TimelineDemonstrationTest, NeverStartsWithoutItsPageOrTwoFeatures)
{
    // Closed before the start.
    ReachPage12();
    Wait(0.1);
    // At 0.1 s the start is still pending. Closing must cancel it, or the copies would appear with
    // no page around them.
    tutorial->ClosePage();
    Wait(1);
    EXPECT_FALSE(tutorial->DemonstrationRunning());
    EXPECT_TRUE(copies.empty());
    EXPECT_TRUE(features[0].active);
    EXPECT_TRUE(features[1].active);

    // A timeline of one feature.
    featuresCount = 1;
    ReachPage12();
    Wait(1);
    EXPECT_FALSE(tutorial->DemonstrationRunning());
    EXPECT_TRUE(copies.empty());
    EXPECT_TRUE(features[0].active);

    // Completing the page takes the copies along and gives the features back.
    featuresCount = 2;
    ReachPage12();
    Wait(1);
    ASSERT_TRUE(tutorial->DemonstrationRunning());
    TutorialController::TryMoveNextPage(12);
    Wait(0.5);
    EXPECT_FALSE(tutorial->DemonstrationRunning());
    // The counter is not reset within this test, so 2 also shows that the two attempts above
    // destroyed nothing.
    EXPECT_EQ(copiesDestroyed, 2);
    EXPECT_TRUE(features[0].active);
    EXPECT_TRUE(Shown(13));
}

TEST_F(TutorialTest, ATipShowsOncePerDeviceAndPausesOnlyWhenItHasAPage)
{
    // Finished beforehand, so the load requests no canvas and the first request counted is the
    // tip's.
    SavesController::SetBoolSetting(TutorialController::TutorialFinishedKey, true);
    clock->ClickTimeButton(TimeController::SpeedNormal);
    StartNewCompany();
    EXPECT_EQ(canvasRequests, 0);

    TutorialController::ShowTip("unknown");
    Wait(0.5);
    // The canvas is requested even for an unknown tip; only then does it turn out that there is no
    // page, so time keeps running and the tip is not marked as seen.
    EXPECT_EQ(canvasRequests, 1);
    EXPECT_FALSE(TimeController::IsPaused());
    EXPECT_FALSE(SavesController::GetBoolSetting("tutorial.unknown", false));

    TutorialController::ShowTip("marketing");
    // The second call must not add a second pause layer, or one close would leave the game paused.
    TutorialController::ShowTip("marketing");
    Wait(1);
    EXPECT_TRUE(tipGroup.active);
    EXPECT_EQ(tipText.text, TutorialController::GetString("marketing"));
    EXPECT_EQ(clock->PanelLayers(), 1);
    tutorial->Canvas().CloseTip("marketing");
    // The repeated close must not take away a layer it does not own; the count ends at 0 and the
    // earlier speed returns.
    tutorial->Canvas().CloseTip("marketing");
    Wait(0.5);
    EXPECT_FALSE(tipGroup.active);
    EXPECT_EQ(clock->PanelLayers(), 0);
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedNormal);

    // On any save of the device, never again.
    Reload();
    TutorialController::ShowTip("marketing");
    Wait(0.5);
    EXPECT_FALSE(tipGroup.active);
    EXPECT_EQ(clock->PanelLayers(), 0);
}

TEST_F(TutorialTest, StaffPagesFollowEachOtherAndTheLastClosesItself)
{
    SavesController::SetBoolSetting(TutorialController::TutorialFinishedKey, true);
    StartNewCompany();
    // Nothing on screen: the switch does nothing.
    tutorial->CreateCanvas();
    Wait(0.1);
    tutorial->Canvas().EmployeeSwitchPage();
    Wait(0.5);
    EXPECT_FALSE(staffGroups[0].active || staffGroups[1].active || staffGroups[2].active);

    TutorialController::OpenEmployeesTutorial();
    Wait(0.5);
    EXPECT_TRUE(staffGroups[0].active);
    tutorial->Canvas().EmployeeSwitchPage();
    Wait(0.5);
    EXPECT_FALSE(staffGroups[0].active);
    EXPECT_TRUE(staffGroups[1].active);
    // Passes straight to the search callback; the staff page stays, and the next switch still
    // works from it.
    tutorial->Canvas().OpenEmployeesSearch();
    tutorial->Canvas().EmployeeSwitchPage();
    Wait(0.5);
    EXPECT_TRUE(staffGroups[2].active);
    // The last page stays for its close button.
    tutorial->Canvas().EmployeeSwitchPage();
    Wait(0.5);
    EXPECT_TRUE(staffGroups[2].active);
    tutorial->Canvas().CloseEmployeePage();
    Wait(0.5);
    EXPECT_FALSE(staffGroups[2].active);
    // A single entry, so switching and closing pages did not open the search.
    EXPECT_EQ(pickers, std::vector<std::string> { "search" });
}

TEST_F(TutorialTest, PageButtonsActOnTheGame)
{
    StartNewCompany();
    tutorial->Canvas().ThemeSelectionClick();
    tutorial->Canvas().GenreSelectionClick();
    EXPECT_EQ(pickers, (std::vector<std::string> { "theme 0", "genre 0" }));
    // Opening the pickers leaves time stopped; the start button is what sets it running.
    EXPECT_TRUE(TimeController::IsPaused());
    tutorial->Canvas().StartGame();
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedNormal);
}

TEST_F(TutorialTest, EveryPageHasItsSentenceAndAMissingOneShowsItsKey)
{
    Make();
    // A key without a sentence comes back as the key with its first letter raised, which shows the
    // gap on screen instead of leaving it blank.
    EXPECT_EQ(TutorialController::GetString("no_such_page"), "No_such_page");
    std::vector<std::string> keys { "companies", "marketing", "engine_feature_support", "employees_responsibility" };
    for (int page = 0; page < TutorialController::PagesCount; ++page)
        keys.push_back("page_" + std::to_string(page));
    for (int page = 0; page < 3; ++page)
        keys.push_back("staff_" + std::to_string(page));
    // Compares with that fallback form: a result equal to the capitalised key means the sentence
    // is missing. The key is printed to show which one.
    for (const std::string& key : keys)
        EXPECT_NE(TutorialController::GetString(key), StringUtility::ToCap(key)) << key;
}

} // namespace
} // namespace brannoch::testing
