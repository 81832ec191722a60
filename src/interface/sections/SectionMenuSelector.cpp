/*
 * Moves the selection between tabs by taking the selected look off the old tab and giving it to
 * the new one. `SelectSection` does this with tweens, `ForceSelectSection` by stopping those
 * tweens and writing the final values. Both check the tab first, store `section` between the two
 * looks, and raise the event last, so listeners already read the new section. As changing sizes
 * shift the neighbouring tabs, a refresher on the tweener can lay the row out again each frame
 * until the transition is over.
 */
#include "interface/sections/SectionMenuSelector.h"

#include "interface/audio/HapticController.h"
#include "interface/sections/SectionTweens.h"
#include "platform/time/Tweener.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

/// The element of tab `id`; a tab without one in an array that is in use is a fault of the scene.
AnimatedElement& Of(const std::vector<AnimatedElement*>& elements, std::int32_t id)
{
    AnimatedElement* element = elements.at(static_cast<std::size_t>(id));
    if (!element)
        throw std::out_of_range("section menu: tab without its element");
    return *element;
}

void SetAlpha(AnimatedElement& element, float alpha)
{
    Rgba color = element.Color();
    color.a = alpha;
    element.SetColor(color);
}
} // namespace

SectionMenuSelector::SectionMenuSelector(Tweener& tweener)
    : _tweener(tweener)
{ }

SectionMenuSelector::~SectionMenuSelector()
{
    // The refresher's callback holds `this` and would otherwise run on a destroyed menu.
    _tweener.Kill(RefresherKey());
}

void SectionMenuSelector::SelectSection(std::int32_t id)
{
    if (id == section)
        return;
    // Done before any look changes, so an index outside the lists in use leaves the old tab
    // selected.
    CheckTab(id);
    LookOfUnselected(section);
    section = id;
    LookOfSelected(section);
    if (layoutGroupSetDirty && active)
        LayoutSetDirty(transitionLength);
    if (playSound) {
        HapticController::PlayClick();
        clickSound.Play();
    }
    onSectionChangedEvent.emit(section);
}

void SectionMenuSelector::CheckTab(std::int32_t id) const
{
    // A list counts only when it is in use, and the images are in use as soon as there is one.
    // With titles on and 3 of them, tab 3 is refused, however long an unused icon list is.
    auto missing = [id](bool inUse, const std::vector<AnimatedElement*>& elements) {
        return inUse && (id < 0 || static_cast<std::size_t>(id) >= elements.size());
    };
    if (id < 0 || missing(!sectionImages.empty(), sectionImages) || missing(useSectionIcons, sectionIconImages)
        || missing(useSectionTitles, sectionTitles) || missing(changeSizeDelta, sizeDeltaTargets))
        throw std::out_of_range("section menu: no tab " + std::to_string(id));
}

void SectionMenuSelector::LookOfUnselected(std::int32_t id)
{
    if (!sectionImages.empty()) {
        AnimatedElement& image = Of(sectionImages, id);
        // A quick return to this tab stops the fade, and with it the deactivation at its end.
        Tweener::Done deactivate;
        if (disableInactiveImages)
            deactivate = [&image] { image.SetActive(false); };
        SectionTweens::ColorTo(_tweener, image, inactiveColor, transitionLength, disableEase, std::move(deactivate));
    }
    if (useSectionIcons)
        SectionTweens::ColorTo(_tweener, Of(sectionIconImages, id), iconInactiveColor, transitionLength, disableEase);
    if (useSectionTitles)
        SectionTweens::FadeOut(_tweener, Of(sectionTitles, id), sectionTitlesAnimationDuration, disableEase);
    if (changeSizeDelta)
        SectionTweens::SizeTo(
            _tweener, Of(sizeDeltaTargets, id), defaultSizeDelta, transitionLength, sizeDeltaDisableEase);
}

void SectionMenuSelector::LookOfSelected(std::int32_t id)
{
    if (!sectionImages.empty()) {
        AnimatedElement& image = Of(sectionImages, id);
        // Stopped before the image is activated, so that a fade-out still running cannot
        // deactivate it again.
        SectionTweens::Stop(_tweener, image, Channel::Color);
        if (disableInactiveImages)
            image.SetActive(true);
        SectionTweens::ColorTo(_tweener, image, activeColor, transitionLength, enableEase);
    }
    if (useSectionIcons)
        SectionTweens::ColorTo(_tweener, Of(sectionIconImages, id), iconActiveColor, transitionLength, enableEase);
    // The title takes less time than the rest; what the transition leaves over is passed as well,
    // by default 0.25 − 0.15 = 0.1 seconds.
    if (useSectionTitles)
        SectionTweens::FadeIn(_tweener, Of(sectionTitles, id), sectionTitlesAnimationDuration,
            transitionLength - sectionTitlesAnimationDuration, enableEase);
    if (changeSizeDelta)
        SectionTweens::SizeTo(
            _tweener, Of(sizeDeltaTargets, id), targetSizeDelta, transitionLength, sizeDeltaEnableEase);
}

void SectionMenuSelector::ForceSelectSection(std::int32_t id, bool invokeEvent)
{
    CheckTab(id);
    // With `id` equal to `section` the tab is unselected and then selected again, so this order is
    // what leaves it with the selected look.
    SetUnselected(section);
    section = id;
    SetSelected(section);
    if (layoutGroupSetDirty) {
        // The sizes are final by now, so one layout replaces any refresh still running.
        _tweener.Kill(RefresherKey());
        Relayout();
    }
    if (invokeEvent)
        onSectionChangedEvent.emit(section);
}

void SectionMenuSelector::SetUnselected(std::int32_t id)
{
    if (!sectionImages.empty()) {
        AnimatedElement& image = Of(sectionImages, id);
        SectionTweens::Stop(_tweener, image, Channel::Color);
        image.SetColor(inactiveColor);
        if (disableInactiveImages)
            image.SetActive(false);
    }
    if (useSectionIcons) {
        AnimatedElement& icon = Of(sectionIconImages, id);
        SectionTweens::Stop(_tweener, icon, Channel::Color);
        icon.SetColor(iconInactiveColor);
    }
    if (useSectionTitles) {
        AnimatedElement& title = Of(sectionTitles, id);
        // Stopped first, or a fade in progress would go on changing the title after it is hidden.
        SectionTweens::Stop(_tweener, title, Channel::Color);
        title.SetActive(false);
    }
    if (changeSizeDelta) {
        AnimatedElement& target = Of(sizeDeltaTargets, id);
        SectionTweens::Stop(_tweener, target, Channel::Size);
        target.SetSize(defaultSizeDelta);
    }
}

void SectionMenuSelector::SetSelected(std::int32_t id)
{
    if (!sectionImages.empty()) {
        AnimatedElement& image = Of(sectionImages, id);
        SectionTweens::Stop(_tweener, image, Channel::Color);
        if (disableInactiveImages)
            image.SetActive(true);
        image.SetColor(activeColor);
    }
    if (useSectionIcons) {
        AnimatedElement& icon = Of(sectionIconImages, id);
        SectionTweens::Stop(_tweener, icon, Channel::Color);
        icon.SetColor(iconActiveColor);
    }
    if (useSectionTitles) {
        AnimatedElement& title = Of(sectionTitles, id);
        SectionTweens::Stop(_tweener, title, Channel::Color);
        title.SetActive(true);
        // An earlier fade may have left the title transparent, and activating it alone does not
        // restore its alpha.
        SetAlpha(title, 1);
    }
    if (changeSizeDelta) {
        AnimatedElement& target = Of(sizeDeltaTargets, id);
        SectionTweens::Stop(_tweener, target, Channel::Size);
        target.SetSize(targetSizeDelta);
    }
}

void SectionMenuSelector::LayoutSetDirty(float length)
{
    // A new request replaces the running one and its remaining time; a length of zero or less just
    // ends it.
    _tweener.Kill(RefresherKey());
    if (!(length > 0))
        return;
    Relayout();
    // Starts at one frame's time because the row has just been laid out for this frame. With a
    // length of 0.05 and frames of 0.02, it goes 0.02, 0.04, 0.06: two more layouts follow, and
    // the next call stops. The shared pointer lets copies of the callback count on the same value.
    auto elapsed = std::make_shared<float>(_tweener.FrameTime());
    _refresherId = _tweener.Every(RefresherKey(), [this, elapsed, length](float seconds) {
        if (*elapsed >= length)
            return false;
        Relayout();
        *elapsed += seconds;
        return true;
    });
}

bool SectionMenuSelector::IsLayoutRefreshing() const
{
    // An id of 0 means that no refresh has been started yet.
    return _refresherId != 0 && _tweener.IsRunning(_refresherId);
}

void SectionMenuSelector::OnBecameActive()
{
    active = true;
    if (layoutGroupSetDirty)
        LayoutSetDirty(0.05f);
}

void SectionMenuSelector::Relayout()
{
    if (relayoutRow)
        relayoutRow();
}

} // namespace brannoch
