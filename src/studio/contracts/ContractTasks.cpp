/*
 * Offers one contract of each size, follows the taken one to its end and pays its reward. Offers
 * and cooldown live in the save, the running task in CompanyDataController, while the card flag
 * and the unpaid reward are held only by this object. After a success the reward waits for
 * `RewardDelay`, and once it is paid the card stays for `SuccessShowTime`; after a failure it
 * stays for `FailureShowTime`. These delays run on the Tweener, and a starting save or scene load
 * pays a waiting reward early.
 */
#include "studio/contracts/ContractTasks.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/text/StringUtility.h"
#include "platform/time/Tweener.h"
#include "studio/finances/ActionReports.h"

#include <stdexcept>

namespace brannoch {

namespace {
using Size = ContractTask::Size;

const std::vector<ContractTask>& TaskTable()
{
    // Offers are saved by key: after a key is renamed, saved offers that name it are drawn again,
    // but `GetTask` throws for a running task that has it.
    static const std::vector<ContractTask> tasks {
        { "small1", Size::Small, "concept_brief", 15, 15, 9, 12000 },
        { "small2", Size::Small, "scope_outline", 18, 12, 6, 10800 },
        { "small3", Size::Small, "feasibility_check", 14, 14, 9, 11400 },
        { "small4", Size::Small, "initial_assessment", 17, 15, 6, 13200 },
        { "small5", Size::Small, "design_snapshot", 15, 18, 9, 12600 },
        { "medium1", Size::Medium, "prototype_build", 30, 30, 15, 30000 },
        { "medium2", Size::Medium, "feature_implementation", 33, 27, 18, 31200 },
        { "medium3", Size::Medium, "module_integration", 32, 29, 15, 30600 },
        { "medium4", Size::Medium, "beta_test", 29, 32, 18, 31800 },
        { "medium5", Size::Medium, "interface_update", 30, 30, 15, 30000 },
        { "big1", Size::Big, "system_overhaul", 60, 60, 30, 60000 },
        { "big2", Size::Big, "end_to_end_build", 63, 57, 33, 62400 },
        { "big3", Size::Big, "full_integration", 62, 59, 30, 61200 },
        { "big4", Size::Big, "enterprise_deployment", 65, 56, 36, 63600 },
        { "big5", Size::Big, "platform_launch", 60, 60, 30, 60000 },
    };
    return tasks;
}

constexpr const char* OffersSeparator = ", ";

// The staff a size needs, the player's own character counted.
std::int32_t MinEmployees(Size size)
{
    switch (size) {
    case Size::Big:
        return 4;
    case Size::Medium:
        return 2;
    default:
        return 1;
    }
}

bool IsTask(const std::string& key)
{
    for (const ContractTask& task : TaskTable()) {
        if (task.key == key)
            return true;
    }
    return false;
}
} // namespace

ContractTasks::ContractTasks(ActionReports& reports)
    : _reports(reports)
{
    _saveConnection = SavesController::OnSaveStartedEvent().connect([this] { PayPendingReward(); });
    _sceneConnection
        = ScenesController::ON_START_LOADING_SCENE().connect([this](const std::string&) { PayPendingReward(); });
}

// The delayed calls capture `this`, so the flag they share turns false and `Kill` removes them
// without running them.
ContractTasks::~ContractTasks()
{
    *_alive = false;
    _saveConnection.disconnect();
    _sceneConnection.disconnect();
    Tweener::Instance().Kill(this);
}

const std::vector<ContractTask>& ContractTasks::Tasks()
{
    return TaskTable();
}

const ContractTask& ContractTasks::GetTask(const std::string& key)
{
    for (const ContractTask& task : TaskTable()) {
        if (task.key == key)
            return task;
    }
    throw std::out_of_range("There is no contract task \"" + key + "\"");
}

void ContractTasks::SelectRandomTasks()
{
    std::string offer;
    for (Size size : { Size::Small, Size::Medium, Size::Big }) {
        std::vector<const ContractTask*> ofSize;
        for (const ContractTask& task : TaskTable()) {
            if (task.size == size)
                ofSize.push_back(&task);
        }
        // With five tasks of a size the call is Range(0, 5), and its upper bound must be
        // exclusive: `at` throws on 5.
        const auto pick = static_cast<std::size_t>(GlobalRandom::Range(0, static_cast<std::int32_t>(ofSize.size())));
        if (!offer.empty())
            offer += OffersSeparator;
        offer += ofSize.at(pick)->key;
    }
    SavesController::SetString(OffersKey, offer);
}

ContractTasks::Offers ContractTasks::GetOffers()
{
    const auto read = []() -> std::optional<Offers> {
        std::string text;
        if (!SavesController::TryGetString(OffersKey, text))
            return std::nullopt;
        Offers offers;
        std::size_t start = 0;
        for (std::size_t i = 0; i < OffersNumber; ++i) {
            const std::size_t end = text.find(OffersSeparator, start);
            const bool last = i + 1 == OffersNumber;
            // Only the last key may have no separator after it. "small1, medium2, big3" splits at
            // 6 and 15; with two keys the second one lacks its separator, with four the third
            // still finds one, and both texts are refused.
            if (last != (end == std::string::npos))
                return std::nullopt;
            offers[i] = text.substr(start, last ? std::string::npos : end - start);
            if (!IsTask(offers[i]))
                return std::nullopt;
            start = end + std::char_traits<char>::length(OffersSeparator);
        }
        return offers;
    };
    // Missing, malformed or unknown offers are replaced by a new draw, so this getter can write to
    // the save.
    if (std::optional<Offers> offers = read())
        return *offers;
    SelectRandomTasks();
    return *read();
}

std::int32_t ContractTasks::GetCooldown()
{
    return SavesController::GetInt(CooldownKey, 0);
}

void ContractTasks::WeeklyUpdate()
{
    SelectRandomTasks();
    // Each contract taken adds `CooldownStep` and each call here takes 1 off, stopping at 0;
    // `CanTake` refuses from `CooldownLimit` up.
    SavesController::SetInt(CooldownKey, std::max(GetCooldown() - 1, 0));
}

bool ContractTasks::CanTake(std::size_t index, std::int32_t employeesNumber) const
{
    const ContractTask& task = GetTask(GetOffers().at(index));
    // The card of a contract that has ended still blocks the next one until it is hidden.
    return employeesNumber >= MinEmployees(task.size) && CompanyDataController::CheckTeamFree() && !_cardShowing
        && GetCooldown() < CooldownLimit;
}

bool ContractTasks::TakeTask(std::size_t index)
{
    if (!CompanyDataController::CheckTeamFree())
        return false;
    // Copied now, because the draw below replaces the offers.
    const std::string key = GetOffers().at(index);
    CompanyDataController::AddTask(key);
    _cardShowing = true;
    onTaskStarted.emit();
    SelectRandomTasks();
    SavesController::AddInt(CooldownKey, CooldownStep, 0);
    return true;
}

bool ContractTasks::RemoveTask()
{
    if (!CompanyDataController::HasTask())
        return false;
    // `HideCard` does nothing while the company has a task, so the task must end first.
    CompanyDataController::FinishTask();
    // The card goes before the offers are drawn again, so they can be taken at once.
    HideCard();
    return true;
}

void ContractTasks::FinishSuccessfully()
{
    const ContractTask& task = GetTask(CompanyDataController::GetTaskInfo().key);
    // There is room for one waiting reward, so an earlier one is paid before it would be
    // overwritten.
    PayPendingReward();
    _pending = task;
    onSucceeded.emit(task);
    Tweener::Instance().Delay(
        this, RewardDelay, [this] { PayPendingReward(); }, [alive = _alive] { return *alive; });
}

void ContractTasks::Fail()
{
    const ContractTask& task = GetTask(CompanyDataController::GetTaskInfo().key);
    onFailed.emit(task);
    // The task itself is not ended here; the card goes only if the task has ended by the time the
    // delay is over.
    Tweener::Instance().Delay(
        this, FailureShowTime, [this] { HideCard(); }, [alive = _alive] { return *alive; });
}

void ContractTasks::PayPendingReward()
{
    if (!_pending)
        return;
    // Copied and cleared before anything is paid or emitted, so a call from a listener, or the
    // delayed call after an early payment, finds nothing and cannot pay twice. For "small1", 12000
    // is added once.
    const ContractTask task = *_pending;
    _pending.reset();
    FinancesController::AddMoney(task.reward, FinancesController::IncomeType::Tasks);
    _reports.ReportAction("TaskCompleted", { task.title, StringUtility::FormatInt(task.reward) });
    onRewardPaid.emit(task);
    Tweener::Instance().Delay(
        this, SuccessShowTime, [this] { HideCard(); }, [alive = _alive] { return *alive; });
}

void ContractTasks::HideCard()
{
    // A delay left from an earlier contract can end while a newer one runs or waits for its
    // reward; the card then stays.
    if (!_cardShowing || CompanyDataController::HasTask() || _pending)
        return;
    _cardShowing = false;
    onCardHidden.emit();
}

void ContractTasks::LoadData()
{
    if (!CompanyDataController::HasTask())
        return;
    // A loaded task brings back the card and the signal, without a new draw or more cooldown.
    _cardShowing = true;
    onTaskStarted.emit();
}

} // namespace brannoch
