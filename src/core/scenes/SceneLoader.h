#pragma once

#include <string>

namespace brannoch {

/// What the scene changer needs of the window: loading a scene in the background in place of the current one.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;

    /// Starts loading `scene`; the current scene leaves when it is replaced. False when there is no such scene.
    virtual bool BeginLoad(const std::string& scene) = 0;
    /// How far the load begun last has come, from 0 to 1.
    virtual float Progress() const = 0;
    /// Whether the load begun last is over: the scene shows, or it could not be built.
    virtual bool Finished() const = 0;
};

} // namespace brannoch
