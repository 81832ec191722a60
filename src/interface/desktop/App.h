#pragma once

#include "interface/animation/AnimatedElement.h"
#include "interface/desktop/SubmenuOption.h"
#include "platform/time/Ease.h"

#include <string>
#include <vector>

namespace brannoch {

class Animations;
class CGPanel;

/// A management screen of the studio that opens full-screen over the desktop: creating a game, research, staff,
/// the news and the rest. While it is open the game stands still; closing it returns to the desktop.
///
/// An app registers itself under its key as it is made and leaves the registry when it is destroyed. It is drawn
/// either as a window that grows from `startScale` and fades in, or, when both canvases are set, as a background
/// and a foreground layer that are switched on. The transitions hold one pause layer of their own, so an app that
/// overrides them calls the base operation to keep the layers balanced.
class App {
public:
    App(std::string key, Animations& animations);
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const std::string& Key() const { return _key; }

    // The scene parts; any may be missing.
    AnimatedElement* window = nullptr;
    AnimatedElement* bgCanvas = nullptr;
    AnimatedElement* fgCanvas = nullptr;
    /// Covers the screen during the transition.
    AnimatedElement* animImage = nullptr;
    /// Hidden during the transition.
    AnimatedElement* animDisableObject = nullptr;
    bool useDefaultOpenAnim = false;
    bool useDefaultCloseAnim = false;
    /// The cards that pop in one after another once the app has opened, and out together as it closes.
    std::vector<CGPanel*> defaultAnimPanels;
    Vec3 startScale { 0.5f, 0.5f, 1 };
    Ease scaleEase = Ease::OutBack;
    std::vector<SubmenuOption> submenu;

    virtual void StartOpenAnim();
    virtual void Open();
    virtual void StartCloseAnim();
    virtual void Close();
    /// Whether the app may be opened now; the launcher shows a lock when not.
    virtual bool CheckAvailability() const { return true; }
    /// Whether the launcher shows the app's button at all.
    virtual bool IsUnlocked() const { return true; }
    /// The launcher's entries for the app; none or one opens it directly.
    virtual std::vector<SubmenuOption> GetSubmenu() const { return submenu; }

    bool CanvasMode() const { return bgCanvas != nullptr && fgCanvas != nullptr; }
    Animations& Anim() const { return _animations; }

private:
    std::string _key;
    Animations& _animations;
    /// Ends the app's own delayed steps when it is destroyed.
    AnimationTarget _life;
};

} // namespace brannoch
