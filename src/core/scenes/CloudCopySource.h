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
    /// Told when the cloud copy is older than the local data (minutes played of the cloud copy and of the local saves).
    using Older = std::function<void(int cloudMinutes, int localMinutes)>;

    /// Starts the fetch; the callbacks run later on the main thread. Throws when the request cannot even start.
    virtual void LoadFromCloud(Loaded loaded, Older older) = 0;
};

} // namespace brannoch
