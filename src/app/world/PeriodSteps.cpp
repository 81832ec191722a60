/*
 * Builds the lists of named steps that move the simulation on by day, week, month, quarter and
 * year. The lambdas capture nothing and find their component through static functions when they
 * run, so the lists can be built before the components exist. Most steps first test that their
 * component is there and otherwise do nothing. A component active in several periods has a
 * separate step in each list, and its place among the others may differ from list to list.
 */
#include "app/world/PeriodSteps.h"

#include "chronicle/achievements/Achievements.h"
#include "chronicle/leaderboards/LeaderboardsController.h"
#include "chronicle/reports/EndYearPanel.h"
#include "chronicle/reports/Reports.h"
#include "chronicle/statistics/StatisticsController.h"
#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "development/analysis/AnalysisController.h"
#include "development/day/DevelopmentController.h"
#include "market/awards/AwardsController.h"
#include "market/companies/CompaniesController.h"
#include "market/events/RandomEventsController.h"
#include "market/marketing/MarketingController.h"
#include "market/names/GameReleasesController.h"
#include "market/sales/SalesController.h"
#include "studio/contracts/ContractTasks.h"
#include "studio/employees/EmployeesController.h"
#include "studio/research/Researches.h"

namespace brannoch {

// Returns fresh lists and runs none of them. The platform market's daily and weekly steps take the
// instance without an existence test, so GameStateController must be live whenever those lists
// run.
DaySteps PeriodSteps()
{
    DaySteps steps;
    // Daily: awards, development, research, sales, platform market, employees, marketing, company record, rival
    // companies, analysis, statistics, random events, achievements, leaderboards.
    steps.daily = {
        { "AwardsController",
            [] {
                // The test is made on every run, not once while building, so a component created
                // or destroyed between two days joins or drops out without new lists.
                if (AwardsController::Exists())
                    AwardsController::Instance().DailyUpdate();
            } },
        { "DevelopmentController",
            [] {
                // Development precedes research and sales, so these find the day's development
                // work already done.
                if (DevelopmentController::Exists())
                    DevelopmentController::Instance().DailyUpdate();
            } },
        { "Researches",
            [] {
                if (Researches::Exists())
                    Researches::Instance().DailyUpdate();
            } },
        { "SalesController",
            [] {
                if (SalesController::Exists())
                    SalesController::Instance().DailyUpdate();
            } },
        { "GameStateController", [] { GameStateController::Instance().DailyUpdate(); } },
        { "EmployeesController",
            [] {
                if (EmployeesController::Exists())
                    EmployeesController::Instance().DailyUpdate();
            } },
        { "MarketingController",
            [] {
                if (MarketingController::Exists())
                    MarketingController::Instance().DailyUpdate();
            } },
        { "company record",
            [] {
                // The update is a static call, yet it still waits for the record to exist.
                if (CompanyDataController::Exists())
                    CompanyDataController::DailyUpdate();
            } },
        { "CompaniesController",
            [] {
                if (CompaniesController::Exists())
                    CompaniesController::Instance().DailyUpdate();
            } },
        { "AnalysisController",
            [] {
                if (AnalysisController::Exists())
                    AnalysisController::Instance().DailyUpdate();
            } },
        { "StatisticsController",
            [] {
                // Statistics are tested with Loaded() instead of Exists(), here and in the weekly,
                // monthly and yearly lists. Their daily place after sales, marketing and the
                // companies lets them run once those have finished the day.
                if (StatisticsController::Loaded())
                    StatisticsController::DailyUpdate();
            } },
        { "RandomEventsController",
            [] {
                if (RandomEventsController::Exists())
                    RandomEventsController::Instance().DailyUpdate();
            } },
        { "Achievements", [] { Achievements::DailyUpdate(); } },
        { "LeaderboardsController", [] { LeaderboardsController::DailyUpdate(); } },
    };
    // Weekly: marketing, sales, platform popularity, statistics, the finances app's contract offers.
    steps.weekly = {
        { "MarketingController",
            [] {
                // Marketing goes before sales here but after them in the daily list, so the weekly
                // sales step meets marketing already updated for the week.
                if (MarketingController::Exists())
                    MarketingController::Instance().WeeklyUpdate();
            } },
        { "SalesController",
            [] {
                if (SalesController::Exists())
                    SalesController::Instance().WeeklyUpdate();
            } },
        { "GameStateController", [] { GameStateController::Instance().UpdatePlatformsPopularity(); } },
        { "StatisticsController",
            [] {
                if (StatisticsController::Loaded())
                    StatisticsController::WeeklyUpdate();
            } },
        { "ShopApp",
            [] {
                // The label says ShopApp, but the step drives ContractTasks.
                if (ContractTasks::Exists())
                    ContractTasks::WeeklyUpdate();
            } },
    };
    // Monthly: finances (costs, then the bankruptcy check or the backup), rival companies, statistics.
    steps.monthly = {
        { "finances",
            [] {
                // Finances lead the month, so the monthly statistics run after the costs have been
                // taken.
                if (FinancesController::Exists())
                    FinancesController::Instance().MonthlyUpdate();
            } },
        { "CompaniesController",
            [] {
                if (CompaniesController::Exists())
                    CompaniesController::Instance().MonthlyUpdate();
            } },
        { "StatisticsController",
            [] {
                if (StatisticsController::Loaded())
                    StatisticsController::MonthlyUpdate();
            } },
    };
    // Quarterly, after the monthly steps: rival releases, rival companies.
    steps.quarterly = {
        { "GameReleasesController",
            [] {
                // When a quarter turns, the rival companies get this list's call in addition to
                // their monthly and daily ones, so their quarterly work must not repeat what those
                // do.
                if (GameReleasesController::Exists())
                    GameReleasesController::Instance().QuarterUpdate();
            } },
        { "CompaniesController",
            [] {
                if (CompaniesController::Exists())
                    CompaniesController::Instance().QuarterUpdate();
            } },
    };
    // Yearly: reports, statistics, employees, the new-year screen; the clock then notes the year for error reports.
    steps.yearly = {
        { "Reports",
            [] {
                // Reports run before the yearly statistics step and so meet the statistics as they
                // stood before that update.
                if (Reports::Exists())
                    Reports::Instance().YearUpdate();
            } },
        { "StatisticsController",
            [] {
                if (StatisticsController::Loaded())
                    StatisticsController::YearlyUpdate();
            } },
        { "EmployeesController",
            [] {
                if (EmployeesController::Exists())
                    EmployeesController::Instance().YearlyUpdate();
            } },
        { "EndYearPanel",
            [] {
                // The screen comes last, so its animation starts once reports, statistics and
                // employees have done their yearly work.
                if (EndYearPanel::Exists())
                    EndYearPanel::Instance().ShowNewYearAnimation();
            } },
    };
    // The HUD refreshes after the day on the clock's dailyUpdateEndedEvent, which it follows once the game loaded.
    return steps;
}

} // namespace brannoch
