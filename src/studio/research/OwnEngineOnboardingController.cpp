/*
 * Works out which step of the first own engine is due from the research tree and the company's
 * engines, and tops up points and money to match. The event handlers do the topping up before they
 * tell the menu, so the menu is refreshed once the step is affordable. Without the studio's
 * controllers the queries answer false or the defaults, and nothing is granted.
 */
#include "studio/research/OwnEngineOnboardingController.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "studio/research/Researches.h"

namespace brannoch {

namespace {
/// The studio in the scene: the research tree, the company record and the books.
bool StudioPresent()
{
    return Researches::Exists() && CompanyDataController::Exists() && FinancesController::Exists();
}

void NotifyMenu()
{
    if (CompanyDataController::Exists())
        CompanyDataController::NotifyAppMenuStateChanged();
}
} // namespace

bool OwnEngineOnboardingController::IsOwnEngineResearchFocused()
{
    return Researches::Exists() && Researches::CheckTechnologyAvailable(OwnEngineKey)
        && !Researches::CheckTechnologyResearched(OwnEngineKey);
}

bool OwnEngineOnboardingController::IsOwnEngineCreationRequired()
{
    return Researches::Exists() && CompanyDataController::Exists()
        && Researches::CheckTechnologyResearched(OwnEngineKey) && CompanyDataController::GetEnginesNumber() == 0;
}

std::int32_t OwnEngineOnboardingController::GetOwnEngineResearchPointsRequired()
{
    const ResearchTechnology* technology = nullptr;
    if (!Researches::Exists() || !Researches::TryGetTechnology(OwnEngineKey, technology))
        return DefaultResearchPoints;
    return technology->researchPointsRequired;
}

std::int64_t OwnEngineOnboardingController::GetOwnEngineResearchMoneyRequired()
{
    const ResearchTechnology* technology = nullptr;
    if (!Researches::Exists() || !Researches::TryGetTechnology(OwnEngineKey, technology))
        return DefaultResearchMoney;
    return technology->moneyRequired;
}

void OwnEngineOnboardingController::EnsureResourcesIfNeeded()
{
    if (!StudioPresent())
        return;
    std::int64_t moneyTarget = 0;
    if (IsOwnEngineResearchFocused()) {
        const std::int32_t points = GetOwnEngineResearchPointsRequired();
        // Adds the shortfall alone: with 9 points held and 15 required, 6 are added.
        if (Researches::GetResearchPoints() < points)
            Researches::AddResearchPoints(points - Researches::GetResearchPoints());
        // Covers the first engine on top of the research, so that paying for the research leaves
        // enough for the next step. With the default costs the target is 25,000 + 50,000 = 75,000.
        moneyTarget = GetOwnEngineResearchMoneyRequired() + MinimumFirstEngineCost;
    } else if (IsOwnEngineCreationRequired()) {
        moneyTarget = MinimumFirstEngineCost;
    } else {
        return;
    }
    const std::int64_t balance = FinancesController::Balance();
    // A balance of 60,000 against a target of 75,000 gets 15,000; a balance in debt is lifted by
    // the debt as well. A richer studio gets nothing.
    if (balance < moneyTarget)
        FinancesController::AddMoney(moneyTarget - balance, FinancesController::IncomeType::DevelopmentTools);
}

void OwnEngineOnboardingController::OnOwnEngineUnlocked()
{
    EnsureResourcesIfNeeded();
    NotifyMenu();
}

void OwnEngineOnboardingController::OnOwnEngineResearched()
{
    EnsureResourcesIfNeeded();
    NotifyMenu();
}

void OwnEngineOnboardingController::OnFirstEngineDevelopmentStarted()
{
    NotifyMenu();
}

} // namespace brannoch
