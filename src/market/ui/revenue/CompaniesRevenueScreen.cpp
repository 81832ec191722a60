#include "CompaniesRevenueScreen.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompanyAcquisitions.h"

#include <QVariantMap>
#include <algorithm>

namespace brannoch {

namespace {
/// "+1,234,000$ & +15" and the research pictogram: the money cut to whole thousands.
std::string RevenueText(std::int64_t revenue, std::int32_t points, const char* pointsSign)
{
    return "+" + StringUtility::FormatInt(revenue, true) + "$ & " + pointsSign + StringUtility::FormatInt(points)
        + "<sprite=2>";
}
} // namespace

CompaniesRevenueScreen::CompaniesRevenueScreen(QObject* parent)
    : QObject(parent)
{
    if (CompaniesController::Exists())
        _show = CompaniesController::Instance().onShowCompaniesRevenue.connect([this] { Q_EMIT showRequested(); });
}

CompaniesRevenueScreen::~CompaniesRevenueScreen()
{
    _show.disconnect();
}

void CompaniesRevenueScreen::opened()
{
    Guarded("companies income report", [this] {
        if (!CompaniesController::Exists())
            return;
        const CompaniesController& rivals = CompaniesController::Instance();
        const std::string quarter = TimeController::Exists()
            ? CompanyAcquisitions::GetQuarterLabel(TimeController::Month(), TimeController::Year())
            : std::string();
        _title = Q(quarter + "  |  " + LanguageController::Localize("companies_income_report", true));

        std::vector<std::pair<std::string, std::int64_t>> earned(
            rivals.CompaniesRevenues().begin(), rivals.CompaniesRevenues().end());
        std::stable_sort(
            earned.begin(), earned.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        _rows.clear();
        for (const auto& [key, revenue] : earned) {
            const std::int32_t researchPoints = rivals.CompaniesResearchPoints().Get(key, 0);
            const Company* company = CompaniesController::GetCompany(key);
            QVariantMap row;
            row["key"] = Q(key);
            row["logo"] = Q(company ? company->logo : std::string());
            row["title"] = Q(company ? company->title : key);
            row["revenue"] = Q(RevenueText(revenue, researchPoints, "+"));
            _rows.push_back(row);
        }
        _total = Q(LanguageController::Localize("total", true) + ": "
            + RevenueText(rivals.GetAccruedRevenue(), rivals.GetAccruedResearchPoints(), ""));
    });
    Q_EMIT changed();
}

void CompaniesRevenueScreen::collect()
{
    Guarded("companies income collection", [] {
        if (CompaniesController::Exists())
            CompaniesController::Instance().CollectCompaniesRevenue();
    });
    Q_EMIT collected();
}

} // namespace brannoch
