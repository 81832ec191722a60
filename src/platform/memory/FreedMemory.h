#pragma once

namespace brannoch {

/// What the program has freed but its allocator still keeps. The allocator gives a freed block back to the system
/// only from the end of its heap, so a scene or an app that lets many small objects go leaves their pages resident
/// among the ones still in use. Called once a large part of the interface has gone: the old scene after a scene
/// change, an app's pages after it closes.
class FreedMemory {
public:
    /// Hands the allocator's wholly free pages back to the system; the blocks still in use stay where they are.
    static void Release();

    /// Keeps the allocator to two pools of memory for all threads, instead of up to one for each. The drawing threads
    /// and the workers allocate little, and a pool of their own would keep its freed pages resident where no other
    /// thread reuses them. Called first in main, before any thread starts.
    static void ShareThreadPools();
};

} // namespace brannoch
