/*
 * Shows one of the studio's engines at a time, with EnginesHistory holding the selection and this
 * screen holding only a map copied from it. Opening and selecting first move that selection, then
 * Show() rebuilds the map, and changed makes QML read it again. Stepping to a neighbour goes
 * through select(), so it shares the same range check and fade.
 */
#include "EnginesHistoryScreen.h"

#include "chronicle/history/EnginesHistory.h"
#include "core/company/CompanyDataController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "platform/time/Tweener.h"

#include <QVariantList>

namespace brannoch {

namespace {
// Both controllers are needed: one holds the selection, the other the engines it points at.
bool Live()
{
    return EnginesHistory::Exists() && CompanyDataController::Exists();
}

QVariantMap EntryOf(const EnginesHistory::Entry& entry)
{
    return QVariantMap { { "icon", Q(entry.icon) }, { "text", Q(entry.text) } };
}

// A row has a left entry and perhaps a right one. The "right" key is set only when hasRight is
// true, so the view must test hasRight first.
QVariantList RowsOf(const std::vector<EnginesHistory::Row>& rows)
{
    QVariantList list;
    for (const EnginesHistory::Row& row : rows) {
        QVariantMap map { { "left", EntryOf(row.left) }, { "hasRight", row.right.has_value() } };
        if (row.right)
            map["right"] = EntryOf(*row.right);
        list.push_back(map);
    }
    return list;
}
} // namespace

EnginesHistoryScreen::EnginesHistoryScreen(QObject* parent)
    : ToolPageScreen("closing the engines history", parent)
{
    _menuChanged = CompanyDataController::APP_MENU_STATE_CHANGED_EVENT().connect([this] { Q_EMIT changed(); });
    // Whether the page shows is read again with the rest of it.
    connect(this, &EnginesHistoryScreen::changed, this, &ToolPageScreen::shownChanged);
}

EnginesHistoryScreen::~EnginesHistoryScreen()
{
    _menuChanged.disconnect();
    // The fade is started with this as its owner and its callbacks capture the screen, so it is
    // stopped before the members go.
    Tweener::Instance().Kill(this);
}

bool EnginesHistoryScreen::available() const
{
    return Live() && EnginesHistory::Available();
}

int EnginesHistoryScreen::count() const
{
    return CompanyDataController::Exists() ? CompanyDataController::GetEnginesNumber() : 0;
}

int EnginesHistoryScreen::selected() const
{
    // The -1 stands for no selection and fails the id check in select().
    return Live() ? EnginesHistory::Instance().Selected() : -1;
}

bool EnginesHistoryScreen::open()
{
    bool done = false;
    Guarded("opening the engines history", [this, &done] {
        if (!Live() || !EnginesHistory::Instance().OpenEnginesHistory())
            return;
        // The engine shown on opening skips the fade that select() uses, and its info is filled
        // before the page opens.
        _fade.Instant();
        Show();
        OpenPage();
        done = true;
    });
    Q_EMIT changed();
    return done;
}

void EnginesHistoryScreen::close()
{
    Guarded("closing the engines history", [this] { ClosePage(); });
    Q_EMIT changed();
}

void EnginesHistoryScreen::select(int id)
{
    if (!Live() || id < 0 || id >= count())
        return;
    // The new info is put in by the first callback, and QML hears of it from the second. Live() is
    // tested again inside because the callback belongs to the fade, not to this call.
    _fade.Change(
        this,
        [this, id] {
            Guarded("showing an engine of the history", [this, id] {
                if (Live() && EnginesHistory::Instance().EngineListValueChanged(id))
                    Show();
            });
        },
        [this] { Q_EMIT changed(); });
}

void EnginesHistoryScreen::previous()
{
    if (count() > 1)
        select(HistoryViewRows::Step(selected(), count(), -1));
}

void EnginesHistoryScreen::next()
{
    if (count() > 1)
        select(HistoryViewRows::Step(selected(), count(), 1));
}

// Uses the controller without checking it, so callers test Live() first. The map is built aside
// and assigned last, so an exception on the way leaves the former info whole.
void EnginesHistoryScreen::Show()
{
    const EnginesHistory::Info info = EnginesHistory::ShowEngineInfo(EnginesHistory::Instance().Selected());
    QVariantMap map;
    map["title"] = Q(info.title);
    map["counter"] = Q(info.counter);
    map["releaseDate"] = Q(info.releaseDateText);
    QVariantList basics;
    for (const std::string& text : info.basicTechnologiesTexts)
        basics.push_back(Q(text));
    map["basics"] = basics;
    map["graphicsRows"] = RowsOf(info.graphicsTechnologiesRows);
    map["featuresShown"] = info.supportedFeaturesShown;
    map["featureRows"] = RowsOf(info.supportedFeaturesRows);
    map["gamesShown"] = info.releasedGamesShown;
    map["gamesText"] = Q(info.releasedGamesText);
    map["gameRows"] = RowsOf(info.gamesReleasedRows);
    _info = map;
}

} // namespace brannoch
