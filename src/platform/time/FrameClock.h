#pragma once

#include <sigc++/signal.h>

namespace brannoch {

/// The one clock of the interface: real seconds, advanced once per rendered frame by the window (or by a test, which
/// drives it on virtual time). Animations, delayed calls and the game clock all count on it.
class FrameClock {
public:
    /// The longest frame that counts: a stall (a dragged window, a breakpoint) does not leap animations forward.
    static constexpr double MaxFrame = 1.0 / 3.0;

    static FrameClock& Instance();

    /// Moves the clock to `now` seconds and raises `onFrame` with the time since the previous frame. A time that is
    /// not later than the last one is the same frame and raises nothing.
    void AdvanceTo(double now);
    /// Moves the clock by `seconds` (tests).
    void Advance(double seconds) { AdvanceTo(_now + seconds); }

    double Now() const { return _now; }
    double DeltaTime() const { return _delta; }
    long long FrameCount() const { return _frames; }

    sigc::signal<void(double)> onFrame;

private:
    double _now = 0;
    double _delta = 0;
    long long _frames = 0;
    bool _started = false;
};

} // namespace brannoch
