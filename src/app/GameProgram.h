#pragma once

#include <QQmlApplicationEngine>
#include <functional>
#include <memory>
#include <sigc++/connection.h>
#include <string>

class QQuickWindow;

namespace brannoch {

class AdsController;
class AudioController;
class AudioDevice;
class CloudSavesController;
class CloudServicesController;
class CurlMailClient;
class CurlWebClient;
class FrameSource;
class HapticController;
class HapticDevice;
class MusicController;
class MainThreadDispatcher;
class ModdingManager;
class RemoteConfigController;
class SavesController;
class SceneHost;
class SceneSaving;
class ScenesController;

/// The running game: configuration, fonts, the window and the scene in it. The program and the journey tests make
/// one each, so both start the game the same way.
class GameProgram {
public:
    struct Options {
        /// Where the frame clock reads its seconds; empty for the real clock.
        std::function<double()> clock;
        /// The scene the window opens with: start-up for the player; tests may begin elsewhere.
        std::string firstScene = "Startup";
        /// Keeps the window out of full screen, whatever the setting: journeys and benchmarks choose its size.
        bool windowed = false;
        /// Draws the canvas at the reference scale, whatever the setting, so that canvas units are pixels of a
        /// 1920 x 1080 window (journeys).
        bool referenceScale = false;
        /// Runs once the settings are read, before any scene opens: tests give the device a past of its own.
        std::function<void()> settingsRead;
        /// Leaves the web, the mail, the browser and the remote values as the caller installed them: journeys
        /// answer them themselves, so that nothing reaches the network or the desktop.
        bool ownServices = false;
    };

    GameProgram();
    ~GameProgram();

    /// Loads everything and opens the window. False, with the reason logged, when the game cannot start.
    bool Start(Options options);
    /// Why the game could not start, in words for the player, when that is something the player can mend.
    const std::string& StartProblem() const { return _startProblem; }
    QQuickWindow* Window() const { return _window; }
    QQmlApplicationEngine& Engine() { return _engine; }

private:
    void StartServices(bool ownServices);
    void InstallOutsideServices();
    void StopServices();

    std::string _startProblem;
    std::unique_ptr<SavesController> _saves; // outlives every scene and the engine
    std::unique_ptr<MainThreadDispatcher> _dispatcher; // brings background results to the main thread
    // The outside services: installed for the whole run, their requests waited for before the program ends.
    CurlWebClient* _webClient = nullptr;
    CurlMailClient* _mailClient = nullptr;
    std::unique_ptr<RemoteConfigController> _remoteConfig;
    sigc::connection _crashKeys;
    bool _installedServices = false;
    // The sign-in to the game service and the cloud copy of the saves, for the whole run.
    std::unique_ptr<CloudServicesController> _cloudServices;
    std::unique_ptr<CloudSavesController> _cloudSaves;
    // Sound and haptics span every scene; the devices outlive the players that use them.
    std::unique_ptr<AudioDevice> _audioDevice;
    std::unique_ptr<HapticDevice> _hapticDevice;
    std::unique_ptr<AudioController> _audio;
    std::unique_ptr<HapticController> _haptics;
    std::unique_ptr<MusicController> _music;
    std::unique_ptr<SceneHost> _sceneHost;
    std::unique_ptr<SceneSaving> _sceneSaving;
    std::unique_ptr<ScenesController> _scenes;
    std::unique_ptr<ModdingManager> _mods; // listed at start, loaded with each game scene
    std::unique_ptr<AdsController> _ads;
    QQmlApplicationEngine _engine;
    QQuickWindow* _window = nullptr;
    FrameSource* _frames = nullptr;
    sigc::connection _tweens;
    sigc::connection _reloads;
    sigc::connection _uploads;
};

} // namespace brannoch
