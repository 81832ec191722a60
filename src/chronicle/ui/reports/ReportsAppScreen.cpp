/*
 * Turns the stored reports into texts and rows for the reports app and keeps track of which view
 * is on. A button's id is an index into the stored list; its click handler fills the fields under
 * a guard, and only on success announces them and switches the view. The year-end panel can also
 * request a report: that sets a mode which changes how opening, stepping back and closing behave,
 * until closed() ends it and hands control back to the panel.
 */
#include "ReportsAppScreen.h"

#include "chronicle/reports/EndYearPanel.h"
#include "chronicle/reports/Reports.h"
#include "chronicle/reports/YearReportSummary.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "core/utility/Saturating.h"
#include "development/compatibility/CompatibilityCircle.h"
#include "interface/desktop/AppsManager.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/companies/CompanyRevenueRows.h"

#include <QVariantMap>
#include <fmt/format.h>

namespace brannoch {

namespace {

constexpr const char* AppKey = "Reports";
constexpr Color IncomeColor { 150.F / 255, 1, 200.F / 255, 1 };
constexpr Color ExpensesColor { 1, 150.F / 255, 150.F / 255, 1 };

QVariantList Months(const std::vector<std::int64_t>& months)
{
    QVariantList list;
    // The type is named because std::int64_t is plain long on some platforms, a different type
    // from the long long behind qint64.
    for (const std::int64_t value : months)
        list.push_back(QVariant::fromValue<qint64>(value));
    return list;
}

QVariantMap Button(int id, const std::string& label)
{
    QVariantMap button;
    button["id"] = id;
    button["label"] = Q(label);
    return button;
}

// Points at the live books, not at a copy, and is null while there are no reports. Callers fetch
// it anew for each use and do not keep it.
const Reports::SaveData* Books()
{
    return Reports::Exists() ? &Reports::Instance().Data() : nullptr;
}

} // namespace

ReportsAppScreen::ReportsAppScreen(QObject* parent)
    : QObject(parent)
{
    _title = Q(Cap("statistics_and_reports"));
    // Availability is worked out on each read, so the interface is told at the end of every day to
    // read it again.
    if (TimeController::Exists())
        _connections.push_back(
            TimeController::Instance().dailyUpdateEndedEvent.connect([this] { Q_EMIT availabilityChanged(); }));
    if (EndYearPanel::Exists())
        _connections.push_back(EndYearPanel::Instance().onYearReportRequested.connect([this] { ShowEndYearReport(); }));
}

ReportsAppScreen::~ReportsAppScreen()
{
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

bool ReportsAppScreen::available() const
{
    bool unlocked = false;
    Guarded("reports availability", [&unlocked] { unlocked = Reports::Exists() && Reports::IsUnlocked(); });
    return unlocked;
}

QColor ReportsAppScreen::incomeColor() const
{
    return ToQColor(IncomeColor);
}

QColor ReportsAppScreen::expensesColor() const
{
    return ToQColor(ExpensesColor);
}

// Only the main view sets its own title here. A report's title must be in place before the call,
// since viewChanged is also the signal that announces the title. Going between a year and its
// full-screen graph keeps the year's title.
void ReportsAppScreen::SetView(View view)
{
    _view = view;
    if (view == Main)
        _title = Q(Cap("statistics_and_reports"));
    Q_EMIT viewChanged();
}

void ReportsAppScreen::open()
{
    // In the end-of-year mode ShowEndYearReport has already chosen the year view, and a reset here
    // would lose it.
    if (!_endOfYear)
        SetView(Main);
    Q_EMIT availabilityChanged();
    if (!available())
        return;
    Q_EMIT panelsRefreshRequested();
    Guarded("reports lists", [this] { UpdateLists(); });
    Q_EMIT listsChanged();
}

// Rebuilds the three lists from the end, so the newest entry comes first. For years the loop stops
// early and uses id - 1: with three entries it makes buttons 1 and 0, leaving out entry 2, the
// open year. With one entry or none it makes no button.
void ReportsAppScreen::UpdateLists()
{
    _yearButtons.clear();
    _analysisButtons.clear();
    _collectionButtons.clear();
    const Reports::SaveData* books = Books();
    if (!books)
        return;
    // The open year has no report to read yet.
    for (std::size_t id = books->yearReports.size(); id-- > 1;)
        _yearButtons.push_back(Button(static_cast<int>(id - 1), std::to_string(books->yearReports[id - 1].year)));
    // The test lowers id before the body runs, so two reports give ids 1 and 0, and an empty list
    // ends at once.
    for (std::size_t id = books->gameAnalysisReports.size(); id-- > 0;)
        _analysisButtons.push_back(Button(static_cast<int>(id), books->gameAnalysisReports[id].gameTitle));
    for (std::size_t id = books->companyIncomeReports.size(); id-- > 0;)
        _collectionButtons.push_back(Button(static_cast<int>(id), books->companyIncomeReports[id].quarter));
}

// Must run inside a guard, as at() throws for an id outside the list; a negative id becomes a huge
// index and throws too. The summary is complete before the first field changes, so such an id
// leaves the previous report in place. The callers send the signals.
void ReportsAppScreen::ShowYearReport(int id)
{
    const Reports::SaveData* books = Books();
    if (!books)
        return;
    const YearReportSummary summary
        = YearReportSummary::Of(books->yearReports.at(static_cast<std::size_t>(id)), IncomeColor, ExpensesColor);
    _title = Q(summary.title);
    _incomeLines = Q(summary.incomeLines);
    _incomeTotal = Q(summary.incomeTotal);
    _expenseLines = Q(summary.expenseLines);
    _expenseTotal = Q(summary.expenseTotal);
    _profit = Q(summary.profitText);
    _balance = Q(summary.balance);
    _incomeMonths = Months(summary.incomeMonths);
    _expenseMonths = Months(summary.expenseMonths);
}

void ReportsAppScreen::yearReportButtonClick(int id)
{
    if (Guarded("year report", [this, id] { ShowYearReport(id); })) {
        Q_EMIT reportChanged();
        SetView(Year);
    }
}

void ReportsAppScreen::gameAnalysisReportButtonClick(int id)
{
    const bool shown = Guarded("game analysis report", [this, id] {
        const Reports::GameAnalysisReport& report = Books()->gameAnalysisReports.at(static_cast<std::size_t>(id));
        // The pattern is translated text known only at run time, hence fmt::runtime; a malformed
        // pattern throws inside the guard.
        _title = Q(fmt::format(fmt::runtime(Cap("game_report")), report.gameTitle));
        _analysisRows.clear();
        for (const Reports::GameAnalysisReportCompatibilityCombo& combo : report.combos) {
            const bool importance = combo.IsGenreAspectImportance();
            QVariantMap row;
            // A key is translated only if its flag says so; otherwise it is shown as it stands.
            row["title1"] = Q(combo.useLocalization1 ? Cap(combo.key1) : combo.key1);
            row["icon1"] = Q(combo.icon1);
            row["title2"] = Q(combo.useLocalization2 ? Cap(combo.key2) : combo.key2);
            row["icon2"] = Q(combo.icon2);
            row["importance"] = importance;
            row["value"] = importance ? CompatibilityCircle::NormalizeImportanceWeight(combo.compatibility)
                                      : combo.compatibility;
            _analysisRows.push_back(row);
        }
    });
    if (shown) {
        Q_EMIT reportChanged();
        SetView(Analysis);
    }
}

void ReportsAppScreen::companiesRevenueReportButtonClick(int id)
{
    const bool shown = Guarded("companies income report", [this, id] {
        const Reports::CompanyRevenueReport& report = Books()->companyIncomeReports.at(static_cast<std::size_t>(id));
        _title = Q(LanguageController::Localize("companies_income_report", true) + " (" + report.quarter + ")");
        _collectionRows.clear();
        for (const CompanyRevenueRows::Row& row : CompanyRevenueRows::Of(report.revenues, report.researchPoints)) {
            _collectionRows.push_back(
                QVariantMap { { "logo", Q(row.logo) }, { "title", Q(row.title) }, { "revenue", Q(row.revenue) } });
        }
        // The total is exact, where each row shows whole thousands.
        std::int64_t revenues = 0;
        std::int64_t points = 0;
        // The sum follows the companies that have a revenue entry; one without research points
        // adds 0.
        for (const auto& [key, revenue] : report.revenues) {
            revenues = Saturating::Add(revenues, revenue);
            points = Saturating::Add(points, report.researchPoints.Get(key, 0));
        }
        _collectionTotal = Q(fmt::format("{0}: +{1}$ & +{2}{3}", LanguageController::Localize("total", true),
            StringUtility::FormatInt(revenues), StringUtility::FormatInt(points), "<sprite=2>"));
    });
    if (shown) {
        Q_EMIT reportChanged();
        SetView(Collection);
    }
}

void ReportsAppScreen::yearReportGraphFullScreenClick(bool expenses)
{
    if (_view != Year)
        return;
    // Set before the switch, because viewChanged announces this flag as well.
    _fullGraphExpenses = expenses;
    SetView(FullGraph);
}

void ReportsAppScreen::closeYearReportGraph()
{
    if (_view == FullGraph)
        SetView(Year);
}

bool ReportsAppScreen::closeButtonClick()
{
    // The graph is checked first, so in the end-of-year mode too a step back from it leads to the
    // year's report, and only the next one closes the app.
    if (_view == FullGraph) {
        SetView(Year);
        return true;
    }
    if (_endOfYear || _view == Main)
        return false;
    SetView(Main);
    return true;
}

void ReportsAppScreen::closed()
{
    if (!_endOfYear)
        return;
    // Cleared before the panel is told, so a repeated call finds the mode off and does not report
    // the closing twice.
    _endOfYear = false;
    SetView(Main);
    Guarded("year report closed", [] {
        if (EndYearPanel::Exists())
            EndYearPanel::Instance().YearReportClosed();
    });
}

void ReportsAppScreen::ShowEndYearReport()
{
    const bool shown = Guarded("end of year report", [this] {
        const Reports::SaveData* books = Books();
        if (!books || books->yearReports.size() < 2)
            throw std::logic_error("No year has closed yet");
        // The last entry is the open year, so the one before it has just closed: of five entries,
        // index 3 is shown. The check above keeps the index from going below 0.
        ShowYearReport(static_cast<int>(books->yearReports.size()) - 2);
    });
    if (!shown) {
        // The panel is told even though nothing was shown, so that it does not go on waiting for a
        // report to close.
        if (EndYearPanel::Exists())
            EndYearPanel::Instance().YearReportClosed();
        return;
    }
    // Must be set before OpenApp, since open() and closed() both depend on it.
    _endOfYear = true;
    Q_EMIT reportChanged();
    SetView(Year);
    // If the app does not open, closed() leaves the mode, returns to the main view and notifies
    // the panel.
    if (!AppsManager::OpenApp(AppKey)) {
        closed();
        return;
    }
}

} // namespace brannoch
