/*
 * Copies what the page shows about the selected console into plain members, then emits one change
 * signal that makes the page read them all again. The history singleton holds the selection, while
 * this screen holds the view, the sort order and the analysis section. Opening, paging and picking
 * from the list first move the selection and refill the members only if that succeeded, because
 * the refill reads the selected console. Details is the hub: features, statistics and analysis
 * open only from there, and back returns to it.
 */
#include "ConsolesHistoryScreen.h"

#include "ConsoleDesignPreviewController.h"
#include "development/ui/history/HistoryViewRows.h"

#include "core/company/CompanyDataController.h"
#include "development/consoles/history/ConsolesHistory.h"
#include "development/history/HistoryListViewGamePrefab.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

#include <QStringList>
#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
// Both singletons are needed, since the refills read the selection from one and the consoles from
// the other.
bool Live()
{
    return ConsolesHistory::Exists() && CompanyDataController::Exists();
}

constexpr int SortCount = HistoryListViewGamePrefab::SortCount;

// Pages see these values as plain numbers through `view`, so renumbering them changes what a page
// takes each view for.
enum View { Details = 0, Features = 1, Statistics = 2, List = 3, Analysis = 4 };
} // namespace

ConsolesHistoryScreen::ConsolesHistoryScreen(QObject* parent)
    : ToolPageScreen("closing the consoles history", parent)
    , _statistics(new HistoryStatisticsScreen(this))
{
    // A release adds a console, and with it something to show.
    _menuChanged = CompanyDataController::APP_MENU_STATE_CHANGED_EVENT().connect([this] { Q_EMIT changed(); });
    // Whether the page shows is read again with the rest of it.
    connect(this, &ConsolesHistoryScreen::changed, this, &ToolPageScreen::shownChanged);
    // The request to open a given console is followed only if the history exists when this screen
    // is constructed.
    if (ConsolesHistory::Exists())
        _openRequested = ConsolesHistory::Instance().onOpenRequested.connect([this](int id) { openConsole(id); });
}

ConsolesHistoryScreen::~ConsolesHistoryScreen()
{
    // Both handlers capture `this`, so they are cut off before the object goes. Disconnecting a
    // connection that was never made does nothing.
    _menuChanged.disconnect();
    _openRequested.disconnect();
}

bool ConsolesHistoryScreen::available() const
{
    return Live() && ConsolesHistory::Available();
}

int ConsolesHistoryScreen::selected() const
{
    return Live() ? ConsolesHistory::Instance().Selected() : -1;
}

int ConsolesHistoryScreen::count() const
{
    return CompanyDataController::Exists() ? CompanyDataController::GetConsolesNumber() : 0;
}

QStringList ConsolesHistoryScreen::sortNames()
{
    QStringList names;
    // The position in this list is the number setSort takes, so the name for `history_sort_2`
    // belongs to sort 2.
    for (int sort = 0; sort < SortCount; ++sort)
        names.push_back(Q(Cap(fmt::format("history_sort_{}", sort))));
    return names;
}

QString ConsolesHistoryScreen::listTitle() const
{
    return Live() ? Q(ConsolesHistory::ListTitle()) : QString();
}

bool ConsolesHistoryScreen::open()
{
    bool done = false;
    Guarded("opening the consoles history", [this, &done] {
        // The order matters: the history selects a console, Show copies it, and only then does the
        // page open, already filled.
        if (!Live() || !ConsolesHistory::Instance().OpenConsolesHistory())
            return;
        _view = Details;
        Show();
        OpenPage();
        done = true;
    });
    // Sent outside the guarded block, so the page reads its properties again even when opening
    // failed.
    Q_EMIT changed();
    return done;
}

bool ConsolesHistoryScreen::openConsole(int id)
{
    bool done = false;
    Guarded("opening the consoles history", [this, &done, id] {
        if (!Live() || !ConsolesHistory::Instance().OpenListConsole(id))
            return;
        _view = Details;
        Show();
        OpenPage();
        done = true;
    });
    Q_EMIT changed();
    return done;
}

void ConsolesHistoryScreen::close()
{
    Guarded("closing the consoles history", [this] { ClosePage(); });
    Q_EMIT changed();
}

void ConsolesHistoryScreen::select(int id)
{
    Guarded("paging the consoles history", [this, id] {
        // A refused id leaves both the view and the filled details as they were.
        if (Live() && ConsolesHistory::Instance().ConsolesListItemChanged(id)) {
            _view = Details;
            Show();
        }
    });
    Q_EMIT changed();
}

void ConsolesHistoryScreen::previous()
{
    select(HistoryViewRows::Step(selected(), count(), -1));
}

void ConsolesHistoryScreen::next()
{
    select(HistoryViewRows::Step(selected(), count(), 1));
}

// Needs a live history with a console selected; callers make sure of that first and run this
// inside their guarded blocks.
void ConsolesHistoryScreen::Show()
{
    ConsolesHistory& history = ConsolesHistory::Instance();
    const ConsolesHistory::Details details = ConsolesHistory::DetailsOf(history.Selected());
    // Filled as a local map and stored in one go, so an exception halfway through leaves the
    // previous details whole.
    QVariantMap map;
    map["title"] = Q(details.title);
    map["counter"] = Q(details.counter);
    map["technologyText"] = Q(details.technologyText);
    map["designText"] = Q(details.designText);
    map["technologyBar"] = details.technologyBar;
    map["designBar"] = details.designBar;
    map["aspectBars"] = HistoryViewRows::Floats(details.aspectBars);
    map["stars"] = HistoryViewRows::Floats(details.stars);
    map["ratingText"] = Q(details.ratingText);
    map["statsText"] = Q(details.statsText);
    map["awardsText"] = Q(details.awardsText);
    const PlayerConsole& console = history.SelectedConsole();
    map["portable"] = console.isPortable;
    map["layers"] = ConsoleDesignPreviewController::Layers(console);
    _details = map;

    const ConsolesHistory::Features features = ConsolesHistory::FeaturesOf(console);
    // Rows are appended one by one, so the previous console's must go first.
    _featureRows.clear();
    for (const ConsolesHistory::FeatureRow& row : features.rows)
        _featureRows.push_back(HistoryViewRows::FeatureRow(row));
    _graphicsRows = static_cast<int>(features.graphicsRows);
    _featuresTitleShown = features.showTitle;

    _statistics->Show(ConsolesHistory::StatisticsOf(console));
    // The analysis section survives a change of console, so its rows are rebuilt here for the new
    // one.
    FillAnalysis();
}

void ConsolesHistoryScreen::openFeatures()
{
    // From any view other than the details the request changes nothing, though the signal still
    // goes out.
    if (_view == Details)
        _view = Features;
    Q_EMIT changed();
}

bool ConsolesHistoryScreen::openStatistics()
{
    if (_view != Details || !_statistics->shown())
        return false;
    _view = Statistics;
    Q_EMIT changed();
    return true;
}

void ConsolesHistoryScreen::openList()
{
    Guarded("listing the consoles", [this] {
        if (!Live())
            return;
        // Rebuilt at each opening, so consoles released since the last time are included. The view
        // switches afterwards, so if filling throws, the old view stays.
        FillList();
        _view = List;
    });
    Q_EMIT changed();
}

void ConsolesHistoryScreen::setSort(int sort)
{
    // Out of range numbers go to the nearest end: -3 becomes 0. The choice is stored even without
    // a live history and applies the next time the list is filled.
    _sort = std::clamp(sort, 0, SortCount - 1);
    Guarded("sorting the consoles", [this] {
        if (Live())
            FillList();
    });
    Q_EMIT changed();
}

void ConsolesHistoryScreen::FillList()
{
    _listRows.clear();
    for (const int id : ConsolesHistory::SortedIds(_sort)) {
        _listRows.push_back(
            HistoryViewRows::ListRow(HistoryListViewGamePrefab::Init(CompanyDataController::GetConsole(id), id)));
    }
}

void ConsolesHistoryScreen::openFromList(int id)
{
    Guarded("opening a console from the list", [this, id] {
        // The id is used as an index into the company's consoles just below, so it is checked
        // against their number first.
        if (!Live() || id < 0 || id >= CompanyDataController::GetConsolesNumber())
            return;
        // The list names the console by its title; the first with that title is the one shown.
        if (ConsolesHistory::Instance().OpenConsoleFromList(CompanyDataController::GetConsole(id).title)) {
            _view = Details;
            Show();
        }
    });
    Q_EMIT changed();
}

void ConsolesHistoryScreen::openAnalysis()
{
    if (_view == Details)
        _view = Analysis;
    Q_EMIT changed();
}

void ConsolesHistoryScreen::selectAnalysisSection(int section)
{
    // There are two sections, so anything below 0 becomes 0 and anything above 1 becomes 1.
    _analysisSection = std::clamp(section, 0, 1);
    Guarded("the console's rating analysis", [this] {
        if (Live())
            FillAnalysis();
    });
    Q_EMIT changed();
}

void ConsolesHistoryScreen::FillAnalysis()
{
    // Clearing before the test means that no selection gives an empty list instead of the last
    // console's rows.
    _analysisRows.clear();
    if (ConsolesHistory::Instance().Selected() < 0)
        return;
    const PlayerConsole& console = ConsolesHistory::Instance().SelectedConsole();
    _analysisRows = HistoryViewRows::AnalysisRows(ConsolesHistory::AnalysisRows(console, _analysisSection));
}

void ConsolesHistoryScreen::back()
{
    // The filled rows stay, because they belong to the console that is still selected.
    _view = Details;
    Q_EMIT changed();
}

} // namespace brannoch
