#pragma once

#include "app/world/GameWorld.h"
#include "app/world/RandomEventsLink.h"
#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/RandomEvent.h"
#include "core/finances/FinancesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/tutorial/TutorialController.h"
#include "market/events/RandomEventPanel.h"
#include "market/events/RandomEventsController.h"
#include "market/events/StaffRandomEvents.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"
#include "studio/employees/EmployeesController.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace brannoch::testing {

/// What the studio looked like when an event's dialog opened.
struct EventBefore {
    std::int64_t balance = 0;
    std::int64_t fans = 0;
    std::vector<Employee> staff;
};

/// One row of a table of events: the studio the event needs, the choice clicked (-1 for a plain event), and the
/// effect, checked after the click and again after a save and a load.
struct EventCase {
    const char* name;
    const char* key;
    int choice;
    std::function<void()> prepare;
    std::function<void(const EventBefore&)> check;
};

inline void PrintTo(const EventCase& row, std::ostream* out)
{
    *out << row.name;
}

/// A founded company in the real game scene, in which a test puts the studio into the state an event needs, forces
/// the event by its key, answers its dialog as the player would, and saves and loads to see what lasts.
class EventFixture : public SaveFolderFixture {
public:
    // The studio's state, also for the rows of a table of cases.
    /// Hires someone of this age and these skills.
    static Employee& Hire(const std::string& name, int age = 30, std::int64_t salary = 20'000, float skill = 40)
    {
        Employee hire;
        hire.name = name;
        hire.age = age;
        hire.salary = salary;
        hire.technology = skill;
        hire.design = skill;
        hire.technologyPotential = 100;
        hire.designPotential = 100;
        hire.state.hired = true;
        EmployeesController::HireEmployee(hire);
        return EmployeesController::GetEmployees().back();
    }
    /// Fills the staff up to `count`, the player's own character included.
    static void StaffOf(int count)
    {
        for (int i = EmployeesController::GetEmployeesNumber(); i < count; ++i)
            Hire("Staffer " + std::to_string(i));
    }
    static void SetBalance(std::int64_t balance)
    {
        const std::int64_t now = FinancesController::Balance();
        if (balance > now)
            FinancesController::AddMoney(balance - now, FinancesController::IncomeType::Game);
        else if (balance < now)
            FinancesController::RemoveMoney(now - balance, FinancesController::ExpenseType::Development);
    }

protected:
    EventFixture()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
        // A player who has been through the tutorial: it holds every event while it runs.
        SavesController::SetBoolSetting(TutorialController::TutorialFinishedKey, true);
        CompanyCreationController::NewCompany company;
        company.name = "Lanternfish Works";
        EXPECT_TRUE(CompanyCreationController::CreateSave(company));
        Enter();
    }
    ~EventFixture() override
    {
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    void Enter()
    {
        world = std::make_unique<GameWorld>();
        ASSERT_TRUE(world->Load());
    }
    /// Saves, leaves the scene, starts the program again and comes back to the slot.
    void SaveAndLoad()
    {
        SavesController::Save();
        world.reset();
        Tweener::Instance().KillAll();
        StartSaves();
        Enter();
    }
    void PlayDays(int days)
    {
        for (int day = 0; day < days; ++day)
            TimeController::Instance().Tick();
    }
    /// Real seconds pass for the interface.
    static void Wait(float seconds) { Tweener::Instance().Update(seconds); }

    RandomEventsController& Scheduler() { return world->RandomEvents().Controller(); }
    RandomEventPanel& Dialog() { return world->RandomEvents().Panel(); }

    /// The catalogue's event of that key, or the retirement; fails the test for an unknown key.
    RandomEvent Event(const std::string& key)
    {
        if (key == "employee_retirement")
            return StaffRandomEvents::CreateRetirement(Scheduler());
        for (const RandomEvent& event : Scheduler().Events())
            if (event.Key == key)
                return event;
        ADD_FAILURE() << "no event " << key;
        return {};
    }
    /// Forces the event through the scheduler: false when its condition does not hold. The dialog opens at once.
    bool Invoke(const std::string& key) { return Scheduler().InvokeRandomEvent(Event(key)); }
    /// Waits until the choices work and clicks choice `button`.
    void Choose(int button)
    {
        Wait(RandomEventPanel::ChoiceDelay(Dialog().Choices().size()) + 0.01f);
        Dialog().ClickDilemmaButton(button);
    }
    /// Closes the dialog the way its close button does, and lets the overlay leave.
    void CloseDialog()
    {
        Dialog().Close();
        Wait(1);
    }

    /// Runs one row: prepares the studio, loads it (the amounts fixed at load follow it), forces the event,
    /// clicks the row's choice, checks the effect, then saves, loads and checks it again.
    void CheckCase(const EventCase& row)
    {
        row.prepare();
        SaveAndLoad();
        const EventBefore before { FinancesController::Balance(), FinancesController::Fans(),
            EmployeesController::GetEmployees() };
        ASSERT_TRUE(Invoke(row.key));
        ASSERT_TRUE(Dialog().Showing());
        EXPECT_EQ(Dialog().Key(), row.key);
        EXPECT_FALSE(Dialog().Text().empty());
        EXPECT_EQ(Dialog().Text().find('{'), std::string::npos) << Dialog().Text();
        if (row.choice >= 0) {
            ASSERT_GT(Dialog().Choices().size(), static_cast<std::size_t>(row.choice));
            Choose(row.choice);
            EXPECT_TRUE(Dialog().ChoicesLocked()) << "the choice was accepted";
            if (Dialog().Showing()) {
                EXPECT_TRUE(Dialog().ResponseShown());
                EXPECT_EQ(Dialog().Text().find('{'), std::string::npos) << Dialog().Text();
            }
        }
        row.check(before);
        CloseDialog();
        SaveAndLoad();
        row.check(before);
    }

    FakeSceneLoader loader;
    SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
};

} // namespace brannoch::testing
