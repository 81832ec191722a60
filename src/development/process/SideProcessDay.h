#pragma once

#include "core/utility/SoleInstance.h"

#include <sigc++/signal.h>

namespace brannoch {

class ContractTasks;
class DevelopmentDayServices;

/// The development day's side work, after the staff's own day: the side process (research, an engine, an analysis,
/// a patch, a team event), the contract task and the console project each move on by one day.
class SideProcessDay : public SoleInstance<SideProcessDay, "a development day", SecondInstance::TakesOver> {
public:
    /// Both must outlive the step.
    SideProcessDay(DevelopmentDayServices& services, ContractTasks& tasks);
    ~SideProcessDay();

    /// The three steps in order; each does nothing when its activity does not run.
    void DailyUpdate();

    void UpdateDevelopmentProcess();
    void GenerateResearchPoints();
    void ReduceEmployeesEnergy();
    /// Throws std::out_of_range when the running task's key is not a task.
    void UpdateTask();
    void UpdateConsoleDevelopment();

    /// The cards follow these: the side process moved on or ended, the task's days moved on, the console moved on.
    sigc::signal<void()> onProcessProgress;
    sigc::signal<void()> onProcessFinished;
    sigc::signal<void()> onTaskProgress;
    sigc::signal<void()> onConsoleProgress;

    /// Research points a side process earns are worth this much more while an analysis runs.
    static constexpr float AnalysisResearchMultiplier = 1.5f;

private:
    DevelopmentDayServices& _services;
    ContractTasks& _tasks;
};

} // namespace brannoch
