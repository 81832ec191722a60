#pragma once

#include "core/utility/SoleInstance.h"
#include "menu/MenuPage.h"
#include "platform/time/Ease.h"

#include <functional>
#include <memory>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The frame of the main menu: it opens and closes the menu's pages behind a short fade, shows the game's version,
/// and floats the gamepad decoration, which bounces when clicked and, clicked on and on, breaks into wild swings.
/// One per menu scene.
class MainMenuAnimator : public SoleInstance<MainMenuAnimator, "a main menu", SecondInstance::TakesOver> {
public:
    struct Range {
        float min;
        float max;
    };
    /// The draws of the gamepad's swings: the engine's global generator (never the game's own), or a test's.
    struct Draws {
        /// Uniform between min and max.
        std::function<float(float min, float max)> uniform;
        /// A whole number in [min, maxExclusive).
        std::function<int(int min, int maxExclusive)> whole;
    };
    /// The gamepad as it stands: anchored positions are relative to its place at the start (y up), angles are
    /// counter-clockwise degrees.
    struct Gamepad {
        float height = 0;
        float x = 0;
        float rotation = 0;
        float scale = 1; // the picture's swing scale
        float clickScale = 1; // its container's bounce
    };

    /// The draws from the global generator.
    static Draws GlobalDraws();

    explicit MainMenuAnimator(Draws draws = GlobalDraws());
    ~MainMenuAnimator();

    /// "v" and the application version.
    static std::string VersionText();

    /// Starts the first swing (upward).
    void Start();

    /// Covers the menu and opens the page behind the cover. The cover stays while any page it was raised for is
    /// open or on its way; once none is (a page closed by its own controller, one that went before it opened),
    /// it lifts by itself, so the menu under it always takes the player's clicks again.
    void ShowPanel(MenuPage& panel);
    /// Closes the page and then lifts the cover, unless another page was shown meanwhile.
    void ClosePanel(MenuPage& panel);
    void GamepadClick();

    const Gamepad& GetGamepad() const { return _gamepad; }
    /// How many clicks have grown the gamepad, as a factor from 1.
    float GamepadSize() const { return _size; }
    /// 1 while it only bounces, 2 once it swings sideways, 3 once it swings wildest.
    int GamepadStage() const;
    const MenuPage& TransitionOverlay() const { return _transition; }
    bool BackgroundOverlayActive() const { return _backgroundOverlay; }

    Range positionRange { 50, 100 };
    Range timeRange { 1, 3 };
    Range scaleRange { 0.03f, 0.05f };
    Ease downEase = Ease::InQuad;
    Ease upEase = Ease::OutQuad;

    sigc::signal<void()> onGamepadChanged;
    /// The transition or the background overlay changed.
    sigc::signal<void()> onOverlaysChanged;

private:
    void Swing();
    /// Whether a page shown behind the cover is open, opening or about to open; forgets those that are not.
    bool PageUp();
    void Forget(const MenuPage& panel);
    void LiftCover();
    /// Runs each frame while the cover stands and lifts it when no page is left under it.
    void WatchCover();
    void Tween(const void* target, float& value, float to, float seconds, Ease ease, std::function<void()> done = {});

    Draws _draws;
    Gamepad _gamepad;
    float _size = 1;
    MenuPage _transition;
    bool _backgroundOverlay = false;
    sigc::connection _transitionChanged;
    struct Shown {
        MenuPage* page;
        std::weak_ptr<const bool> lifetime;
    };
    std::vector<Shown> _shown;
    bool _watching = false;
    /// Closed pages whose cover waits for their fade.
    int _closingPanels = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
