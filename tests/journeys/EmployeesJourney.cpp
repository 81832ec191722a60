/*
 * Plays the employees app by clicks and checks what its items show against EmployeesController and
 * FinancesController. A shared helper founds a company and opens the app from the launcher ring,
 * so the tests start from the staff card. From there they cover the studies, a paid search with
 * its candidates, and which tab shows when the app opens again. Days pass by ticking the clock
 * directly; Advance then gives the interface time to follow.
 */
#include "journeys/Journey.h"

#include "core/finances/FinancesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "studio/employees/EmployeesController.h"

#include <QColor>

namespace brannoch::testing {

namespace {

class EmployeesJourney : public Journey {
protected:
    void OpenEmployees()
    {
        PlayNewCompany();
        // The scene can exist while the overlay still covers it, so both conditions must hold
        // before the desk is clicked.
        ASSERT_TRUE(AdvanceUntil(
            [&] { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
        Advance(0.5);
        ClickAt({ 960, 500 });
        Advance(1.5);
        Click("ringTap4");
        Advance(0.8);
        ASSERT_NE(Find("appEmployees"), nullptr);
    }
};

TEST_F(EmployeesJourney, TheStaffCardShowsTheCharacterAndASearchFindsACandidateTheOneSeatCannotTake)
{
    OpenEmployees();
    EXPECT_EQ(Get("employeeName")->property("text").toString(), "You");
    EXPECT_EQ(Get("employeePortrait")->property("source").toString(), "image://sprite/character.male_1");
    EXPECT_EQ(Find("fireButton"), nullptr) << "the player's own character cannot be fired";
    EXPECT_EQ(Find("previousEmployee"), nullptr) << "a one-seat office has nobody to browse";
    // The card's energy bar takes the seat bars' energy ramp.
    EXPECT_EQ(Get("employeeEnergy")->property("color").value<QColor>(), QColor(50, 200, 25));
    // The energy is written straight into the employee, so the app is closed and opened again
    // before the bar is read. At 45 the ramp must give (255, 225, 50) instead of the (50, 200, 25)
    // seen above.
    EmployeesController::GetEmployee(0)->energy = 45;
    AppsManager::CloseApp();
    Advance(0.8);
    ASSERT_TRUE(AppsManager::OpenApp("Employees"));
    Advance(0.8);
    EXPECT_EQ(Get("employeeEnergy")->property("color").value<QColor>(), QColor(255, 225, 50));
    EmployeesController::GetEmployee(0)->energy = 100;

    // The studies open from the card; without research points none can start, and nothing is paid.
    const std::int64_t before = FinancesController::Balance();
    Click("studyButton");
    Advance(0.3);
    ASSERT_NE(Find("studyRow0"), nullptr);
    // Two clicks with no time between them: neither may start the study or touch the balance.
    Click("studyRow0");
    Click("studyRow0");
    Advance(0.3);
    EXPECT_FALSE(EmployeesController::GetEmployee(0)->state.onStudy);
    EXPECT_EQ(FinancesController::Balance(), before);
    Click("closeStudies");
    Advance(0.3);
    EXPECT_NE(Find("employeeName"), nullptr);

    Click("sectionTab1");
    Advance(0.5);
    // Read after the tab change and just before the click, so the difference below is the price of
    // the search alone.
    const std::int64_t balance = FinancesController::Balance();
    Click("startSearch");
    Advance(0.3);
    EXPECT_EQ(FinancesController::Balance(), balance - 1000000);
    EXPECT_TRUE(EmployeesController::IsSearching());
    EXPECT_NE(Find("searchingText"), nullptr);

    // A search lasts SearchDays ticks. They run back to back, and the interface catches up in the
    // Advance that follows.
    for (int day = 0; day < EmployeesController::SearchDays; ++day)
        TimeController::Instance().Tick();
    Advance(0.5);
    Click("viewFound");
    Advance(0.5);
    EXPECT_FALSE(EmployeesController::HasNewSearchResults());
    EXPECT_NE(Find("hireButton"), nullptr);
    // The candidate's own face, not the character's, from the staff's portrait rule.
    ASSERT_GT(EmployeesController::GetSearchEmployeesNumber(), 0);
    EXPECT_EQ(Get("employeePortrait")->property("source").toString(),
        QString::fromStdString(
            "image://sprite/" + EmployeesController::LoadEmployeePortrait(*EmployeesController::GetSearchEmployee(0))));
    Click("hireButton");
    Advance(0.3);
    EXPECT_EQ(Find("approveButton"), nullptr) << "the one seat is taken";
    EXPECT_EQ(EmployeesController::GetEmployeesNumber(), 1);

    Click("pageClose");
    Advance(0.8);
    EXPECT_EQ(Find("appEmployees"), nullptr);
}

TEST_F(EmployeesJourney, ReopeningFromTheSearchTabShowsTheStaffAgain)
{
    OpenEmployees();
    Click("sectionTab1");
    Advance(0.5);
    ASSERT_NE(Find("startSearch"), nullptr);
    AppsManager::CloseApp();
    Advance(0.8);
    ASSERT_TRUE(AppsManager::OpenApp("Employees"));
    Advance(0.8);
    // The search button was there before closing, so its absence shows that the tab choice does
    // not survive a reopening.
    EXPECT_EQ(Find("startSearch"), nullptr);
    EXPECT_EQ(Get("employeeName")->property("text").toString(), "You");
}

TEST_F(EmployeesJourney, TheSearchNotificationOpensOnTheCandidatesWithTheSearchTabLit)
{
    OpenEmployees();
    Click("sectionTab1");
    Advance(0.5);
    Click("startSearch");
    Advance(0.3);
    AppsManager::CloseApp();
    Advance(0.8);
    // The app is closed while the days pass, so the results arrive unseen and the flag stays set
    // until the candidates are shown.
    for (int day = 0; day < EmployeesController::SearchDays; ++day)
        TimeController::Instance().Tick();
    ASSERT_TRUE(EmployeesController::HasNewSearchResults());

    // What clicking the notification does.
    EmployeesController::OnOpenSearchRequested().emit();
    Advance(0.8);
    ASSERT_NE(Find("appEmployees"), nullptr);
    EXPECT_NE(Find("hireButton"), nullptr) << "the card shows the first candidate";
    EXPECT_FALSE(EmployeesController::HasNewSearchResults());
    EXPECT_TRUE(Get("sectionTab1")->property("selectedTab").toBool()) << "the tab row says where the card is";
    EXPECT_FALSE(Get("sectionTab0")->property("selectedTab").toBool());
}

} // namespace
} // namespace brannoch::testing
