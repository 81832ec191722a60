/*
 * Drives the splash from sign-in through the cloud fetch to the main menu. Each outcome, whether
 * success, failure, no service or timeout, ends in LoadMenu, which acts only on its first call.
 * Frame advances the timeline that runs the delayed steps and counts down _loadDelay, which serves
 * as both the minimum wait and the timeout. Start must run first, since Frame does nothing before
 * it.
 */
#include "core/scenes/InitializationSceneController.h"

#include "core/cloud/CloudServicesController.h"
#include "core/scenes/CloudCopySource.h"
#include "core/scenes/SceneSaving.h"
#include "core/scenes/ScenesController.h"
#include "core/text/LanguageController.h"
#include "platform/log/Log.h"
#include "platform/services/GameService.h"
#include "platform/time/FrameClock.h"

#include <algorithm>
#include <exception>

namespace brannoch {

InitializationSceneController::InitializationSceneController(
    ScenesController& scenes, SceneSaving* saving, CloudCopySource* cloud)
    : _scenes(scenes)
    , _saving(saving)
    , _cloud(cloud)
{
    // The class derives from sigc::trackable, so this connection ends with the object. The service
    // callbacks are plain lambdas without that protection and check _alive instead.
    FrameClock::Instance().onFrame.connect(sigc::mem_fun(*this, &InitializationSceneController::Frame));
}

InitializationSceneController::~InitializationSceneController()
{
    *_alive = false;
}

void InitializationSceneController::Start()
{
    if (_started)
        return;
    _started = true;
    _timeline.Fade(_view.black, 0, 0.5f);
    onLoadingBar.emit(true, 0.5f);

    GameService& service = GameService::Current();
    if (!service.Configured()) {
        // Nothing to sign in to: the splash waits its time as if the service had answered at once, with no error.
        SetStatus(LanguageController::GetCapString("loading") + "...", Tone::Plain);
        // Fires after 2.5 s, when about 0.5 s of _loadDelay is left, so LoadMenu(0.5f) starts the
        // fade about 3 s after the start.
        _timeline.After(_loadDelay - 0.5f, [this] { LoadMenu(0.5f); });
        return;
    }
    SetStatus(LanguageController::GetString("startup_authentication"), Tone::Plain);
    // Held weakly so that a pending answer does not keep the token alive. Once the scene is gone
    // the lock fails or reads false, and `this` is not touched.
    std::weak_ptr<bool> alive = _alive;
    auto answered = [this, alive](bool success) {
        if (auto token = alive.lock(); token && *token)
            CloudServicesInitialized(success);
    };
    if (CloudServicesController* signIn = CloudServicesController::Instance())
        signIn->Initialize(std::move(answered), false);
    else
        service.SignIn(false, std::move(answered));
}

void InitializationSceneController::CloudServicesInitialized(bool success)
{
    if (!success) {
        SetStatus(LanguageController::GetString("startup_authentication_error"), Tone::Bad);
        LoadMenu(0.5f);
        return;
    }
    if (!_cloud || _waitingExceeded) {
        // Signed in, but there is no cloud copy to fetch, or no more time to wait for one.
        LoadMenu(0.5f);
        return;
    }
    SetStatus(LanguageController::GetString("startup_cloud_loading"), Tone::Plain);
    std::weak_ptr<bool> alive = _alive;
    _timeline.After(0.5f, [this, alive] {
        // The timeout can strike during the half second before this runs; the fetch must not start
        // after it was given up.
        if (_waitingExceeded)
            return;
        auto live = [alive] {
            auto token = alive.lock();
            return token && *token;
        };
        try {
            _cloud->LoadFromCloud(
                [this, live](bool ok, const std::string& error) {
                    if (live())
                        CloudSaveLoaded(ok, error);
                },
                [this, live](int localMinutes, int cloudMinutes) {
                    if (live())
                        CloudSaveDeprecated(localMinutes, cloudMinutes);
                });
        } catch (const std::exception& error) {
            // A fetch that cannot start is handled like one that failed: saving is unlocked
            // without a save, and the error becomes the status line while the menu still opens.
            Log::Error(std::string("Cloud save loading failed: ") + error.what());
            if (_saving)
                _saving->UnlockSave(false);
            CloudSaveLoaded(false, error.what());
        }
    });
}

void InitializationSceneController::CloudSaveLoaded(bool success, const std::string& error)
{
    if (success)
        SetStatus(LanguageController::GetString("startup_cloud_loaded"), Tone::Good);
    else
        SetStatus(error, Tone::Bad);
    LoadMenu(0.5f);
}

// Recolours the current status text and leaves the minutes unused. It does not open the menu; that
// is left to CloudSaveLoaded or the timeout.
void InitializationSceneController::CloudSaveDeprecated(int, int)
{
    SetStatus(_view.status, Tone::Caution);
}

void InitializationSceneController::LoadMenu(float delay)
{
    if (_menuLoadingStarted)
        return;
    _menuLoadingStarted = true;
    onLoadingBar.emit(false, 0.25f);
    // _loadDelay is what remains of the 3 s and goes negative afterwards. An answer after 1 s
    // waits the remaining 2 s; one after 5 s finds -2 and waits the given 0.5 s.
    const float wait = std::max(_loadDelay, delay);
    _timeline.After(wait, [this] {
        // The menu starts loading as the splash has turned black.
        _timeline.Fade(_view.black, 1, 0.25f, Ease::InOutQuad);
        _timeline.After(0.25f, [this] { _scenes.OpenFirstScene(ScenesController::MainMenuScene); });
    });
}

void InitializationSceneController::SetStatus(const std::string& text, Tone tone)
{
    _view.status = text;
    // Only a change of tone restarts the blend, so new text in the same tone does not make the
    // colour flicker.
    if (tone != _view.tone) {
        _view.fromTone = _view.tone;
        _view.tone = tone;
        _view.toneMix = 0;
        _timeline.Fade(_view.toneMix, 1, 0.25f, Ease::Linear);
    }
    onChanged.emit();
}

void InitializationSceneController::Frame(double seconds)
{
    if (!_started)
        return;
    _timeline.Update(seconds);
    const float step = static_cast<float>(seconds);
    _loadDelay -= step;
    _view.splashScale += step * 0.02f;
    // Starting from 3, the value passes -7 after 10 s. Setting it back to 0 keeps this branch from
    // running again on the next frame.
    if (_loadDelay < -7) {
        _loadDelay = 0;
        SetStatus(LanguageController::GetString("startup_waiting_exceeded"), Tone::Bad);
        // A late answer would replace the saves under the menu: the fetch is given up here.
        _waitingExceeded = true;
        if (_cloud)
            _cloud->AbandonLoad();
        LoadMenu(0.5f);
    }
    onChanged.emit();
}

} // namespace brannoch
