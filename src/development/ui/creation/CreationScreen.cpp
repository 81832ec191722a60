/*
 * Turns the state of the game-creation rules into the strings, flags and variant maps that the QML
 * pages bind to, and passes the pages' clicks back to those rules. A launcher entry goes through
 * chooseEntry, which leaves a flag for open; open resets the rules, fills the lists that last for
 * the whole visit and ends in Refresh. After that a click changes _creation first and then calls
 * Refresh, which recomputes the cached members and emits changed. The rules stay in _creation, so
 * the cached members are copies that go stale until the next Refresh. Work that touches the
 * studio's data runs inside Guarded, with results carried out through captured locals that start
 * at their refused or empty value.
 */
#include "CreationScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/consoles/ConsoleCreationController.h"
#include "development/creation/PickerTiles.h"
#include "development/ui/consoles/ConsoleDesignPreviewController.h"
#include "interface/desktop/AppsManager.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/ui/ScreenGuard.h"
#include "market/names/GameNameGenerator.h"
#include "studio/research/Researches.h"

#include <QPointer>
#include <algorithm>
#include <cctype>

namespace brannoch {

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The minus sign is put in front whatever the amount, so this suits costs: 10000 is shown as a
// deduction. Callers that want nothing shown for a zero cost have to test for it themselves, as
// Refresh does for the platforms' price.
QString Money(std::int64_t amount)
{
    return Text("-" + StringUtility::FormatInt(amount) + "$");
}

/// "Compatibility with space: 70%".
QString FitTooltip(const std::string& title, std::int32_t value)
{
    // The 3 in the replacement below is the length of "{0}". A translation without the placeholder
    // is used as it stands, and only the first placeholder is filled.
    std::string text = LanguageController::GetCapString("compatibility_with_x");
    const auto at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, title);
    return Text(text + ": " + std::to_string(value) + "%");
}

// Has the same keys as GenreMap and EmptySlot, so one QML delegate can draw a theme, a genre or an
// unfilled slot. A key added to one of the three belongs in the others too.
QVariantMap ThemeMap(const PickerTiles::Theme& tile)
{
    return { { "key", Text(tile.key) }, { "title", Text(tile.title) }, { "icon", Text(tile.icon) },
        { "trending", tile.trending }, { "isNew", tile.isNew }, { "empty", false } };
}

// The genre tile's map sets isNew to a constant false, which keeps its shape equal to a theme's.
QVariantMap GenreMap(const PickerTiles::Genre& tile)
{
    return { { "key", Text(tile.key) }, { "title", Text(tile.title) }, { "icon", Text(tile.icon) },
        { "trending", tile.trending }, { "isNew", false }, { "empty", false } };
}

/// The look of a slot that is still to be filled.
QVariantMap EmptySlot(bool theme)
{
    return { { "key", QString() },
        { "title", Text(LanguageController::GetCapString(theme ? "select_theme" : "select_genre")) },
        { "icon", QString() }, { "trending", false }, { "isNew", false }, { "empty", true } };
}

} // namespace

CreationScreen::CreationScreen(QObject* parent)
    : QObject(parent)
{
    // The callbacks capture this, so the two connections to the studio-wide events are kept in
    // members for the destructor to cut. The name source captures nothing and needs no such care.
    Guarded("Watching the studio for the new-game app", [this] {
        _creation.SetNameSource([](const GameTheme& theme, const GameGenre& genre) {
            return GameNameGenerator::GenerateGameName(theme, genre);
        });
        _menuConnection
            = CompanyDataController::APP_MENU_STATE_CHANGED_EVENT().connect([this] { Q_EMIT menuChanged(); });
        // Research done in another app may open the way to sequels.
        _appConnection = AppsManager::OnAppChanged().connect([this] { Q_EMIT menuChanged(); });
        // Refreshes the page on the selector's own event, so a selection that does not come
        // through togglePlatform shows as well.
        _creation.Platforms().onPlatformSelectedEvent.connect([this](int) { Refresh(); });
    });
}

// Both events are reached through static calls and can fire after this screen is gone; a slot left
// connected would then run on a destroyed object. Disconnecting an empty sigc connection does
// nothing, so this also holds if the constructor did not get as far as connecting.
CreationScreen::~CreationScreen()
{
    _menuConnection.disconnect();
    _appConnection.disconnect();
}

bool CreationScreen::available() const
{
    // Stays false unless the check inside the guarded step returns, so an unanswered question
    // reads as "cannot be started".
    bool available = false;
    Guarded("Asking whether a game can be started", [&available] { available = Creation::CheckAvailability(); });
    return available;
}

// The order follows Creation::GetSubmenu, and the position in this list is the index chooseEntry
// expects back. Titles are handed over as text keys, not as translated text. An entry that is none
// of the three tested kinds is listed as a new game.
QVariantList CreationScreen::submenu() const
{
    QVariantList entries;
    Guarded("Listing the ways into the new-game app", [&entries] {
        for (const Creation::MenuEntry entry : Creation::GetSubmenu()) {
            if (entry == Creation::MenuEntry::Sequel)
                entries.push_back(QVariantMap { { "title", "creation_sequel" }, { "icon", "auto_stories" } });
            else if (entry == Creation::MenuEntry::NewConsole)
                entries.push_back(QVariantMap { { "title", "creation_new_console" }, { "icon", "videogame_asset" } });
            else if (entry == Creation::MenuEntry::NewEngine)
                entries.push_back(QVariantMap { { "title", "creation_new_engine" }, { "icon", "memory" } });
            else
                entries.push_back(QVariantMap { { "title", "creation_new_game" }, { "icon", "add" } });
        }
    });
    return entries;
}

bool CreationScreen::chooseEntry(int index)
{
    bool openApp = false;
    Guarded("Choosing the way into the new-game app", [this, index, &openApp] {
        // The entries are asked for again instead of being remembered from submenu, so the index
        // is checked against the list as it is now. An index outside it leaves openApp false and
        // _sequelNext untouched.
        const std::vector<Creation::MenuEntry> entries = Creation::GetSubmenu();
        if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
            return;
        const Creation::MenuEntry entry = entries.at(static_cast<std::size_t>(index));
        // The engine and console designers are screens of their own, not pages of the app.
        if (entry == Creation::MenuEntry::NewEngine) {
            // The return leaves only the lambda; openApp is still false, which tells the caller
            // not to open the app.
            Creation::OpenEngineCreation();
            return;
        }
        if (entry == Creation::MenuEntry::NewConsole) {
            ConsoleCreationController::Instance().RequestOpen();
            return;
        }
        // Assigned for a plain new game too, so an earlier sequel choice that never led to open is
        // wiped.
        _sequelNext = entry == Creation::MenuEntry::Sequel;
        openApp = true;
    });
    return openApp;
}

void CreationScreen::open()
{
    Guarded("Opening the new-game app", [this] {
        // The flag is read and cleared in one go: it counts for a single opening, and a later open
        // without chooseEntry starts an ordinary game.
        const bool sequel = _sequelNext;
        _sequelNext = false;
        // Has to come before the loops below, since the sequel games and the sizes are read from
        // _creation and should reflect the fresh start.
        _creation.ResetCreation(sequel);
        _themeChoices.clear();
        for (const std::string& key : Researches::GetUnlockedThemes())
            _themeChoices.push_back(ThemeMap(PickerTiles::ThemeTile(key)));
        _genreChoices.clear();
        for (const std::string& key : DataManager::GetGenreKeys())
            _genreChoices.push_back(GenreMap(PickerTiles::GenreTile(key)));
        _pickerSelected.clear();
        _sequelRows.clear();
        for (const std::int32_t id : _creation.SequelGames()) {
            const PickerTiles::SequelRow row = PickerTiles::SequelTile(id);
            // Games whose row is not to be shown are dropped here, so a position in _sequelRows
            // need not match one in SequelGames; the pages identify a game by "id".
            if (!row.shown)
                continue;
            QVariantList stars;
            for (const float star : row.stars)
                stars.push_back(star);
            _sequelRows.push_back(
                QVariantMap { { "id", row.id }, { "title", Text(row.title) }, { "themeIcon", Text(row.themeIcon) },
                    { "themeLabel", Text(row.themeLabel) }, { "genreIcon", Text(row.genreIcon) },
                    { "genreLabel", Text(row.genreLabel) }, { "stars", stars }, { "rating", Text(row.ratingText) } });
        }
        _sizes.clear();
        for (std::size_t i = 0; i < _creation.SizesOffered(); ++i) {
            std::string key(Creation::_gameSizes.at(i));
            // The size names double as text keys once in lower case: "Abc" would be looked up as
            // "abc". The cast to unsigned char is needed because std::tolower is undefined for
            // negative char values.
            for (char& c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            _sizes.push_back(Text(LanguageController::GetCapString(key)));
        }
    });
    // sizes notifies through optionsChanged alone, so this signal is what makes the page read it
    // again. The theme, genre and sequel lists filled above are announced by the changed that
    // Refresh emits.
    Q_EMIT optionsChanged();
    Refresh();
}

// Builds one slot when single is set, otherwise two, and puts the placeholder where a key is
// empty. With one key chosen, the second empty and single false, the result is that key's tile
// followed by an "empty" slot.
QVariantList CreationScreen::Slots(const std::array<std::string, 2>& keys, bool single, bool theme) const
{
    QVariantList slots;
    for (std::size_t i = 0; i < (single ? 1u : 2u); ++i) {
        const std::string& key = keys.at(i);
        if (key.empty())
            slots.push_back(EmptySlot(theme));
        else
            slots.push_back(theme ? ThemeMap(PickerTiles::ThemeTile(key)) : GenreMap(PickerTiles::GenreTile(key)));
    }
    return slots;
}

// Recomputes the cached members behind most properties. Getters such as name, logo and
// selectedSize read _creation directly and rely on this method only for the signal. changed is
// emitted after the guarded block, so QML reads the values once they have been replaced, not
// halfway through.
void CreationScreen::Refresh()
{
    Guarded("Bringing the new-game app up to date", [this] {
        _page = static_cast<int>(_creation.CurrentPage());
        _balanceText = Text(StringUtility::FormatInt(FinancesController::Balance()) + "$");
        _themeSlots = Slots(_creation.Themes(), _creation.SingleThemeShown(), true);
        _genreSlots = Slots(_creation.Genres(), _creation.SingleGenreShown(), false);

        const PlatformSelector& selector = _creation.Platforms();
        _platformTiles.clear();
        for (const std::string& key : selector.Platforms()) {
            const PickerTiles::Platform tile = PickerTiles::PlatformTile(key);
            QVariantList genres;
            for (const PickerTiles::GenreFit& fit : tile.genres)
                genres.push_back(QVariantMap { { "icon", Text(fit.icon) }, { "value", fit.value },
                    { "tooltip", FitTooltip(fit.title, fit.value) } });
            // "selected" is taken from the selector at this moment, which is why a toggle must be
            // followed by a Refresh. "consoleLayers" is added below only for an own console that
            // can be found, so the delegate has to cope with its absence.
            QVariantMap platform { { "key", Text(tile.key) }, { "title", Text(tile.title) },
                { "icon", Text(tile.icon) }, { "ownConsole", tile.ownConsole }, { "popularity", tile.popularity },
                { "popularityText", Text(tile.popularityText) }, { "price", Text(tile.priceText) },
                { "licenceShown", tile.licenceShown }, { "licence", Text(tile.licenceText) },
                { "selected", selector.IsSelected(key) }, { "genres", genres } };
            // The studio's own console shows its own picture.
            if (const PlayerConsole* console = tile.ownConsole ? CompanyDataController::GetConsole(key) : nullptr)
                platform["consoleLayers"] = ConsoleDesignPreviewController::Layers(*console);
            _platformTiles.push_back(platform);
        }
        _platformsCount = Text(selector.SelectedPlatformsText());
        const std::optional<std::int32_t> circle = _creation.ThemeAndGenreCompatibility();
        // -1 stands for "no value yet" and makes circleShown false, while a real compatibility of
        // 0 is still shown.
        _circleValue = circle.value_or(-1);
        _canContinue = _creation.CheckCanContinue();
        const std::int64_t platformsPrice = _creation.GetPlatformsPrice();
        // Empty at zero, because Money would put a minus sign before the 0.
        _continuePrice = platformsPrice > 0 ? Money(platformsPrice) : QString();
        // Kept apart from _canContinue so the page can tell a missing choice from missing money. A
        // balance equal to the price is enough.
        _continueAffordable = FinancesController::Balance() >= platformsPrice;

        _engineShown = _creation.EngineSectionShown();
        _engines.clear();
        const std::vector<GameEngine>& engines = CompanyDataController::GetEngines();
        // An engine's id is its position in GetEngines; at() throws on an id outside the list
        // instead of reading past it.
        for (const std::int32_t id : _creation.EngineRows())
            _engines.push_back(
                QVariantMap { { "id", id }, { "name", Text(engines.at(static_cast<std::size_t>(id)).name) },
                    { "selected", id == _creation.SelectedEngine() } });
        _graphics.clear();
        for (std::size_t i = 0; i < DataManager::GRAPHICS_TECHNOLOGIES.size(); ++i) {
            const auto id = static_cast<std::int32_t>(i);
            // Skipped technologies keep their number: if 1 is not offered, the list runs 0, 2 and
            // so on with "id" unchanged. The id also indexes the name and price arrays, so those
            // must stay in the same order.
            if (!_creation.GraphicsTechnologyShown(id))
                continue;
            // Depends on the order of GRAPHICS_TECHNOLOGIES: position 0 gives TXT, 1 to 3 give 2D
            // and 4 upwards gives 3D.
            const char* preview = i == 0 ? "TXT" : i <= 3 ? "2D" : "3D";
            _graphics.push_back(QVariantMap { { "id", id }, { "preview", preview },
                { "title",
                    Text(LanguageController::GetCapString(std::string(DataManager::GRAPHICS_TECHNOLOGIES.at(i)))) },
                { "price", Money(Creation::graphicsTechnologiesPrices.at(i)) },
                { "selected", id == _creation.SelectedGraphicsTechnology() } });
        }
        _audienceShown = _creation.TargetAudienceShown();
        _audienceFits.clear();
        for (const Creation::AudienceFit& fit : _creation.TargetAudienceCompatibility())
            _audienceFits.push_back(QVariantMap {
                { "icon", Text(fit.icon) }, { "value", fit.value }, { "tooltip", FitTooltip(fit.title, fit.value) } });
        _canCreate = _creation.CheckCanCreate();
        const std::int64_t price = _creation.GetDevelopmentPrice();
        _createPrice = Money(price);
        _createAffordable = FinancesController::Balance() >= price;
        std::string kinds;
        // Runs once for themes and once for genres, the flag choosing the tile lookup. Themes A
        // and B make the part "A + B"; genre C then joins it after the dot. With no theme chosen
        // the text is just "C", since an empty part adds no separator.
        for (const auto& [keys, theme] :
            { std::pair { _creation.Themes(), true }, std::pair { _creation.Genres(), false } }) {
            std::string part;
            for (const std::string& key : keys) {
                if (key.empty())
                    continue;
                const std::string title = theme ? PickerTiles::ThemeTile(key).title : PickerTiles::GenreTile(key).title;
                part += part.empty() ? title : " + " + title;
            }
            if (!part.empty())
                kinds += kinds.empty() ? part : " \u00b7 " + part;
        }
        _summaryKinds = Text(kinds);
        _summaryPlatforms = Text(PickerTiles::PlatformsSummary(selector.SelectedPlatforms()));
    });
    Q_EMIT changed();
}

QString CreationScreen::audienceLabel() const
{
    // The clamp keeps the index within 0 to 2, so a selection of -1 gives the first label.
    return Text(std::string(Creation::TargetAudienceLabels.at(
        static_cast<std::size_t>(std::clamp(_creation.SelectedTargetAudience(), 0, 2)))));
}

void CreationScreen::toggleSequelGame(int id)
{
    Guarded("Choosing the game to follow", [this, id] {
        // Choosing the game that is already chosen clears the choice; toggleEngine and
        // toggleGraphics work the same way.
        if (_creation.SequelSelectedGame() == id)
            _creation.SequelDeselectGame();
        else
            _creation.SequelSelectGame(id);
    });
    Refresh();
}

bool CreationScreen::sequelContinue()
{
    bool done = false;
    Guarded("Following the chosen game", [this, &done] { done = _creation.SequelContinueButtonClick(); });
    Refresh();
    return done;
}

void CreationScreen::openThemePicker(int slot)
{
    // Opening the picker changes only pickerSelected here, so changed is emitted directly without
    // rebuilding the page through Refresh.
    Guarded("Opening the theme picker", [this, slot] { _pickerSelected = Text(_creation.ThemeSelectionClick(slot)); });
    Q_EMIT changed();
}

void CreationScreen::chooseTheme(const QString& key)
{
    Guarded("Choosing a theme", [this, &key] { _creation.SelectTheme(key.toStdString()); });
    Refresh();
    // Comes after Refresh, so the page already shows the choice when the tutorial is asked to move
    // on.
    Guarded("The tutorial's theme page", [] { TutorialController::TryMoveNextPage(3); });
}

void CreationScreen::deselectSecondTheme()
{
    Guarded("Emptying the second theme", [this] { _creation.DeselectSecondTheme(); });
    Refresh();
}

void CreationScreen::openGenrePicker(int slot)
{
    Guarded("Opening the genre picker", [this, slot] {
        _pickerSelected = Text(_creation.GenreSelectionClick(slot));
        // The fashion may have changed since the app opened.
        _genreChoices.clear();
        for (const std::string& key : DataManager::GetGenreKeys())
            _genreChoices.push_back(GenreMap(PickerTiles::GenreTile(key)));
    });
    Q_EMIT changed();
}

void CreationScreen::chooseGenre(const QString& key)
{
    Guarded("Choosing a genre", [this, &key] { _creation.SelectGenre(key.toStdString()); });
    Refresh();
    Guarded("The tutorial's genre page", [] { TutorialController::TryMoveNextPage(4); });
}

void CreationScreen::deselectSecondGenre()
{
    Guarded("Emptying the second genre", [this] { _creation.DeselectSecondGenre(); });
    Refresh();
}

void CreationScreen::setName(const QString& name)
{
    // An unchanged name stops here, so a text field that writes back the name it has just received
    // through changed does not start another refresh.
    if (name.toStdString() == _creation.Name())
        return;
    Guarded("Naming the game", [this, &name] { _creation.SetName(name.toStdString()); });
    Refresh();
}

void CreationScreen::generateRandomName()
{
    Guarded("Proposing a name", [this] { _creation.GenerateRandomName(); });
    Refresh();
}

bool CreationScreen::togglePlatform(const QString& key)
{
    bool done = false;
    Guarded("Choosing a platform", [this, &key, &done] {
        PlatformSelector& selector = _creation.Platforms();
        if (selector.IsSelected(key.toStdString())) {
            selector.DeselectPlatform(key.toStdString());
            done = true;
        } else {
            // A negative result from SelectPlatform means the pick was refused. Deselecting above
            // has no such answer and counts as done.
            done = selector.SelectPlatform(key.toStdString()) >= 0;
        }
    });
    Refresh();
    return done;
}

QString CreationScreen::continueClick()
{
    // The click can refuse, switch the developer features or move on, and the page tells these
    // apart by this string. It starts as "refused", so that case needs no assignment in the
    // switch.
    QString result = "refused";
    Guarded("Moving to the game's options", [this, &result] {
        switch (_creation.ContinueButtonClick()) {
        case Creation::ContinueResult::Refused:
            break;
        case Creation::ContinueResult::DeveloperFeaturesOn:
            result = "developer_on";
            break;
        case Creation::ContinueResult::DeveloperFeaturesOff:
            result = "developer_off";
            break;
        case Creation::ContinueResult::Continued:
            result = "continued";
            // Only a real move to the next page advances the tutorial; the developer switches
            // leave it where it is.
            TutorialController::TryMoveNextPage(5);
            break;
        }
    });
    Refresh();
    return result;
}

void CreationScreen::toggleEngine(int id)
{
    Guarded("Choosing an engine", [this, id] {
        if (_creation.SelectedEngine() == id)
            _creation.DeselectEngine();
        else
            _creation.SelectEngine(id);
    });
    Refresh();
}

void CreationScreen::toggleGraphics(int id)
{
    Guarded("Choosing the graphics", [this, id] {
        if (_creation.SelectedGraphicsTechnology() == id)
            _creation.DeselectGraphicsTechnology();
        else
            _creation.SelectGraphicsTechnology(id);
    });
    Refresh();
}

void CreationScreen::selectSize(int item)
{
    // A negative item, such as the -1 a list gives when nothing is selected, becomes 0; cast
    // directly to std::size_t it would turn into a huge index.
    Guarded("Choosing the size", [this, item] { _creation.SelectSize(static_cast<std::size_t>(std::max(item, 0))); });
    Refresh();
}

void CreationScreen::nextAudience()
{
    Guarded("Choosing the audience", [this] { _creation.TargetAudienceButtonClick(); });
    Refresh();
}

bool CreationScreen::create()
{
    bool done = false;
    Guarded("Making the game's logo", [this, &done] { done = _creation.CreateButtonClick(); });
    Refresh();
    // The first game of the tutorial keeps its default logo: the game is made at once.
    if (done && TutorialController::InTutorial() && TutorialController::TutorialPage() == 6 && confirm())
        Guarded("The tutorial's creation page", [] { TutorialController::TryMoveNextPage(6); });
    return done;
}

bool CreationScreen::editLogo()
{
    bool opened = false;
    // The editor's callback may run after this screen has been destroyed. The QPointer turns null
    // when that happens, so the callback tests it instead of using a captured this.
    QPointer<CreationScreen> self(this);
    Guarded("Opening the logo editor", [this, self, &opened] {
        opened = _creation.EditLogoClick([self] {
            if (self)
                self->Refresh();
        });
    });
    return opened;
}

bool CreationScreen::confirm()
{
    bool done = false;
    Guarded("Starting the game", [this, &done] { done = _creation.ConfirmLogoClick(); });
    Refresh();
    // Emitted after Refresh, so whoever closes the app on created finds the properties already up
    // to date. A refused confirm sends no signal.
    if (done)
        Q_EMIT created();
    return done;
}

bool CreationScreen::back()
{
    bool moved = false;
    Guarded("Going back a page", [this, &moved] { moved = _creation.CloseButtonClick(); });
    // Runs even when no page was left to go back to, so the cached page number matches the rules
    // whichever answer is returned.
    Refresh();
    return moved;
}

} // namespace brannoch
