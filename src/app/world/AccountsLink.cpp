/*
 * Forwards money, fans and research points to the finance and research controllers through static
 * calls, so the link holds no state and both of its base interfaces reach the same accounts.
 */
#include "app/world/AccountsLink.h"

#include "core/finances/FinancesController.h"
#include "studio/research/Researches.h"

namespace brannoch {

std::int64_t AccountsLink::Balance() const
{
    return FinancesController::Balance();
}

void AccountsLink::AddMoney(std::int64_t amount)
{
    // Callers pass only an amount, so whatever comes in here is booked under DevelopmentTools.
    FinancesController::AddMoney(amount, FinancesController::IncomeType::DevelopmentTools);
}

bool AccountsLink::RemoveMoney(std::int64_t amount)
{
    return FinancesController::RemoveMoney(amount, FinancesController::ExpenseType::DevelopmentTools, true);
}

std::int64_t AccountsLink::Fans() const
{
    return FinancesController::Fans();
}

void AccountsLink::SetFans(std::int64_t fans)
{
    FinancesController::SetFans(fans);
}

int AccountsLink::ResearchPoints() const
{
    return Researches::GetResearchPoints();
}

void AccountsLink::AddResearchPoints(std::int32_t points)
{
    Researches::AddResearchPoints(points);
}

bool AccountsLink::RemoveResearchPoints(std::int32_t points)
{
    // The bool comes straight from Researches; no check of the points is made here.
    return Researches::RemoveResearchPoints(points);
}

} // namespace brannoch
