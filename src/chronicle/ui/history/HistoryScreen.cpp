/*
 * Drives the games history page as a small state machine over data copied from History. History
 * owns the selected game; once it accepts a new one, Fill() copies that game's page, preview,
 * features, statistics and analysis rows into members, and changed makes QML read them again. The
 * view number says which page is in front, while two flags lay the analysis and the awards over
 * it. The list is filled apart from this, when it is opened or sorted.
 */
#include "HistoryScreen.h"

#include "chronicle/history/History.h"
#include "core/company/CompanyDataController.h"
#include "core/data/Game.h"
#include "core/random/RandomGenerator.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "core/text/RichText.h"
#include "development/creation/PickerTiles.h"
#include "development/ui/history/HistoryViewRows.h"
#include "interface/desktop/AppsManager.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "platform/time/Tweener.h"

#include <QColor>
#include <QTimer>
#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
bool Live()
{
    return History::Exists() && CompanyDataController::Exists();
}

// Left unscoped so the values convert straight to the int that QML reads as view; renumbering them
// would break the page.
enum View { Left = 0, Features = 1, Statistics = 2, List = 3 };

// Red sits in the highest byte and alpha in the lowest: 0x336699FF gives red 51, green 102, blue
// 153 and alpha 255.
QColor Colour(std::uint32_t rgba)
{
    return QColor((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
}

QVariantMap Tile(const std::string& title, const std::string& icon)
{
    return QVariantMap { { "title", Q(title) }, { "icon", Q(icon) } };
}

} // namespace

HistoryScreen::HistoryScreen(QObject* parent)
    : QObject(parent)
    , _statistics(new HistoryStatisticsScreen(this))
{
    // A release or a new engine adds something to show, and with it a way in.
    _menuChanged = CompanyDataController::APP_MENU_STATE_CHANGED_EVENT().connect([this] { Q_EMIT changed(); });
    // A change reported by History itself is shown without a fade, and the open view and overlays
    // stay as they are.
    if (History::Exists())
        _historyChanged = History::Instance().onChanged.connect([this] {
            Guarded("showing a game of the history", [this] {
                _fade.Instant();
                Fill();
            });
            Q_EMIT changed();
        });
}

HistoryScreen::~HistoryScreen()
{
    _menuChanged.disconnect();
    _historyChanged.disconnect();
    // The fade's callbacks capture this, so they are stopped here. The statistics screen needs no
    // delete, being a child of this object.
    Tweener::Instance().Kill(this);
}

bool HistoryScreen::available() const
{
    return Live() && History::CheckAvailability();
}

QVariantList HistoryScreen::submenu() const
{
    QVariantList entries;
    Guarded("listing the ways into the history", [&entries] {
        if (!Live())
            return;
        for (const SubmenuOption& option : History::GetSubmenu())
            entries.push_back(QVariantMap { { "title", Q(option.titleKey) }, { "icon", Q(option.iconKey) } });
    });
    return entries;
}

// Builds the submenu afresh and returns the title key at that place. With two entries, 0 and 1
// give a key, while -1 and 2 give an empty string.
QString HistoryScreen::optionOf(int index) const
{
    const QVariantList entries = submenu();
    return index >= 0 && index < entries.size() ? entries.at(index).toMap().value("title").toString() : QString();
}

// Ids run from 0 to count() - 1, and the range checks in this class rely on it. With no company
// data the count is 0, so every id is refused.
int HistoryScreen::count() const
{
    return CompanyDataController::Exists() ? CompanyDataController::GetGamesNumber() : 0;
}

int HistoryScreen::selected() const
{
    return Live() ? History::Instance().Selected() : -1;
}

QStringList HistoryScreen::sortNames()
{
    QStringList names;
    // The place in the list is the number setSort() takes: the first name comes from
    // history_sort_0, the second from history_sort_1.
    for (int sort = 0; sort < HistoryListViewGamePrefab::SortCount; ++sort)
        names.push_back(Q(Cap(fmt::format("history_sort_{}", sort))));
    return names;
}

QString HistoryScreen::backgroundPicture() const
{
    return Q(_background.Key());
}

QColor HistoryScreen::overlayTint() const
{
    return Colour(_background.OverlayTint());
}

void HistoryScreen::setChangeImage(bool change)
{
    // Setting the value it already has must stop here, or each write would emit changed and could
    // start another preview.
    if (change == _background.changeImage)
        return;
    _background.changeImage = change;
    Q_EMIT changed();
    if (!change)
        return;
    // Put off to the event loop, so the switch is first seen as set. The timer is tied to this and
    // is dropped if the screen is destroyed before it fires.
    QTimer::singleShot(0, this, [this] {
        Guarded("showing a random preview", [this] {
            RandomGenerator random = RandomGenerator::FromEntropy();
            _background.Update(random);
        });
        Q_EMIT changed();
    });
}

QString HistoryScreen::listTitle() const
{
    return Live() ? Q(History::ListTitle()) : QString();
}

// The view and overlays are reset before the game is filled in. The sort order and the analysis
// section are kept from the last opening.
void HistoryScreen::opened()
{
    Guarded("opening the games history", [this] {
        _view = Left;
        _awardsOpen = false;
        _analysisOpen = false;
        _fade.Instant();
        if (Live() && History::Instance().Open())
            Fill();
    });
    Q_EMIT changed();
}

void HistoryScreen::select(int id)
{
    if (!Live() || id < 0 || id >= count())
        return;
    // The view returns to the left page only if History accepts the id. An open analysis stays
    // open, as Fill() renews its rows for the new game.
    _fade.Change(
        this,
        [this, id] {
            Guarded("showing a game of the history", [this, id] {
                if (Live() && History::Instance().GameListValueChanged(id)) {
                    _view = Left;
                    _awardsOpen = false;
                    Fill();
                }
            });
        },
        [this] { Q_EMIT changed(); });
}

void HistoryScreen::previous()
{
    // With one game or none there is no neighbour to step to, so the page is not faded for
    // nothing.
    if (count() > 1)
        select(HistoryViewRows::Step(selected(), count(), -1));
}

void HistoryScreen::next()
{
    if (count() > 1)
        select(HistoryViewRows::Step(selected(), count(), 1));
}

// Copies the selected game into the members QML reads, without emitting changed; that is left to
// the caller. History must exist, so callers check Live() or run from its own signal.
void HistoryScreen::Fill()
{
    History& history = History::Instance();
    const int id = history.Selected();
    // Covers both no selection and an id past the end, before SelectedGame() is used.
    if (id < 0 || id >= count())
        return;
    const Game& game = history.SelectedGame();
    const History::Page page = History::PageOf(id);
    QVariantMap map;
    map["counter"] = Q(page.counter);
    map["title"] = Q(page.title);
    map["logo"] = Q(game.logo);
    map["audienceShown"] = page.audienceShown;
    map["audienceText"] = Q(page.audienceText);
    map["audienceMarker"] = page.audienceMarker;
    map["sizeText"] = Q(page.sizeText);
    map["sizeColour"] = Colour(page.sizeColour);
    QVariantList sizeBars;
    for (const std::uint32_t bar : page.sizeBars)
        sizeBars.push_back(Colour(bar));
    map["sizeBars"] = sizeBars;
    map["priceText"] = Q(page.priceText);
    map["analysisShown"] = page.analysisShown;
    QVariantList themes;
    for (const std::string& key : page.themes) {
        const PickerTiles::Theme tile = PickerTiles::ThemeTile(key);
        themes.push_back(Tile(tile.title, tile.icon));
    }
    map["themes"] = themes;
    QVariantList genres;
    for (const std::string& key : page.genres) {
        const PickerTiles::Genre tile = PickerTiles::GenreTile(key);
        genres.push_back(Tile(tile.title, tile.icon));
    }
    map["genres"] = genres;
    QVariantList platforms;
    for (const std::vector<std::string>& keys : page.platformTiles) {
        // A group of one platform gets that platform's own tile, with a console icon if it has
        // none. Any other size, zero included, gets one summary tile with the world icon.
        if (keys.size() == 1) {
            const PickerTiles::Platform tile = PickerTiles::PlatformTile(keys.front());
            platforms.push_back(Tile(tile.title, tile.icon.empty() ? "icon.console" : tile.icon));
        } else {
            platforms.push_back(Tile(PickerTiles::PlatformsSummary(keys), "icon.world"));
        }
    }
    map["platforms"] = platforms;
    map["technologyText"] = Q(page.technologyText);
    map["designText"] = Q(page.designText);
    map["technologyBar"] = page.technologyBar;
    map["designBar"] = page.designBar;
    map["aspectBars"] = HistoryViewRows::Floats(page.aspectBars);
    map["awardsShown"] = page.awardsShown;
    map["awardsText"] = Q(page.awardsText);
    map["stars"] = HistoryViewRows::Floats(page.stars);
    map["ratingText"] = Q(page.ratingText);
    map["statsText"] = Q(page.statsText);
    _page = map;

    const RuntimeSpritesController::GamePreview preview
        = RuntimeSpritesController::SetGamePreview(page.previewKey, game.title);
    // The caption replaces the picture if the preview is text or its picture is unavailable. With
    // previewAvailable false, previewIsText is true and the picture key is empty, whatever else
    // the preview holds.
    _previewIsText = preview.isText || !page.previewAvailable;
    _previewText = Q(preview.caption);
    _previewPicture = page.previewAvailable && preview.picture ? Q(page.previewKey) : QString();
    _background.UpdateValue(page.previewKey, 0.25f);
    // Read after UpdateValue(), since the test depends on the key the background holds now.
    _animPreview = page.previewAvailable && !_background.Key().empty();

    const History::Features features = History::FeaturesOf(game);
    QVariantMap featuresMap;
    featuresMap["engineShown"] = features.engineShown;
    featuresMap["engine"] = Q(features.engineName);
    QVariantList keys;
    for (const History::KeyFeature& key : features.keyFeatures)
        keys.push_back(Tile(key.title, key.icon));
    featuresMap["keyFeatures"] = keys;
    QVariantList rows;
    for (const HistoryGameFeaturePrefab& row : features.rows)
        rows.push_back(HistoryViewRows::FeatureRow(row));
    featuresMap["rows"] = rows;
    _features = featuresMap;

    // Must be renewed with each game, because openStatistics() asks this object whether there is
    // anything to show.
    _statistics->Show(History::StatisticsOf(game));
    FillAnalysis();
}

void HistoryScreen::openFeatures()
{
    // Features open only from the left page; from any other view the call changes nothing, though
    // changed is still sent.
    if (_view == Left)
        _view = Features;
    Q_EMIT changed();
}

void HistoryScreen::closeFeatures()
{
    if (_view == Features)
        _view = Left;
    Q_EMIT changed();
}

bool HistoryScreen::openStatistics()
{
    // Refused from any view but the left one as well. The result tells the caller whether the view
    // really changed.
    if (_view != Left || !_statistics->shown())
        return false;
    _view = Statistics;
    Q_EMIT changed();
    return true;
}

void HistoryScreen::closeStatistics()
{
    if (_view == Statistics)
        _view = Left;
    Q_EMIT changed();
}

void HistoryScreen::openList()
{
    Guarded("listing the games", [this] {
        if (!Live())
            return;
        // The rows are read anew at each opening, as Fill() does not touch them. The analysis is
        // closed because it would otherwise lie over the list.
        FillList();
        _view = List;
        _analysisOpen = false;
    });
    Q_EMIT changed();
}

void HistoryScreen::setSort(int sort)
{
    // Out-of-range values are pulled to the nearest end, so -1 becomes 0. The choice is kept even
    // when no list can be filled now, and openList() uses it later.
    _sort = std::clamp(sort, 0, HistoryListViewGamePrefab::SortCount - 1);
    Guarded("sorting the games", [this] {
        if (Live())
            FillList();
    });
    Q_EMIT changed();
}

void HistoryScreen::FillList()
{
    _listRows.clear();
    for (const HistoryListViewGamePrefab& row : History::ListRows(_sort))
        _listRows.push_back(HistoryViewRows::ListRow(row));
}

void HistoryScreen::openFromList(int id)
{
    Guarded("opening a game from the list", [this, id] {
        // The id is checked before GetGame() is asked for the title. If History does not accept
        // that title, the list stays in front.
        if (!Live() || id < 0 || id >= count())
            return;
        // The list names the game by its title; the first with that title is the one shown, without a fade.
        if (History::Instance().OpenGameFromList(CompanyDataController::GetGame(id).title)) {
            _fade.Instant();
            _view = Left;
            _awardsOpen = false;
            Fill();
        }
    });
    Q_EMIT changed();
}

void HistoryScreen::openAnalysis()
{
    // The rows are ready by now, because Fill() and selectAnalysisSection() both build them; this
    // only raises the overlay.
    if (_view == Left)
        _analysisOpen = true;
    Q_EMIT changed();
}

void HistoryScreen::closeAnalysis()
{
    _analysisOpen = false;
    Q_EMIT changed();
}

void HistoryScreen::selectAnalysisSection(int section)
{
    // There are two sections, 0 and 1, so a 5 is taken as 1. The choice carries over to the next
    // game, since FillAnalysis() reads it again.
    _analysisSection = std::clamp(section, 0, 1);
    Guarded("the game's rating analysis", [this] {
        if (Live())
            FillAnalysis();
    });
    Q_EMIT changed();
}

void HistoryScreen::FillAnalysis()
{
    // Cleared before the check, so that without a valid selection no rows of a former game remain.
    _analysisRows.clear();
    const int id = History::Instance().Selected();
    if (id < 0 || id >= count())
        return;
    _analysisRows
        = HistoryViewRows::AnalysisRows(History::AnalysisRows(History::Instance().SelectedGame(), _analysisSection));
}

void HistoryScreen::toggleAwards()
{
    // Closing always works, but opening needs a page that shows awards. Before the first Fill()
    // the map has no such key, which reads as false.
    _awardsOpen = !_awardsOpen && _page.value("awardsShown").toBool();
    Q_EMIT changed();
}

bool HistoryScreen::analyse()
{
    bool started = false;
    Guarded("analysing a game from the history", [this, &started] {
        if (!Live() || !History::Instance().AnalysisButtonClick())
            return;
        started = true;
        // Changes just this entry of the copied page, so the rest need not be filled again.
        _page["analysisShown"] = false;
    });
    Q_EMIT changed();
    return started;
}

// Undoes one layer a call, the overlay before the view. With the analysis open over the left page,
// the first call closes it and returns true, and the second returns false.
bool HistoryScreen::back()
{
    if (_analysisOpen) {
        _analysisOpen = false;
    } else if (_view != Left) {
        _view = Left;
    } else {
        return false;
    }
    Q_EMIT changed();
    return true;
}

} // namespace brannoch
