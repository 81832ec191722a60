#pragma once

#include "core/utility/SoleInstance.h"
#include "studio/contracts/ContractTask.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

class ActionReports;

/// Contract work for the idle studio: the weekly offer of one task of each size, the cooldown that spaces them, and
/// the running task's outcome. The running task itself is kept in the company record; its days are counted by the
/// development day.
///
/// A success is paid a few seconds after it is decided, while the task card shows "finishing"; a save or a scene
/// change meanwhile pays it first, so the reward is never lost with the card.
class ContractTasks : public SoleInstance<ContractTasks, "contract tasks", SecondInstance::TakesOver> {
public:
    static constexpr const char* OffersKey = "available_tasks";
    static constexpr const char* CooldownKey = "tasks_cooldown";
    /// Added at every take and at every success; a task can be taken while the cooldown is below the limit.
    static constexpr std::int32_t CooldownStep = 3;
    static constexpr std::int32_t CooldownLimit = 5;
    /// Real seconds between a success and its payment.
    static constexpr float RewardDelay = 5;
    static constexpr std::size_t OffersNumber = 3;
    /// Real seconds the card shows the outcome before it hides.
    static constexpr float SuccessShowTime = 2;
    static constexpr float FailureShowTime = 1.5f;

    using Offers = std::array<std::string, OffersNumber>;

    /// `reports` must outlive the component.
    explicit ContractTasks(ActionReports& reports);
    ~ContractTasks();

    static const std::vector<ContractTask>& Tasks();
    /// Throws std::out_of_range for a key that is not a task.
    static const ContractTask& GetTask(const std::string& key);

    /// Draws one task of each size, Small, Medium, Big, and stores the offer.
    static void SelectRandomTasks();
    /// The stored offer; drawn first when the save has none or it does not read as three tasks.
    static Offers GetOffers();
    static std::int32_t GetCooldown();
    /// The weekly step: a fresh offer, and the cooldown one lower.
    static void WeeklyUpdate();

    /// Whether offer `index` can be taken: the staff is large enough for its size (the player counts), the studio
    /// is idle, no task card still shows and the cooldown allows it.
    bool CanTake(std::size_t index, std::int32_t employeesNumber) const;
    /// Starts offer `index`; false when the studio is not idle.
    bool TakeTask(std::size_t index);
    /// Gives up the running task: no reward, no cooldown. False without one.
    bool RemoveTask();

    /// The day's outcome of the running task, decided by the development day: it leaves the company record at
    /// once; a success is paid after the delay.
    void FinishSuccessfully();
    void Fail();
    /// Pays a success that is still waiting; nothing when none is.
    void PayPendingReward();
    bool RewardPending() const { return _pending.has_value(); }
    /// True from a take until the outcome has been shown; the card is then hidden.
    bool CardShowing() const { return _cardShowing; }
    void HideCard();

    /// The task card follows these: a task started (or a loaded one shown again), a success decided, a success
    /// paid, a failure, the card hidden.
    sigc::signal<void()> onTaskStarted;
    sigc::signal<void(const ContractTask&)> onSucceeded;
    sigc::signal<void(const ContractTask&)> onRewardPaid;
    sigc::signal<void(const ContractTask&)> onFailed;
    sigc::signal<void()> onCardHidden;

    /// Load step: a running task shows its card again.
    void LoadData();

private:
    ActionReports& _reports;
    std::optional<ContractTask> _pending;
    bool _cardShowing = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    sigc::connection _saveConnection;
    sigc::connection _sceneConnection;
};

} // namespace brannoch
