/*
 * Passes the save list's cloud requests on to the game's sign-in and cloud copy controllers.
 * SignIn and LoadFromCloud need a live instance and otherwise answer done with false before they
 * return; the other calls go to static functions.
 */
#include "menu/slots/GameCloudSaves.h"

#include "core/cloud/CloudSavesController.h"
#include "core/cloud/CloudServicesController.h"

namespace brannoch {

bool GameCloudSaves::IsAuthenticated() const
{
    return CloudServicesController::IsAuthenticated();
}

void GameCloudSaves::SignIn(bool interactive, std::function<void(bool)> done)
{
    if (CloudServicesController* services = CloudServicesController::Instance())
        services->Initialize(std::move(done), interactive);
    else if (done)
        done(false);
}

void GameCloudSaves::SaveToCloud(std::function<void(bool)> done)
{
    CloudSavesController::SaveToCloud(std::move(done));
}

void GameCloudSaves::LoadFromCloud(std::function<void(bool)> done, std::function<void(int, int)> older)
{
    CloudSavesController* cloud = CloudSavesController::Instance();
    if (!cloud) {
        if (done)
            done(false);
        return;
    }
    // The controller's answer carries a second text argument, which this lambda drops to fit done;
    // older is passed on unchanged.
    cloud->LoadFromCloud(
        [done = std::move(done)](bool success, const std::string&) {
            if (done)
                done(success);
        },
        std::move(older));
}

void GameCloudSaves::ApplyCloudData()
{
    CloudSavesController::ApplyCloudData();
}

} // namespace brannoch
