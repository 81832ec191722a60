#pragma once

#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <sigc++/connection.h>

namespace brannoch::testing {

/// Keeps the interface's tweener on the frame clock, as the window does, for as long as it lives.
class MenuTestClock {
public:
    MenuTestClock()
    {
        FrameClock::Instance().Advance(0);
        _tweens = FrameClock::Instance().onFrame.connect([](double s) { Tweener::Instance().Update(s); });
    }
    ~MenuTestClock() { _tweens.disconnect(); }
    MenuTestClock(const MenuTestClock&) = delete;
    MenuTestClock& operator=(const MenuTestClock&) = delete;

    /// Runs frames of 1/60 s until `seconds` have passed.
    void Run(double seconds)
    {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i)
            FrameClock::Instance().Advance(1.0 / 60);
    }

private:
    sigc::connection _tweens;
};

} // namespace brannoch::testing
