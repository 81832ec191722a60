#include "development/consoles/ConsoleDevelopmentPanel.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/text/LanguageController.h"
#include "development/cards/CardTitle.h"
#include "development/cards/ProjectCardServices.h"
#include "platform/time/Tweener.h"
#include "studio/offices/OfficesController.h"

#include <algorithm>
#include <stdexcept>

namespace brannoch {

namespace {
std::string HypeLabel(std::int32_t hype)
{
    return std::to_string(hype) + "%";
}
} // namespace

ConsoleDevelopmentPanel::ConsoleDevelopmentPanel(ProjectCardServices& services, Tweener& tweener)
    : _services(services)
    , _tweener(tweener)
{
    _instance = this;
}

ConsoleDevelopmentPanel::~ConsoleDevelopmentPanel()
{
    _tweener.Kill(&_titleTween);
    _tweener.Kill(&_hypeTween);
    if (_instance == this)
        _instance = nullptr;
}

ConsoleDevelopmentPanel& ConsoleDevelopmentPanel::Instance()
{
    if (_instance == nullptr)
        throw std::logic_error("The console project card is not in the scene");
    return *_instance;
}

bool ConsoleDevelopmentPanel::Exists()
{
    return _instance != nullptr;
}

sigc::signal<void()>& ConsoleDevelopmentPanel::RELEASE_CLICKED_EVENT()
{
    static sigc::signal<void()> event;
    return event;
}

void ConsoleDevelopmentPanel::Enable()
{
    const bool hidden = !_shown;
    StartUpdateValue();
    if (hidden && _shown)
        onEnable.emit();
}

void ConsoleDevelopmentPanel::StartUpdateValue()
{
    _tweener.Kill(&_titleTween);
    _tweener.Kill(&_hypeTween);
    if (!CompanyDataController::HasConsoleProject()) {
        _shown = false;
        onChanged.emit(false);
        return;
    }
    const ConsoleProjectInfo& info = CompanyDataController::GetConsoleProjectInfo();
    const PlayerConsole& console = info.console;
    _shown = true;
    _currentProgress = Conversions::Truncate(info.progress);
    _title = CardTitle::WithPercent(console.title, _currentProgress);

    if (OfficesController::Exists()) {
        OfficesController& offices = OfficesController::Instance();
        offices.Counter(PointsCounter::ConsoleDesign).SetValue(console.design);
        offices.Counter(PointsCounter::ConsoleTechnology).SetValue(console.technology);
        offices.Counter(PointsCounter::ConsoleBugs).SetValue(console.bugs);
    }

    _projectStatusString = LanguageController::GetCapString("creation");
    _status = _projectStatusString + StatusDots::Suffix(0);
    _dots.Hold(0);
    _ready = info.progress >= 100;
    _progress = info.progress / 100;
    _consoleAspectsPanelExpanded = false;
    UpdateAspects(info);

    _hypeShown = HypeWanted();
    _hype = _hypeShown ? _services.CurrentProjectHype() : 0;
    _hypeText = HypeLabel(_hype);
    onChanged.emit(false);
}

void ConsoleDevelopmentPanel::UpdateValue()
{
    if (!_shown || !CompanyDataController::HasConsoleProject())
        return;
    const ConsoleProjectInfo& info = CompanyDataController::GetConsoleProjectInfo();
    const std::int32_t percent = Conversions::Truncate(info.progress);
    CountTitle(info.console.title, _currentProgress, percent);
    _progress = info.progress / 100;
    const bool swap = info.progress >= 100 && !_ready;
    if (swap)
        _ready = true;
    _currentProgress = percent;
    UpdateAspects(info);
    UpdateHypePanel();
    onChanged.emit(true);
    if (swap)
        onReady.emit();
}

void ConsoleDevelopmentPanel::Disable()
{
    _tweener.Kill(&_titleTween);
    _tweener.Kill(&_hypeTween);
    if (!_shown)
        return;
    _shown = false;
    onDisable.emit();
}

void ConsoleDevelopmentPanel::ExpandAspectsPanel()
{
    if (_consoleAspectsPanelExpanded)
        return;
    _consoleAspectsPanelExpanded = true;
    onAspectsPanel.emit(true);
}

void ConsoleDevelopmentPanel::ShrinkAspectsPanel()
{
    if (!_consoleAspectsPanelExpanded)
        return;
    _consoleAspectsPanelExpanded = false;
    onAspectsPanel.emit(false);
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
    if (_dots.Step(seconds)) {
        _status = _projectStatusString + _dots.Shown();
        onTexts.emit();
    }
}

void ConsoleDevelopmentPanel::UpdateAspects(const ConsoleProjectInfo& info)
{
    const auto& aspects = info.console.consoleAspects;
    std::int32_t scale = std::max(1, CompanyDataController::GetConsoleBestAspect());
    for (const std::int32_t aspect : aspects)
        scale = std::max(scale, aspect);
    for (std::size_t i = 0; i < _aspects.size(); ++i)
        _aspects[i] = i < aspects.size() ? static_cast<float>(aspects[i]) / static_cast<float>(scale) : 0;
}

bool ConsoleDevelopmentPanel::HypeWanted() const
{
    return _services.CurrentProjectAnnounced() && _services.CurrentProjectHype() > 0;
}

void ConsoleDevelopmentPanel::UpdateHypePanel()
{
    const bool wanted = HypeWanted();
    if (wanted && !_hypeShown) {
        _hypeShown = true;
        _hype = _services.CurrentProjectHype();
        _hypeText = HypeLabel(_hype);
        onHypePanel.emit(true);
    } else if (wanted) {
        const std::int32_t from = _hype;
        const std::int32_t to = _services.CurrentProjectHype();
        _hype = to;
        _tweener.Kill(&_hypeTween);
        if (from == to) {
            _hypeText = HypeLabel(to);
            return;
        }
        Tweener::Options options;
        options.ease = Ease::Linear;
        _tweener.Run(
            &_hypeTween, MoveTime,
            [this, from, to](float eased) {
                _hypeText = HypeLabel(from + Conversions::Truncate(static_cast<double>(to - from) * eased));
                onTexts.emit();
            },
            options);
    } else if (_hypeShown) {
        _hypeShown = false;
        onHypePanel.emit(false);
    }
}

void ConsoleDevelopmentPanel::CountTitle(const std::string& name, std::int32_t from, std::int32_t to)
{
    _tweener.Kill(&_titleTween);
    if (from == to) {
        _title = CardTitle::WithPercent(name, to);
        return;
    }
    Tweener::Options options;
    options.ease = Ease::Linear;
    _tweener.Run(
        &_titleTween, MoveTime,
        [this, name, from, to](float eased) {
            _title = CardTitle::WithPercent(name, from + Conversions::Truncate(static_cast<double>(to - from) * eased));
            onTexts.emit();
        },
        options);
}

} // namespace brannoch
