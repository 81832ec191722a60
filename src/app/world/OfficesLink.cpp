/*
 * Answers the offices section from the offices controller, the player's progress and the accounts.
 * It stores only references, so the progress and the accounts must outlive it.
 */
#include "app/world/OfficesLink.h"

#include "app/world/AccountsLink.h"
#include "core/conditions/GameProgress.h"
#include "studio/offices/OfficesController.h"

namespace brannoch {

OfficesLink::OfficesLink(const GameProgress& progress, AccountsLink& accounts)
    : _progress(progress)
    , _accounts(accounts)
{ }

std::int32_t OfficesLink::CurrentOfficeLevel() const
{
    return OfficesController::GetOfficeLevel();
}

std::int32_t OfficesLink::MaxOfficeLevel() const
{
    return OfficesController::GetMaxOfficeLevel();
}

const Office& OfficesLink::GetOffice(std::int32_t level) const
{
    return OfficesController::GetOffice(level);
}

void OfficesLink::UpdateOffice(std::int32_t level)
{
    // The questions use static functions, but the move needs the instance, which must exist by
    // then.
    OfficesController::Instance().UpdateOffice(level);
}

std::int32_t OfficesLink::EmployeesNumber() const
{
    return _progress.EmployeesNumber();
}

std::int32_t OfficesLink::ResearchPoints() const
{
    return _accounts.ResearchPoints();
}

void OfficesLink::AddResearchPoints(std::int32_t points)
{
    // Points go on as given, with no balance or range check here.
    _accounts.AddResearchPoints(points);
}

} // namespace brannoch
