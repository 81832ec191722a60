/*
 * Copies the worked-out expense, income and copies charts into the maps that the page reads
 * through the properties. The constructor stores blank charts, so all four keys are present before
 * the first update. An update gathers the studio's figures, combines them with the statistics data
 * and then replaces the three maps before it signals the change.
 */
#include "StatisticsPieChartsPanel.h"

#include "chronicle/reports/StatisticsPieCharts.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/companies/CompaniesController.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"

#include <QVariantList>

namespace brannoch {

namespace {

QVariantMap ToMap(const StatisticsPieCharts::Chart& chart)
{
    QVariantMap map;
    map["shown"] = chart.shown;
    QVariantList values;
    // QVariant is given qint64 by name because std::int64_t may be plain long on some platforms, a
    // different type from qint64.
    for (const std::int64_t value : chart.values)
        values.push_back(QVariant::fromValue<qint64>(value));
    map["values"] = values;
    QVariantList legend;
    for (const std::string& line : chart.legend)
        legend.push_back(Q(line));
    map["legend"] = legend;
    map["total"] = Q(chart.total);
    return map;
}

} // namespace

StatisticsPieChartsPanel::StatisticsPieChartsPanel(QObject* parent)
    : QObject(parent)
{
    _expenses = _income = _copies = ToMap({});
}

void StatisticsPieChartsPanel::updateCharts()
{
    Guarded("statistics charts", [this] {
        // This leaves just the lambda: the maps stay as they were, and changed is still emitted
        // below.
        if (!StatisticsController::Loaded())
            return;
        StatisticsPieCharts::Studio studio;
        if (OfficesController::Exists())
            studio.officeCost = OfficesController::GetOffice().expenses;
        if (EmployeesController::Exists())
            studio.salaries = EmployeesController::GetTotalSalary();
        if (CompaniesController::Exists())
            studio.ownedCompanies = CompaniesController::GetOwnedCompaniesCount();
        const StatisticsPieCharts charts = StatisticsPieCharts::Of(StatisticsController::GetData(), studio);
        _expenses = ToMap(charts.expenses);
        _income = ToMap(charts.income);
        _copies = ToMap(charts.copies);
    });
    Q_EMIT changed();
}

} // namespace brannoch
