#pragma once

#include "journeys/Journey.h"

#include "core/saves/SavesController.h"
#include "core/time/CompanyAccounts.h"
#include "core/time/DevelopmentTools.h"
#include "core/time/TimeController.h"

#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace brannoch::testing {

/// The company's accounts as the developer tools see them, writing down what was asked of them.
class JourneyAccounts : public CompanyAccounts {
public:
    std::int64_t balance = 1000000;
    std::int64_t fans = 84300;
    int research = 127;
    std::vector<std::string> calls;

    std::int64_t Balance() const override { return balance; }
    void AddMoney(std::int64_t amount) override
    {
        calls.push_back("add " + std::to_string(amount));
        balance += amount;
    }
    bool RemoveMoney(std::int64_t amount) override
    {
        calls.push_back("remove " + std::to_string(amount));
        balance -= amount;
        return true;
    }
    std::int64_t Fans() const override { return fans; }
    void SetFans(std::int64_t value) override { fans = value / 10 * 10; }
    int ResearchPoints() const override { return research; }
    void AddResearchPoints(int points) override { research += points; }
};

/// A game scene as far as the clock needs one: a slot in memory, the clock with one daily step that fails on the
/// days a test names, the developer tools, and the clock's screens over the canvas.
class ClockJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        // Keys reach the window's shortcuts only while it is the active window.
        Window()->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
        SavesController::Instance().ReplaceSave(SavesController::CreateSave(), {});
        DaySteps steps;
        steps.daily = { { "studio", [this] {
                             if (failingDays.count(TimeController::TotalDays()))
                                 throw std::runtime_error("The studio's day could not be worked out");
                         } } };
        clock = std::make_unique<TimeController>(std::move(steps));
        clock->LoadData();
        tools = std::make_unique<DevelopmentTools>(&accounts);
        ShowQml("import Brannoch.Time\nimport Brannoch.Hud\n"
                "Item { anchors.fill: parent\n"
                "  TimeControls { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 40 }\n"
                "  HudOverlays { anchors.fill: parent } }");
        Advance(0.1);
    }
    void TearDown() override
    {
        tools.reset();
        clock.reset();
        Journey::TearDown();
    }
    QString Text(const QString& name) { return Get(name) ? Get(name)->property("text").toString() : QString(); }

    std::set<int> failingDays;
    JourneyAccounts accounts;
    std::unique_ptr<TimeController> clock;
    std::unique_ptr<DevelopmentTools> tools;
};

} // namespace brannoch::testing
