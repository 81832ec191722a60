#pragma once

#include "development/cards/StatusDots.h"

#include <cstdint>
#include <sigc++/signal.h>
#include <string>

namespace brannoch {

class ProjectCardServices;
class Tweener;

/// The card of the side work on the main screen (a research, an engine, an analysis, a patch): its icon, its title
/// with the percent done, a bar and a status with running dots. It shows from the first day to the last, then says
/// that the work is done and closes itself.
class DevelopmentProcessPanel {
public:
    static constexpr float MoveTime = 0.3f;
    /// The dots rest while the card says that the work is done.
    static constexpr float FinishedDotsPause = 2;
    /// Seconds the finished card stays before it shrinks away.
    static constexpr float CloseDelay = 1.5f;

    /// Both must outlive the card.
    DevelopmentProcessPanel(ProjectCardServices& services, Tweener& tweener);
    ~DevelopmentProcessPanel();
    DevelopmentProcessPanel(const DevelopmentProcessPanel&) = delete;
    DevelopmentProcessPanel& operator=(const DevelopmentProcessPanel&) = delete;

    /// A process started: the card shows at full size at once.
    void Enable();
    /// Shows the running process without animation; hides the card when none runs.
    void StartUpdateValue();
    /// The process moved on by a day.
    void UpdateValue();
    /// The process's last day: the finished text, a full bar, and the card closes after a moment.
    void Finish();
    /// One frame of `seconds`: the status dots.
    void Frame(float seconds);

    bool Shown() const { return _shown; }
    const std::string& Title() const { return _titleText; }
    const std::string& Status() const { return _status; }
    const std::string& Icon() const { return _icon; }
    /// From 0 to 1.
    float Progress() const { return _progress; }
    std::int32_t CurrentProgress() const { return _currentProgress; }

    /// The card moved to a new state; `animated` false for a rebuild.
    sigc::signal<void(bool animated)> onChanged;
    /// Only the title or the status changed.
    sigc::signal<void()> onTexts;
    /// The card shrinks away.
    sigc::signal<void()> onDisable;

private:
    void CountTitle(std::int32_t from, std::int32_t to);

    ProjectCardServices& _services;
    Tweener& _tweener;
    const char _titleTween = 0;
    const char _closing = 0;

    bool _shown = false;
    std::string _title;
    std::string _titleText;
    std::string _statusString = "Development";
    std::string _status;
    std::string _icon;
    float _progress = 0;
    std::int32_t _currentProgress = 0;
    StatusDots _dots;
};

} // namespace brannoch
