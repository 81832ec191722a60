/*
 * Keeps the ids of the games and consoles on sale and runs their days and weeks. The products stay
 * with CompanyDataController and are changed in place: going on sale sets a starting popularity,
 * DailyUpdate sells copies and books the income, and WeeklyUpdate moves popularity, charges
 * service fees and ends sales. A card list mirrors the products on sale for the listeners of the
 * card signals. The multipliers are static and outlive the controller, so a loaded game needs both
 * LoadData and StartScene to set them. LoadData checks ids against the company's products, which
 * must be loaded before it.
 */
#include "market/sales/SalesController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/company/GameProject.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/math/CustomMath.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/StringUtility.h"
#include "development/postproduction/PostProductionStageController.h"
#include "market/sales/SalesCopies.h"
#include "market/sales/SalesServices.h"
#include "studio/upgrades/Upgrades.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

namespace {
using Balance = BalanceValuesController;
} // namespace

SalesController::SalesController(SalesServices& services)
    : _services(services)
{ }

SalesController::~SalesController()
{
    // A sigc::connection does not disconnect when it is destroyed, and the slot connected in
    // LoadData captures this. Left connected, the next save would call into a destroyed
    // controller.
    _saveConnection.disconnect();
    _sceneSaveConnection.disconnect();
}

// Events.

sigc::signal<void(std::int64_t, std::int64_t, const std::string&)>& SalesController::ON_COPIES_SOLD()
{
    // Each signal is a static local, created at its first use and shared by every controller, so
    // its listeners stay connected when a controller goes unless someone disconnects or clears
    // them.
    static sigc::signal<void(std::int64_t, std::int64_t, const std::string&)> event;
    return event;
}

sigc::signal<void(std::int64_t, std::int64_t, const std::string&)>& SalesController::ON_CONSOLE_COPIES_SOLD()
{
    static sigc::signal<void(std::int64_t, std::int64_t, const std::string&)> event;
    return event;
}

sigc::signal<void(const Game&, std::int32_t)>& SalesController::ON_GAME_REVENUE_UPDATED()
{
    static sigc::signal<void(const Game&, std::int32_t)> event;
    return event;
}

sigc::signal<void(const PlayerConsole&, std::int32_t)>& SalesController::ON_CONSOLE_REVENUE_UPDATED()
{
    static sigc::signal<void(const PlayerConsole&, std::int32_t)> event;
    return event;
}

sigc::signal<void(const SalesController::SaleCard&, bool)>& SalesController::ON_SALE_CARD_ADDED()
{
    static sigc::signal<void(const SaleCard&, bool)> event;
    return event;
}

sigc::signal<void(const SalesController::SaleCard&)>& SalesController::ON_SALE_CARD_REMOVED()
{
    static sigc::signal<void(const SaleCard&)> event;
    return event;
}

sigc::signal<void(const std::vector<SalesController::SaleCard>&, float)>& SalesController::ON_SALE_CARDS_ORDERED()
{
    static sigc::signal<void(const std::vector<SaleCard>&, float)> event;
    return event;
}

// Going on sale and leaving it.

void SalesController::AddSaleGame()
{
    // The newest game is the last one, so the released game must already be in the company's list
    // when this runs; with an empty list the id would be -1.
    const std::int32_t id = CompanyDataController::GetGamesNumber() - 1;
    Game& game = CompanyDataController::GetGameForUpdate(id);
    _gamesOnSale.push_back(id);
    // Popularity and the first revenue entry are set before AddCard emits its signal, so a
    // listener that looks the game up finds it ready for sale.
    SetGameStartPopularity(game, _services.CurrentProjectHype());
    game.revenue = { 0 };
    AddCard({ false, id }, true);
}

void SalesController::AddSaleConsole()
{
    const std::int32_t id = CompanyDataController::GetConsolesNumber() - 1;
    PlayerConsole& console = CompanyDataController::GetConsoleForUpdate(id);
    _consolesOnSale.push_back(id);
    SetConsoleStartPopularity(console, _services.CurrentProjectHype());
    console.revenue = { 0 };
    AddCard({ true, id }, true);
}

void SalesController::StopGameSales(std::int32_t id)
{
    const auto found = std::find(_gamesOnSale.begin(), _gamesOnSale.end(), id);
    if (found == _gamesOnSale.end())
        return;
    // The id goes before the card, so listeners of the removal signal already see the game as no
    // longer on sale.
    _gamesOnSale.erase(found);
    RemoveCard({ false, id });
}

void SalesController::StopConsoleSales(std::int32_t id)
{
    const auto found = std::find(_consolesOnSale.begin(), _consolesOnSale.end(), id);
    if (found == _consolesOnSale.end())
        return;
    _consolesOnSale.erase(found);
    RemoveCard({ true, id });
}

void SalesController::StopConsoleSales(const std::string& title)
{
    for (const std::int32_t id : _consolesOnSale) {
        if (CompanyDataController::GetConsole(id).title == title) {
            // The call erases from the list this loop walks, which invalidates the loop's
            // iterators; the return must follow at once. Of several consoles with the same title,
            // only the first is stopped.
            StopConsoleSales(id);
            return;
        }
    }
}

void SalesController::AddCard(const SaleCard& card, bool animate)
{
    _cards.push_back(card);
    ON_SALE_CARD_ADDED().emit(card, animate);
}

void SalesController::RemoveCard(const SaleCard& card)
{
    const auto found = std::find(_cards.begin(), _cards.end(), card);
    if (found != _cards.end())
        _cards.erase(found);
    // The signal goes out even when no card was found, so listeners must cope with a card they do
    // not show.
    ON_SALE_CARD_REMOVED().emit(card);
}

// Queries.

std::vector<Game> SalesController::GetGamesOnSale() const
{
    std::vector<Game> games;
    games.reserve(_gamesOnSale.size());
    for (const std::int32_t id : _gamesOnSale)
        games.push_back(CompanyDataController::GetGame(id));
    return games;
}

std::vector<std::int32_t> SalesController::GetGamesOnSaleIDs() const
{
    return _gamesOnSale;
}

bool SalesController::CheckGameOnSale(std::int32_t id) const
{
    return std::find(_gamesOnSale.begin(), _gamesOnSale.end(), id) != _gamesOnSale.end();
}

std::vector<PlayerConsole> SalesController::GetConsolesOnSale() const
{
    std::vector<PlayerConsole> consoles;
    consoles.reserve(_consolesOnSale.size());
    for (const std::int32_t id : _consolesOnSale)
        consoles.push_back(CompanyDataController::GetConsole(id));
    return consoles;
}

std::vector<std::int32_t> SalesController::GetConsolesOnSaleIDs() const
{
    return _consolesOnSale;
}

bool SalesController::CheckConsoleOnSale(std::int32_t id) const
{
    return std::find(_consolesOnSale.begin(), _consolesOnSale.end(), id) != _consolesOnSale.end();
}

bool SalesController::CheckConsoleOnSale(const std::string& title) const
{
    return std::any_of(_consolesOnSale.begin(), _consolesOnSale.end(),
        [&title](std::int32_t id) { return CompanyDataController::GetConsole(id).title == title; });
}

// The day.

void SalesController::DailyUpdate()
{
    const std::size_t products = _gamesOnSale.size() + _consolesOnSale.size();
    // The table only grows and is reused from day to day. Rows past today's product count may hold
    // old data, which is why OrderCards is told how many rows to use.
    if (_revenuesArray.size() < products)
        _revenuesArray.resize(products);

    // Runs before the day's income is booked, so it judges the company by the balance left from
    // before today's sales.
    UpdateSaveCompanyMultiplier();

    const std::int32_t firstWeek = Conversions::Truncate(Balance::GetFloat("first_week_days", 7));
    const float successful = Balance::GetFloat("successful_release_rating_threshold", 8.5f);
    const std::int32_t effectiveness = _services.GamesOnSaleEffectiveness();

    // A listener may stop a product's sales; the day runs over the products on sale when it began.
    const std::vector<std::int32_t> games = _gamesOnSale;
    const std::vector<std::int32_t> consoles = _consolesOnSale;
    std::int64_t gamesRevenue = 0;
    std::int64_t consolesRevenue = 0;
    std::int64_t fans = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const std::int32_t id = games[i];
        Game& game = CompanyDataController::GetGameForUpdate(id);
        const DaySale sale = UpdateSaleGame(game, effectiveness);
        // The row keeps the index into the day's copied list, not the product's id; OrderCards
        // turns it back into an id using the same copies. Games fill the first rows and consoles
        // follow.
        _revenuesArray[i] = { false, static_cast<std::int32_t>(i), sale.revenue, sale.fans };
        // The sale has already counted today in daysOnSale. Testing for equality rather than "at
        // least" posts the news on one day only instead of on every day after the first week.
        if (game.daysOnSale == firstWeek)
            PostFirstWeekNews(game, id, successful);
        ON_GAME_REVENUE_UPDATED().emit(game, id);
        gamesRevenue += sale.revenue;
        fans += sale.fans;
    }
    for (std::size_t i = 0; i < consoles.size(); ++i) {
        const std::int32_t id = consoles[i];
        PlayerConsole& console = CompanyDataController::GetConsoleForUpdate(id);
        const DaySale sale = UpdateSaleConsole(console, effectiveness);
        _revenuesArray[games.size() + i] = { true, static_cast<std::int32_t>(i), sale.revenue, sale.fans };
        // The panel is asked for on each day that ends with the stock sold out, not only on the
        // first.
        if (console.copiesSold >= console.copiesProduced)
            _services.ShowConsoleAdditionalCopiesPanel(console);
        if (console.daysOnSale == firstWeek && console.rating >= successful)
            PostFirstWeekNews(console);
        ON_CONSOLE_REVENUE_UPDATED().emit(console, id);
        consolesRevenue += sale.revenue;
        fans += sale.fans;
    }

    // Income and fans are summed over the loops and booked once per kind after the cards are
    // ordered, so listeners called during the loops still see the balance without today's sales.
    OrderCards(games.size() + consoles.size(), games, consoles);

    FinancesController::AddMoney(gamesRevenue, FinancesController::IncomeType::Game);
    FinancesController::AddMoney(consolesRevenue, FinancesController::IncomeType::Consoles);
    FinancesController::AddFans(fans);
}

void SalesController::OrderCards(
    std::size_t used, const std::vector<std::int32_t>& games, const std::vector<std::int32_t>& consoles)
{
    const auto end = _revenuesArray.begin() + static_cast<std::ptrdiff_t>(used);
    // Highest revenue comes first. The stable sort leaves products with equal revenue in table
    // order, games before consoles, so cards that earn the same, such as several with 0, do not
    // swap places for no reason.
    std::stable_sort(
        _revenuesArray.begin(), end, [](const DayRevenue& a, const DayRevenue& b) { return a.revenue > b.revenue; });
    std::vector<SaleCard> order;
    order.reserve(used);
    for (auto entry = _revenuesArray.begin(); entry != end; ++entry) {
        const auto position = static_cast<std::size_t>(entry->position);
        const SaleCard card { entry->isConsole, entry->isConsole ? consoles.at(position) : games.at(position) };
        // A product whose sales a listener stopped during the day has no card any more.
        if (std::find(_cards.begin(), _cards.end(), card) != _cards.end())
            order.push_back(card);
    }
    _cards = std::move(order);
    ON_SALE_CARDS_ORDERED().emit(_cards, Balance::GetFloat("sale_panels_update_delay", 0.5f));
}

void SalesController::PostFirstWeekNews(const Game& game, std::int32_t id, float threshold)
{
    // Id 0 is the company's first game, which gets its news whatever its rating. Later games need
    // at least the threshold: at 8.5, a game rated 8.4 posts nothing.
    const bool first = id == 0;
    if (!first && game.rating < threshold)
        return;
    MarketNews news;
    news.type = "game_release";
    news.titleKey = first ? "company_first_game_title" : "company_successful_game_title";
    news.textKey = first ? "company_first_game_text" : "company_sucessful_game_text";
    news.iconKey = first ? CompanyDataController::GetCompanyLogoKey() : std::string();
    news.parameters = { CompanyDataController::GetCompanyName(), game.title, fmt::format("{}", game.rating),
        StringUtility::FormatInt(game.copiesSold) };
    news.aboutPlayer = true;
    _services.AddNew(news);
}

void SalesController::PostFirstWeekNews(const PlayerConsole& console)
{
    MarketNews news;
    news.type = "player_console_release";
    news.titleKey = "company_successful_console_title";
    news.textKey = "company_successful_console_text";
    // The title comes before the company name here, while the game news has them the other way
    // round. The order has to match what the console text expects.
    news.parameters = { console.title, CompanyDataController::GetCompanyName(), fmt::format("{}", console.rating),
        StringUtility::FormatInt(console.copiesSold) };
    news.aboutPlayer = true;
    _services.AddNew(news);
}

void SalesController::UpdateSaveCompanyMultiplier()
{
    // On Hard the multiplier is left exactly as it is, neither raised nor lowered.
    const SaveInfo::Difficulty difficulty = SavesController::GetDifficulty();
    if (difficulty == SaveInfo::Difficulty::Hard)
        return;
    // HasProject is tested first because the current project is dereferenced right after it.
    const bool projectAdvanced = CompanyDataController::HasProject()
        && CompanyDataController::GetCurrentProject()->stage
            >= Conversions::Truncate(Balance::GetFloat("save_company_threshold_stage", 2));
    const bool doingWell = FinancesController::Balance() >= Balance::GetLong("save_company_threshold_balance", 250000)
        || projectAdvanced;
    const float k = _saveCompanyMultiplier;
    // A company that does well and has no bonus left needs no change; from here on the multiplier
    // either falls back towards 1 or rises.
    if (doingWell && k <= 1)
        return;
    float next = 0;
    float cap = 0;
    if (doingWell) {
        next = k - Balance::GetFloat("save_company_decrease_rate", 0.02f);
        cap = Balance::GetFloat("save_company_max_normal", 10);
    } else if (difficulty == SaveInfo::Difficulty::Vantor) {
        next = k + Balance::GetFloat("save_company_increase_rate_vantor", 0.02f);
        cap = Balance::GetFloat("save_company_max_vantor", 1.5f);
    } else {
        next = k + Balance::GetFloat("save_company_increase_rate_default", 0.075f);
        cap = Balance::GetFloat("save_company_max_default", 1.25f);
    }
    // The result stays between 1 and the cap. With the numbers given above, a struggling company
    // on the default branch goes 1, 1.075, 1.15, 1.225 and then 1.25, where the cap cuts 1.3. Once
    // it does well, each day takes 0.02 off, and 1.01 ends at 1, not 0.99.
    _saveCompanyMultiplier = next < 1 ? 1 : std::min(next, cap);
}

// Going on sale.

void SalesController::SetGameStartPopularity(Game& game, std::int32_t hype)
{
    const float trending = Balance::GetFloat("trending_start_multiplier", 1.1f);
    const float tg = GameStateController::CheckTrendingGenre(game.genres) ? trending : 1.0f;
    const float tt = GameStateController::CheckTrendingTheme(game.themes) ? trending : 1.0f;
    // Hype must not be negative: std::pow with a negative base and a fractional power such as 0.5
    // gives NaN.
    const float h = static_cast<float>(hype);
    // Trends count twice, as flat points and as a factor on the rating part. With the numbers
    // given here, hype 100 and rating 8 without a trend give 20 + 1.5 * 5 * 8 = 80. With genre and
    // theme both trending it is 10 + 20 + 1.21 * 60, about 102.6 before it is truncated.
    const float popularity = (tg - 1 + tt - 1) * Balance::GetFloat("trending_bonus_multiplier", 50)
        + h / Balance::GetFloat("hype_add_points_divisor", 5)
        + tt * tg
            * (1
                + std::pow(h / Balance::GetFloat("hype_divisor", 100), Balance::GetFloat("hype_power", 0.5f))
                    / Balance::GetFloat("hype_multiplier_base", 2))
            * Balance::GetFloat("start_popularity_rating_multiplier", 5) * game.rating;
    game.popularity = Conversions::Truncate(popularity);
}

void SalesController::SetConsoleStartPopularity(PlayerConsole& console, std::int32_t hype)
{
    const float h = static_cast<float>(hype);
    // The game formula without the trend terms, and with a rating multiplier of its own. Hype 100
    // and rating 8 give 20 + 60 = 80 here as well, and hype must again not be negative.
    const float popularity = h / Balance::GetFloat("hype_add_points_divisor", 5)
        + (1
              + std::pow(h / Balance::GetFloat("hype_divisor", 100), Balance::GetFloat("hype_power", 0.5f))
                  / Balance::GetFloat("hype_multiplier_base", 2))
            * Balance::GetFloat("console_start_popularity_rating_multiplier", 5) * console.rating;
    console.popularity = Conversions::Truncate(popularity);
}

float SalesController::GetGameRecommendedPrice(const Game& game)
{
    // The price the market expects: the game's quality, its size, its multiplayer and its trading, within the
    // price range.
    const float quality
        = std::pow(static_cast<float>(game.technology + game.design), Balance::GetFloat("price_quality_power", 0.5f));
    const float size = Balance::PriceGameSizeMultiplier(game.gameSize);
    const float multiplayer = PostProductionStageController::GetMultiplayerPopularityMultiplayer(game.multiplayer);
    const float cloud = SalesCopies::HasCloudTrading(game.cloudFeatures)
        ? Balance::GetFloat("cloud_trading_price_multiplier", 1.2f)
        : 1.0f;
    // Only half of the multiplayer bonus reaches the price: a multiplier of 1.4 counts as 1.2.
    // Technology 9 and design 16 give a quality of 5; with a size multiplier of 1, that
    // multiplayer bonus and cloud trading at 1.2, the price is 5 * 1.2 * 1.2 = 7.2. The limits
    // apply before rounding.
    const float price = std::clamp(quality * size * (1 + (multiplayer - 1) * 0.5f) * cloud,
        Balance::GetFloat("min_game_price", 1), Balance::GetFloat("max_game_price", 10));
    return CustomMath::Round(price, 1);
}

float SalesController::GetEffectiveSalesMultiplier()
{
    // Without an upgrades instance the plain multiplier is used. Otherwise each research level
    // adds 5 percent of it, so level 3 turns 1 into 1.15.
    if (!Upgrades::Exists())
        return _salesMultiplier;
    return _salesMultiplier * (1 + 0.05f * static_cast<float>(Upgrades::GetSpecialResearchLevel("sales_boost")));
}

void SalesController::ResetMultipliers()
{
    // These values are static, so a new controller does not reset them; without this call, or a
    // load that overwrites them, they carry over from the game played before.
    _crisisMultiplier = 1;
    _difficultyMultiplier = 1;
    _saveCompanyMultiplier = 1;
    _salesMultiplier = 1;
    _fansMultiplier = 1;
}

// The week.

void SalesController::WeeklyUpdate()
{
    _gameStopSales.clear();
    _consoleStopSales.clear();
    // A running copy of the balance. Each accepted fee lowers it, so later products are tested
    // against what is left, and games are served before consoles. The real money moves once per
    // kind, after both loops.
    std::int64_t balance = FinancesController::Balance();
    const std::int32_t effectiveness = _services.GamesOnSaleEffectiveness();
    const std::int64_t loanLimit = FinancesController::MaxLoan();
    const float platforms = Balance::GetFloat("default_platforms_popularity", 50);

    // The newest products are tested first, so that when money is short the oldest stop.
    const auto pay = [&balance, loanLimit](std::int64_t fee, std::int64_t& fees) {
        // The balance may fall to the loan limit but not below it: with 1000 in hand and a limit
        // of 5000, a fee of 6000 passes and 6001 does not. A fee below 1 passes even when the
        // company is already past the limit. A refused fee leaves the copy untouched, so an older,
        // cheaper product may still be paid for.
        if (fee >= 1 && balance - fee < -loanLimit)
            return false;
        balance -= fee;
        fees += fee;
        return true;
    };
    std::int64_t gamesFees = 0;
    for (auto id = _gamesOnSale.rbegin(); id != _gamesOnSale.rend(); ++id) {
        Game& game = CompanyDataController::GetGameForUpdate(*id);
        // Opens the revenue entry of the next week, also for a game whose sales end in this same
        // update.
        game.revenue.push_back(0);
        // The two tests are independent: a game that has lost its popularity still pays its fee
        // this week. If it fails both, its id is listed twice, and the second StopGameSales finds
        // nothing and returns.
        if (UpdateGamePopularity(game, platforms, static_cast<float>(effectiveness)))
            _gameStopSales.push_back(*id);
        if (!pay(game.serviceFee, gamesFees))
            _gameStopSales.push_back(*id);
    }
    std::int64_t consolesFees = 0;
    for (auto id = _consolesOnSale.rbegin(); id != _consolesOnSale.rend(); ++id) {
        PlayerConsole& console = CompanyDataController::GetConsoleForUpdate(*id);
        console.revenue.push_back(0);
        if (UpdateConsolePopularity(console, static_cast<float>(effectiveness)))
            _consoleStopSales.push_back(*id);
        if (!pay(console.serviceFee, consolesFees))
            _consoleStopSales.push_back(*id);
    }

    if (gamesFees > 0) {
        FinancesController::RemoveMoney(gamesFees, FinancesController::ExpenseType::GamesMaintenance, true);
        _services.ShowExpense("games_maintenance", gamesFees, true);
    }
    if (consolesFees > 0) {
        FinancesController::RemoveMoney(consolesFees, FinancesController::ExpenseType::ConsolesMaintenance, true);
        _services.ShowExpense("consoles_maintenance", consolesFees, true);
    }
    // Sales end only now because stopping erases from the lists that the loops above walk.
    for (const std::int32_t id : _gameStopSales)
        StopGameSales(id);
    for (const std::int32_t id : _consoleStopSales)
        StopConsoleSales(id);
}

// Loading and saving.

void SalesController::LoadData()
{
    // Everything connected to these four signals is dropped, so listeners have to connect after
    // the load. The card signals keep theirs, and the cards rebuilt below are announced through
    // them.
    ON_COPIES_SOLD().clear();
    ON_CONSOLE_COPIES_SOLD().clear();
    ON_GAME_REVENUE_UPDATED().clear();
    ON_CONSOLE_REVENUE_UPDATED().clear();

    // Without a stored file the defaults stand: nothing on sale and all three multipliers at 1.
    Data data;
    std::string json;
    if (SavesController::TryGetFile(FileKey, json))
        data = RecordJson::FromText<Data>(json);
    // All ids are checked before any member is replaced, so a throw leaves the lists, cards and
    // multipliers as they were. Valid ids run from 0 to the count minus 1.
    const std::int32_t games = CompanyDataController::GetGamesNumber();
    const std::int32_t consoles = CompanyDataController::GetConsolesNumber();
    for (const std::int32_t id : data.gamesOnSale)
        if (id < 0 || id >= games)
            throw std::out_of_range(fmt::format("The game {} on sale is not among the company's {} games", id, games));
    for (const std::int32_t id : data.consolesOnSale)
        if (id < 0 || id >= consoles)
            throw std::out_of_range(
                fmt::format("The console {} on sale is not among the company's {} consoles", id, consoles));
    _gamesOnSale = std::move(data.gamesOnSale);
    _consolesOnSale = std::move(data.consolesOnSale);
    // A stored 0 is taken as 1, since a factor of 0 would wipe out whatever it multiplies.
    _crisisMultiplier = data.crisisMutliplier != 0 ? data.crisisMutliplier : 1;
    _salesMultiplier = data.salesMultiplier != 0 ? data.salesMultiplier : 1;
    _fansMultiplier = data.fansMultiplier != 0 ? data.fansMultiplier : 1;

    _cards.clear();
    for (const std::int32_t id : _gamesOnSale)
        AddCard({ false, id }, false);
    for (const std::int32_t id : _consolesOnSale)
        AddCard({ true, id }, false);

    // Dropping the earlier connection first keeps a second load from writing the data twice on
    // every save.
    _saveConnection.disconnect();
    _saveConnection = SavesController::OnSaveEvent().connect([this] { SaveData(); });
}

void SalesController::StartScene()
{
    switch (SavesController::GetDifficulty()) {
    case SaveInfo::Difficulty::Hard:
        _difficultyMultiplier = Balance::GetFloat("difficulty_hard_multiplier", 0.8f);
        break;
    case SaveInfo::Difficulty::Vantor:
        _difficultyMultiplier = Balance::GetFloat("difficulty_vantor_multiplier", 1.25f);
        break;
    default:
        _difficultyMultiplier = 1;
        break;
    }
    // This multiplier is not part of Data; it has a key of its own in the save and starts at 1
    // when a save has none. SaveData therefore does not write it, and the slot connected below
    // does.
    _saveCompanyMultiplier = SavesController::GetFloat(SaveCompanyMultiplierKey, 1);
    _sceneSaveConnection.disconnect();
    _sceneSaveConnection = SavesController::OnSaveEvent().connect(
        [] { SavesController::SetFloat(SaveCompanyMultiplierKey, _saveCompanyMultiplier); });
}

void SalesController::SaveData() const
{
    Data data;
    data.gamesOnSale = _gamesOnSale;
    data.consolesOnSale = _consolesOnSale;
    data.crisisMutliplier = _crisisMultiplier;
    data.salesMultiplier = _salesMultiplier;
    data.fansMultiplier = _fansMultiplier;
    SavesController::SetFile(FileKey, RecordJson::ToText(data));
}

void SalesController::OpenGameHistory(std::int32_t id)
{
    _services.OpenGameHistory(id);
}

} // namespace brannoch
