#pragma once

#include <cstdint>
#include <memory>
#include <sigc++/signal.h>

namespace brannoch {

class Tweener;
class TooltipGroup;

/// The small panel that says what an element does: it fades in while the pointer rests on the element (on a phone,
/// while the element is pressed) and fades out when it leaves. Elements may share one panel; it shows for the one
/// the pointer reached last.
class Tooltip {
public:
    /// Without a panel the tooltip logs that and stays inert.
    Tooltip(Tweener& tweener, std::shared_ptr<TooltipGroup> group, bool phone);
    ~Tooltip();
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    float animationDuration = 0.2f;
    float showDelay = 0.05f;
    /// Raised before each show, for owners that fill in the panel themselves.
    sigc::signal<void()> onTextUpdate;

    void PointerEnter();
    void PointerLeave();
    void PointerDown();
    void PointerUp();
    void ShowTooltip();
    void HideTooltip();
    /// The element was switched off: nothing pending, and a panel it shows goes at once.
    void Disable();

    bool Owns() const;
    /// A duration or delay too small to wait for.
    static bool CountsAsZero(float seconds);

private:
    void ShowWithDelay();
    void StartAnimation(bool show);
    std::shared_ptr<TooltipGroup> Group() const { return _group.lock(); }
    const void* DelayKey() const { return &_pointerOver; }

    Tweener& _tweener;
    std::weak_ptr<TooltipGroup> _group;
    bool _phone;
    bool _pointerOver = false;
    std::uint64_t _fade = 0;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace brannoch
