/*
 * Maps an employee's energy to a colour and their situation to the bar's state, keeping no state
 * of its own.
 */
#include "studio/offices/EmployeeProgressBar.h"

#include <array>
#include <utility>

namespace brannoch {

Color32 EmployeeProgressBar::GetEnergyColor(float energy)
{
    static constexpr std::array<std::pair<float, Color32>, 8> Steps { {
        { 70, { 50, 200, 25, 255 } },
        { 50, { 150, 200, 50, 255 } },
        { 40, { 255, 225, 50, 255 } },
        { 30, { 255, 200, 50, 255 } },
        { 20, { 255, 150, 0, 255 } },
        { 15, { 255, 100, 0, 255 } },
        { 10, { 255, 75, 0, 255 } },
        { 5, { 255, 50, 0, 255 } },
    } };
    // The first match wins, so the steps must run from high to low. Bounds are exclusive: 70 takes
    // the second colour, and 5 or less falls through to the last.
    for (const auto& [above, colour] : Steps) {
        if (energy > above)
            return colour;
    }
    return { 255, 25, 0, 255 };
}

EmployeeProgressBar::State EmployeeProgressBar::WantedState(bool studying, bool onHoliday, float energy)
{
    if (studying)
        return State::Study;
    if (onHoliday)
        return State::Holiday;
    // Energy of exactly 30 shows no bar.
    return energy < LowEnergyBelow ? State::LowEnergy : State::Disabled;
}

} // namespace brannoch
