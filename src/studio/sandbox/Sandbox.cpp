/*
 * Reads the values a sandbox save may edit into one set and writes a confirmed set back. Balance,
 * fans and time speed go through the static finance and time controllers, while the research
 * points and the other three multipliers go through the SandboxOwners the caller passes. The
 * balance and the points are moved by the difference to what is held at that moment, whereas the
 * fans and the multipliers are set outright.
 */
#include "studio/sandbox/Sandbox.h"

#include "core/finances/FinancesController.h"
#include "core/math/CustomMath.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "studio/sandbox/SandboxOwners.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace brannoch {

bool Sandbox::IsUnlocked()
{
    return SavesController::SandboxEnabled();
}

Sandbox::Values Sandbox::Current(const SandboxOwners& owners)
{
    Values values;
    values.balance = FinancesController::Balance();
    values.researchPoints = owners.ResearchPoints();
    values.fans = FinancesController::Fans();
    values.timeSpeed = TimeController::TimeScaleMultiplier();
    values.sales = owners.SalesMultiplier();
    values.fansGrowth = owners.FansMultiplier();
    values.developmentSpeed = owners.DevelopmentSpeedMultiplier();
    return values;
}

void Sandbox::ConfirmChanges(const Values& values, SandboxOwners& owners)
{
    // A refused balance does not stop the values after it from being written.
    ApplyBalance(values.balance);
    ApplyResearchPoints(values.researchPoints, owners);
    ApplyFans(values.fans);
    TimeController::SetTimeScaleMultiplier(StoredMultiplier(values.timeSpeed));
    owners.SetSalesMultiplier(StoredMultiplier(values.sales));
    owners.SetFansMultiplier(StoredMultiplier(values.fansGrowth));
    owners.SetDevelopmentSpeedMultiplier(StoredMultiplier(values.developmentSpeed));
}

bool Sandbox::ApplyBalance(std::int64_t target)
{
    const std::int64_t balance = FinancesController::Balance();
    // A negative target is refused only when it would lower the balance: from -500, a target of
    // -200 passes and adds 300.
    if (target < 0 && target < balance)
        return false;
    std::int64_t difference = 0;
    // With a balance of -1, the largest 64-bit target has a difference that does not fit, so the
    // balance stays.
    if (__builtin_sub_overflow(target, balance, &difference))
        return false;
    if (difference > 0)
        FinancesController::AddMoney(difference, FinancesController::IncomeType::Sandbox);
    else if (difference < 0 && difference != std::numeric_limits<std::int64_t>::min())
        return FinancesController::RemoveMoney(-difference, FinancesController::ExpenseType::Sandbox, false);
    return true;
}

void Sandbox::ApplyResearchPoints(std::int64_t target, SandboxOwners& owners)
{
    const std::int64_t wanted = std::clamp<std::int64_t>(
        target, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    std::int64_t difference = wanted - owners.ResearchPoints();
    // Both lie in the wallet's range; steps of at most its width move the wallet straight to the target.
    while (difference != 0) {
        // From the lowest to the highest 32-bit balance the difference is 4294967295, which takes
        // steps of 2147483647, 2147483647 and 1.
        const std::int64_t step = std::clamp<std::int64_t>(
            difference, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        owners.AddResearchPoints(static_cast<std::int32_t>(step));
        difference -= step;
    }
}

void Sandbox::ApplyFans(std::int64_t target)
{
    FinancesController::SetFans(std::max<std::int64_t>(target, 0));
}

std::string Sandbox::SliderText(float value)
{
    return fmt::format("x{:.1f}", CustomMath::Round(value, 1));
}

float Sandbox::StoredMultiplier(float value)
{
    // The clamp comes after the rounding, so 0.04 ends as 0.1 and 12 as 10.
    return std::clamp(CustomMath::Round(value, 2), SliderMin, SliderMax);
}

} // namespace brannoch
