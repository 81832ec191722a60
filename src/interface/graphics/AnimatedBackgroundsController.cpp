/*
 * Keeps one program-wide list of background pointers beside a single switch, and pushes the switch
 * to a background when it registers and again whenever the switch is set. The list owns nothing,
 * so a background has to unregister before it is destroyed.
 */
#include "interface/graphics/AnimatedBackgroundsController.h"

#include "interface/graphics/AnimatedBackground.h"

#include <algorithm>

namespace brannoch {

namespace {
struct Registry {
    std::vector<AnimatedBackground*> instances;
    bool enabled = true;
};

Registry& TheRegistry()
{
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static Registry registry;
    return registry;
}
} // namespace

void AnimatedBackgroundsController::Register(AnimatedBackground* background)
{
    auto& instances = TheRegistry().instances;
    if (!background || std::find(instances.begin(), instances.end(), background) != instances.end())
        return;
    instances.push_back(background);
    background->ApplySetting(TheRegistry().enabled);
}

void AnimatedBackgroundsController::Unregister(AnimatedBackground* background)
{
    std::erase(TheRegistry().instances, background);
}

bool AnimatedBackgroundsController::GetEnabled()
{
    return TheRegistry().enabled;
}

void AnimatedBackgroundsController::SetEnabled(bool enabled)
{
    // Stored before the walk: a background that registers during it is not in the copy, but gets
    // the new value from Register.
    TheRegistry().enabled = enabled;
    // A background may unregister while it applies the switch: walk a copy.
    const std::vector<AnimatedBackground*> instances = TheRegistry().instances;
    for (AnimatedBackground* background : instances)
        background->ApplySetting(enabled);
}

const std::vector<AnimatedBackground*>& AnimatedBackgroundsController::Instances()
{
    return TheRegistry().instances;
}

} // namespace brannoch
