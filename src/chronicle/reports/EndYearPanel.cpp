/*
 * Tracks the state of the year-end screen and tells its listeners when to act. Opened must come
 * first, as it fixes the year that the digits, the summary and OldYear rely on; ShowYearResults
 * then fills in the text. The report can be opened and closed in between, and Closed ends the
 * showing.
 */
#include "chronicle/reports/EndYearPanel.h"

#include "chronicle/reports/Reports.h"
#include "chronicle/reports/YearResults.h"
#include "core/company/CompanyDataController.h"
#include "core/time/TimeController.h"

namespace brannoch {

EndYearPanel::EndYearPanel() = default;

EndYearPanel::~EndYearPanel() = default;

void EndYearPanel::ShowNewYearAnimation()
{
    onShowRequested.emit();
}

void EndYearPanel::Opened()
{
    _newYear = TimeController::Year();
    // OldYear() is `_newYear` - 1, so the year has to be set first: 2000 flips from 1999.
    _digits = YearFlip::Of(OldYear(), _newYear);
    _results.clear();
    _shown = true;
    _reportOpen = false;
}

void EndYearPanel::ShowYearResults()
{
    const int year = OldYear();
    std::vector<std::string> games;
    for (const Game& game : CompanyDataController::GetGamesList())
        games.push_back(game.releaseDate);
    std::vector<std::string> consoles;
    for (const PlayerConsole& console : CompanyDataController::GetConsolesList())
        consoles.push_back(console.releaseDate);
    const int released = YearResults::CountReleased(games, year) + YearResults::CountReleased(consoles, year);
    // A screen shown before a year has closed (a save from before the books) sums up nothing.
    const bool closed = Reports::Exists() && Reports::Instance().Data().yearReports.size() >= 2;
    _results = YearResults::Text(year, released, closed ? Reports::GetLastYearReport() : Reports::YearReport {});
}

void EndYearPanel::OpenYearReport()
{
    // The same condition as for the summary: with fewer than two yearly reports the button does
    // nothing.
    if (!Reports::Exists() || Reports::Instance().Data().yearReports.size() < 2)
        return;
    _reportOpen = true;
    onYearReportRequested.emit();
}

void EndYearPanel::YearReportClosed()
{
    // Ignores a report closed when this screen had not opened one. The flag drops before the
    // signal, so a listener that calls back here ends at once.
    if (!_reportOpen)
        return;
    _reportOpen = false;
    onYearReportClosed.emit();
}

void EndYearPanel::Closed()
{
    _shown = false;
    _reportOpen = false;
}

} // namespace brannoch
