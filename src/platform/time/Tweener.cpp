/*
 * Runs timed animations, delayed calls and per-frame routines from one list that Update walks once
 * per call. Callbacks may start or kill tweens during that walk, so new ones wait in _pending and
 * killed ones are only flagged; Update removes and merges them after the walk. A tween started by
 * a callback in Update therefore first advances in the next Update.
 */
#include "platform/time/Tweener.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace brannoch {

Tweener& Tweener::Instance()
{
    static Tweener tweener;
    return tweener;
}

std::uint64_t Tweener::Run(Target target, float duration, Apply apply, Options options)
{
    // A negative duration becomes 0, which finishes on the first Update that reaches the end of
    // the delay.
    Tween tween { _nextId++, target, std::max(0.0f, duration), 0.0f, std::move(apply), std::move(options), {} };
    const std::uint64_t id = tween.id;
    (_updating ? _pending : _tweens).push_back(std::move(tween));
    return id;
}

std::uint64_t Tweener::Delay(Target target, float seconds, Done action, std::function<bool()> alive)
{
    Options options;
    options.ease = Ease::Linear;
    options.delay = std::max(0.0f, seconds);
    options.onComplete = std::move(action);
    options.alive = std::move(alive);
    // A tween of no length and no apply, so only its completion matters. With a delay of 0.5 and
    // steps of 0.2 it fires on the third Update, at 0.6; with no delay it waits for the next
    // Update.
    return Run(target, 0, {}, std::move(options));
}

std::uint64_t Tweener::Every(Target target, Step step, std::function<bool()> alive)
{
    Options options;
    options.ease = Ease::Linear;
    options.alive = std::move(alive);
    // Advance looks at the step before any timing, so duration and delay play no part: the routine
    // runs on each Update until it returns false or its alive check fails.
    Tween tween { _nextId++, target, 0.0f, 0.0f, {}, std::move(options), std::move(step) };
    const std::uint64_t id = tween.id;
    (_updating ? _pending : _tweens).push_back(std::move(tween));
    return id;
}

void Tweener::Kill(Target target, bool complete)
{
    auto stop = [&](Tween& tween) {
        if (tween.target != target || tween.killed)
            return;
        // Flagged before the callbacks run, so one that kills the same target again does not
        // complete this tween twice.
        tween.killed = true;
        // A target that is no longer alive gets no callbacks, even when completion was asked for.
        if (complete && (!tween.options.alive || tween.options.alive())) {
            if (tween.apply)
                tween.apply(Evaluate(tween.options.ease, 1.0f, tween.options.overshoot));
            if (tween.options.onComplete)
                tween.options.onComplete();
        }
    };
    // Completions may start or kill tweens, so walk by index over a list that can grow.
    for (std::size_t i = 0; i < _tweens.size(); ++i)
        stop(_tweens[i]);
    for (std::size_t i = 0; i < _pending.size(); ++i)
        stop(_pending[i]);
    // During an Update the list must not shrink under its index; Update erases the flagged tweens
    // itself.
    if (!_updating) {
        std::erase_if(_tweens, [](const Tween& t) { return t.killed; });
        std::erase_if(_pending, [](const Tween& t) { return t.killed; });
    }
}

void Tweener::KillAll()
{
    // Drops everything without running any completion.
    for (Tween& tween : _tweens)
        tween.killed = true;
    for (Tween& tween : _pending)
        tween.killed = true;
    if (!_updating) {
        _tweens.clear();
        _pending.clear();
    }
}

bool Tweener::IsRunning(std::uint64_t id) const
{
    auto match = [id](const Tween& t) { return t.id == id && !t.killed; };
    return std::any_of(_tweens.begin(), _tweens.end(), match) || std::any_of(_pending.begin(), _pending.end(), match);
}

bool Tweener::HasTweens(Target target) const
{
    auto match = [target](const Tween& t) { return t.target == target && !t.killed; };
    return std::any_of(_tweens.begin(), _tweens.end(), match) || std::any_of(_pending.begin(), _pending.end(), match);
}

void Tweener::Advance(std::size_t i, float step)
{
    if (_tweens[i].killed)
        return;
    if (_tweens[i].options.alive && !_tweens[i].options.alive()) {
        _tweens[i].killed = true;
        return;
    }
    if (_tweens[i].step) {
        // Moved out while it runs: the step may start tweens, which can move the list under our feet, and it keeps
        // its own state from frame to frame.
        Step routine = std::move(_tweens[i].step);
        const bool more = routine(step);
        _tweens[i].step = std::move(routine);
        if (!more)
            _tweens[i].killed = true;
        return;
    }
    // Copy what the callbacks need: they may add tweens, which must not move this one under our feet.
    Tween& tween = _tweens[i];
    tween.elapsed += step;
    const float active = tween.elapsed - tween.options.delay;
    if (active < 0)
        return;
    float progress = tween.duration > 0 ? active / tween.duration : 1.0f;
    bool finished = progress >= 1.0f;
    // Loops of 3 play three times, counting 3, 2, 1; at 1 the tween may finish. A value of 0 or
    // below is not counted down and repeats until killed.
    if (finished && tween.options.loops != 1) {
        if (tween.options.loops > 1)
            --tween.options.loops;
        const float over = active - tween.duration;
        // Carries the time past the end into the next round, so loops do not drift: with duration
        // 1 and 1.2 active, the next round starts at 0.2.
        tween.elapsed = tween.options.delay + (tween.duration > 0 ? std::fmod(over, tween.duration) : 0.0f);
        progress = tween.duration > 0 ? (tween.elapsed - tween.options.delay) / tween.duration : 1.0f;
        finished = false;
    }
    // A late frame still lands exactly on the end value.
    progress = std::min(progress, 1.0f);
    Apply apply = tween.apply;
    const float eased = Evaluate(tween.options.ease, progress, tween.options.overshoot);
    if (apply)
        apply(eased);
    // Tested again because apply may have killed this tween, and then its completion must not run.
    if (finished && !_tweens[i].killed) {
        // Set before done runs, so that IsRunning is already false inside it and a completing Kill
        // skips this tween.
        _tweens[i].killed = true;
        Done done = std::move(_tweens[i].options.onComplete);
        if (done)
            done();
    }
}

void Tweener::Update(double seconds)
{
    _updating = true;
    const float step = static_cast<float>(seconds);
    _frameTime = step;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        // An animation that fails (a bad value from a table reached a format) stops alone; the others go on.
        try {
            Advance(i, step);
        } catch (const std::exception& error) {
            _tweens[i].killed = true;
            Log::Error(std::string("An animation stopped: ") + error.what());
        } catch (...) {
            _tweens[i].killed = true;
            Log::Error("An animation stopped: unknown error");
        }
    }
    _updating = false;
    std::erase_if(_tweens, [](const Tween& t) { return t.killed; });
    // A tween both started and killed within this walk is dropped before it ever runs.
    std::erase_if(_pending, [](const Tween& t) { return t.killed; });
    std::move(_pending.begin(), _pending.end(), std::back_inserter(_tweens));
    _pending.clear();
}

} // namespace brannoch
