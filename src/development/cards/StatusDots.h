#pragma once

#include <string>

namespace brannoch {

/// The running dots after a card's status ("Production..."), which tell the player that work goes on: one more dot
/// every half second, back to none after three.
class StatusDots {
public:
    static constexpr float StepDelay = 0.5f;

    /// "", ".", ".." or "..." for 0 to 3 dots.
    static std::string Suffix(int dots);

    /// One frame of running dots; true when the status shows a new suffix (`Shown`).
    bool Step(float seconds);
    /// The next step comes after `seconds` (0: at the next frame).
    void Hold(float seconds) { _delay = seconds; }
    /// The suffix the status shows now.
    const std::string& Shown() const { return _shown; }

private:
    int _dots = 0;
    float _delay = StepDelay;
    std::string _shown;
};

} // namespace brannoch
