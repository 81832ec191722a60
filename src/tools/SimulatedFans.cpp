/*
 * Swaps the company's fan count for the object's lifetime, saving the old count before setting the
 * new.
 */
#include "tools/SimulatedFans.h"

#include "core/finances/FinancesController.h"

namespace brannoch {

SimulatedFans::SimulatedFans(std::int64_t fans)
    : _before(FinancesController::Fans())
{
    FinancesController::SetFans(fans);
}

SimulatedFans::~SimulatedFans()
{
    FinancesController::SetFans(_before);
}

} // namespace brannoch
