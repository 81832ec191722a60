#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

struct Employee;

/// A course an employee can take: it costs money and research points, keeps them away from work for some days and
/// then adds to their skills, never past their potentials. Each is taken once; its title is also its text key.
struct EmployeeStudy {
    std::string title;
    std::int32_t addTechnology = 0;
    std::int32_t addDesign = 0;
    std::int64_t money = 0;
    std::int32_t researchPoints = 0;
    std::int32_t days = 0;

    /// The studies the studio offers, cheapest first.
    static const std::vector<EmployeeStudy>& All();
    /// Those not yet taken by the employee that still have twice their gain of room below a potential.
    static std::vector<EmployeeStudy> GetAvailableStudies(const Employee& employee);
    /// What the study would really add to each skill.
    std::int32_t TechnologyGain(const Employee& employee) const;
    std::int32_t DesignGain(const Employee& employee) const;
};

} // namespace brannoch
