/*
 * Builds a small game in memory for the HUD tests: saves, clock, finances, company and a HUD over
 * fake elements. The HUD puts its questions and requests to HudWorld, whose plain fields a test
 * sets beforehand or reads afterwards. Time moves in two separate ways: the clock's Tick() ends a
 * game day, and Wait() passes real time for tweens and frame followers. The parts are created in
 * order of use and taken down in reverse.
 */
#pragma once

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/company/CompanyServices.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/animation/FakeElement.h"
#include "interface/hud/HudServices.h"
#include "interface/hud/UIController.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"
#include "support/QuietStudio.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brannoch::testing {

/// The game around the HUD: an app that a test opens, the research points, and what the HUD asked of the rest.
class HudWorld : public HudServices {
public:
    bool appOpened = false;
    int research = 127;
    // Requests are kept in the order they came, so a test can check which console was stopped and
    // not just that one was.
    std::vector<std::string> stoppedSales;
    int launcherHides = 0;
    // One entry for each layout the HUD applied, true for the bottom bar.
    std::vector<bool> layouts;

    bool AppOpened() const override { return appOpened; }
    int ResearchPoints() const override { return research; }
    void StopConsoleSales(const std::string& title) override { stoppedSales.push_back(title); }
    void HideLauncher() override { ++launcherHides; }
    void ApplyLayout(bool bottom) override { layouts.push_back(bottom); }

    // What the progress rings ask about. Nothing here moves by itself: a test sets the flags and
    // the progress separately and may combine them freely.
    bool searching = false;
    bool newCandidates = false;
    float searchProgress = 0;
    int searchOpened = 0;
    bool preparing = false;
    bool prepared = false;
    bool announced = false;
    float preparation = 0;
    bool IsSearching() const override { return searching; }
    bool HasNewSearchResults() const override { return newCandidates; }
    float GetSearchProgress() const override { return searchProgress; }
    void OpenSearch() override { ++searchOpened; }
    bool CheckCurrentProjectAnnouncementPreparing() const override { return preparing; }
    bool CheckCurrentProjectAnnouncementPrepared() const override { return prepared; }
    bool CheckCurrentProjectAnnounced() const override { return announced; }
    float GetCurrentProjectAnnouncementPreparationProgress() const override { return preparation; }
};

/// A game scene in memory with the clock, the books, the company record and the HUD over plain elements. Each game
/// day runs `daily`, so a test can report inside the tick.
class HudFixture : public ::testing::Test {
protected:
    HudFixture()
    {
        // The balance values are static, so they are reset on both sides of a test to keep one
        // test's values out of the next.
        BalanceValuesController::Reset();
        saves.ReplaceSettings(SavesController::CreateSave(), true);
        saves.ReplaceSave(SavesController::CreateSave(), {});
        DaySteps steps;
        // The step looks at the function on each day instead of copying it, so a test can set,
        // replace or clear it at any time. An empty function is skipped, because calling one would
        // throw.
        steps.daily = { { "test", [this] {
                             if (daily)
                                 daily();
                         } } };
        // The HUD comes last, when the clock, the finances and the company record have loaded the
        // save.
        clock = std::make_unique<TimeController>(std::move(steps));
        clock->LoadData();
        finances = std::make_unique<FinancesController>(studio);
        finances->LoadData();
        company = std::make_unique<CompanyDataController>(studio);
        company->LoadData();
        hud = std::make_unique<UIController>(world, tweener, animations);
        UIController::Elements elements;
        elements.balanceText = &balance;
        elements.fansText = &fans;
        elements.researchPointsText = &research;
        elements.dateText = &date;
        elements.teamNotWorkingPanel = &idle;
        // One fake stands in for two parts of the panel, so its active flag reflects what the HUD
        // does to either of them.
        elements.legacyNotificationPanel = { &bubble, &bubble, &bubbleText };
        elements.legacyExpensesText = &expenses;
        elements.bottomExpensesText = &bottomExpenses;
        elements.legacyLayoutObjects = { &classicOnly };
        elements.bottomLayoutObjects = { &bottomOnly };
        elements.basicOverlaysObject = &basics;
        hud->SetElements(elements);
    }
    ~HudFixture() override
    {
        // The fake elements are declared after the HUD and would be destroyed before it. Resetting
        // by hand lets the HUD go while its elements, the clock and the books still exist.
        hud.reset();
        company.reset();
        finances.reset();
        clock.reset();
        BalanceValuesController::Reset();
    }

    /// Real time passes in frames of 1/60 s: first the interface's tweens, then whoever follows the frames.
    void Wait(double seconds)
    {
        const double frame = 1.0 / 60;
        // The margin keeps rounding in the sum from adding an extra frame.
        for (double passed = 0; passed < seconds - 1e-9; passed += frame) {
            tweener.Update(frame);
            FrameClock::Instance().Advance(frame);
        }
    }
    void SetBalance(std::int64_t value)
    {
        // The balance is reached by booking the difference as income, so listeners hear of it as
        // of any other payment. Going from 1,000,000 to -200,000 books -1,200,000.
        FinancesController::AddMoney(value - FinancesController::Balance(), FinancesController::IncomeType::Game);
    }

    SavesController saves;
    QuietStudio studio;
    HudWorld world;
    Tweener tweener;
    // Built from the tweener, which therefore has to be declared before it.
    Animations animations { tweener };
    std::function<void()> daily;
    std::unique_ptr<TimeController> clock;
    std::unique_ptr<FinancesController> finances;
    std::unique_ptr<CompanyDataController> company;
    std::unique_ptr<UIController> hud;
    FakeElement balance, fans, research, date, idle, bubble, bubbleText, expenses, bottomExpenses, classicOnly,
        bottomOnly, basics;
};

} // namespace brannoch::testing
