#pragma once

#include "core/utility/SoleInstance.h"
#include "development/cards/CardAspects.h"
#include "development/cards/CardStatus.h"
#include "development/cards/CountingTitle.h"
#include "development/cards/HypeGauge.h"

#include <array>
#include <cstdint>
#include <sigc++/signal.h>
#include <string>

namespace brannoch {

class ProjectCardServices;
class Tweener;
struct GameProject;

/// The game project's card on the main screen: the game's title with its stage percent, the stage with running dots,
/// one bar per stage, the design, technology and bug counters that the office's bubbles fly into, the four aspect
/// bars, the hype once the game is announced and, when the game is done, the release button. It follows the project
/// day by day and is rebuilt from the company record at load; it keeps nothing of its own.
class DevelopmentPanel : public SoleInstance<DevelopmentPanel, "a game project card", SecondInstance::TakesOver> {
public:
    enum class StageType { Starting = 0, Basic = 1, Finishing = 2 };

    /// The stage label keys, by stage + 1.
    static constexpr std::array<const char*, 6> DevelopmentStageKeys { "starting", "prototyping", "pre_production",
        "production", "production", "finishing" };

    /// One stage's bar: its place in the row, whether the bar itself shows, and its fill from 0 to 1.
    struct StageBar {
        bool holderShown = true;
        bool shown = true;
        float value = 0;
        bool operator==(const StageBar&) const = default;
    };

    /// Both must outlive the card.
    DevelopmentPanel(ProjectCardServices& services, Tweener& tweener);
    ~DevelopmentPanel();

    /// A new project: the card pops up from nothing.
    void Enable();
    /// Shows the project as it stands, without animation; hides the card without a project.
    void StartUpdateValue();
    /// Moves the card to the project's state of today.
    void UpdateValue();
    /// The project lost points at once (a mistake on it): the design and technology counters drop by them, each
    /// loss leaving its counter as a bubble of its own, and the card moves to the project's state.
    void ShowLoss(std::int64_t design, std::int64_t technology);
    /// Shows the small aspect bars, filled at once.
    void EnableAspectsPanel();
    /// The project was released or cancelled: the card shrinks away.
    void Disable();
    void ExpandAspectsPanel();
    void ShrinkAspectsPanel();
    /// The release button of a finished game; nothing while the game is still in the making.
    void Release();
    /// One frame of `seconds`: the status dots.
    void Frame(float seconds);

    bool Shown() const { return _shown; }
    const std::string& Title() const { return _title.Text(); }
    const std::string& Status() const { return _status.Text(); }
    StageType GetStageType() const { return _stageType; }
    const std::array<StageBar, 4>& Bars() const { return _bars; }
    bool AspectsShown() const { return _aspectsShown; }
    bool AspectsExpanded() const { return _aspects.Expanded(); }
    /// Gameplay, visuals, narrative, polish, each against the best the studio has made.
    const std::array<float, 4>& Aspects() const { return _aspects.Values(); }
    bool HypeShown() const { return _hype.Shown(); }
    std::int32_t Hype() const { return _hype.Hype(); }
    const std::string& HypeText() const { return _hype.Text(); }
    bool Paused() const { return _devPaused; }
    bool BugFixFinished() const { return _bugFixFinished; }
    std::int32_t CurrentProgress() const { return _currentProgress; }

    /// The card moved to a new state; `animated` false for a rebuild, where everything is set at once.
    sigc::signal<void(bool animated)> onChanged;
    /// Only the title, the status or the hype text changed.
    sigc::signal<void()> onTexts;
    /// The card pops up from nothing, or shrinks away.
    sigc::signal<void()> onEnable;
    sigc::signal<void()> onDisable;
    /// The aspect bars switch between small and big.
    sigc::signal<void(bool expanded)> onAspectsPanel;
    /// The hype gauge pops in or shrinks away (its values are in the next onChanged).
    sigc::signal<void(bool shown)> onHypePanel;

private:
    void SetStatus(const GameProject& project);
    void LayOutBars(const GameProject& project, std::int32_t percent);
    void UpdateAspects(const GameProject& project);
    bool HypeWanted(const GameProject& project) const;
    static StageType TypeOf(std::int32_t stage);

    ProjectCardServices& _services;

    bool _shown = false;
    CountingTitle _title;
    CardStatus _status;
    std::int32_t _currentProgress = 0;
    HypeGauge _hype;
    bool _devPaused = false;
    StageType _stageType = StageType::Starting;
    bool _bugFixFinished = false;
    bool _aspectsShown = false;
    std::array<StageBar, 4> _bars {};
    CardAspects _aspects;
};

} // namespace brannoch
