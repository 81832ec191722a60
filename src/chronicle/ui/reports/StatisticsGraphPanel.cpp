/*
 * Holds the chosen series and range of the statistics graph and fetches the matching values.
 * updateValue refreshes the range names and redraws at once; a new selection redraws with the
 * instant flag off. In each case changed goes out before valuesChanged.
 */
#include "StatisticsGraphPanel.h"

#include "chronicle/reports/StatisticsGraph.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

namespace brannoch {

StatisticsGraphPanel::StatisticsGraphPanel(QObject* parent)
    : QObject(parent)
{ }

QStringList StatisticsGraphPanel::seriesNames() const
{
    QStringList names;
    for (const char* key : { "company_price", "revenue", "expenses", "copies_sold", "fans", "total_earned" })
        names.push_back(Q(Cap(key)));
    return names;
}

void StatisticsGraphPanel::updateValue()
{
    Guarded("statistics graph", [this] {
        _shown = StatisticsController::Loaded() && StatisticsGraph::Shown(StatisticsController::GetData());
        if (!_shown)
            return;
        _rangeNames.clear();
        for (const std::string& choice : StatisticsGraph::RangeChoices(StatisticsController::GetData()))
            _rangeNames.push_back(Q(choice));
        // The range names have just been rebuilt, so an old index might point at another range or
        // at none. The chosen series is kept.
        _range = 0;
    });
    Q_EMIT changed();
    if (_shown)
        UpdateGraph(true);
}

void StatisticsGraphPanel::selectSeries(int series)
{
    // Choosing the current series again sends no signals and so causes no redraw.
    if (series == _series)
        return;
    _series = series;
    Q_EMIT changed();
    UpdateGraph(false);
}

void StatisticsGraphPanel::selectRange(int range)
{
    if (range == _range)
        return;
    _range = range;
    Q_EMIT changed();
    UpdateGraph(false);
}

void StatisticsGraphPanel::UpdateGraph(bool instantly)
{
    Guarded("statistics graph values", [this] {
        // Emptied first, so with no statistics loaded the signal below announces an empty graph,
        // not the previous values.
        _values.clear();
        if (!StatisticsController::Loaded())
            return;
        for (const std::int64_t value : StatisticsGraph::Values(StatisticsController::GetData(), _series, _range))
            _values.push_back(QVariant::fromValue<qint64>(value));
    });
    Q_EMIT valuesChanged(instantly);
}

} // namespace brannoch
