#pragma once

#include "interface/hud/ElementRef.h"
#include "interface/hud/OverlayPanel.h"

#include <cstddef>
#include <deque>
#include <sigc++/signal.h>

namespace brannoch {

class Animations;
class HudServices;
class Tweener;

/// The HUD's queue of full-screen screens: one at a time in front, the others waiting their turn. It holds one pause
/// layer of the clock from its first panel to its last close, and hides the launcher and the everyday HUD while a
/// panel is open.
class OverlayQueue {
public:
    /// Seconds the transition image takes to cover or uncover the screen.
    static constexpr float Transition = 0.15f;

    /// `services`, `tweener` and `animations` must outlive the queue.
    OverlayQueue(HudServices& services, Tweener& tweener, Animations& animations);
    ~OverlayQueue();
    OverlayQueue(const OverlayQueue&) = delete;
    OverlayQueue& operator=(const OverlayQueue&) = delete;

    /// The everyday HUD, hidden while a panel is open.
    void SetEverydayHud(ElementRef everyday) { _everyday = std::move(everyday); }

    void Show(OverlayPanel panel);
    void Close();
    /// Puts `next` in the front panel's place at once, with no cover and no close: the pause holds throughout, and
    /// the panel that leaves keeps its layers for `outgoingSeconds` so that the two can slide past each other.
    /// With no panel in front (or one already closing) `next` is queued as usual.
    void HandOver(OverlayPanel next, float outgoingSeconds);

    std::size_t Count() const { return _queue.size(); }
    bool Empty() const { return _queue.empty(); }

    /// Raised whenever a panel joins or leaves the queue.
    sigc::signal<void()> onChanged;

private:
    void OpenStep(const OverlayPanel& panel, float firstCardDelay);
    void SwitchStep();
    void PopInCards(const OverlayPanel& panel, float firstCardDelay);

    HudServices& _services;
    Tweener& _tweener;
    Animations& _animations;
    ElementRef _everyday;
    std::deque<OverlayPanel> _queue;
    bool _pendingOpen = false;
    bool _frontClosing = false;
};

} // namespace brannoch
