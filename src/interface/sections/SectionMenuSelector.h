#pragma once

#include "interface/animation/AnimatedElement.h"
#include "interface/audio/AudioData.h"
#include "platform/time/Ease.h"

#include <cstdint>
#include <functional>
#include <sigc++/signal.h>
#include <vector>

namespace brannoch {

class Tweener;

/// A fixed row of tabs of which one is selected, as the employees app and the history's choices show them. The
/// selected tab stands out by up to four means, each switched on by its screen: its background, its icon colour, its
/// title (only the selected tab shows one) and its size. Screens listen to `onSectionChangedEvent` and show the
/// matching page.
class SectionMenuSelector {
public:
    explicit SectionMenuSelector(Tweener& tweener);
    ~SectionMenuSelector();
    SectionMenuSelector(const SectionMenuSelector&) = delete;
    SectionMenuSelector& operator=(const SectionMenuSelector&) = delete;

    /// The animated change to tab `id`, with the click feedback and the event; nothing when it is already selected.
    void SelectSection(std::int32_t id);
    /// The change to tab `id` at once, without feedback, also when it is selected already (which re-applies its look).
    void ForceSelectSection(std::int32_t id, bool invokeEvent = true);
    /// Re-lays the row every frame for `length` seconds, so that it follows the changing tab sizes.
    void LayoutSetDirty(float length);
    /// The menu was shown again.
    void OnBecameActive();

    std::int32_t Section() const { return section; }
    bool IsLayoutRefreshing() const;

    // Scene data: the arrays in use are indexed by tab.
    std::vector<AnimatedElement*> sectionImages;
    Rgba activeColor { 1, 1, 1, 1 };
    Rgba inactiveColor { 1, 1, 1, 0 };
    bool disableInactiveImages = true;
    float transitionLength = 0.25f;
    Ease enableEase = Ease::OutQuad;
    Ease disableEase = Ease::InQuad;

    bool useSectionIcons = false;
    std::vector<AnimatedElement*> sectionIconImages;
    Rgba iconActiveColor { 0, 0, 0, 1 };
    Rgba iconInactiveColor { 1, 1, 1, 1 };

    bool useSectionTitles = false;
    std::vector<AnimatedElement*> sectionTitles;
    float sectionTitlesAnimationDuration = 0.15f;

    bool playSound = true;
    AudioData clickSound { "click_2", 10, 1 };

    bool changeSizeDelta = false;
    std::vector<AnimatedElement*> sizeDeltaTargets;
    Vec2 targetSizeDelta {};
    Vec2 defaultSizeDelta {};
    Ease sizeDeltaEnableEase = Ease::InOutQuad;
    Ease sizeDeltaDisableEase = Ease::InOutQuad;

    bool layoutGroupSetDirty = false;
    /// Re-lays the row of tabs once.
    std::function<void()> relayoutRow;
    /// Whether the menu's element is shown; the row is re-laid only then.
    bool active = true;

    std::int32_t section = 0;
    sigc::signal<void(std::int32_t)> onSectionChangedEvent;

private:
    void CheckTab(std::int32_t id) const;
    void LookOfUnselected(std::int32_t id);
    void LookOfSelected(std::int32_t id);
    void SetUnselected(std::int32_t id);
    void SetSelected(std::int32_t id);
    void Relayout();
    const void* RefresherKey() const { return &_refresher; }

    Tweener& _tweener;
    char _refresher = 0; // identity of the layout refresher on the tweener
    std::uint64_t _refresherId = 0;
};

} // namespace brannoch
