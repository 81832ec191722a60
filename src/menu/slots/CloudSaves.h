#pragma once

#include <functional>

namespace brannoch {

/// The phones' copy of every save in the platform's cloud store, as the save list offers it: sign in, copy the saves
/// up, fetch them down. The save list shows its cloud block only on a phone that has one.
class CloudSaves {
public:
    virtual ~CloudSaves() = default;

    virtual bool IsAuthenticated() const = 0;
    /// Signs in, silently or with the platform's sign-in screen; `done` runs later on the main thread.
    virtual void SignIn(bool interactive, std::function<void(bool success)> done) = 0;
    /// Copies every save up; the local saves stay as they are.
    virtual void SaveToCloud(std::function<void(bool success)> done) = 0;
    /// Fetches the cloud copy and puts it in place of the local saves when it counts as many minutes played or more;
    /// otherwise reports failure, then `older` with the local and the cloud minutes.
    virtual void LoadFromCloud(
        std::function<void(bool success)> done, std::function<void(int localMinutes, int cloudMinutes)> older)
        = 0;
    /// Puts the fetched copy in place of the local saves after all.
    virtual void ApplyCloudData() = 0;
};

} // namespace brannoch
