/*
 * Passes the year-end panel's signals on to the interface and the interface's steps back to the
 * panel. Opening fetches the digits, a later step the summary, and the report counts as opened
 * only once the panel confirms it. The panel is called only while it exists.
 */
#include "EndYearScreen.h"

#include "chronicle/reports/EndYearPanel.h"
#include "chronicle/reports/Reports.h"
#include "interface/desktop/AppsManager.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

#include <QVariantMap>

namespace brannoch {

EndYearScreen::EndYearScreen(QObject* parent)
    : QObject(parent)
{
    if (!EndYearPanel::Exists())
        return;
    EndYearPanel& panel = EndYearPanel::Instance();
    _connections.push_back(panel.onShowRequested.connect([this] { Q_EMIT showRequested(); }));
    _connections.push_back(panel.onYearReportClosed.connect([this] { Q_EMIT reportClosed(); }));
}

EndYearScreen::~EndYearScreen()
{
    // The links are cut before Closed() is called, so that nothing the panel signals in response
    // reaches an object being destroyed.
    for (sigc::connection& connection : _connections)
        connection.disconnect();
    if (EndYearPanel::Exists())
        EndYearPanel::Instance().Closed();
}

bool EndYearScreen::reportAvailable() const
{
    // A check that fails leaves this false. Two entries are needed because the last one is the
    // year still open: a single entry means that no year has closed yet.
    bool available = false;
    Guarded("year report availability", [&available] {
        available = Reports::Exists() && Reports::Instance().Data().yearReports.size() >= 2
            && AppsManager::CheckAppAvailability("Reports");
    });
    return available;
}

void EndYearScreen::opened()
{
    Guarded("year-end screen", [this] {
        if (!EndYearPanel::Exists())
            return;
        EndYearPanel& panel = EndYearPanel::Instance();
        panel.Opened();
        _digits.clear();
        for (const YearFlip::Digit& digit : panel.Digits()) {
            QVariantMap map;
            map["from"] = Q(digit.from);
            map["to"] = Q(digit.to);
            map["flips"] = digit.flips;
            _digits.push_back(map);
        }
        // The summary of an earlier year must not show beside the new digits; showYearResults
        // fills it again.
        _resultsText.clear();
    });
    Q_EMIT changed();
}

void EndYearScreen::showYearResults()
{
    Guarded("year results", [this] {
        if (!EndYearPanel::Exists())
            return;
        EndYearPanel::Instance().ShowYearResults();
        _resultsText = Q(EndYearPanel::Instance().ResultsText());
    });
    Q_EMIT changed();
}

void EndYearScreen::openYearReport()
{
    bool open = false;
    Guarded("year report from the year-end screen", [&open] {
        if (!EndYearPanel::Exists())
            return;
        EndYearPanel::Instance().OpenYearReport();
        // The panel is asked after the request, because ReportsAppScreen answers with
        // YearReportClosed when it cannot show the report.
        open = EndYearPanel::Instance().ReportOpen();
    });
    if (open)
        Q_EMIT reportOpened();
}

void EndYearScreen::closed()
{
    Guarded("year-end screen closed", [] {
        if (EndYearPanel::Exists())
            EndYearPanel::Instance().Closed();
    });
}

} // namespace brannoch
