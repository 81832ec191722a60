/*
 * Turns the current project's record into what the card shows: title, status, bars, aspects and
 * hype. StartUpdateValue sets all of it at once and signals onChanged(false). UpdateValue moves on
 * from the figure kept in `_currentProgress` and signals onChanged(true), or just onTexts while
 * the project is paused. Both share SetStatus, LayOutBars and UpdateAspects. Title and hype count
 * on tweens of their own and report through the panel's onTexts, while Frame steps the status dots
 * between updates.
 */
#include "development/cards/DevelopmentPanel.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/text/LanguageController.h"
#include "development/cards/CardTitle.h"
#include "development/cards/ProjectCardServices.h"
#include "studio/offices/OfficesController.h"

namespace brannoch {

// The parts keep references to the panel's signals. The signals are declared ahead of them in the
// class, so they are built first and destroyed last; keep that order.
DevelopmentPanel::DevelopmentPanel(ProjectCardServices& services, Tweener& tweener)
    : _services(services)
    , _title(tweener, onTexts)
    , _hype(tweener, onTexts, onHypePanel)
    , _aspects(onAspectsPanel)
{ }

DevelopmentPanel::~DevelopmentPanel() = default;

DevelopmentPanel::StageType DevelopmentPanel::TypeOf(std::int32_t stage)
{
    if (stage == GameProject::StageStarting)
        return StageType::Starting;
    return stage == GameProject::StageReady ? StageType::Finishing : StageType::Basic;
}

void DevelopmentPanel::Enable()
{
    // Read before the rebuild, which sets `_shown`. The card pops up only when it goes from hidden
    // to shown; enabling a card already on screen just rebuilds it.
    const bool hidden = !_shown;
    StartUpdateValue();
    if (hidden && _shown)
        onEnable.emit();
}

void DevelopmentPanel::StartUpdateValue()
{
    // Counts stop before the check for a project, or a running one would go on writing texts of a
    // card that is now hidden.
    _title.Stop();
    _hype.Stop();
    if (!CompanyDataController::HasProject()) {
        _shown = false;
        onChanged.emit(false);
        return;
    }
    const GameProject& project = *CompanyDataController::GetCurrentProject();
    const Game& game = project.game;
    _shown = true;
    _currentProgress = Conversions::Truncate(project.stageProgress);
    _title.Set(CardTitle::WithPercent(game.title, _currentProgress));

    if (OfficesController::Exists()) {
        OfficesController& offices = OfficesController::Instance();
        offices.Counter(PointsCounter::ProjectDesign).SetValue(game.design);
        offices.Counter(PointsCounter::ProjectTechnology).SetValue(game.technology);
        offices.Counter(PointsCounter::ProjectBugs).SetValue(game.bugs);
    }

    _aspects.Reset();
    _aspectsShown = project.stage > 0;
    if (_aspectsShown)
        UpdateAspects(project);

    SetStatus(project);
    // The first dot step comes with the next frame instead of after the rest of an old delay.
    _status.Hold(0);
    _stageType = TypeOf(project.stage);
    // A finished game has no percent to show, so the bare title replaces the one set above.
    if (_stageType == StageType::Finishing)
        _title.Set(game.title);
    LayOutBars(project, _currentProgress);

    _devPaused = project.paused;
    // Comes after SetStatus so that the pause word covers the stage word. Frame steps no dots
    // while `_devPaused` holds, so the word stays.
    if (_devPaused)
        _status.ShowAlone(LanguageController::GetCapString("development_paused"));

    _hype.Set(HypeWanted(project), _services.CurrentProjectHype());
    onChanged.emit(false);
}

void DevelopmentPanel::UpdateValue()
{
    if (!CompanyDataController::HasProject())
        return;
    const GameProject& project = *CompanyDataController::GetCurrentProject();
    // A paused project changes nothing but the status: progress, bars and hype keep their last
    // state until an update finds it running again.
    if (project.paused) {
        _devPaused = true;
        _status.ShowAlone(LanguageController::GetCapString("development_paused"));
        onTexts.emit();
        return;
    }
    _devPaused = false;

    const std::int32_t percent = Conversions::Truncate(project.stageProgress);
    if (project.stage == GameProject::StageReady) {
        _title.Set(project.game.title);
    } else if (project.stageProgress < static_cast<float>(_currentProgress)) {
        // A new stage has begun: its first figure shows at once rather than counting down from the last one.
        _title.Set(CardTitle::WithPercent(project.game.title, project.stageProgress));
    } else {
        // `_currentProgress` still holds the last update's figure: with 40 there and a progress of
        // 43.5, the title counts from 40 to 43. It may be overwritten only after this.
        _title.Count(project.game.title, _currentProgress, percent);
    }
    _currentProgress = percent;
    LayOutBars(project, percent);

    const StageType type = TypeOf(project.stage);
    // The service hears of the release button once, on the update that reaches the finished stage.
    // A rebuild sets `_stageType` itself, so loading a finished game doesn't report it.
    if (type != _stageType) {
        _stageType = type;
        if (type == StageType::Finishing)
            _services.ReleaseButtonShown();
    }
    // The values are kept up even while the aspect bars are hidden; `_aspectsShown` is set by a
    // rebuild or by EnableAspectsPanel.
    if (project.stage > 0)
        UpdateAspects(project);
    SetStatus(project);
    _hype.Update(HypeWanted(project), _services.CurrentProjectHype(), true);
    onChanged.emit(true);
}

void DevelopmentPanel::ShowLoss(std::int64_t design, std::int64_t technology)
{
    if (OfficesController::Exists()) {
        OfficesController& offices = OfficesController::Instance();
        offices.Counter(PointsCounter::ProjectDesign).AddValue(-design);
        offices.Counter(PointsCounter::ProjectTechnology).AddValue(-technology);
    }
    UpdateValue();
}

void DevelopmentPanel::EnableAspectsPanel()
{
    if (!CompanyDataController::HasProject())
        return;
    _aspectsShown = true;
    UpdateAspects(*CompanyDataController::GetCurrentProject());
    onAspectsPanel.emit(_aspects.Expanded());
}

void DevelopmentPanel::Disable()
{
    _title.Stop();
    _hype.Stop();
    if (!_shown)
        return;
    _shown = false;
    onDisable.emit();
}

void DevelopmentPanel::ExpandAspectsPanel()
{
    if (_aspectsShown)
        _aspects.Expand();
}

void DevelopmentPanel::ShrinkAspectsPanel()
{
    _aspects.Shrink();
}

void DevelopmentPanel::Release()
{
    if (!_shown || !CompanyDataController::HasProject()
        || CompanyDataController::GetCurrentProject()->stage != GameProject::StageReady)
        return;
    _services.ReleaseGame();
}

void DevelopmentPanel::Frame(float seconds)
{
    if (!_shown || _devPaused || _bugFixFinished || _services.ClockPaused())
        return;
    if (_status.Step(seconds))
        onTexts.emit();
}

void DevelopmentPanel::SetStatus(const GameProject& project)
{
    // Stage 0 takes key 1, "prototyping". A stage outside the table makes `at` throw rather than
    // read past the end.
    const std::size_t index = static_cast<std::size_t>(project.stage + 1);
    // A ready game with bugs left keeps its stage word and running dots; the finished word needs
    // the bug count at zero.
    _bugFixFinished = project.stage == GameProject::StageReady && project.game.bugs <= 0;
    if (_bugFixFinished)
        _status.SetWord(LanguageController::GetCapString("development_finished"), false);
    else
        _status.SetWord(LanguageController::GetCapString(DevelopmentStageKeys.at(index)), true);
}

void DevelopmentPanel::LayOutBars(const GameProject& project, std::int32_t percent)
{
    // At stage 1 and 42 percent the first bar is full, the second stands at 0.42, the third shows
    // an empty place and the fourth has no place at all.
    const float progress = static_cast<float>(percent) / 100;
    const std::int32_t stage = project.stage;
    for (std::size_t i = 0; i < _bars.size(); ++i) {
        StageBar& bar = _bars[i];
        const auto index = static_cast<std::int32_t>(i);
        if (stage == GameProject::StageStarting) {
            bar = { i == 0, i == 0, i == 0 ? progress : 0 };
        } else if (stage == GameProject::StageReady) {
            bar = { true, true, 1 };
        } else if (index < stage) {
            bar = { true, true, 1 };
        } else if (index == stage) {
            bar = { true, true, progress };
        } else {
            bar = { true, false, 0 };
        }
    }
    // Post-production gets its own bar only once the game is in it.
    _bars[3].holderShown = stage == 3;
}

void DevelopmentPanel::UpdateAspects(const GameProject& project)
{
    const Game& game = project.game;
    const std::array<std::int32_t, 4> aspects { game.gameplay, game.visuals, game.narrative, game.polish };
    _aspects.Fill(aspects, CompanyDataController::GetGameBestAspect());
}

bool DevelopmentPanel::HypeWanted(const GameProject& project) const
{
    return project.stage > 0 && _services.CurrentProjectAnnounced() && _services.CurrentProjectHype() > 0;
}

} // namespace brannoch
