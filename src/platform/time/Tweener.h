#pragma once

#include "platform/time/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace brannoch {

/// Runs the interface's animations and delayed calls on the frame clock, in real seconds whatever the game's speed.
///
/// Every tween belongs to a target (any address that identifies the animated thing). `Kill` stops all tweens of a
/// target without completing them, so an animation that starts can first clear what runs on its element. A tween
/// whose target is destroyed must be killed by the owner; `Guard` makes that automatic for owners that have a
/// lifetime token.
class Tweener {
public:
    using Target = const void*;
    using Apply = std::function<void(float eased)>;
    using Done = std::function<void()>;
    /// One step of a routine that runs once per frame: given the frame's seconds, false when it has ended.
    using Step = std::function<bool(float seconds)>;

    struct Options {
        Ease ease = Ease::InOutQuad;
        float delay = 0;
        float overshoot = 1.70158f;
        int loops = 1; // -1 repeats for ever; each loop runs from the start again
        Done onComplete;
        /// The tween is skipped (and its completion never runs) once this returns false: the target is gone.
        std::function<bool()> alive;
    };

    Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    /// The tweener the interface runs on, advanced by the frame clock.
    static Tweener& Instance();

    /// Calls `apply` with the eased progress from 0 to 1 over `duration` seconds. A zero duration applies 1 on the
    /// next update. Returns an id for `IsRunning`.
    std::uint64_t Run(Target target, float duration, Apply apply, Options options);
    std::uint64_t Run(Target target, float duration, Apply apply)
    {
        return Run(target, duration, std::move(apply), Options());
    }
    /// Calls `action` after `seconds` (a delayed call), owned by `target`.
    std::uint64_t Delay(Target target, float seconds, Done action, std::function<bool()> alive = {});

    /// Runs `step` once on every update, with that update's seconds, until it returns false or is killed. Like every
    /// tween it starts with the next update.
    std::uint64_t Every(Target target, Step step, std::function<bool()> alive = {});

    /// The seconds of the update that runs now, or of the last one: what a routine that starts inside an update
    /// takes as its first frame.
    float FrameTime() const { return _frameTime; }

    /// Stops every tween and delayed call of `target`; with `complete` each first jumps to its end and completes.
    void Kill(Target target, bool complete = false);
    /// Stops every tween and delayed call without completing them.
    void KillAll();
    bool IsRunning(std::uint64_t id) const;
    bool HasTweens(Target target) const;
    std::size_t Count() const { return _tweens.size() + _pending.size(); }

    /// Advances every tween by `seconds`. Tweens started during an update begin with the next one. A tween whose
    /// callback throws is stopped and logged; the others carry on.
    void Update(double seconds);

private:
    struct Tween {
        std::uint64_t id;
        Target target;
        float duration;
        float elapsed;
        Apply apply;
        Options options;
        Step step;
        bool killed = false;
    };

    void Advance(std::size_t index, float seconds);

    std::vector<Tween> _tweens;
    std::vector<Tween> _pending;
    std::uint64_t _nextId = 1;
    bool _updating = false;
    float _frameTime = 0;
};

} // namespace brannoch
