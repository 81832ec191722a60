/*
 * Fades a page by tweens that have the page as target, so each call of `Open`, `Close` or `Snap`
 * replaces the fade before it. Opening makes the page active at the fade's first step, closing
 * makes it inactive at the last, and `onChanged` reports each step.
 */
#include "menu/MenuPage.h"

#include "platform/time/Tweener.h"

#include <memory>

namespace brannoch {

MenuPage::~MenuPage()
{
    Tweener::Instance().Kill(this);
}

void MenuPage::Open(float time, float delay)
{
    Tweener::Instance().Kill(this);
    Tweener::Options options;
    options.delay = delay;
    // -1 marks a fade that has not begun; the first step after the delay swaps in the current
    // alpha, which is not negative.
    auto start = std::make_shared<float>(-1.0f);
    Tweener::Instance().Run(
        this, time,
        [this, start](float t) {
            if (*start < 0) {
                // The page opens from where it stands once the delay is over.
                if (!_active)
                    _alpha = 0;
                _active = true;
                // A close cut short never reaches its `onComplete`, so its flag is cleared here.
                _closing = false;
                *start = _alpha;
            }
            _alpha = *start + (1 - *start) * t;
            onChanged.emit();
        },
        std::move(options));
}

void MenuPage::Close(float time, float delay)
{
    Tweener::Instance().Kill(this);
    // Set before the delay starts, so input ends at once; a hidden page has nothing to close.
    if (_active)
        _closing = true;
    onChanged.emit();
    Tweener::Options options;
    options.delay = delay;
    options.onComplete = [this] {
        _active = false;
        _closing = false;
        onChanged.emit();
    };
    auto start = std::make_shared<float>(-1.0f);
    Tweener::Instance().Run(
        this, time,
        [this, start](float t) {
            if (*start < 0)
                *start = _alpha;
            // From an alpha of 0.6, half the fade leaves 0.3.
            _alpha = *start * (1 - t);
            onChanged.emit();
        },
        std::move(options));
}

void MenuPage::Snap(bool shown)
{
    Tweener::Instance().Kill(this);
    _active = shown;
    _closing = false;
    _alpha = shown ? 1.0f : 0.0f;
    onChanged.emit();
}

} // namespace brannoch
