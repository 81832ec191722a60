/*
 * Turns the spinner by the frame clock and fades it with tweens that have the bar itself as
 * target. `Show`, `ShowInstantly` and `Close` first kill the running fade, so the latest call
 * wins, and listeners of `onChanged` read the new state back.
 */
#include "menu/LoadingBar.h"

#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <cmath>

namespace brannoch {

LoadingBar::LoadingBar(bool hasImage)
    : _hasImage(hasImage)
{
    // `sigc::trackable` drops this connection when the bar is destroyed.
    FrameClock::Instance().onFrame.connect(sigc::mem_fun(*this, &LoadingBar::Frame));
}

LoadingBar::~LoadingBar()
{
    Tweener::Instance().Kill(this);
}

void LoadingBar::Show(float time)
{
    Tweener::Instance().Kill(this);
    if (!_hasImage) {
        _active = true;
        onChanged.emit();
        return;
    }
    if (!_active)
        _alpha = 0;
    _active = true;
    // A bar caught while closing, say at 0.4, brightens from there instead of from 0.
    const float from = _alpha;
    Tweener::Instance().Run(this, time, [this, from](float t) {
        _alpha = from + (1 - from) * t;
        onChanged.emit();
    });
    onChanged.emit();
}

void LoadingBar::ShowInstantly()
{
    Tweener::Instance().Kill(this);
    if (_hasImage)
        _alpha = 1;
    _active = true;
    onChanged.emit();
}

void LoadingBar::Close(float time)
{
    Tweener::Instance().Kill(this);
    if (!_hasImage) {
        _active = false;
        onChanged.emit();
        return;
    }
    const float from = _alpha;
    Tweener::Options options;
    options.onComplete = [this] {
        _active = false;
        onChanged.emit();
    };
    Tweener::Instance().Run(
        this, time,
        [this, from](float t) {
            _alpha = from * (1 - t);
            onChanged.emit();
        },
        std::move(options));
}

void LoadingBar::Frame(double seconds)
{
    // `fmod` keeps the sign, so a positive speed holds the angle between -360 and 0: from -350, a
    // tenth of a second at 720 gives -422, stored as -62.
    _rotation = std::fmod(_rotation - speed * static_cast<float>(seconds), 360.0f);
    if (_active)
        onChanged.emit();
}

} // namespace brannoch
