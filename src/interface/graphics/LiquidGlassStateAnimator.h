#pragma once

#include "interface/graphics/GlassState.h"
#include "platform/time/Ease.h"

#include <cstdint>
#include <functional>
#include <sigc++/signal.h>

namespace brannoch {

class Tweener;

/// Makes a glass button answer the pointer like liquid glass: it swells on hover, pulses on a press (harder with
/// each quick click), settles into a held look while pressed and springs back on release.
class LiquidGlassStateAnimator {
public:
    /// What the animator asks of the pointer: whether a button or touch is really down, and whether the pointer is
    /// over this button with nothing of the interface on top of it.
    struct Pointer {
        std::function<bool()> actuallyDown;
        std::function<bool()> topmostOverMe;
    };

    static constexpr float HoverIn = 0.2f;
    static constexpr float HoverOut = 0.28f;
    static constexpr float PressPeakIn = 0.1f;
    static constexpr float PressSettle = 0.2f;
    static constexpr float Release = 0.2f;
    static constexpr Ease HoverEase = Ease::OutCubic;
    static constexpr Ease PressEase = Ease::OutQuart;
    static constexpr Ease PressSettleEase = Ease::OutCubic;
    static constexpr Ease ReleaseEase = Ease::OutCubic;

    /// Created on its button: shows the base look at once.
    explicit LiquidGlassStateAnimator(Pointer pointer);
    ~LiquidGlassStateAnimator();
    LiquidGlassStateAnimator(const LiquidGlassStateAnimator&) = delete;
    LiquidGlassStateAnimator& operator=(const LiquidGlassStateAnimator&) = delete;

    void PointerEnter();
    void PointerExit();
    void PointerDown();
    void PointerUp();
    /// Each frame, with the real frame time.
    void Update(float seconds);
    /// The button became inactive: the animation stops where it is and the next one starts from the base look.
    void Deactivate();

    void ApplyStateImmediate(const GlassState& state, float stack);
    /// Moves to `target`; a running transition first jumps to its end without what would have followed it.
    void AnimateTo(const GlassState& target, float duration, Ease ease, float stack, std::function<void()> then = {});

    /// The look the button shows now.
    const GlassState& Shown() const { return _shown; }
    const GlassState& CurrentState() const { return _currentState; }
    float Stack() const { return _stack; }
    bool IsPointerDown() const { return _isPointerDown; }
    bool InHoldState() const { return _inHoldState; }
    bool Animating() const { return _tween != 0; }

    /// Raised whenever the shown look changes.
    sigc::signal<void(const GlassState&)> onLook;

    GlassState baseState = GlassState::DefaultBase();
    GlassState hoverState = GlassState::DefaultHover();
    GlassState pressPeakState = GlassState::DefaultPressPeak();
    GlassState pressHoldState = GlassState::DefaultPressHold();
    bool enableClickStacking = true;
    float stackPerClick = 0.25f;
    int maxStack = 4;
    float stackDecayPerSecond = 6;
    GlassState::Limits limits;

private:
    void Show(const GlassState& look);
    void StopTween();
    void PressPulse();
    void ReleaseLook();

    Pointer _pointer;
    std::uint64_t _tween = 0;
    GlassState _target;
    float _targetStack = 1;
    bool _isPointerDown = false;
    bool _inHoldState = false;
    float _stack = 0;
    GlassState _currentState;
    GlassState _shown;
    float _t = 1;
};

} // namespace brannoch
