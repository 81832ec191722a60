/*
 * Holds the fixed list of courses and works out, for one employee, which are still worth offering
 * and how far each would raise a skill. GetAvailableStudies filters the list that All returns, and
 * the two gain methods cap a study at the room left below the potential.
 */
#include "studio/employees/EmployeeStudy.h"

#include "core/balance/Conversions.h"
#include "core/data/Employee.h"

#include <algorithm>

namespace brannoch {

const std::vector<EmployeeStudy>& EmployeeStudy::All()
{
    // Values follow the field order: technology, design, money, research points, days.
    // completedStudies holds titles, so a renamed study is offered again to those who took it.
    static const std::vector<EmployeeStudy> studies {
        { "study_programming_evening_class", 20, 0, 20000, 5, 10 },
        { "study_drawing_workshop", 0, 20, 20000, 5, 10 },
        { "study_game_jam_weekend", 15, 15, 35000, 10, 7 },
        { "study_engine_programming_course", 60, 0, 90000, 20, 30 },
        { "study_level_design_course", 0, 60, 90000, 20, 30 },
        { "study_console_hardware_seminar", 120, 0, 250000, 45, 45 },
        { "study_narrative_masterclass", 0, 120, 250000, 45, 45 },
        { "study_studio_sabbatical", 150, 150, 600000, 90, 90 },
    };
    return studies;
}

std::vector<EmployeeStudy> EmployeeStudy::GetAvailableStudies(const Employee& employee)
{
    std::vector<EmployeeStudy> available;
    const auto& taken = employee.state.completedStudies;
    for (const EmployeeStudy& study : All()) {
        if (std::find(taken.begin(), taken.end(), study.title) != taken.end())
            continue;
        // Half the remaining room must cover the gain: with potential 200, design 160 gives 20 and
        // admits a 20-point study, 161 gives 19.5 and does not.
        const bool designRoom = study.addDesign > 0
            && (static_cast<float>(employee.designPotential) - employee.design) * 0.5f
                >= static_cast<float>(study.addDesign);
        const bool technologyRoom = study.addTechnology > 0
            && (static_cast<float>(employee.technologyPotential) - employee.technology) * 0.5f
                >= static_cast<float>(study.addTechnology);
        if (designRoom || technologyRoom)
            available.push_back(study);
    }
    return available;
}

std::int32_t EmployeeStudy::TechnologyGain(const Employee& employee) const
{
    // A study admitted for one skill may be cut in the other: potential 108 and skill 100 turn 15
    // points into 8.
    return std::min(
        addTechnology, Conversions::Truncate(static_cast<float>(employee.technologyPotential) - employee.technology));
}

std::int32_t EmployeeStudy::DesignGain(const Employee& employee) const
{
    return std::min(addDesign, Conversions::Truncate(static_cast<float>(employee.designPotential) - employee.design));
}

} // namespace brannoch
