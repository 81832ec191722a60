#include "HistoryStatisticsScreen.h"

namespace brannoch {

HistoryStatisticsScreen::HistoryStatisticsScreen(QObject* parent)
    : QObject(parent)
{
}

void HistoryStatisticsScreen::Clear()
{
    _shown = false;
    _revenueText.clear();
    _expensesText.clear();
    _weeks.clear();
    _weekNumbers.clear();
    _weekTexts.clear();
}

void HistoryStatisticsScreen::SetWeeks(
    const std::vector<std::int64_t>& weeks, const std::vector<int>& numbers, const std::vector<std::string>& texts)
{
    for (const std::int64_t week : weeks)
        _weeks.push_back(static_cast<double>(week));
    for (const int number : numbers)
        _weekNumbers.push_back(number);
    for (const std::string& text : texts)
        _weekTexts.push_back(QString::fromStdString(text));
}

} // namespace brannoch
