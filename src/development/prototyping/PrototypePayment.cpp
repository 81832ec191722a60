/*
 * Checks whether the studio can bear a prototype's cost, and books that cost on the current
 * project while setting how fast its stage advances. Pay does not call Affordable itself.
 */
#include "development/prototyping/PrototypePayment.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "development/day/DevelopmentServices.h"

#include <algorithm>
#include <stdexcept>

namespace brannoch {

bool PrototypePayment::Affordable(std::int64_t money)
{
    // The balance may fall to exactly the loan limit: with 100 in hand and a limit of 500, a cost
    // of 600 passes and 601 does not.
    return FinancesController::Balance() - money >= -FinancesController::MaxLoan();
}

void PrototypePayment::Pay(DevelopmentServices& services, std::int32_t days, std::int64_t money)
{
    GameProject* project = CompanyDataController::GetCurrentProject();
    if (project == nullptr)
        throw std::logic_error("There is no game project to prototype");
    FinancesController::RemoveMoney(money, FinancesController::ExpenseType::Development, true);
    project->game.expenses += money;
    project->game.profit -= money;
    // A choice of nothing costs no days; the prototype still needs a day, and the day divides by it.
    const float speed = services.StaffSpeed(false, false, false);
    // Written as a negation so that a NaN speed is refused along with zero and negative ones.
    if (!(speed > 0))
        throw std::domain_error("The staff has no speed");
    project->stageAddProgress = 100.0f / static_cast<float>(std::max(days, 1)) / speed;
}

} // namespace brannoch
