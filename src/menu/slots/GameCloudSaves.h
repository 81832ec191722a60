#pragma once

#include "menu/slots/CloudSaves.h"

namespace brannoch {

/// The save list's cloud copies as the game keeps them: the sign-in and the cloud copy components of the whole run.
/// Without them nothing signs in and every request fails at once.
class GameCloudSaves final : public CloudSaves {
public:
    bool IsAuthenticated() const override;
    void SignIn(bool interactive, std::function<void(bool success)> done) override;
    void SaveToCloud(std::function<void(bool success)> done) override;
    void LoadFromCloud(
        std::function<void(bool success)> done, std::function<void(int localMinutes, int cloudMinutes)> older) override;
    void ApplyCloudData() override;
};

} // namespace brannoch
