/*
 * Moves the news app between three views, the list, one item and a game's card, and prepares the
 * data each needs. An item or card is filled first and the view switched only if that succeeded,
 * so QML does not turn to a half-filled page. List rows are built on request and not stored. A
 * notification either switches the open app at once or leaves its id in _pending for open() to
 * use.
 */
#include "NewsAppScreen.h"

#include "chronicle/news/NewPrefab.h"
#include "chronicle/news/News.h"
#include "core/company/CompanyDataController.h"
#include "core/data/CompanyGame.h"
#include "core/data/Game.h"
#include "development/ui/consoles/ConsoleDesignPreviewController.h"
#include "interface/desktop/AppsManager.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/names/GameReleasesController.h"

#include <QColor>

namespace brannoch {

namespace {
QColor ToQColor(const Color& color)
{
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

/// The colour of the audience icon on the game card.
QColor AudienceColor(const std::string& audience)
{
    if (audience == "kids")
        return QColor(0xff, 0xd1, 0x66);
    if (audience == "adults")
        return QColor(0xff, 0x8f, 0xa3);
    // Any other audience, an empty one included, gets this colour.
    return QColor(0x7e, 0xe0, 0xb0);
}

QVariantList ConsoleLayers(const std::string& title)
{
    // An empty title is not looked up. Both that and an unknown console give an empty list, which
    // means there is no console to draw.
    const PlayerConsole* console = title.empty() ? nullptr : CompanyDataController::GetConsole(title);
    return console ? ConsoleDesignPreviewController::Layers(*console) : QVariantList();
}

QVariantList Tiles(const std::vector<NewGamePanel::Tile>& tiles)
{
    QVariantList list;
    for (const NewGamePanel::Tile& tile : tiles)
        list.append(QVariantMap { { "icon", Q(tile.icon) }, { "label", Q(tile.label) } });
    return list;
}
} // namespace

NewsAppScreen::NewsAppScreen(QObject* parent)
    : QObject(parent)
{
    if (News::Exists()) {
        _open = News::Instance().onOpenNew.connect([this](std::int32_t id) { OpenNewFromNotification(id); });
        // Taken at construction so that open() signals a count only when it differs from this one.
        _count = News::GetNewsNumber();
    }
}

NewsAppScreen::~NewsAppScreen()
{
    _open.disconnect();
}

bool NewsAppScreen::lightTheme() const
{
    return News::Exists() && News::Instance().LightTheme();
}

QString NewsAppScreen::itemText() const
{
    return Q(_panel.text);
}

QString NewsAppScreen::itemDate() const
{
    return Q(_panel.date);
}

QString NewsAppScreen::itemIcon() const
{
    // The panel may hold an icon that is not to be shown; an empty string then tells the view to
    // draw none.
    return _panel.showIcon ? Q(_panel.icon) : QString();
}

void NewsAppScreen::open()
{
    Guarded("news app", [this] {
        const int count = News::GetNewsNumber();
        if (count != _count) {
            _count = count;
            Q_EMIT countChanged();
        }
    });
    // The id is taken and cleared in one step, so it serves a single opening. With 7 waiting, this
    // opening shows item 7 and the next one the list; if the item cannot be shown, the list
    // appears now.
    const int pending = std::exchange(_pending, -1);
    if (pending >= 0 && ShowItem(pending)) {
        SetView(Item, true);
        return;
    }
    SetView(List, true);
}

QVariantMap NewsAppScreen::row(int row) const
{
    QVariantMap map;
    // The list's spare cells stand beyond the feed until they are needed.
    if (row < 0 || !News::Exists() || row >= News::GetNewsNumber())
        return map;
    // The map is filled key by key, so if the block fails midway the row returned has only the
    // keys set before that.
    Guarded("news row", [&map, row] {
        NewPrefab prefab;
        prefab.UpdateContent(row);
        map["id"] = prefab.id;
        map["title"] = Q(prefab.title);
        map["date"] = Q(prefab.date);
        const NewPreviewData& style = prefab.style;
        map["usePicture"] = style.usePreviewSprite;
        map["picture"] = style.usePreviewSprite ? Q(style.previewSpriteKey) : QString();
        map["color1"] = ToQColor(style.gradientColor1);
        map["color2"] = ToQColor(style.gradientColor2);
        map["angle"] = style.gradientAngle;
        map["showIcon"] = prefab.showIcon;
        map["icon"] = Q(prefab.icon);
        map["console"] = ConsoleLayers(prefab.console);
    });
    return map;
}

void NewsAppScreen::openNew(int id)
{
    // Taken only from the list, so a late click cannot replace the item or card already in front.
    if (_view == List && ShowItem(id))
        SetView(Item, false);
}

// Loads the item but leaves the view alone; callers switch it when this returns true, and choose
// whether that is instant.
bool NewsAppScreen::ShowItem(int id)
{
    const bool shown = Guarded("news item", [this, id] {
        _panel.OpenNew(id);
        // A news id is not a list row: ItemId() works out the row from the id and the present
        // number of news, and row() then gives the same look as in the list.
        _itemHead = row(NewPrefab::ItemId(News::GetNewsNumber(), id));
        _itemConsole = ConsoleLayers(_panel.console);
        _products.clear();
        for (const NewPanel::ProductButton& button : _panel.products)
            _products.append(Q(button.label));
    });
    if (shown)
        Q_EMIT itemChanged();
    return shown;
}

void NewsAppScreen::productClick(int index)
{
    // A negative index must be refused before the cast below, where -1 would turn into the largest
    // std::size_t.
    if (_view != Item || index < 0)
        return;
    const std::optional<NewPanel::Product> product = _panel.ProductClick(static_cast<std::size_t>(index));
    if (!product)
        return;
    const bool shown = Guarded("news game card", [this, &product] {
        // The player's games are found by index, rivals' by key. A missing rival game throws,
        // which leaves the guarded block unsuccessful, so the card does not open and the item
        // stays in front.
        if (product->player) {
            _cardPanel.ShowGameInfo(CompanyDataController::GetGame(product->gameIndex));
        } else {
            const CompanyGame* game = GameReleasesController::GetGame(product->rivalKey);
            if (!game)
                throw std::out_of_range("There is no released game " + product->rivalKey);
            _cardPanel.ShowGameInfo(*game);
        }
        const NewGamePanel& card = _cardPanel;
        QVariantList stars;
        for (const float fill : card.stars)
            stars.append(fill);
        _card = QVariantMap {
            { "title", Q(card.titleText) },
            { "logo", Q(card.logo) },
            { "themes", Tiles(card.themes) },
            { "genres", Tiles(card.genres) },
            { "platforms", Tiles(card.platforms) },
            { "audience", Q(card.audience) },
            { "audienceColor", AudienceColor(card.audience) },
            { "audienceLabel", Q(card.audienceLabel) },
            { "previewKey", Q(card.previewKey) },
            { "previewIsText", card.previewIsText },
            { "previewCaption", Q(card.previewCaption) },
            { "previewMissing", card.previewMissing },
            { "stars", stars },
            { "ratingLabel", Q(card.ratingLabel) },
            { "releaseDate", Q(card.releaseDateLabel) },
            { "showAwards", card.showAwards },
            { "awards", Q(card.awardsText) },
        };
    });
    if (!shown)
        return;
    // The card's data is announced before the view changes, so the card page has its content when
    // it appears.
    Q_EMIT cardChanged();
    SetView(Card, false);
}

bool NewsAppScreen::back()
{
    // Goes one step at a time: card to item, item to list. On the list it returns false, leaving
    // the step back to the caller.
    if (_view == Card) {
        SetView(Item, false);
        return true;
    }
    if (_view == Item) {
        // News may have arrived while the item was being read, so the count is renewed before the
        // list returns to the front.
        Guarded("news app", [this] { _count = News::GetNewsNumber(); });
        Q_EMIT countChanged();
        SetView(List, false);
        return true;
    }
    return false;
}

void NewsAppScreen::changeTheme()
{
    Guarded("news theme", [] { News::Instance().ChangeTheme(); });
    Q_EMIT lightThemeChanged();
}

void NewsAppScreen::OpenNewFromNotification(int id)
{
    // An app that is still closing does not count as open; it takes the path below and is opened
    // again.
    if (AppsManager::OpenedApp() == AppKey && !AppsManager::Closing()) {
        if (ShowItem(id))
            SetView(Item, true);
        return;
    }
    // Stored before the app is asked to open, so the id is there whenever open() runs. If the app
    // refuses, the id is dropped, or a later ordinary opening would jump to this item.
    _pending = id;
    if (!AppsManager::OpenApp(AppKey))
        _pending = -1;
}

void NewsAppScreen::SetView(View view, bool instantly)
{
    const bool changed = _view != view;
    // The new view is stored before either signal, so handlers read the right one. viewReset goes
    // out for an instant switch even when the view is the same, as when one item replaces another.
    _view = view;
    if (changed)
        Q_EMIT viewChanged();
    if (instantly)
        Q_EMIT viewReset();
}

} // namespace brannoch
