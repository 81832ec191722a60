/*
 * Lets the side work of a development day run on the same staff, formulas and wallet as the game
 * scene. Energy, points and cooldowns come from the world's workday object and earned points go to
 * its accounts, while the team and the analysis state come from static controllers.
 */
#include "app/world/SideProcessLink.h"

#include "app/world/AccountsLink.h"
#include "app/world/GameWorld.h"
#include "core/balance/Conversions.h"
#include "development/analysis/AnalysisController.h"
#include "development/workday/EmployeesWorkday.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"

namespace brannoch {

// Hands out the controller's own vector, not a copy: what the caller changes in an employee stays
// changed.
std::vector<Employee>& SideProcessLink::Team()
{
    return EmployeesController::GetEmployees();
}

float SideProcessLink::ReduceEnergy(float energy, std::int32_t age, std::int32_t design, std::int32_t technology)
{
    return _world.Workday().ReduceEnergy(energy, age, design, technology);
}

std::int32_t SideProcessLink::GetResearchPoints(std::int32_t technology, std::int32_t design, float energy)
{
    return _world.Workday().GetResearchPoints(technology, design, energy);
}

std::int32_t SideProcessLink::GetResearchingCooldown(std::int32_t technology, std::int32_t design)
{
    return _world.Workday().GetResearchingCooldown(technology, design);
}

bool SideProcessLink::HasActiveAnalysis() const
{
    return AnalysisController::HasActiveAnalysis();
}

void SideProcessLink::AddResearchPoints(std::int32_t points)
{
    _world.Accounts().AddResearchPoints(points);
}

float SideProcessLink::ConsoleStaffSpeed(bool activeOnly) const
{
    return _world.StaffSpeed(activeOnly, false, true);
}

void SideProcessLink::VisualizePointsGeneration(std::size_t employee, std::int32_t researchPoints)
{
    // Without an office the points are just not shown. The zeros are technology, design and bugs,
    // as side work shows research alone.
    if (OfficesController::Exists())
        OfficesController::Instance().VisualizePointsGeneration(
            Conversions::Narrow(static_cast<std::int64_t>(employee)), 0, 0, 0, researchPoints);
}

} // namespace brannoch
