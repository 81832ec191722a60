#pragma once

#include "core/scenes/SceneTimeline.h"

#include <memory>
#include <sigc++/signal.h>
#include <sigc++/trackable.h>
#include <string>

namespace brannoch {

class CloudCopySource;
class ScenesController;
class SceneSaving;

/// The start-up scene: the splash with its status line and spinner while the game signs in to the platform's game
/// service and fetches the cloud copy of the saves; then it fades to black and opens the main menu. It waits at
/// least 3 s, and stops waiting for the service 10 s after it appeared.
class InitializationSceneController : public sigc::trackable {
public:
    /// The status line's colour by what it reports; the look turns each into its colour.
    enum class Tone { Plain, Bad, Good, Caution };

    struct View {
        std::string status;
        Tone tone = Tone::Plain;
        Tone fromTone = Tone::Plain;
        float toneMix = 1; // 0 shows `fromTone`, 1 shows `tone`
        float black = 1; // the black cover, 1 opaque
        float splashScale = 1;
    };

    /// `cloud` is the cloud copy of the saves, asked once signed in; none while the game has no cloud copies.
    InitializationSceneController(ScenesController& scenes, SceneSaving* saving, CloudCopySource* cloud);
    ~InitializationSceneController();
    InitializationSceneController(const InitializationSceneController&) = delete;
    InitializationSceneController& operator=(const InitializationSceneController&) = delete;

    /// Runs once before the first frame: uncovers the splash and starts the sign-in.
    void Start();

    void CloudServicesInitialized(bool success);
    void CloudSaveLoaded(bool success, const std::string& error);
    void CloudSaveDeprecated(int localMinutes, int cloudMinutes);
    /// Begins the move to the main menu once, no sooner than `delay` seconds from now nor 3 s after start.
    void LoadMenu(float delay);

    const View& GetView() const { return _view; }
    bool MenuLoadingStarted() const { return _menuLoadingStarted; }

    /// Raised whenever the view changed.
    sigc::signal<void()> onChanged;
    /// Asks the spinner to show (true) or close over the given seconds.
    sigc::signal<void(bool shown, float seconds)> onLoadingBar;

private:
    void SetStatus(const std::string& text, Tone tone);
    void Frame(double seconds);

    ScenesController& _scenes;
    SceneSaving* _saving;
    CloudCopySource* _cloud;
    SceneTimeline _timeline;
    View _view;
    float _loadDelay = 3;
    bool _menuLoadingStarted = false;
    bool _waitingExceeded = false; // the service was given up: nothing it sends later is fetched or applied
    bool _started = false;
    /// Answers of the outside services may come after the scene left; they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
