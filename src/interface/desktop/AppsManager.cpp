/*
 * Runs the transitions of apps and tools in two steps: the first animation starts at once and the
 * second half follows from a delayed step. For apps that step finds the app again by key, since it
 * may have gone meanwhile, and hangs on the `pending` token, which is replaced when the open app
 * leaves or a scene starts. An opening takes a pause layer, and the delayed step of the close
 * gives it back. A tool carries its own flags and token in its ToolTransition, so its transition
 * leaves the open key alone.
 */
#include "interface/desktop/AppsManager.h"

#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/desktop/App.h"
#include "interface/desktop/ToolTransition.h"
#include "interface/panels/CGPanel.h"
#include "platform/log/Log.h"
#include "platform/memory/FreedMemory.h"

#include <cctype>
#include <map>
#include <memory>

namespace brannoch {

namespace {
/// After a close, the time the closed app's pages take to let their rows and pictures go.
constexpr float ReleaseDelay = 0.2f;

struct Registry {
    // Plain pointers that the registry does not own; an app takes itself out in its destructor.
    std::map<std::string, App*, std::less<>> apps;
    // The key of the open app, kept until its close has run; blank means that none is open.
    std::string opened;
    bool closing = false;
    AnimatedElement* overlay = nullptr;
    AnimatedElement* bottomLayoutTooltip = nullptr;
    /// Ends the manager's pending steps when the open app leaves.
    std::unique_ptr<AnimationTarget> pending = std::make_unique<AnimationTarget>();
    sigc::signal<void()> changed;
    sigc::signal<void()> appsChanged;
};

Registry& State()
{
    // Made on first use, so an app constructed before `main` still finds a registry to join.
    static Registry registry;
    return registry;
}

bool Blank(const std::string& text)
{
    for (const char c : text) {
        // `isspace` is undefined for negative values, which a plain `char` can hold for non-ASCII
        // text, hence the cast.
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

/// A fresh token for the next open app's steps; the steps of the one before end with the old token.
void DropPending()
{
    State().pending = std::make_unique<AnimationTarget>();
}
} // namespace

void AppsManager::Start(AnimatedElement* defaultOverlayCanvas, AnimatedElement* bottomLayoutTooltip)
{
    Registry& state = State();
    DropPending();
    state.opened.clear();
    state.closing = false;
    state.overlay = defaultOverlayCanvas;
    state.bottomLayoutTooltip = bottomLayoutTooltip;
}

void AppsManager::AddApp(const std::string& key, App& app)
{
    State().apps[key] = &app;
    State().appsChanged.emit();
}

// Matches by address, not by key: an app whose key was taken over by a later one leaves the newer
// registration in place. The loop goes through the whole map because one app may stand under
// several keys.
void AppsManager::RemoveApp(const App& app)
{
    Registry& state = State();
    for (auto it = state.apps.begin(); it != state.apps.end();) {
        if (it->second != &app) {
            ++it;
            continue;
        }
        if (it->first == state.opened) {
            // The waiting second half of an opening or closing belongs to the app that is leaving,
            // so it ends with the old token.
            DropPending();
            state.opened.clear();
            state.closing = false;
        }
        it = state.apps.erase(it);
    }
    state.appsChanged.emit();
}

App* AppsManager::GetApp(const std::string& key)
{
    const auto it = State().apps.find(key);
    return it == State().apps.end() ? nullptr : it->second;
}

bool AppsManager::CheckAppAvailability(const std::string& key)
{
    const App* app = GetApp(key);
    return app == nullptr || app->CheckAvailability();
}

bool AppsManager::OpenApp(const std::string& key)
{
    Registry& state = State();
    // A closing app still counts as open, so a request within its 0.25 s is refused too.
    if (AppOpened()) {
        Log::Info("App already opened");
        return false;
    }
    App* app = GetApp(key);
    if (!app) {
        Log::Info("App not found: " + key);
        return false;
    }
    if (!app->CheckAvailability()) {
        Log::Info("App not available: " + key);
        return false;
    }
    // Set before the animation starts, so that code called from StartOpenAnim already sees this
    // app as the open one.
    state.opened = key;
    state.closing = false;
    // This is the manager's own layer. The base StartOpenAnim takes another, so an opening adds
    // two; App::Close and the delayed step in CloseApp give back one each.
    TimeController::Panel(true);
    app->StartOpenAnim();
    app->Anim().Tweens().Delay(
        state.pending.get(), OpenDelay,
        [key] {
            if (App* current = GetApp(key))
                current->Open();
            if (State().bottomLayoutTooltip)
                State().bottomLayoutTooltip->SetActive(false);
        },
        state.pending->AliveGuard());
    state.changed.emit();
    return true;
}

void AppsManager::CloseApp()
{
    Registry& state = State();
    // A second close while the first runs would close nothing, or the next app, and give back the layers twice.
    if (!AppOpened() || state.closing)
        return;
    App* app = GetApp(state.opened);
    if (!app)
        return;
    // `opened` stays set while this is true; both are reset together in the delayed step.
    state.closing = true;
    app->StartCloseAnim();
    app->Anim().Tweens().Delay(
        state.pending.get(), CloseDelay,
        [key = state.opened] {
            Registry& now = State();
            if (App* current = GetApp(now.opened))
                current->Close();
            // Cleared before `changed` is raised, so that listeners find no app open and may open
            // the next one.
            now.opened.clear();
            now.closing = false;
            TimeController::Panel(false);
            now.changed.emit();
            // The closed app's pages have let go of their rows and pictures a moment later.
            if (App* closed = GetApp(key)) {
                // Found again by the captured key, because `opened` is empty by now and a listener
                // may have destroyed the app. With the 0.25 s of the close, the release comes
                // about 0.45 s after CloseApp was called, and is skipped if another app has
                // opened.
                closed->Anim().Tweens().Delay(
                    now.pending.get(), ReleaseDelay,
                    [] {
                        if (!AppOpened())
                            FreedMemory::Release();
                    },
                    now.pending->AliveGuard());
            }
        },
        state.pending->AliveGuard());
}

bool AppsManager::AppOpened()
{
    return !Blank(State().opened);
}

const std::string& AppsManager::OpenedApp()
{
    return State().opened;
}

bool AppsManager::Closing()
{
    return State().closing;
}

void AppsManager::PlayOpenAppAnim(ToolTransition& tool)
{
    // Opening a shown tool again would take a layer that no close gives back.
    if (tool.holdsLayer && !tool.closing)
        return;
    Animations& animations = tool.animations;
    Tweener& tweener = animations.Tweens();
    // Drops the waiting step of an earlier close, which would otherwise switch the canvases off
    // under the reopened tool.
    tweener.Kill(tool.life.Key(AnimationTarget::Channel::Alpha));
    if (tool.closing) {
        // The close had not yet given back its layer: the tool keeps it.
        tool.closing = false;
    } else {
        tool.holdsLayer = true;
        TimeController::Panel(true);
    }
    if (tool.fgCanvas)
        tool.fgCanvas->SetActive(true);
    if (tool.animDisableObject)
        tool.animDisableObject->SetActive(false);
    if (tool.animImage)
        animations.ScaleAndFadeInImage(*tool.animImage, 0.15f);
    tweener.Delay(
        tool.life.Key(AnimationTarget::Channel::Alpha), OpenDelay,
        [&tool] {
            Animations& anim = tool.animations;
            if (tool.bgCanvas)
                tool.bgCanvas->SetActive(true);
            if (tool.animDisableObject)
                tool.animDisableObject->SetActive(true);
            for (std::size_t i = 0; i < tool.animPanels.size(); ++i) {
                CGPanel& card = *tool.animPanels[i];
                card.Cg().SetActive(false);
                card.ScaleAndFadeIn(0.25f, 0.05f * static_cast<float>(i + 1));
            }
            if (tool.animImage)
                anim.CloseGraphic(*tool.animImage, 0.15f);
            if (AnimatedElement* overlay = DefaultOverlayCanvas())
                overlay->SetActive(false);
        },
        tool.life.AliveGuard());
}

void AppsManager::PlayCloseAppAnim(ToolTransition& tool)
{
    // A second close before the first has ended would give back the layer twice.
    if (!tool.holdsLayer || tool.closing)
        return;
    tool.closing = true;
    Animations& animations = tool.animations;
    Tweener& tweener = animations.Tweens();
    // A close within 0.15 s of the opening comes before its second half has run; without this,
    // that half would switch the background on and the overlay off during the close.
    tweener.Kill(tool.life.Key(AnimationTarget::Channel::Alpha));
    if (tool.animImage)
        animations.OpenGraphic(*tool.animImage, 0.15f);
    for (CGPanel* card : tool.animPanels)
        card->ScaleAndFadeOut(0.25f);
    tweener.Delay(
        tool.life.Key(AnimationTarget::Channel::Alpha), OpenDelay,
        [&tool] {
            if (tool.bgCanvas)
                tool.bgCanvas->SetActive(false);
            if (tool.animDisableObject)
                tool.animDisableObject->SetActive(false);
            if (AnimatedElement* overlay = DefaultOverlayCanvas())
                overlay->SetActive(true);
            if (tool.animImage)
                tool.animations.ScaleAndFadeOutImage(*tool.animImage, 0.15f);
            // The flags and the layer change together in this step: an opening before it keeps the
            // layer, one after it takes a new one.
            tool.holdsLayer = false;
            tool.closing = false;
            TimeController::Panel(false);
            // The foreground stays for the fade of the cover picture and goes about 0.3 s after
            // the close began. It uses the same key, so a reopening cancels it.
            tool.animations.Tweens().Delay(
                tool.life.Key(AnimationTarget::Channel::Alpha), 0.15f,
                [&tool] {
                    if (tool.fgCanvas)
                        tool.fgCanvas->SetActive(false);
                },
                tool.life.AliveGuard());
        },
        tool.life.AliveGuard());
}

AnimatedElement* AppsManager::DefaultOverlayCanvas()
{
    return State().overlay;
}

void AppsManager::SetDefaultOverlayCanvas(AnimatedElement* overlay)
{
    State().overlay = overlay;
}

AnimatedElement* AppsManager::BottomLayoutTooltip()
{
    return State().bottomLayoutTooltip;
}

// Compares before clearing, so a desktop that goes after its successor has started does not wipe
// the successor's elements.
void AppsManager::ReleaseDesktop(const AnimatedElement* overlay, const AnimatedElement* bottomLayoutTooltip)
{
    Registry& state = State();
    if (overlay && state.overlay == overlay)
        state.overlay = nullptr;
    if (bottomLayoutTooltip && state.bottomLayoutTooltip == bottomLayoutTooltip)
        state.bottomLayoutTooltip = nullptr;
}

sigc::signal<void()>& AppsManager::OnAppChanged()
{
    return State().changed;
}

sigc::signal<void()>& AppsManager::OnAppsChanged()
{
    return State().appsChanged;
}

} // namespace brannoch
