#pragma once

#include "development/cards/StatusDots.h"
#include "studio/contracts/ContractTask.h"

#include <cstdint>
#include <optional>
#include <sigc++/signal.h>
#include <string>

namespace brannoch {

class ProjectCardServices;

/// The running contract's card on the main screen: the task's name with running dots, the design and technology
/// still wanted (counters that the office's bubbles count down), the days left, and at the end the outcome.
class TaskPanel {
public:
    enum class Outcome { None, Success, Failure };

    /// Must outlive the card.
    explicit TaskPanel(ProjectCardServices& services);

    /// A task was taken: the card pops up from nothing.
    void Enable();
    /// Shows the running task without animation; hides the card when none runs.
    void StartUpdateValue();
    /// A day of the task went by.
    void UpdateValue();
    /// The task's points are in: the card says so until the reward is paid.
    void FinishSuccessfully(const ContractTask& task);
    /// The reward was paid: the success card with the sum.
    void RewardPaid(const ContractTask& task);
    /// The days ran out.
    void Fail(const ContractTask& task);
    /// The outcome has been shown: the card shrinks away.
    void Disable();
    /// One frame of `seconds`: the status dots.
    void Frame(float seconds);

    /// The fill of a counter's bar: how much of `requirement` is done while `remaining` is still wanted.
    static float CounterFill(std::int64_t remaining, std::int32_t requirement);

    bool Shown() const { return _shown; }
    const std::string& Title() const { return _title; }
    std::int32_t DaysLeft() const { return _daysLeft; }
    /// The time bar, from 1 on the first day to 0 on the last.
    float TimeLeft() const { return _timeLeft; }
    Outcome GetOutcome() const { return _outcome; }
    const std::string& SuccessText() const { return _successText; }
    std::int32_t DesignRequired() const { return _task ? _task->design : 0; }
    std::int32_t TechnologyRequired() const { return _task ? _task->technology : 0; }

    /// The card moved to a new state; `animated` false for a rebuild.
    sigc::signal<void(bool animated)> onChanged;
    /// Only the title changed.
    sigc::signal<void()> onTexts;
    sigc::signal<void()> onEnable;
    sigc::signal<void()> onDisable;

private:
    void ReadDays();

    ProjectCardServices& _services;
    std::optional<ContractTask> _task;
    bool _shown = false;
    std::string _status;
    std::string _title;
    StatusDots _dots;
    std::int32_t _daysLeft = 0;
    float _timeLeft = 1;
    Outcome _outcome = Outcome::None;
    std::string _successText;
};

} // namespace brannoch
