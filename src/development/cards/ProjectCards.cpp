/*
 * Connects the four cards to the events that move them. The development day brings progress for
 * the side process, the task and the console, the contracts bring the task's start and outcome,
 * and the frame clock runs the dots. The links are kept so that the destructor can cut them.
 */
#include "development/cards/ProjectCards.h"

#include "core/company/CompanyDataController.h"
#include "development/process/SideProcessDay.h"
#include "platform/time/FrameClock.h"
#include "studio/contracts/ContractTasks.h"

namespace brannoch {

ProjectCards::ProjectCards(ProjectCardServices& services, ContractTasks& tasks, SideProcessDay& day, Tweener& tweener)
    : _project(services, tweener)
    , _process(services, tweener)
    , _task(services)
    , _console(services, tweener)
{
    // The wizard's confirm makes the project; its card comes up with it. A console project raises the same event
    // without a game project, and leaves the card alone.
    _links.push_back(CompanyDataController::NEW_PROJECT_STARTED_EVENT().connect([this] {
        if (CompanyDataController::HasProject())
            _project.Enable();
    }));
    _links.push_back(day.onProcessProgress.connect([this] { _process.UpdateValue(); }));
    _links.push_back(day.onProcessFinished.connect([this] { _process.Finish(); }));
    _links.push_back(day.onTaskProgress.connect([this] { _task.UpdateValue(); }));
    _links.push_back(tasks.onTaskStarted.connect([this] { _task.Enable(); }));
    _links.push_back(tasks.onSucceeded.connect([this](const ContractTask& task) { _task.FinishSuccessfully(task); }));
    _links.push_back(tasks.onRewardPaid.connect([this](const ContractTask& task) { _task.RewardPaid(task); }));
    _links.push_back(tasks.onFailed.connect([this](const ContractTask& task) { _task.Fail(task); }));
    _links.push_back(tasks.onCardHidden.connect([this] { _task.Disable(); }));
    _links.push_back(day.onConsoleProgress.connect([this] { _console.UpdateValue(); }));
    _links.push_back(
        FrameClock::Instance().onFrame.connect([this](double seconds) { Frame(static_cast<float>(seconds)); }));
}

ProjectCards::~ProjectCards()
{
    // The event sources outlive the cards and the handlers hold `this`, so a link left connected
    // would call into a destroyed object. This runs before the card members are destroyed.
    for (sigc::connection& link : _links)
        link.disconnect();
}

// Rebuilds the cards directly rather than through Enable, so the project and task cards appear
// after a load without their pop-up signal.
void ProjectCards::StartUpdateValue()
{
    _project.StartUpdateValue();
    _process.StartUpdateValue();
    _task.StartUpdateValue();
    _console.StartUpdateValue();
}

void ProjectCards::Frame(float seconds)
{
    _project.Frame(seconds);
    _process.Frame(seconds);
    _task.Frame(seconds);
    _console.Frame(seconds);
}

} // namespace brannoch
