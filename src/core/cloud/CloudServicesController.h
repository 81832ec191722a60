#pragma once

#include <functional>

namespace brannoch {

/// The player's sign-in to the platform's game service, for the whole run. The start-up scene makes the one
/// instance, which readies the service once; a second one made while it lives stays idle. Once signed in, the player
/// stays signed in for the rest of the run.
class CloudServicesController {
public:
    CloudServicesController();
    ~CloudServicesController();
    CloudServicesController(const CloudServicesController&) = delete;
    CloudServicesController& operator=(const CloudServicesController&) = delete;

    /// The live instance, or nullptr when there is none.
    static CloudServicesController* Instance();
    /// Whether the player is signed in; false without a live instance.
    static bool IsAuthenticated();

    /// Signs in, with the service's sign-in screen when `forceShowSignInUI`, silently otherwise, and tells `done`
    /// whether the player is signed in; at once when already signed in.
    void Initialize(std::function<void(bool authenticated)> done, bool forceShowSignInUI);

private:
    bool _active = false;
    bool _authenticated = false;
};

} // namespace brannoch
