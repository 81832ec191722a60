/*
 * Fills the labels and bars that the page shows from the statistics data and the current state of
 * the studio. An update collects the company price, research counts, game ratings and progress,
 * has all values worked out together, and then replaces the texts and bars before it signals the
 * change.
 */
#include "StatisticsValuesPanel.h"

#include "chronicle/reports/StatisticsValues.h"
#include "core/company/CompanyDataController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompanyValue.h"
#include "studio/research/Researches.h"

namespace brannoch {

StatisticsValuesPanel::StatisticsValuesPanel(QObject* parent)
    : QObject(parent)
{
    // Ten blank lines are there from the start, so the page can read a line by its position before
    // the first update.
    for (int i = 0; i < 10; ++i)
        _labels.push_back(QString());
}

void StatisticsValuesPanel::updateValues()
{
    Guarded("statistics values", [this] {
        if (!StatisticsController::Loaded())
            return;
        StatisticsValues::Studio studio;
        if (CompaniesController::Exists())
            studio.companyPrice = CompanyValue::GetCompanyPrice();
        if (Researches::Exists()) {
            studio.technologiesResearched = Researches::GetTechnologiesResearchedNumber();
            studio.technologies = Researches::GetTechnologiesNumber();
        }
        if (CompanyDataController::Exists()) {
            for (const Game& game : CompanyDataController::GetGamesList())
                studio.ratings.push_back(game.rating);
        }
        studio.gameProgress = StatisticsController::GetGameProgress();
        const StatisticsValues values = StatisticsValues::Of(StatisticsController::GetData(), studio);
        // The old labels go only after the new values exist, so an exception raised while those
        // are worked out leaves labels and bars as they were.
        _labels.clear();
        for (const std::string& label : values.labels)
            _labels.push_back(Q(label));
        _bars = { values.technologies.value, values.rating.value, values.progress.value };
        _barLabels = { Q(values.technologies.label), Q(values.rating.label), Q(values.progress.label) };
    });
    Q_EMIT changed();
}

} // namespace brannoch
