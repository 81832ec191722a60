#include "interface/graphics/FpsCounter.h"

#include <cmath>

namespace brannoch {

namespace {
int RoundHalfToEven(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}
} // namespace

std::optional<int> FpsCounter::AddFrame(double seconds)
{
    _accumulatedTime += seconds;
    ++_frameCount;
    if (_accumulatedTime < Period)
        return std::nullopt;
    const int fps = RoundHalfToEven(_frameCount / _accumulatedTime);
    Reset();
    return fps;
}

void FpsCounter::Reset()
{
    _accumulatedTime = 0;
    _frameCount = 0;
}

} // namespace brannoch
