#include "core/scenes/SceneTimeline.h"

#include <memory>
#include <optional>

namespace brannoch {

void SceneTimeline::Fade(float& value, float to, float seconds, Ease ease, std::function<void()> done, float delay)
{
    Stop(value);
    Tweener::Options options;
    options.ease = ease;
    options.delay = delay;
    options.onComplete = std::move(done);
    // A delayed fade starts from where its value stands when the delay ends.
    auto from = std::make_shared<std::optional<float>>();
    _tweens.Run(
        &value, seconds,
        [&value, to, from](float eased) {
            if (!*from)
                *from = value;
            value = **from + (to - **from) * eased;
        },
        std::move(options));
}

void SceneTimeline::After(float seconds, std::function<void()> action)
{
    _tweens.Delay(this, seconds, std::move(action));
}

} // namespace brannoch
