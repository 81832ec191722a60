#pragma once

#include <sigc++/signal.h>
#include <string>

namespace brannoch {

class AnimatedElement;
class App;
struct ToolTransition;

/// The desktop's register of apps: it opens and closes them by key, one at a time, and tells whether one is open,
/// which blocks the screen for notifications and the launcher. Its state is shared by the whole program; apps
/// join it as they are made and leave it when they are destroyed, and each game scene starts it anew.
class AppsManager {
public:
    /// What opening takes before the app's second half runs, and closing before the app's `Close`.
    static constexpr float OpenDelay = 0.15f;
    static constexpr float CloseDelay = 0.25f;

    /// Empties the open app and takes the desktop's overlay and the bottom-bar hint; once before the game scene's
    /// first frame.
    static void Start(AnimatedElement* defaultOverlayCanvas, AnimatedElement* bottomLayoutTooltip);

    /// Registers `app` under `key`, replacing an earlier registration.
    static void AddApp(const std::string& key, App& app);
    /// Drops every registration of `app`; an open app that goes counts as closed.
    static void RemoveApp(const App& app);
    static App* GetApp(const std::string& key);
    /// True for a key that no app is registered under.
    static bool CheckAppAvailability(const std::string& key);

    /// Opens the app of `key`; refused (and logged) while an app is open, or when the key is unknown or the app
    /// unavailable.
    static bool OpenApp(const std::string& key);
    /// Closes the open app; nothing when none is open or it is closing already.
    static void CloseApp();
    /// True from the opening until the closing app has gone.
    static bool AppOpened();
    static const std::string& OpenedApp();
    static bool Closing();

    /// The apps' transition for a tool that is no app; it does not count as an open app.
    static void PlayOpenAppAnim(ToolTransition& tool);
    static void PlayCloseAppAnim(ToolTransition& tool);

    static AnimatedElement* DefaultOverlayCanvas();
    static void SetDefaultOverlayCanvas(AnimatedElement* overlay);
    static AnimatedElement* BottomLayoutTooltip();
    /// Forgets the overlay and the hint when they are these: their desktop is going.
    static void ReleaseDesktop(const AnimatedElement* overlay, const AnimatedElement* bottomLayoutTooltip);

    /// Raised when an app opens and when it has closed.
    static sigc::signal<void()>& OnAppChanged();
    /// Raised when an app joins or leaves the register, or says that it is unlocked or available anew: the
    /// launcher's buttons follow.
    static sigc::signal<void()>& OnAppsChanged();
};

} // namespace brannoch
