/*
 * Passes the sandbox app's calls on to the objects that hold the values. Research points go
 * through the AccountsLink given at construction, the multipliers through static functions of the
 * sales and development controllers, and the two technology shortcuts through the Researches
 * instance. The link keeps no copy of a value, so each getter asks its holder afresh and a setter
 * takes effect there at once.
 */
#include "app/world/SandboxLink.h"

#include "app/world/AccountsLink.h"
#include "development/day/DevelopmentController.h"
#include "market/sales/SalesController.h"
#include "studio/research/Researches.h"

namespace brannoch {

// Keeps a reference, so the accounts must outlive this link.
SandboxLink::SandboxLink(AccountsLink& accounts)
    : _accounts(accounts)
{ }

std::int32_t SandboxLink::ResearchPoints() const
{
    return _accounts.ResearchPoints();
}

void SandboxLink::AddResearchPoints(std::int32_t points)
{
    _accounts.AddResearchPoints(points);
}

float SandboxLink::SalesMultiplier() const
{
    return SalesController::SalesMultiplier();
}

void SandboxLink::SetSalesMultiplier(float multiplier)
{
    SalesController::SetSalesMultiplier(multiplier);
}

float SandboxLink::FansMultiplier() const
{
    return SalesController::FansMultiplier();
}

void SandboxLink::SetFansMultiplier(float multiplier)
{
    SalesController::SetFansMultiplier(multiplier);
}

float SandboxLink::DevelopmentSpeedMultiplier() const
{
    return DevelopmentController::DevelopmentSpeedMultiplier();
}

void SandboxLink::SetDevelopmentSpeedMultiplier(float multiplier)
{
    DevelopmentController::SetDevelopmentSpeedMultiplier(multiplier);
}

void SandboxLink::ResearchAllTechnologies()
{
    Researches::Instance().ResearchAllTechnologies();
}

void SandboxLink::UnlockAllTechnologies()
{
    Researches::Instance().UnlockAllTechnologies();
}

} // namespace brannoch
