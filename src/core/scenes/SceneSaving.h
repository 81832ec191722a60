#pragma once

namespace brannoch {

/// The save service as scene changes use it: a save before leaving a scene, and a lock around loads that must not
/// be interrupted by one. The save service provides it; without one, scene changes save nothing.
class SceneSaving {
public:
    virtual ~SceneSaving() = default;

    virtual void Save() = 0;
    /// Forbids saving until unlocked; with `saveFirst` it saves once before.
    virtual void LockSave(bool saveFirst) = 0;
    /// Allows saving again; with `save` it saves at once.
    virtual void UnlockSave(bool save) = 0;
};

} // namespace brannoch
