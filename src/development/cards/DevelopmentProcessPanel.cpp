/*
 * Shows the side process from the company record and closes the card some time after the work
 * ends. StartUpdateValue copies title, status and icon, while UpdateValue reads just the progress
 * again, so the copies serve until the next rebuild. Two tweens, keyed by the addresses of
 * `_titleTween` and `_closing`, count the title and delay the closing; each can be killed without
 * the other.
 */
#include "development/cards/DevelopmentProcessPanel.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "development/cards/CardTitle.h"
#include "development/cards/ProjectCardServices.h"
#include "platform/time/Tweener.h"

namespace brannoch {

DevelopmentProcessPanel::DevelopmentProcessPanel(ProjectCardServices& services, Tweener& tweener)
    : _services(services)
    , _tweener(tweener)
{ }

DevelopmentProcessPanel::~DevelopmentProcessPanel()
{
    // Both callbacks hold `this` and must not run after the card is gone.
    _tweener.Kill(&_titleTween);
    _tweener.Kill(&_closing);
}

void DevelopmentProcessPanel::Enable()
{
    _tweener.Kill(&_titleTween);
    // StartUpdateValue drops a pending close only when no process runs, so a close left by the
    // last process is cancelled here.
    _tweener.Kill(&_closing);
    StartUpdateValue();
}

void DevelopmentProcessPanel::StartUpdateValue()
{
    _tweener.Kill(&_titleTween);
    if (!CompanyDataController::HasDevelopmentProcess()) {
        _tweener.Kill(&_closing);
        _shown = false;
        onChanged.emit(false);
        return;
    }
    _shown = true;
    _title = CompanyDataController::GetDevelopmentProcessTitle();
    _statusString = CompanyDataController::GetDevelopmentProcessProgressString();
    _icon = CompanyDataController::GetDevelopmentProcessIcon();
    _progress = CompanyDataController::GetDevelopmentProcessProgress();
    _currentProgress = Conversions::Truncate(static_cast<double>(_progress) * 100);
    _titleText = CardTitle::WithPercent(_title, _currentProgress);
    _status = _statusString + _dots.Shown();
    onChanged.emit(false);
}

void DevelopmentProcessPanel::UpdateValue()
{
    if (!_shown || !CompanyDataController::HasDevelopmentProcess())
        return;
    _progress = CompanyDataController::GetDevelopmentProcessProgress();
    const std::int32_t percent = Conversions::Truncate(static_cast<double>(_progress) * 100);
    // Needs the old `_currentProgress` as its start, so the new figure is stored afterwards.
    CountTitle(_currentProgress, percent);
    _currentProgress = percent;
    onChanged.emit(true);
}

void DevelopmentProcessPanel::Finish()
{
    if (!_shown)
        return;
    // The dots rest for 2 seconds and the card closes after 1.5, so no dot step puts
    // `_statusString` back over the finished text before then.
    _dots.Hold(FinishedDotsPause);
    _status = CompanyDataController::GetDevelopmentProcessFinishedText();
    _progress = 1;
    CountTitle(_currentProgress, 100);
    _currentProgress = 100;
    onChanged.emit(true);
    // A repeated Finish starts the wait anew.
    _tweener.Kill(&_closing);
    _tweener.Delay(&_closing, CloseDelay, [this] {
        // A process started meanwhile keeps the card.
        if (CompanyDataController::HasDevelopmentProcess())
            return;
        _shown = false;
        onDisable.emit();
    });
}

void DevelopmentProcessPanel::Frame(float seconds)
{
    if (!_shown || _services.ClockPaused())
        return;
    if (_dots.Step(seconds)) {
        _status = _statusString + _dots.Shown();
        onTexts.emit();
    }
}

void DevelopmentProcessPanel::CountTitle(std::int32_t from, std::int32_t to)
{
    _tweener.Kill(&_titleTween);
    if (from == to) {
        _titleText = CardTitle::WithPercent(_title, to);
        return;
    }
    Tweener::Options options;
    options.ease = Ease::Linear;
    // From 40 to 50, the title shows 45 halfway. Each frame is announced, even one that leaves the
    // figure as it was.
    _tweener.Run(
        &_titleTween, MoveTime,
        [this, from, to](float eased) {
            _titleText
                = CardTitle::WithPercent(_title, from + Conversions::Truncate(static_cast<double>(to - from) * eased));
            onTexts.emit();
        },
        options);
}

} // namespace brannoch
