/*
 * Gathers what the rival companies need to know from the studio, market, time and chronicle
 * controllers, and passes their reports back the other way. Where a call tests that its controller
 * exists, the fallback is an empty string, zero, nullopt or doing nothing. Release dates are
 * turned into day numbers by TimeController before they are returned.
 */
#include "app/world/CompaniesLink.h"

#include "app/world/GameWorld.h"
#include "chronicle/reports/Reports.h"
#include "chronicle/statistics/StatisticsController.h"
#include "core/company/CompanyDataController.h"
#include "core/market/GameStateController.h"
#include "core/time/TimeController.h"
#include "core/utility/Saturating.h"
#include "market/names/GameReleasesController.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"
#include "studio/upgrades/Upgrades.h"

namespace brannoch {

std::string CompaniesLink::PlayerCompanyName() const
{
    return CompanyDataController::Exists() ? CompanyDataController::GetCompanyName() : std::string();
}

std::string CompaniesLink::PlayerLogoKey() const
{
    return CompanyDataController::Exists() ? CompanyDataController::GetCompanyLogoKey() : std::string();
}

std::int64_t CompaniesLink::PlayerLastYearRevenue() const
{
    // Plain signed addition is undefined on overflow, so the revenues go through Saturating::Sum
    // rather than a simple loop.
    return Saturating::Sum(StatisticsController::GetLastYearRevenues());
}

void CompaniesLink::AddCompanyIncomeReport(
    const std::string& quarter, const LongDictionary& revenues, const IntDictionary& researchPoints)
{
    if (Reports::Exists())
        Reports::AddCompanyIncomeReport(quarter, revenues, researchPoints);
}

void CompaniesLink::SetLastCollectedCompanyRevenue(std::int64_t revenue)
{
    if (StatisticsController::Loaded())
        StatisticsController::SetLastCollectedCompanyRevenue(revenue);
}

std::int64_t CompaniesLink::OfficePrice() const
{
    // With no office controller the price counts as 0, which a caller cannot tell from an office
    // priced at 0.
    return OfficesController::Exists() ? OfficesController::GetOffice().price : 0;
}

std::int64_t CompaniesLink::TechnologiesValue() const
{
    return Researches::Exists() ? Researches::GetTechnologiesValue() : 0;
}

std::int64_t CompaniesLink::CompanyUpgradesValue() const
{
    return Upgrades::GetCompanyUpgradesValue();
}

std::optional<std::int32_t> CompaniesLink::RivalGameReleaseDays(const std::string& game) const
{
    if (!GameReleasesController::Exists())
        return std::nullopt;
    const CompanyGame* released = GameReleasesController::GetGame(game);
    // An unknown key gives the same nullopt as an absent release controller, so callers see both
    // as having no release day.
    if (released == nullptr)
        return std::nullopt;
    return TimeController::GetDateDays(released->releaseDate);
}

std::optional<std::int32_t> CompaniesLink::PlatformReleaseDays(const std::string& platform) const
{
    // The order matters: availability is asked only once the controller exists. A platform that is
    // not available gives nullopt, and its date is never looked up.
    if (!GameStateController::Exists() || !GameStateController::CheckPlatformAvailable(platform))
        return std::nullopt;
    return TimeController::GetDateDays(GameStateController::GetPlatformReleaseDate(platform));
}

void CompaniesLink::AddResearchPoints(std::int32_t points)
{
    // Points that arrive while there is no research controller are dropped, not kept for later.
    if (Researches::Exists())
        Researches::AddResearchPoints(points);
}

void CompaniesLink::AddNew(const MarketNews& news)
{
    _world.AddNew(news);
}

} // namespace brannoch
