#pragma once

#include "platform/time/Ease.h"
#include "platform/time/Tweener.h"

#include <functional>

namespace brannoch {

/// The waits and fades of a scene sequence, in real seconds. Each owner keeps its own timeline and advances it from
/// its frame handler, so whatever a scene still had planned ends with it.
class SceneTimeline {
public:
    /// Moves `value` from where it stands when `delay` ends to `to` over `seconds`, then calls `done`. A fade of a
    /// value that is already fading replaces that fade.
    void Fade(float& value, float to, float seconds, Ease ease = Ease::InOutQuad, std::function<void()> done = {},
        float delay = 0);
    /// Calls `action` once `seconds` have passed.
    void After(float seconds, std::function<void()> action);
    /// Stops the fade of `value` where it stands, without its completion.
    void Stop(const float& value) { _tweens.Kill(&value); }
    /// Drops every planned fade and call.
    void Clear() { _tweens.KillAll(); }

    void Update(double seconds) { _tweens.Update(seconds); }
    bool Idle() const { return _tweens.Count() == 0; }

private:
    Tweener _tweens;
};

} // namespace brannoch
