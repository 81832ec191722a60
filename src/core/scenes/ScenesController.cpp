#include "core/scenes/ScenesController.h"

#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneSaving.h"
#include "core/text/LanguageController.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

namespace {
std::string Ellipsis(const std::string& key)
{
    return LanguageController::GetString(key) + "...";
}
} // namespace

ScenesController::ScenesController(SceneLoader& loader, SceneSaving* saving)
    : _loader(loader)
    , _saving(saving)
{
    FrameClock::Instance().onFrame.connect(sigc::mem_fun(*this, &ScenesController::Frame));
}

ScenesController::~ScenesController() = default;

sigc::signal<void(const std::string&)>& ScenesController::ON_START_LOADING_SCENE()
{
    static sigc::signal<void(const std::string&)> event;
    return event;
}

sigc::signal<void(const std::string&)>& ScenesController::ON_SCENE_CHANGED()
{
    static sigc::signal<void(const std::string&)> event;
    return event;
}

void ScenesController::LoadMainMenu()
{
    LoadScene(MainMenuScene);
}

void ScenesController::LoadScene(const std::string& scene)
{
    ScenesController& self = Instance();
    ON_START_LOADING_SCENE().emit(scene);
    if (self._saving)
        self._saving->Save();
    self.Begin(10, Ease::OutQuart);
    self._timeline.After(0.25f, [&self, scene] {
        self._progressBase = 0;
        self._progressShare = 1;
        self.StartSceneLoad(scene);
    });
}

void ScenesController::LoadMainScene()
{
    ScenesController& self = Instance();
    ON_START_LOADING_SCENE().emit(GameScene);
    Log::Info("Loading main scene");
    self.Begin(15, Ease::OutQuad);
    self._timeline.After(0.25f, [&self] {
        self._isLoading = true;
        self._loadingScene = false;
        self._sceneLoadingProgress = 0;
        self._overlay.status = Ellipsis("loading_mods");
        self._totalProgress = 0.2f;
        auto modsLoaded = [&self] {
            self._timeline.After(0.1f, [&self] {
                self._progressBase = 0.2f;
                self._progressShare = 0.8f;
                self.StartSceneLoad(GameScene);
            });
        };
        if (self._loadMods)
            self._loadMods(modsLoaded);
        else
            modsLoaded();
    });
}

void ScenesController::OpenFirstScene(const std::string& scene)
{
    if (scene == GameScene) {
        // The game opened straight into play: it loads as from the menu, with saving held off until it started.
        if (_saving)
            _saving->LockSave(false);
        LoadMainScene();
        if (_saving)
            _saving->UnlockSave(true);
        return;
    }
    _currentScene = scene;
    _overlay.black = 1;
    _awaitingFirstScene = true;
    if (!_loader.BeginLoad(scene))
        Log::Error("No scene named " + scene);
    onChanged.emit();
}

void ScenesController::Begin(float titleSeconds, Ease titleCurve)
{
    _timeline.Clear();
    _overlay.active = true;
    _timeline.Fade(_overlay.alpha, 1, 0.25f);
    _overlay.titleScale = 1;
    _timeline.Fade(_overlay.titleScale, 1.25f, titleSeconds, titleCurve);
    _overlay.bar = 0;
    _overlay.percentage = "0%";
    _overlay.status = Ellipsis("loading");
    onChanged.emit();
}

void ScenesController::StartSceneLoad(const std::string& scene)
{
    _sceneLoadingProgress = 0;
    _totalProgress = _progressBase;
    _isLoading = true;
    _loadingScene = true;
    _currentScene = scene;
    if (!_loader.BeginLoad(scene)) {
        Log::Error("No scene named " + scene);
        Finish();
    }
}

void ScenesController::Finish()
{
    _isLoading = false;
    _loadingScene = false;
    _timeline.Fade(
        _overlay.alpha, 0, 0.5f, Ease::InOutQuad, [this] { _overlay.active = false; }, 0.5f);
    ON_SCENE_CHANGED().emit(_currentScene);
}

void ScenesController::Frame(double seconds)
{
    const bool wasIdle = _timeline.Idle() && !_isLoading && !_awaitingFirstScene;
    _timeline.Update(seconds);

    if (_awaitingFirstScene && _loader.Finished()) {
        _awaitingFirstScene = false;
        _timeline.Fade(_overlay.black, 0, 0.25f);
    }
    if (_loadingScene) {
        _sceneLoadingProgress = std::clamp(_loader.Progress(), 0.0f, 1.0f);
        _totalProgress = _progressBase + _progressShare * _sceneLoadingProgress;
    }
    if (_isLoading) {
        _overlay.bar += (_totalProgress - _overlay.bar) / 2;
        _overlay.percentage = std::to_string(static_cast<int>(std::floor(_overlay.bar * 100))) + "%";
        if (_loadingScene)
            _overlay.status = Ellipsis("loading_scene");
    }
    // The bar stops where it stands once the scene is in, even short of the end.
    if (_loadingScene && _loader.Finished())
        Finish();
    if (!wasIdle)
        onChanged.emit();
}

} // namespace brannoch
