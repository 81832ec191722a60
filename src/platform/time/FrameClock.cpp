#include "platform/time/FrameClock.h"

#include <algorithm>

namespace brannoch {

FrameClock& FrameClock::Instance()
{
    static FrameClock clock;
    return clock;
}

void FrameClock::AdvanceTo(double now)
{
    if (!_started) {
        _started = true;
        _now = now;
    } else if (now <= _now) {
        return; // the same frame, told twice (the window and a test both drive the clock)
    }
    _delta = std::clamp(now - _now, 0.0, MaxFrame);
    _now = std::max(_now, now);
    ++_frames;
    onFrame.emit(_delta);
}

} // namespace brannoch
