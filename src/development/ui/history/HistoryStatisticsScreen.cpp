/*
 * Converts an entry's optional figures into the Qt values a page binds to. Each Show replaces the
 * whole set and then emits one changed().
 */
#include "development/ui/history/HistoryStatisticsScreen.h"

namespace brannoch {

HistoryStatisticsScreen::HistoryStatisticsScreen(QObject* parent)
    : QObject(parent)
{ }

void HistoryStatisticsScreen::Show(const std::optional<HistoryTexts::Statistics>& figures)
{
    _shown = figures.has_value();
    _revenueText = figures ? QString::fromStdString(figures->revenueText) : QString();
    _expensesText = figures ? QString::fromStdString(figures->expensesText) : QString();
    // Cleared even when there are no figures, so a former entry's columns do not linger.
    _weeks.clear();
    _weekNumbers.clear();
    _weekTexts.clear();
    if (figures) {
        // Doubles hold whole numbers exactly up to 2^53.
        for (const std::int64_t week : figures->weeks)
            _weeks.push_back(static_cast<double>(week));
        for (const int number : figures->weekNumbers)
            _weekNumbers.push_back(number);
        for (const std::string& text : figures->weekTexts)
            _weekTexts.push_back(QString::fromStdString(text));
    }
    Q_EMIT changed();
}

} // namespace brannoch
