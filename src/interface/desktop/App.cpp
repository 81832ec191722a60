/*
 * The four steps of an app's transition, which AppsManager runs in pairs: StartOpenAnim and, 0.15
 * s later, Open; then StartCloseAnim and, 0.25 s later, Close. The first of each pair brings in
 * the cover picture and the second takes it away again. StartOpenAnim takes a pause layer that
 * Close gives back, so the two must run equally often.
 */
#include "interface/desktop/App.h"

#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/desktop/AppsManager.h"
#include "interface/desktop/Motion.h"
#include "interface/panels/CGPanel.h"

namespace brannoch {

App::App(std::string key, Animations& animations)
    : _key(std::move(key))
    , _animations(animations)
{
    // This raises OnAppsChanged while just the base part exists: a listener that calls
    // CheckAvailability or IsUnlocked here gets App's own version, not an override.
    AppsManager::AddApp(_key, *this);
}

App::~App()
{
    AppsManager::RemoveApp(*this);
}

void App::StartOpenAnim()
{
    if (animImage)
        _animations.ScaleAndFadeInImage(*animImage, 0.15f);
    if (CanvasMode()) {
        fgCanvas->SetActive(true);
        if (animDisableObject)
            animDisableObject->SetActive(false);
    } else if (window) {
        window->SetScale(startScale);
        Motion::Scale(_animations.Tweens(), *window, { 1, 1, 1 }, 0.25f, scaleEase);
    }
    TimeController::Panel(true);
}

void App::Open()
{
    if (CanvasMode()) {
        bgCanvas->SetActive(true);
        if (animDisableObject)
            animDisableObject->SetActive(true);
    } else if (window) {
        _animations.OpenCG(*window, 0.25f);
    }
    if (AnimatedElement* overlay = AppsManager::DefaultOverlayCanvas())
        overlay->SetActive(false);
    if (animImage)
        _animations.CloseGraphic(*animImage, 0.15f);
    if (useDefaultOpenAnim) {
        for (std::size_t i = 0; i < defaultAnimPanels.size(); ++i) {
            CGPanel& card = *defaultAnimPanels[i];
            card.Cg().SetActive(false);
            // The first card waits 0.05 s, the second 0.1 s and the third 0.15 s.
            card.ScaleAndFadeIn(0.25f, 0.05f * static_cast<float>(i + 1));
        }
    }
}

void App::StartCloseAnim()
{
    if (animImage)
        _animations.OpenGraphic(*animImage, 0.15f);
    if (useDefaultCloseAnim) {
        for (CGPanel* card : defaultAnimPanels)
            card->ScaleAndFadeOut(0.25f);
    }
}

void App::Close()
{
    if (CanvasMode()) {
        bgCanvas->SetActive(false);
        if (animDisableObject)
            animDisableObject->SetActive(false);
        // The foreground goes 0.15 s after the background, as long as the cover picture is given
        // to fade out.
        _animations.Tweens().Delay(
            _life.Key(AnimationTarget::Channel::Alpha), 0.15f,
            [this] {
                if (fgCanvas)
                    fgCanvas->SetActive(false);
            },
            _life.AliveGuard());
    } else if (window) {
        Motion::Scale(_animations.Tweens(), *window, { 0, 0, 0 }, 0.25f, Ease::InCubic);
        _animations.CloseCG(*window, 0.25f);
    }
    if (AnimatedElement* overlay = AppsManager::DefaultOverlayCanvas())
        overlay->SetActive(true);
    if (animImage)
        _animations.ScaleAndFadeOutImage(*animImage, 0.15f);
    TimeController::Panel(false);
}

} // namespace brannoch
