#pragma once

#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneSaving.h"
#include "platform/time/FrameClock.h"

#include <string>
#include <vector>

namespace brannoch::testing {

/// A scene loader whose progress and completion the test sets.
class FakeSceneLoader final : public SceneLoader {
public:
    bool BeginLoad(const std::string& scene) override
    {
        requests.push_back(scene);
        progress = 0;
        loaded = false;
        return scene != "Nowhere";
    }
    float Progress() const override { return progress; }
    bool Finished() const override { return loaded; }

    std::vector<std::string> requests;
    float progress = 0;
    bool loaded = false;
};

/// Records what scene changes asked of the save service, in order.
class SavingLog final : public SceneSaving {
public:
    void Save() override { calls.push_back("save"); }
    void LockSave(bool saveFirst) override { calls.push_back(saveFirst ? "lock+save" : "lock"); }
    void UnlockSave(bool save) override { calls.push_back(save ? "unlock+save" : "unlock"); }

    std::vector<std::string> calls;
};

/// Runs frames of 1/60 s on the frame clock until `seconds` have passed.
inline void RunFrames(double seconds)
{
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i)
        FrameClock::Instance().Advance(1.0 / 60);
}

} // namespace brannoch::testing
