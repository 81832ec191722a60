/*
 * Runs two separate things on the shared tweener: the gamepad's endless swings and the cover
 * behind which pages open. Each swing starts the next when it ends, and clicks grow `_size`, which
 * at two limits widens the ranges that later swings draw from. For pages, `ShowPanel` raises the
 * cover and lists the page, `ClosePanel` takes it off the list, and a watcher run every frame
 * lifts the cover once no listed page is left.
 */
#include "menu/MainMenuAnimator.h"

#include "core/random/GlobalRandom.h"
#include "platform/time/Tweener.h"

#include <stdexcept>

namespace brannoch {

namespace {
constexpr float BounceLimit = 2.25f;
constexpr float SwingLimit = 3.0f;
// Growth compounds per click from 1, so the 41st click passes `BounceLimit` (about 2.252) and the
// 56th passes `SwingLimit` (about 3.03).
constexpr float Growth = 1.02f;
} // namespace

MainMenuAnimator::Draws MainMenuAnimator::GlobalDraws()
{
    Draws draws;
    draws.uniform = [](float min, float max) { return GlobalRandom::Range(min, max); };
    draws.whole = [](int min, int maxExclusive) { return GlobalRandom::Range(min, maxExclusive); };
    return draws;
}

MainMenuAnimator::MainMenuAnimator(Draws draws)
    : _draws(std::move(draws))
{
    // An empty function would otherwise throw only at the first swing that calls it.
    if (!_draws.uniform || !_draws.whole)
        throw std::invalid_argument("the menu's frame needs its random draws");
    _transitionChanged = _transition.onChanged.connect([this] { onOverlaysChanged.emit(); });
}

MainMenuAnimator::~MainMenuAnimator()
{
    _transitionChanged.disconnect();
    Tweener& tweener = Tweener::Instance();
    // The tweens here hold `this` and run under three targets: the frame for closing delays and
    // the cover's watcher, `_gamepad` for swings, `clickScale` for bounces. A page's delayed
    // opening runs under the page instead and relies on `_alive`.
    tweener.Kill(this);
    tweener.Kill(&_gamepad);
    tweener.Kill(&_gamepad.clickScale);
}

std::string MainMenuAnimator::VersionText()
{
    return std::string("v") + BRANNOCH_VERSION;
}

int MainMenuAnimator::GamepadStage() const
{
    if (_size > SwingLimit)
        return 3;
    return _size > BounceLimit ? 2 : 1;
}

void MainMenuAnimator::Start()
{
    // Meant to be called once: `Swing` kills nothing, so a second call would add a second chain of
    // swings on the same values.
    Swing();
}

void MainMenuAnimator::Tween(
    const void* target, float& value, float to, float seconds, Ease ease, std::function<void()> done)
{
    Tweener::Options options;
    options.ease = ease;
    options.onComplete = std::move(done);
    // The start value is read now, not at the first step, so a tween that must follow another has
    // to be created in the other's `done`.
    const float from = value;
    float* slot = &value;
    Tweener::Instance().Run(
        target, seconds,
        [this, slot, from, to](float t) {
            *slot = from + (to - from) * t;
            onGamepadChanged.emit();
        },
        std::move(options));
}

void MainMenuAnimator::Swing()
{
    const float duration = _draws.uniform(timeRange.min, timeRange.max);
    // The side of the start place decides the direction: from a height of 70, a drawn distance of
    // 60 gives the target -60. At 0 the swing goes up.
    const bool goDown = _gamepad.height > 0;
    const float distance = _draws.uniform(positionRange.min, positionRange.max);
    const float stretch = _draws.uniform(scaleRange.min, scaleRange.max);
    const Ease ease = goDown ? downEase : upEase;
    // The height's tween goes last: its completion starts the next swing, after the others have ended.
    Tween(&_gamepad, _gamepad.scale, goDown ? 1 - stretch : 1 + stretch, duration, ease);

    if (_size > BounceLimit) {
        const bool wildest = _size > SwingLimit;
        // The upper bound is exclusive, so the wildest angle is -360 to 359. Angle and `across`
        // are targets measured from the start place, not steps, so they don't add up over swings.
        const int angle = wildest ? _draws.whole(-360, 360) : _draws.whole(-180, 180);
        const int across = wildest ? _draws.whole(-1000, 400) : _draws.whole(-500, 200);
        Tween(&_gamepad, _gamepad.rotation, static_cast<float>(angle), duration, Ease::InOutQuad);
        Tween(&_gamepad, _gamepad.x, static_cast<float>(across), duration, Ease::InOutQuad);
    }
    Tween(&_gamepad, _gamepad.height, goDown ? -distance : distance, duration, ease, [this] { Swing(); });
}

void MainMenuAnimator::GamepadClick()
{
    if (_size > SwingLimit)
        return;
    Tweener& tweener = Tweener::Instance();
    // The bounce has its own target, so killing it leaves the swings under `_gamepad` running.
    const void* container = &_gamepad.clickScale;
    if (_size <= BounceLimit) {
        tweener.Kill(container);
        // Uses the size before this click's growth: the first click tweens to 1.01 and then
        // settles at 1.02.
        const float bounce = 1.01f * _size;
        _size *= Growth;
        const float settled = _size;
        Tween(container, _gamepad.clickScale, bounce, 0.15f, Ease::OutBack,
            [this, container, settled] { Tween(container, _gamepad.clickScale, settled, 0.1f, Ease::InQuad); });
        if (_size > BounceLimit) {
            // The click that passes the limit gives up the bounce just started and brings the
            // container back to 1. With the default ranges, later swings cover 500 to 1000 in 0.05
            // to 0.15 seconds; the swing under way keeps its old values.
            tweener.Kill(container);
            Tween(container, _gamepad.clickScale, 1, 0.25f, Ease::InOutQuad);
            positionRange = { positionRange.min * 10, positionRange.max * 10 };
            timeRange = { timeRange.min / 20, timeRange.max / 20 };
            scaleRange = { scaleRange.min * 10, scaleRange.max * 10 };
        }
        return;
    }
    _size *= Growth;
    if (_size > SwingLimit) {
        positionRange = { positionRange.min * 2, positionRange.max * 2 };
        timeRange = { timeRange.min / 1.5f, timeRange.max / 1.5f };
        scaleRange = { scaleRange.min * 5, scaleRange.max * 5 };
    }
}

void MainMenuAnimator::ShowPanel(MenuPage& panel)
{
    _transition.Open(0.15f);
    MenuPage* page = &panel;
    // A page shown again is taken off first, so it is listed once.
    Forget(panel);
    _shown.push_back({ page, panel.Lifetime() });
    // The delayed call belongs to the page, so it ends with the page, and it checks that the frame still stands.
    std::weak_ptr<bool> alive = _alive;
    Tweener::Instance().Delay(
        &panel, 0.15f,
        [this, page] {
            page->Open(0.25f);
            _backgroundOverlay = true;
            onOverlaysChanged.emit();
        },
        [alive] { return !alive.expired(); });
    WatchCover();
}

void MainMenuAnimator::ClosePanel(MenuPage& panel)
{
    // Closing kills the tweens under the page, so an opening still waiting for its delay is
    // dropped too.
    panel.Close(0.15f);
    Forget(panel);
    // The page is off the list already, so this count is what keeps the watcher from lifting the
    // cover during the fade. The delay runs under the frame, not the page, so the count comes back
    // down even if the page is destroyed first.
    ++_closingPanels;
    Tweener::Instance().Delay(this, 0.15f, [this] {
        --_closingPanels;
        // A page shown while this one closed keeps the cover.
        if (!PageUp())
            LiftCover();
    });
}

bool MainMenuAnimator::PageUp()
{
    const Tweener& tweener = Tweener::Instance();
    // A page counts while it shows or while its delayed opening or a fade of its own still runs.
    std::erase_if(_shown, [&tweener](const Shown& shown) {
        // The lifetime is tested first because `page` dangles once it has expired.
        return shown.lifetime.expired() || (!shown.page->Active() && !tweener.HasTweens(shown.page));
    });
    return !_shown.empty();
}

void MainMenuAnimator::Forget(const MenuPage& panel)
{
    std::erase_if(_shown, [&panel](const Shown& shown) { return shown.page == &panel; });
}

// A cover that is not active may still have an opening queued, since `MenuPage` turns active only
// at the fade's first step; closing it kills that fade.
void MainMenuAnimator::LiftCover()
{
    _backgroundOverlay = false;
    // A cover already on its way down keeps its fade.
    if (_transition.Interactive() || !_transition.Active())
        _transition.Close(0.15f);
    onOverlaysChanged.emit();
}

void MainMenuAnimator::WatchCover()
{
    if (_watching)
        return;
    _watching = true;
    Tweener::Instance().Every(this, [this](float) {
        // `Active()` alone would not do: a cover just told to open is inactive until its first
        // step, but already has a tween.
        if (!_transition.Active() && !Tweener::Instance().HasTweens(&_transition)) {
            _watching = false;
            return false;
        }
        // On its way up or down, over a page, or waiting for a closing page to fade: nothing to do yet.
        if (!_transition.Interactive() || _closingPanels > 0 || PageUp())
            return true;
        // Cleared before the lift, whose signal may lead a listener to show a page and need a new
        // watcher.
        _watching = false;
        LiftCover();
        return false;
    });
}

} // namespace brannoch
