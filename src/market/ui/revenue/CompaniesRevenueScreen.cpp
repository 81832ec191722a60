/*
 * Fills the income report when it is opened and hands the collection to the companies controller.
 * The controller's signal becomes showRequested; opened() then builds the title, rows and total
 * from the controller's accruals, and collect() has them collected and answers with collected.
 */
#include "CompaniesRevenueScreen.h"

#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompanyAcquisitions.h"
#include "market/companies/CompanyRevenueRows.h"

#include <QVariantMap>

namespace brannoch {

CompaniesRevenueScreen::CompaniesRevenueScreen(QObject* parent)
    : QObject(parent)
{
    if (CompaniesController::Exists())
        _show = CompaniesController::Instance().onShowCompaniesRevenue.connect([this] { Q_EMIT showRequested(); });
}

// The connected lambda holds a bare this, which sigc++ does not track, so the link has to be cut
// here. A connection that was never made is empty, and disconnecting it does nothing.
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

        _rows.clear();
        for (const CompanyRevenueRows::Row& row :
            CompanyRevenueRows::Of(rivals.CompaniesRevenues(), rivals.CompaniesResearchPoints())) {
            _rows.push_back(QVariantMap { { "key", Q(row.key) }, { "logo", Q(row.logo) }, { "title", Q(row.title) },
                { "revenue", Q(row.revenue) } });
        }
        _total = Q(LanguageController::Localize("total", true) + ": "
            + CompanyRevenueRows::RevenueText(rivals.GetAccruedRevenue(), rivals.GetAccruedResearchPoints(), ""));
    });
    // Sent outside the guarded block, so it goes out even when the early return has left the last
    // texts in place.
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
