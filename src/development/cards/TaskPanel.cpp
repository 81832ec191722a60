/*
 * Shows the contract task from its start to its outcome. StartUpdateValue reads the task and fills
 * the office counters, and UpdateValue then follows the days. FinishSuccessfully, RewardPaid and
 * Fail take the task from their caller, so they don't need the company record. Disable hides the
 * card.
 */
#include "development/cards/TaskPanel.h"

#include "core/company/CompanyDataController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/cards/ProjectCardServices.h"
#include "studio/contracts/ContractTasks.h"
#include "studio/offices/OfficesController.h"

#include <algorithm>

namespace brannoch {

TaskPanel::TaskPanel(ProjectCardServices& services)
    : _services(services)
{ }

void TaskPanel::Enable()
{
    const bool hidden = !_shown;
    StartUpdateValue();
    if (hidden && _shown)
        onEnable.emit();
}

void TaskPanel::StartUpdateValue()
{
    if (!CompanyDataController::HasTask()) {
        _shown = false;
        onChanged.emit(false);
        return;
    }
    const TaskInfo& info = CompanyDataController::GetTaskInfo();
    _task = ContractTasks::GetTask(info.key);
    _shown = true;
    _outcome = Outcome::None;
    _status = LanguageController::GetCapString(_task->title);
    _title = _status + _dots.Shown();
    if (OfficesController::Exists()) {
        OfficesController& offices = OfficesController::Instance();
        // The counters show the points still to be made: a task that needs 50 with 20 generated
        // shows 30.
        offices.Counter(PointsCounter::TaskDesign).SetValue(_task->design - info.designPointsGenerated);
        offices.Counter(PointsCounter::TaskTechnology).SetValue(_task->technology - info.technologyPointsGenerated);
    }
    ReadDays();
    onChanged.emit(false);
}

void TaskPanel::UpdateValue()
{
    // `_shown` becomes true only after `_task` is set, so this check also guards the use of
    // `_task` in ReadDays.
    if (!_shown || !CompanyDataController::HasTask())
        return;
    ReadDays();
    onChanged.emit(true);
}

void TaskPanel::ReadDays()
{
    const std::int32_t passed = CompanyDataController::GetTaskInfo().daysPassed;
    // With 4 of 10 days passed, 6 are left and the bar stands at 0.6. After 12 days both stay at
    // 0, and a task without days gets an empty bar instead of a division by zero.
    _daysLeft = std::max(_task->days - passed, 0);
    _timeLeft = _task->days > 0
        ? std::clamp(1 - static_cast<float>(passed) / static_cast<float>(_task->days), 0.0f, 1.0f)
        : 0;
}

void TaskPanel::FinishSuccessfully(const ContractTask& task)
{
    _task = task;
    // `_status` is replaced along with the title, so the next dot step keeps the finishing word.
    _status = LanguageController::GetCapString("finishing");
    _title = _status + _dots.Shown();
    onTexts.emit();
}

void TaskPanel::RewardPaid(const ContractTask& task)
{
    _task = task;
    _outcome = Outcome::Success;
    _successText = LanguageController::GetCapString("success") + "\n+" + StringUtility::FormatInt(task.reward) + "$";
    onChanged.emit(true);
}

void TaskPanel::Fail(const ContractTask& task)
{
    _task = task;
    _outcome = Outcome::Failure;
    _daysLeft = 0;
    _timeLeft = 0;
    onChanged.emit(true);
}

void TaskPanel::Disable()
{
    if (!_shown)
        return;
    _shown = false;
    onDisable.emit();
}

void TaskPanel::Frame(float seconds)
{
    if (!_shown || _services.ClockPaused())
        return;
    if (_dots.Step(seconds)) {
        _title = _status + _dots.Shown();
        onTexts.emit();
    }
}

float TaskPanel::CounterFill(std::int64_t remaining, std::int32_t requirement)
{
    if (requirement <= 0)
        return 1;
    // With 30 of 120 points remaining the fill is 0.75. Points beyond the requirement make
    // `remaining` negative, and the clamp holds the fill at 1.
    const float done = 1 - static_cast<float>(remaining) / static_cast<float>(requirement);
    return std::clamp(done, 0.0f, 1.0f);
}

} // namespace brannoch
