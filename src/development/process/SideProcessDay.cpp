/*
 * Moves the side process, the contract task and the console project on by one day, in that fixed
 * order. What runs and how far it has come lives in CompanyDataController; the staff, their
 * formulas and the research wallet are reached through the services reference. A step whose
 * activity does not run returns at once, so the three stay independent of one another. Results go
 * out as signals, emitted after the data has changed, so that a listener reads the new state.
 */
#include "development/process/SideProcessDay.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/saves/SavesController.h"
#include "development/process/DevelopmentDayServices.h"
#include "studio/contracts/ContractTasks.h"

#include <algorithm>

namespace brannoch {

SideProcessDay::SideProcessDay(DevelopmentDayServices& services, ContractTasks& tasks)
    : _services(services)
    , _tasks(tasks)
{ }

SideProcessDay::~SideProcessDay() = default;

void SideProcessDay::DailyUpdate()
{
    UpdateDevelopmentProcess();
    UpdateTask();
    UpdateConsoleDevelopment();
}

void SideProcessDay::UpdateDevelopmentProcess()
{
    if (!CompanyDataController::HasDevelopmentProcess())
        return;
    // One of the two branches runs, so the staff lose energy once a day for the side process,
    // whether or not it earns points.
    if (CompanyDataController::GetDevelopmentProcessGenerateResearchPoints())
        GenerateResearchPoints();
    else
        ReduceEmployeesEnergy();
    // The process counts its day after the staff have worked, so the points of its last day are
    // earned before onProcessFinished goes out.
    if (CompanyDataController::DevelopmentProcessDailyUpdate())
        onProcessFinished.emit();
    else
        onProcessProgress.emit();
}

void SideProcessDay::GenerateResearchPoints()
{
    std::int32_t total = 0;
    std::vector<Employee>& employees = _services.Team();
    for (std::size_t index = 0; index < employees.size(); ++index) {
        Employee& employee = employees[index];
        if (employee.state.onHoliday || employee.state.onStudy)
            continue;
        const std::int32_t technology = Conversions::Truncate(employee.technology);
        const std::int32_t design = Conversions::Truncate(employee.design);
        employee.energy = _services.ReduceEnergy(employee.energy, employee.age, design, technology);
        // The cooldown rule: an output only on the day the cooldown runs out.
        employee.researchingCooldown -= 1;
        // A cooldown of 3 gives nothing on two days and an output on the third; one that starts at
        // 0 drops to -1 and gives an output at once.
        if (employee.researchingCooldown > 0)
            continue;
        // The points are worked out from the energy left after today's reduction, not from the
        // morning's.
        std::int32_t points = _services.GetResearchPoints(technology, design, employee.energy);
        // The product is cut to a whole number: 5 points become 7, not 7.5.
        if (_services.HasActiveAnalysis())
            points = Conversions::Truncate(AnalysisResearchMultiplier * static_cast<float>(points));
        employee.researchingCooldown = _services.GetResearchingCooldown(technology, design);
        _services.VisualizePointsGeneration(index, points);
        total += points;
    }
    if (total > 0)
        _services.AddResearchPoints(total);
}

void SideProcessDay::ReduceEmployeesEnergy()
{
    for (Employee& employee : _services.Team()) {
        employee.energy = _services.ReduceEnergy(employee.energy, employee.age, Conversions::Truncate(employee.design),
            Conversions::Truncate(employee.technology));
    }
}

void SideProcessDay::UpdateTask()
{
    if (!CompanyDataController::HasTask())
        return;
    TaskInfo& info = CompanyDataController::GetTaskInfo();
    const ContractTask& task = ContractTasks::GetTask(info.key);
    // Points are checked before the day is counted, so a task whose points are complete succeeds
    // even when its time is nearly up. With 10 days allowed, the update that raises daysPassed
    // from 9 to 10 with points still lacking fails it.
    if (info.designPointsGenerated < task.design || info.technologyPointsGenerated < task.technology) {
        info.daysPassed += 1;
        if (info.daysPassed < task.days) {
            onTaskProgress.emit();
            return;
        }
        _tasks.Fail();
        CompanyDataController::FinishTask();
        return;
    }
    _tasks.FinishSuccessfully();
    CompanyDataController::FinishTask();
    SavesController::AddInt(ContractTasks::CooldownKey, ContractTasks::CooldownStep, 0);
}

void SideProcessDay::UpdateConsoleDevelopment()
{
    if (!CompanyDataController::HasConsoleProject())
        return;
    ConsoleProjectInfo& info = CompanyDataController::GetConsoleProjectInfo();
    // The clamp keeps the progress a percentage: 99 plus a step of 2 stops at 100. Reaching 100
    // ends nothing here, and the signal goes out on each day the project exists.
    info.progress = std::clamp(info.progress + info.addProgress * _services.ConsoleStaffSpeed(true), 0.0f, 100.0f);
    onConsoleProgress.emit();
}

} // namespace brannoch
