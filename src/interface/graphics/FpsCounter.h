#pragma once

#include <optional>

namespace brannoch {

/// The frame counter's arithmetic: frames over real time, read out five times a second.
class FpsCounter {
public:
    static constexpr double Period = 0.2;

    /// Counts one frame of `seconds`; once 0.2 s have gathered, returns frames per second rounded half to even and
    /// starts again.
    std::optional<int> AddFrame(double seconds);
    void Reset();

private:
    double _accumulatedTime = 0;
    int _frameCount = 0;
};

} // namespace brannoch
