#include "core/scenes/SceneTimeline.h"

#include <algorithm>

namespace brannoch {

float SceneTimeline::Eased(Curve curve, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
    case Curve::Linear:
        return t;
    case Curve::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
    case Curve::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Curve::OutQuart: {
        const float u = 1 - t;
        return 1 - u * u * u * u;
    }
    }
    return t;
}

void SceneTimeline::Fade(float& value, float to, float seconds, Curve curve, std::function<void()> done, float delay)
{
    Stop(value);
    _entries.push_back(
        { &value, value, to, std::max(0.0f, seconds), std::max(0.0f, delay), 0, curve, std::move(done), false, false });
}

void SceneTimeline::After(float seconds, std::function<void()> action)
{
    _entries.push_back(
        { nullptr, 0, 0, 0, std::max(0.0f, seconds), 0, Curve::Linear, std::move(action), false, false });
}

void SceneTimeline::Stop(const float& value)
{
    for (Entry& entry : _entries) {
        if (entry.value == &value)
            entry.finished = true;
    }
}

void SceneTimeline::Clear()
{
    for (Entry& entry : _entries)
        entry.finished = true;
}

void SceneTimeline::Update(double seconds)
{
    // Completions may plan more; those begin with the next update. Walk by index over a list that can grow.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_entries[i].finished)
            continue;
        Entry& entry = _entries[i];
        entry.elapsed += static_cast<float>(seconds);
        const float active = entry.elapsed - entry.delay;
        if (active < 0)
            continue;
        if (entry.value && !entry.started) {
            // A delayed fade starts from where its value stands when the delay ends.
            entry.from = *entry.value;
            entry.started = true;
        }
        const float progress = entry.duration > 0 ? active / entry.duration : 1.0f;
        if (entry.value)
            *entry.value = entry.from + (entry.to - entry.from) * Eased(entry.curve, progress);
        if (progress >= 1.0f) {
            entry.finished = true;
            std::function<void()> done = std::move(entry.done);
            if (done)
                done();
        }
    }
    std::erase_if(_entries, [](const Entry& e) { return e.finished; });
}

} // namespace brannoch
