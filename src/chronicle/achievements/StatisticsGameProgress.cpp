// The statistics' overall progress of the studio. It lives beside the achievements because their collected share
// is one of its terms and the achievements are its only reader.
#include "chronicle/achievements/Achievements.h"
#include "chronicle/statistics/StatisticsController.h"
#include "market/companies/CompaniesController.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"
#include "studio/upgrades/Upgrades.h"

namespace brannoch {

float StatisticsController::GetGameProgress()
{
    const float research
        = Researches::Exists() ? static_cast<float>(Researches::GetTechnologiesResearchedPercentage()) : 0.0f;
    const float special = Upgrades::Exists() ? Upgrades::Instance().GetSpecialResearchesProgress() : 0.0f;
    float rivals = 0;
    if (const std::vector<Company>* companies = CompaniesController::ActiveCompanies();
        companies && !companies->empty())
        rivals
            = static_cast<float>(CompaniesController::GetOwnedCompaniesCount()) / static_cast<float>(companies->size());
    float office = 0;
    if (OfficesController::Exists() && OfficesController::GetMaxOfficeLevel() > 0)
        office = static_cast<float>(OfficesController::GetOfficeLevel())
            / static_cast<float>(OfficesController::GetMaxOfficeLevel());
    return 25.0f * research + 20.0f * special + 25.0f * rivals + 15.0f * office
        + 15.0f * Achievements::GetAchievementsProgress();
}

} // namespace brannoch
