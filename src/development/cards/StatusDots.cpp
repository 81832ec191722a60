/*
 * Counts frame time down to the next step and shows 0 to 3 dots in turn; a long frame makes just
 * one step.
 */
#include "development/cards/StatusDots.h"

namespace brannoch {

std::string StatusDots::Suffix(int dots)
{
    return std::string(static_cast<std::size_t>(dots < 0 ? 0 : dots % 4), '.');
}

bool StatusDots::Step(float seconds)
{
    _delay -= seconds;
    if (_delay > 0)
        return false;
    _shown = Suffix(_dots);
    _dots = (_dots + 1) % 4;
    _delay = StepDelay;
    return true;
}

} // namespace brannoch
