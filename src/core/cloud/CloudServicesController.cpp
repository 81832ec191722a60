/*
 * Registers the first object built as the shared one and readies the game service through it.
 * Initialize then answers its callback at once, or later from the service's reply, and the static
 * IsAuthenticated reads the flag that reply set.
 */
#include "core/cloud/CloudServicesController.h"

#include "platform/log/Log.h"
#include "platform/services/GameService.h"

namespace brannoch {

namespace {
CloudServicesController* instance = nullptr;
} // namespace

CloudServicesController::CloudServicesController()
{
    if (instance) {
        Log::Warning("A second sign-in component stays idle");
        return;
    }
    instance = this;
    _active = true;
    GameService::Current().Activate();
}

CloudServicesController::~CloudServicesController()
{
    // An idle second object leaves the pointer alone, so the live one stays reachable.
    if (_active)
        instance = nullptr;
}

CloudServicesController* CloudServicesController::Instance()
{
    return instance;
}

bool CloudServicesController::IsAuthenticated()
{
    return instance && instance->_authenticated;
}

void CloudServicesController::Initialize(std::function<void(bool)> done, bool forceShowSignInUI)
{
    if (_authenticated) {
        if (done)
            done(true);
        return;
    }
    GameService& service = GameService::Current();
    if (!service.Configured()) {
        // Nothing to sign in to: the player stays signed out.
        if (done)
            done(false);
        return;
    }
    service.Authenticate(forceShowSignInUI, [this, done = std::move(done)](ServiceStatus status) {
        // The instance lives for the whole run once the start-up scene made it.
        _authenticated = _authenticated || status.Succeeded();
        if (!status.Succeeded() && status.code != ServiceStatus::Code::Cancelled)
            Log::Warning("[Game service] Sign-in failed: " + status.name);
        // Reports the kept flag, not this reply: if two attempts overlap and the first succeeded,
        // a failed second one still yields true.
        if (done)
            done(_authenticated);
    });
}

} // namespace brannoch
