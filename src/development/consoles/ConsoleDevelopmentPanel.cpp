/*
 * Turns the company's current console project into the values a card shows and signals when they
 * change. StartUpdateValue sets everything at once, and UpdateValue then moves on from the percent
 * stored last, so a rebuild has to come before the daily updates. Both read the project afresh
 * from CompanyDataController. The shown flag gates updates, frames and the release click.
 */
#include "development/consoles/ConsoleDevelopmentPanel.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/text/LanguageController.h"
#include "development/cards/CardTitle.h"
#include "development/cards/ProjectCardServices.h"
#include "studio/offices/OfficesController.h"

namespace brannoch {

ConsoleDevelopmentPanel::ConsoleDevelopmentPanel(ProjectCardServices& services, Tweener& tweener)
    : _services(services)
    , _title(tweener, onTexts)
    , _aspects(onAspectsPanel)
    , _hype(tweener, onTexts, onHypePanel)
{ }

ConsoleDevelopmentPanel::~ConsoleDevelopmentPanel() = default;

// The signal is a local static, created on the first call and shared by all cards, so listeners
// can connect before a card exists.
sigc::signal<void()>& ConsoleDevelopmentPanel::RELEASE_CLICKED_EVENT()
{
    static sigc::signal<void()> event;
    return event;
}

void ConsoleDevelopmentPanel::Enable()
{
    // The old state is kept because StartUpdateValue overwrites it. onEnable then fires only for a
    // card that went from hidden to shown, not for one already up or one without a project.
    const bool hidden = !_shown;
    StartUpdateValue();
    if (hidden && _shown)
        onEnable.emit();
}

void ConsoleDevelopmentPanel::StartUpdateValue()
{
    _title.Stop();
    _hype.Stop();
    if (!CompanyDataController::HasConsoleProject()) {
        _shown = false;
        onChanged.emit(false);
        return;
    }
    const ConsoleProjectInfo& info = CompanyDataController::GetConsoleProjectInfo();
    const PlayerConsole& console = info.console;
    _shown = true;
    _currentProgress = Conversions::Truncate(info.progress);
    _title.Set(CardTitle::WithPercent(console.title, _currentProgress));

    // Only this rebuild sets the office counters outright; UpdateValue leaves them alone.
    if (OfficesController::Exists()) {
        OfficesController& offices = OfficesController::Instance();
        offices.Counter(PointsCounter::ConsoleDesign).SetValue(console.design);
        offices.Counter(PointsCounter::ConsoleTechnology).SetValue(console.technology);
        offices.Counter(PointsCounter::ConsoleBugs).SetValue(console.bugs);
    }

    _status.SetWord(LanguageController::GetCapString("creation"), false);
    _status.Hold(0);
    // A project already at 100 becomes ready here without onReady. The test uses the untruncated
    // progress, so 99.6 is not ready and gives a bar of 0.996.
    _ready = info.progress >= 100;
    _progress = info.progress / 100;
    _aspects.Reset();
    UpdateAspects(info);

    _hype.Set(HypeWanted(), _services.CurrentProjectHype());
    onChanged.emit(false);
}

void ConsoleDevelopmentPanel::UpdateValue()
{
    if (!_shown || !CompanyDataController::HasConsoleProject())
        return;
    const ConsoleProjectInfo& info = CompanyDataController::GetConsoleProjectInfo();
    const std::int32_t percent = Conversions::Truncate(info.progress);
    _title.Count(info.console.title, _currentProgress, percent);
    _progress = info.progress / 100;
    // True only on the first update that finds 100 or more, since the flag then stays set until
    // the next rebuild.
    const bool swap = info.progress >= 100 && !_ready;
    if (swap)
        _ready = true;
    // Stored only now, because the title above counts from the old percent to the new one.
    _currentProgress = percent;
    UpdateAspects(info);
    _hype.Update(HypeWanted(), _services.CurrentProjectHype(), true);
    onChanged.emit(true);
    // Comes last, so listeners find the title, bar, aspects and hype already up to date.
    if (swap)
        onReady.emit();
}

void ConsoleDevelopmentPanel::Disable()
{
    _title.Stop();
    _hype.Stop();
    if (!_shown)
        return;
    // Cleared before the signal, so listeners see the card as hidden and a second call emits
    // nothing.
    _shown = false;
    onDisable.emit();
}

void ConsoleDevelopmentPanel::ExpandAspectsPanel()
{
    _aspects.Expand();
}

void ConsoleDevelopmentPanel::ShrinkAspectsPanel()
{
    _aspects.Shrink();
}

void ConsoleDevelopmentPanel::Release()
{
    if (!_shown || !_ready || !CompanyDataController::HasConsoleProject())
        return;
    RELEASE_CLICKED_EVENT().emit();
}

void ConsoleDevelopmentPanel::Frame(float seconds)
{
    if (!_shown || _ready || _services.ClockPaused())
        return;
    if (_status.Step(seconds))
        onTexts.emit();
}

void ConsoleDevelopmentPanel::UpdateAspects(const ConsoleProjectInfo& info)
{
    _aspects.Fill(info.console.consoleAspects, CompanyDataController::GetConsoleBestAspect());
}

bool ConsoleDevelopmentPanel::HypeWanted() const
{
    return _services.CurrentProjectAnnounced() && _services.CurrentProjectHype() > 0;
}

} // namespace brannoch
