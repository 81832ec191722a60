/*
 * Backs the companies app with a list, a card and the pages behind it, all held as ready-made
 * values that QML reads. Opening a row or the player's own company sets _cardPlayer and _cardKey,
 * ShowCompanyInfo() turns that choice into the snapshot _card and its texts, and SetLevel() then
 * switches the page. The games and platforms pages look the rival up again by key, while news and
 * the sale price come from the snapshot. While the app is open beyond its list, each balance
 * change rebuilds the card.
 */
#include "CompaniesAppScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/data/CompanyGame.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamingPlatform.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/math/CustomMath.h"
#include "core/text/FontsController.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/audio/Feedback.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompanyValue.h"
#include "market/companiesapp/CompaniesAppServices.h"
#include "market/companiesapp/CompaniesRanking.h"
#include "market/companiesapp/CompanyFigures.h"
#include "market/companiesapp/CompanyNewsText.h"
#include "market/companiesapp/CompanyRebranding.h"
#include "market/companiesapp/CompanySale.h"
#include "market/companiesapp/PlayerCompanyInfo.h"
#include "market/names/GameReleasesController.h"
#include "platform/time/Tweener.h"

#include <QVariantMap>
#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {

std::string Text(const std::string& key)
{
    return LanguageController::GetString(key);
}

std::string Short(std::int64_t value)
{
    return StringUtility::ToFormattedString3Symbols(value);
}

/// A bar's fill: the figure over the market's largest, nothing for an empty market.
qreal Fraction(std::int64_t value, std::int64_t maximum)
{
    // Also keeps the division below from a zero divisor; a negative figure draws an empty bar.
    if (maximum <= 0 || value <= 0)
        return 0;
    // Dividing as floating point matters: 250 of 1000 gives 0.25, where integers would give 0. A
    // figure above the maximum is held at 1.
    return std::clamp(
        static_cast<qreal>(static_cast<long double>(value) / static_cast<long double>(maximum)), 0.0, 1.0);
}

std::int32_t Today()
{
    return TimeController::Exists() ? TimeController::GetDateDays() : 0;
}

} // namespace

CompaniesAppScreen::CompaniesAppScreen(QObject* parent)
    : QObject(parent)
{
    _connections.push_back(FinancesController::OnBalanceChanged().connect([this](std::int64_t) {
        // Relies on the order of Level: List comes first, so every later level counts as having a
        // card behind it.
        if (_open && _level >= Card)
            ShowCompanyInfo();
    }));
}

CompaniesAppScreen::~CompaniesAppScreen()
{
    // A pending rebranding hint holds this, as does the balance handler, so both must be dropped
    // before the object goes.
    Tweener::Instance().Kill(this);
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

QString CompaniesAppScreen::playerLogo() const
{
    return CompanyDataController::Exists() ? Q(CompanyDataController::GetCompanyLogoKey()) : QString();
}

QString CompaniesAppScreen::playerTitle() const
{
    return CompanyDataController::Exists() ? Q(CompanyDataController::GetCompanyName()) : QString();
}

QString CompaniesAppScreen::playerFont() const
{
    QString family;
    Guarded("Showing the company's lettering", [&] {
        if (CompanyDataController::Exists())
            family = Q(FontsController::GetFont(CompanyDataController::GetCompanyFontId()).family);
    });
    return family;
}

QColor CompaniesAppScreen::playerColor1() const
{
    // The fallback is a default QColor, which Qt treats as invalid.
    return CompanyDataController::Exists() ? ToQColor(CompanyDataController::GetCompanyLogoGradientData().color1)
                                           : QColor();
}

QColor CompaniesAppScreen::playerColor2() const
{
    return CompanyDataController::Exists() ? ToQColor(CompanyDataController::GetCompanyLogoGradientData().color2)
                                           : QColor();
}

qreal CompaniesAppScreen::playerAngle() const
{
    return CompanyDataController::Exists() ? CompanyDataController::GetCompanyLogoGradientData().angle : 0;
}

QString CompaniesAppScreen::playerEstablished() const
{
    return Q(fmt::format(
        fmt::runtime(Text("companies_established")), TimeController::Exists() ? TimeController::StartYear() : 0));
}

QString CompaniesAppScreen::cardKey() const
{
    return Q(_cardKey);
}

QString CompaniesAppScreen::cardLogo() const
{
    return Q(_card.logo);
}

QString CompaniesAppScreen::cardTitle() const
{
    return Q(_card.title);
}

std::int64_t CompaniesAppScreen::PlayerValue() const
{
    return CompanyValue::GetCompanyPrice();
}

// Builds a Company for the player in the same shape as a rival's, so ranking, figures and card can
// handle both alike. It is made anew on each call and is never a reference into stored data.
Company CompaniesAppScreen::PlayerRecord() const
{
    return PlayerCompanyInfo::Make(CompaniesAppServices::Current(), PlayerValue());
}

void CompaniesAppScreen::open()
{
    Guarded("Opening the companies app", [this] {
        // Set before the list is built; until then the balance handler leaves the card alone.
        _open = true;
        SetLevel(List);
        UpdateList();
        UpdateTotalGraphs();
        TutorialController::ShowTip("companies");
    });
}

void CompaniesAppScreen::close()
{
    _open = false;
    Tweener::Instance().Kill(this);
    // Returning to the list here means the next opening does not start on an old card or subpage.
    SetLevel(List);
}

void CompaniesAppScreen::SetLevel(Level level)
{
    // An unchanged level raises no signal, so callers may set it freely.
    if (_level == level)
        return;
    _level = level;
    Q_EMIT levelChanged();
}

// Rebuilds the ranking and the player's summary from current data. _rowCompanies and _rowPlayer
// are filled in step with the rows shown, because openCompanyInfo() uses a row's index to look
// into both.
void CompaniesAppScreen::UpdateList()
{
    const std::vector<Company> rivals = CompaniesController::GetCompanies();
    const Company player = PlayerRecord();
    const std::int32_t today = Today();
    const std::int64_t maxPrice = CompanyValue::GetMaxCompanyPrice();
    const std::int64_t maxFans = CompanyValue::GetMaxCompanyFans();
    const std::int64_t maxIncome = CompanyValue::GetMaxCompanyAnnualRevenue();

    _rowCompanies.clear();
    _rowPlayer.clear();
    QVariantList rows;
    int position = 0;
    for (CompaniesRanking::Row& row : CompaniesRanking::Rows(rivals, player)) {
        const std::int64_t income = CompanyFigures::AnnualIncome(row.company, today);
        QVariantMap map;
        map["player"] = row.player;
        // The player's own row counts as owned too, though its bought flag is not consulted.
        map["owned"] = row.player || row.company.bought;
        // Ranks are shown from one: position 0 reads "1.".
        map["position"] = QString::number(position + 1) + ".";
        map["logo"] = Q(row.company.logo);
        map["title"] = Q(row.company.title);
        map["valueBar"] = Fraction(row.company.companyPrice, maxPrice);
        map["fansBar"] = Fraction(row.company.fans, maxFans);
        map["incomeBar"] = Fraction(income, maxIncome);
        map["valueText"] = Q("<sprite=0> " + Short(row.company.companyPrice));
        map["fansText"] = Q("<sprite=1> " + Short(row.company.fans));
        map["incomeText"] = Q("<sprite=0> " + Short(income) + "/" + Text("year"));
        rows.push_back(map);
        _rowPlayer.push_back(row.player);
        // The move empties the row's company, so it has to follow the last read of it.
        _rowCompanies.push_back(std::move(row.company));
        ++position;
    }

    // The player's summary and his ranks.
    std::vector<std::int64_t> prices;
    // These lists hold the rivals' figures alone; the player's own figure is handed to Rank()
    // separately.
    std::vector<std::int64_t> fans;
    std::vector<std::int64_t> revenues;
    for (const Company& rival : rivals) {
        prices.push_back(rival.companyPrice);
        fans.push_back(rival.fans);
        revenues.push_back(CompanyFigures::RevenueSum(rival));
    }
    const std::int64_t playerRevenue = CompanyFigures::RevenueSum(player);
    _summary.clear();
    _summary["valueBar"] = Fraction(player.companyPrice, maxPrice);
    _summary["fansBar"] = Fraction(player.fans, maxFans);
    _summary["incomeBar"] = Fraction(playerRevenue, maxIncome);
    _summary["valueText"] = Q(fmt::format("{0} {1}: {2} (№{3})", "<sprite=0>", Cap("company_price"),
        Short(player.companyPrice), CompanyFigures::Rank(player.companyPrice, prices)));
    _summary["fansText"] = Q(fmt::format("{0} {1}: {2} (№{3})", "<sprite=1>", Cap("fans_number"), Short(player.fans),
        CompanyFigures::Rank(player.fans, fans)));
    _summary["incomeText"] = Q(fmt::format("{0} {1}: {2}$/{3} (№{4})", "<sprite=0>", Cap("annual_income"),
        Short(playerRevenue), Text("year"), CompanyFigures::Rank(playerRevenue, revenues)));
    // The page rebuilds its rows on rowsChanged, so equal content is kept quiet. listChanged goes
    // out regardless, since the summary and the player's brand depend on it.
    if (rows != _rows) {
        _rows = std::move(rows);
        Q_EMIT rowsChanged();
    }
    Q_EMIT listChanged();
}

void CompaniesAppScreen::UpdateTotalGraphs()
{
    if (!TimeController::Exists())
        return;
    // Totals are worked out once per game month. Both fields start at -1, so the first opening
    // computes them; a second opening in the same month returns here, and one in the next month
    // computes again.
    if (_totalsYear == TimeController::Year() && _totalsMonth == TimeController::Month())
        return;
    const CompaniesRanking::Totals totals
        = CompaniesRanking::MarketTotals(CompaniesController::GetCompanies(), PlayerRecord());
    _totalValues.clear();
    for (const std::int64_t value : totals.values)
        _totalValues.push_back(static_cast<double>(value));
    _totalRevenues.clear();
    for (const std::int64_t value : totals.revenues)
        _totalRevenues.push_back(static_cast<double>(value));
    _totalValueText = Q(Cap("total_market_value") + ": " + Short(totals.lastValue) + "$");
    _totalRevenueText = Q(Cap("total_revenue_last_12_months") + ": " + Short(totals.revenueSum) + "$");
    // Stored after the totals are built, so the month is not marked as done before its values
    // exist.
    _totalsYear = TimeController::Year();
    _totalsMonth = TimeController::Month();
    Q_EMIT totalsChanged();
}

void CompaniesAppScreen::openCompanyInfo(int index)
{
    Guarded("Opening a company's card", [&] {
        const std::size_t row = static_cast<std::size_t>(index);
        // The sign test comes first: -1 has already turned into a huge unsigned number, and at()
        // is reached with a valid row only.
        if (index < 0 || row >= _rowCompanies.size())
            return;
        _cardPlayer = _rowPlayer.at(row);
        // A rival is remembered by key rather than by row, so the card still finds it after the
        // list is reordered. The player has no key here, and _cardPlayer tells the two apart.
        _cardKey = _cardPlayer ? std::string() : _rowCompanies.at(row).key;
        _buyClicked = false;
        _rebrandingClicked = false;
        // Reads the four fields set above, so it must follow them; it also precedes the level
        // change so the card is filled when it appears.
        ShowCompanyInfo();
        SetLevel(Card);
    });
}

void CompaniesAppScreen::openPlayerInfo()
{
    Guarded("Opening the company's card", [&] {
        _cardPlayer = true;
        _cardKey.clear();
        _buyClicked = false;
        _rebrandingClicked = false;
        ShowCompanyInfo();
        SetLevel(Card);
    });
}

// Gives a copy, which stays valid whatever later happens to the directory's entry, or nothing when
// the key no longer matches a rival.
std::optional<Company> CompaniesAppScreen::ShownCompany() const
{
    if (_cardPlayer)
        return PlayerRecord();
    const Company* company = CompaniesController::GetCompany(_cardKey);
    if (!company)
        return std::nullopt;
    return *company;
}

// Recomputes every card value and is safe to call repeatedly: on opening, after a sale, on
// stepping back and on balance changes. Texts a first press has put on the buy or rebranding
// button survive it, since they are reset only while their clicked flag is off.
void CompaniesAppScreen::ShowCompanyInfo()
{
    const std::optional<Company> shown = ShownCompany();
    // A rival that cannot be found leaves the previous card untouched, with no signal.
    if (!shown)
        return;
    _card = *shown;
    const std::int32_t today = Today();
    const std::int64_t income = CompanyFigures::AnnualIncome(_card, today);
    _cardSubtitle = _cardPlayer ? playerEstablished() : Q(_card.country);
    const float share = _cardPlayer ? CompanyValue::GetPlayerMarketShare() : CompanyValue::GetMarketShare(_card);
    std::string state = fmt::format("• {0}: {1}$\n• {2}: {3}\n• {4}: {5}$\n• {6}: {7}%", Cap("company_price"),
        Short(_card.companyPrice), Cap("fans_number"), Short(_card.fans), Cap("annual_income"),
        StringUtility::ToFormattedString(income, true), Cap("market_share"), fmt::format("{:.1f}", share));
    // The player's company name passes through Escape before joining the text, so markup
    // characters in it are not read as tags.
    if (!_cardPlayer && _card.bought)
        state += "\n• " + Cap("owned_by") + " " + RichText::Escape(CompanyDataController::GetCompanyName());
    _cardState = Q(state);
    _cardChart.clear();
    _cardHasRevenue = false;
    for (const std::int64_t month : CompanyFigures::RevenueChart(_card, today)) {
        _cardChart.push_back(static_cast<double>(month));
        // Stays true once one month is above zero; a chart of zeros, or an empty one, leaves it
        // false.
        _cardHasRevenue = _cardHasRevenue || month > 0;
    }

    if (_cardPlayer) {
        _showBuy = false;
        _showOwned = false;
        // Games without a release date do not count, matching the filter in openGames(), so the
        // button does not lead to an empty page.
        _showGames = std::any_of(CompanyDataController::GetGamesList().begin(),
            CompanyDataController::GetGamesList().end(), [](const Game& game) { return !game.releaseDate.empty(); });
        _showPlatforms = false;
        if (!_rebrandingClicked)
            _rebrandingText = Q(Cap("rebranding"));
    } else {
        _showBuy = !_card.bought;
        _showOwned = _card.bought;
        _showGames = !_card.games.empty();
        _showPlatforms = !_card.consoles.empty();
        if (!_buyClicked)
            _buyText = Q(Cap("buy"));
        _sellText = Q("+" + Short(CompanySale::SalePrice(_card)) + "$");
    }
    // Any refresh withdraws a pending sale confirmation, including one caused by a balance change.
    _confirmingSale = false;
    _showNews = !_card.news.empty();
    Q_EMIT cardChanged();
}

// Fills one list from two sources. The player's games are shown in stored order without unreleased
// ones; a rival holds keys, which are walked from last to first, and keys that resolve to no game
// are skipped.
void CompaniesAppScreen::openGames()
{
    Guarded("Showing a company's games", [&] {
        _games.clear();
        if (_cardPlayer) {
            for (const Game& game : CompanyDataController::GetGamesList()) {
                if (game.releaseDate.empty())
                    continue;
                QVariantMap row;
                // The first theme picks the icon; the test for an empty list is needed because
                // front() on one is undefined.
                row["icon"] = Q(game.themes.empty() ? std::string("icon.star") : "theme." + game.themes.front());
                row["title"] = Q(game.title);
                row["date"] = Q("<sprite=3> " + game.releaseDate);
                row["rating"] = Q(fmt::format("{0}{1}", CustomMath::Round(game.rating, 1), "<sprite=4>"));
                _games.push_back(row);
            }
        } else if (const Company* company = CompaniesController::GetCompany(_cardKey)) {
            for (auto key = company->games.rbegin(); key != company->games.rend(); ++key) {
                const CompanyGame* game = GameReleasesController::GetGame(*key);
                if (!game)
                    continue;
                QVariantMap row;
                row["icon"] = Q(game->themes.empty() ? std::string("icon.star") : "theme." + game->themes.front());
                row["title"] = Q(game->title);
                row["date"] = Q("<sprite=3> " + game->releaseDate);
                row["rating"] = Q(fmt::format("{0}{1}", CustomMath::Round(game->rating, 1), "<sprite=4>"));
                _games.push_back(row);
            }
        }
        Q_EMIT listsChanged();
        SetLevel(Games);
    });
}

void CompaniesAppScreen::openConsoles()
{
    Guarded("Showing a company's platforms", [&] {
        _platforms.clear();
        const Company* company = CompaniesController::GetCompany(_cardKey);
        if (!company)
            return;
        for (auto key = company->consoles.rbegin(); key != company->consoles.rend(); ++key) {
            // Unknown keys are passed over before GetPlatform() is asked for them.
            if (!DataManager::CheckPlatform(*key))
                continue;
            const GamingPlatform& platform = DataManager::GetPlatform(*key);
            const bool available = GameStateController::CheckPlatformAvailable(*key);
            // An unavailable platform is not asked for its popularity and shows 0.
            const float popularity = available ? GameStateController::GetPlatformPopularity(*key) : 0.0f;
            QVariantMap row;
            row["icon"] = Q(platform.iconKey);
            row["title"] = Q(platform.title);
            row["date"] = Q("<sprite=3> " + GameStateController::GetPlatformReleaseDate(*key));
            row["available"] = available;
            // The bar takes 0 to 1 and the text a percentage: 37.5 fills 0.375 of the bar and
            // reads "37.5%".
            row["popularity"] = std::clamp(popularity / 100.0, 0.0, 1.0);
            row["popularityText"] = Q(
                fmt::format("{0}: {1}%", Cap("popularity"), fmt::format("{:.1f}", CustomMath::Round(popularity, 1))));
            _platforms.push_back(row);
        }
        Q_EMIT listsChanged();
        SetLevel(Platforms);
    });
}

void CompaniesAppScreen::openNews()
{
    Guarded("Showing a company's news", [&] {
        // Reversing a copy leaves the snapshot's own order intact; the last id comes first in the
        // text.
        std::vector<std::int32_t> ids = _card.news;
        std::reverse(ids.begin(), ids.end());
        std::string text;
        // Without the services the page still opens, with an empty text.
        if (const CompaniesAppServices* services = CompaniesAppServices::Current())
            text = CompanyNewsText::Compose(services->NewsEntries(ids));
        _newsText = Q(text);
        Q_EMIT listsChanged();
        SetLevel(News);
    });
}

int CompaniesAppScreen::buyButtonClicked()
{
    // Refusal is the default, so a missing or already bought company also returns 2, though
    // without the error sound.
    int result = 2;
    Guarded("Buying a company", [&] {
        const Company* company = CompaniesController::GetCompany(_cardKey);
        if (!company || company->bought)
            return;
        if (company->buyDelay <= 0) {
            // The level changes before the signal, so the panel is already current when it fills
            // itself for this key.
            SetLevel(Buy);
            Q_EMIT buyPanelOpened(Q(_cardKey));
            result = 0;
            return;
        }
        // With a delay of 5, the first press puts the 5 days on the button and returns 1; the
        // second plays the error and returns 2. The flag lasts until a card is opened anew or
        // back() leaves the purchase or rebranding page.
        if (!_buyClicked) {
            _buyClicked = true;
            _buyText = Q(fmt::format(fmt::runtime(Cap("unavailable_for_x_days")), company->buyDelay));
            Q_EMIT cardChanged();
            result = 1;
            return;
        }
        Feedback::Error();
    });
    return result;
}

void CompaniesAppScreen::sellButtonClick()
{
    // Asks for confirmation only; nothing is sold until confirmSellClick().
    _confirmingSale = true;
    Q_EMIT cardChanged();
}

void CompaniesAppScreen::confirmSellClick()
{
    Guarded("Selling a company", [&] {
        if (CompanySale::Sell(_cardKey))
            Feedback::Success();
        // Runs whether or not the sale went through, so the buttons follow the company's present
        // state and the confirmation goes away.
        ShowCompanyInfo();
    });
}

void CompaniesAppScreen::cancelSellClick()
{
    _confirmingSale = false;
    Q_EMIT cardChanged();
}

// Works in two presses. The first always shows a hint, the price or the remaining days, and
// returns 1, even when rebranding is possible. A second within RebrandingHintSeconds opens the
// page and returns 0 if the gate is open; otherwise it plays the error and returns 2.
int CompaniesAppScreen::rebrandingButtonClick()
{
    int result = 2;
    Guarded("Rebranding the company", [&] {
        const CompanyRebranding::Gate gate = CompanyRebranding::CheckGate();
        if (!_rebrandingClicked) {
            _rebrandingClicked = true;
            const int delay = CompanyDataController::GetRebrandingDelay();
            _rebrandingText = delay <= 0 ? Q("-" + StringUtility::ToFormattedString(CompanyRebranding::Cost) + "$")
                                         : Q(fmt::format(fmt::runtime(Cap("unavailable_for_x_days")), delay));
            Q_EMIT cardChanged();
            Tweener::Instance().Delay(this, RebrandingHintSeconds, [this] { RestoreRebrandingText(); });
            result = 1;
            return;
        }
        if (gate != CompanyRebranding::Gate::Open) {
            Feedback::Error();
            return;
        }
        // Without this the pending hint would still run out after the page opened and raise
        // rebrandingHintEnded over it.
        Tweener::Instance().Kill(this);
        _rebrandingClicked = false;
        _rebrandingText = Q(Cap("rebranding"));
        SetLevel(Rebranding);
        Q_EMIT rebrandingOpened();
        result = 0;
    });
    return result;
}

// Runs when the hint's time is up; clearing the flag makes the next press a first one again.
void CompaniesAppScreen::RestoreRebrandingText()
{
    _rebrandingClicked = false;
    _rebrandingText = Q(Cap("rebranding"));
    Q_EMIT cardChanged();
    Q_EMIT rebrandingHintEnded();
}

void CompaniesAppScreen::openLogoGrid()
{
    SetLevel(LogoGrid);
}

void CompaniesAppScreen::closeLogoGrid()
{
    // A call from any other level is ignored, so it cannot pull the app onto the rebranding page.
    if (_level == LogoGrid)
        SetLevel(Rebranding);
}

// From the logo grid, four calls lead to Rebranding, Card, List and then false; the first three
// return true.
bool CompaniesAppScreen::back()
{
    bool stays = true;
    Guarded("Stepping back in the companies app", [&] {
        switch (static_cast<Level>(_level)) {
        case Buy:
        case Rebranding:
            // Cleared before the refresh, or ShowCompanyInfo() would keep the blocked-days text on
            // the button.
            _buyClicked = false;
            ShowCompanyInfo();
            SetLevel(Card);
            break;
        case LogoGrid:
            SetLevel(Rebranding);
            break;
        case Games:
        case Platforms:
        case News:
            // These pages change nothing on the card, so it is shown again without a rebuild.
            SetLevel(Card);
            break;
        case Card:
            // A purchase, sale or rebranding may have happened behind the card, so the ranking is
            // rebuilt before it is seen.
            UpdateList();
            SetLevel(List);
            break;
        case List:
            stays = false;
            break;
        }
    });
    return stays;
}

} // namespace brannoch
