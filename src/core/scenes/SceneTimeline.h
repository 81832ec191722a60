#pragma once

#include <functional>
#include <vector>

namespace brannoch {

/// The waits and fades of a scene sequence, in real seconds. Each owner keeps its own timeline and advances it from
/// its frame handler, so whatever a scene still had planned ends with it.
class SceneTimeline {
public:
    enum class Curve { Linear, InOutQuad, OutQuad, OutQuart };

    /// Moves `value` from where it stands to `to` over `seconds` after `delay`, then calls `done`. A fade of a value
    /// that is already fading replaces that fade.
    void Fade(float& value, float to, float seconds, Curve curve = Curve::InOutQuad, std::function<void()> done = {},
        float delay = 0);
    /// Calls `action` once `seconds` have passed.
    void After(float seconds, std::function<void()> action);
    /// Stops the fade of `value` where it stands, without its completion.
    void Stop(const float& value);
    /// Drops every planned fade and call.
    void Clear();

    void Update(double seconds);
    bool Idle() const { return _entries.empty(); }

    static float Eased(Curve curve, float t);

private:
    struct Entry {
        float* value; // none for a plain wait
        float from;
        float to;
        float duration;
        float delay;
        float elapsed;
        Curve curve;
        std::function<void()> done;
        bool started;
        bool finished;
    };
    std::vector<Entry> _entries;
};

} // namespace brannoch
