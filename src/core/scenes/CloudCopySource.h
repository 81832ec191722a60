#pragma once

#include <functional>
#include <string>

namespace brannoch {

/// The cloud copy of the saves as start-up asks for it once the player is signed in: fetch it and, when it is the
/// newer one, put it in place of the local saves.
class CloudCopySource {
public:
    virtual ~CloudCopySource() = default;

    using Loaded = std::function<void(bool success, const std::string& error)>;
    /// Told when the cloud copy is older than the local data (minutes played of the local saves and of the cloud copy).
    using Older = std::function<void(int localMinutes, int cloudMinutes)>;

    /// Starts the fetch; the callbacks run later on the main thread. Throws when the request cannot even start.
    virtual void LoadFromCloud(Loaded loaded, Older older) = 0;
    /// Gives up the fetch under way: saving is allowed again, nothing of it is applied and its callbacks never run.
    virtual void AbandonLoad() = 0;
};

} // namespace brannoch
