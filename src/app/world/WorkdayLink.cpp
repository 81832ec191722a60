/*
 * Connects the staff's working day to the game scene: research points go to the world's accounts,
 * progress bars and point effects to its offices, and fixed bugs to the statistics. The link holds
 * nothing but the world reference, which must stay valid as long as the link is used.
 */
#include "app/world/WorkdayLink.h"

#include "app/world/AccountsLink.h"
#include "app/world/GameWorld.h"
#include "chronicle/statistics/StatisticsController.h"
#include "studio/contracts/ContractTasks.h"
#include "studio/offices/OfficesController.h"

namespace brannoch {

void WorkdayLink::AddResearchPoints(std::int32_t points)
{
    _world.Accounts().AddResearchPoints(points);
}

void WorkdayLink::BugFixed()
{
    // A bug fixed while no statistics are loaded is not counted.
    if (StatisticsController::Loaded())
        StatisticsController::BugFixed();
}

WorkdayServices::TaskTargets WorkdayLink::GetTask(const std::string& key) const
{
    // Copies just the two targets, so the caller keeps no reference into the contract table.
    const ContractTask& task = ContractTasks::GetTask(key);
    return { task.technology, task.design };
}

void WorkdayLink::UpdateProgressBars()
{
    _world.Offices().UpdateProgressBars();
}

void WorkdayLink::VisualizePointsGeneration(int index, int technology, int design, int bugs, int research)
{
    _world.Offices().VisualizePointsGeneration(index, technology, design, bugs, research);
}

void WorkdayLink::VisualizeTaskPoints(int index, int technology, int design, int research)
{
    _world.Offices().VisualizeTaskPoints(index, technology, design, research);
}

void WorkdayLink::VisualizeConsolePointsGeneration(int index, int technology, int design, int bugs, int research)
{
    _world.Offices().VisualizeConsolePointsGeneration(index, technology, design, bugs, research);
}

} // namespace brannoch
