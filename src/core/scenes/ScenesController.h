#pragma once

#include "core/scenes/SceneTimeline.h"
#include "core/utility/SoleInstance.h"

#include <functional>
#include <sigc++/signal.h>
#include <sigc++/trackable.h>
#include <string>

namespace brannoch {

class SceneLoader;
class SceneSaving;

/// The scene changer: it moves the player between the main menu, the game and the tools behind a loading overlay
/// with a progress bar, a percentage and a status line. One lives from start-up to the end of the program; its
/// static operations reach it.
class ScenesController : public sigc::trackable, public SoleInstance<ScenesController, "a scene changer"> {
public:
    static constexpr const char* MainMenuScene = "SampleScene";
    static constexpr const char* GameScene = "MainScene";
    static constexpr const char* DataManagementScene = "DataManagement";
    static constexpr const char* DevToolsScene = "DevTools";

    /// What the loading overlay shows.
    struct Overlay {
        bool active = false;
        float alpha = 0;
        float bar = 0; // the bar's value, 0 to 1
        std::string percentage = "0%";
        std::string status;
        float titleScale = 1;
        /// The black cover over a scene that has just arrived from start-up.
        float black = 0;
    };

    /// Loads the loaded slot's mods and calls `done` when they are in place.
    using ModsLoader = std::function<void(std::function<void()> done)>;

    ScenesController(SceneLoader& loader, SceneSaving* saving);
    ~ScenesController();

    /// Raised when a change begins and when its scene has loaded, with the scene's name.
    static sigc::signal<void(const std::string&)>& ON_START_LOADING_SCENE();
    static sigc::signal<void(const std::string&)>& ON_SCENE_CHANGED();

    /// The game scene: loads the slot's mods first and does not save.
    static void LoadMainScene();
    static void LoadMainMenu();
    /// Any scene: saves first.
    static void LoadScene(const std::string& scene);

    /// Brings in the first scene after start-up without a change sequence: under black that then fades away. The
    /// game scene, opened first, goes through its whole load instead.
    void OpenFirstScene(const std::string& scene);

    /// The name of the scene loaded last.
    const std::string& CurrentScene() const { return _currentScene; }
    bool IsLoading() const { return _isLoading; }
    const Overlay& GetOverlay() const { return _overlay; }
    void SetModsLoader(ModsLoader loader) { _loadMods = std::move(loader); }
    /// The save service that changes save through; with none nothing is saved.
    SceneSaving* Saving() const { return _saving; }

    /// Raised whenever the overlay changed.
    sigc::signal<void()> onChanged;

private:
    void Begin(float titleSeconds, Ease titleCurve);
    void StartSceneLoad(const std::string& scene);
    void Finish();
    void Frame(double seconds);

    SceneLoader& _loader;
    SceneSaving* _saving;
    ModsLoader _loadMods;
    SceneTimeline _timeline;
    Overlay _overlay;
    std::string _currentScene = MainMenuScene;
    bool _isLoading = false;
    bool _loadingScene = false;
    bool _awaitingFirstScene = false;
    float _totalProgress = 0;
    float _sceneLoadingProgress = 0;
    float _progressBase = 0;
    float _progressShare = 1;
};

} // namespace brannoch
