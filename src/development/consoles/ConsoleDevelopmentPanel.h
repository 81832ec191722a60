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
struct ConsoleProjectInfo;

/// The console project's card on the main screen, beside the game's: the console's name with its percent, a bar
/// and a status with running dots while it is built, the design, technology and bug counters that the office's
/// bubbles fly into, the four hardware aspects against the studio's best console, the hype once it is announced
/// and, when it is done, the release button. It follows the project day by day and is rebuilt from the company
/// record at load.
class ConsoleDevelopmentPanel
    : public SoleInstance<ConsoleDevelopmentPanel, "a console project card", SecondInstance::TakesOver> {
public:
    /// Both must outlive the card.
    ConsoleDevelopmentPanel(ProjectCardServices& services, Tweener& tweener);
    ~ConsoleDevelopmentPanel();

    /// The release button of a finished console was clicked: the release screens answer it.
    static sigc::signal<void()>& RELEASE_CLICKED_EVENT();

    /// A new project: the card pops up from nothing.
    void Enable();
    /// Shows the project as it stands, without animation; hides the card without a project.
    void StartUpdateValue();
    /// Moves the card to the project's state of today.
    void UpdateValue();
    /// The console was released: the card shrinks away.
    void Disable();
    void ExpandAspectsPanel();
    void ShrinkAspectsPanel();
    /// The release button; nothing while the console is still being built.
    void Release();
    /// One frame of `seconds`: the status dots, which rest while the clock stands.
    void Frame(float seconds);

    bool Shown() const { return _shown; }
    const std::string& Title() const { return _title.Text(); }
    const std::string& Status() const { return _status.Text(); }
    /// The console is done: the release button stands where the bar and the status were.
    bool Ready() const { return _ready; }
    /// The bar, 0..1.
    float Progress() const { return _progress; }
    std::int32_t CurrentProgress() const { return _currentProgress; }
    bool AspectsExpanded() const { return _aspects.Expanded(); }
    /// CPU, GPU, RAM, storage, each against the larger of the studio's best console and this one's best aspect.
    const std::array<float, 4>& Aspects() const { return _aspects.Values(); }
    bool HypeShown() const { return _hype.Shown(); }
    std::int32_t Hype() const { return _hype.Hype(); }
    const std::string& HypeText() const { return _hype.Text(); }

    /// The card moved to a new state; `animated` false for a rebuild, where everything is set at once.
    sigc::signal<void(bool animated)> onChanged;
    /// Only the title, the status or the hype text changed.
    sigc::signal<void()> onTexts;
    sigc::signal<void()> onEnable;
    sigc::signal<void()> onDisable;
    /// The bar gives way to the release button during a day (once per project).
    sigc::signal<void()> onReady;
    sigc::signal<void(bool expanded)> onAspectsPanel;
    /// The hype gauge pops in or shrinks away.
    sigc::signal<void(bool shown)> onHypePanel;

private:
    void UpdateAspects(const ConsoleProjectInfo& info);
    bool HypeWanted() const;

    ProjectCardServices& _services;

    bool _shown = false;
    bool _ready = false;
    CountingTitle _title;
    CardStatus _status;
    float _progress = 0;
    std::int32_t _currentProgress = 0;
    CardAspects _aspects;
    HypeGauge _hype;
};

} // namespace brannoch
