#pragma once

#include "core/data/Color32.h"

namespace brannoch {

/// The small bar over a seat that shows only when its employee needs attention: low energy, a holiday or a study.
/// Its energy colours are shared by every screen that shows an employee's energy.
class EmployeeProgressBar {
public:
    enum class State { Disabled = 0, LowEnergy = 1, Holiday = 2, Study = 3 };

    static constexpr float LowEnergyBelow = 30;
    static constexpr Color32 StudyColor { 60, 150, 255, 255 };
    static constexpr Color32 HolidayColor { 100, 200, 150, 255 };

    /// From green at full energy through yellow to red near none, in nine steps.
    static Color32 GetEnergyColor(float energy);
    /// What the bar shows for an employee: studying first, then a holiday, then energy below 30.
    static State WantedState(bool studying, bool onHoliday, float energy);
};

} // namespace brannoch
