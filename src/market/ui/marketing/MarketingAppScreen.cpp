/*
 * Prepares the marketing app's data for the scene: a dashboard (page 0), the current project (1),
 * products on sale and the upgrades (3). Controllers own the figures; Refresh copies them into
 * members as ready text, fractions and row maps, then emits changed. While the app is open, a
 * change in marketing or in the balance runs Refresh again. Clicks and slider moves go the other
 * way: they are checked here, paid for where needed, and written to the controllers. Slider
 * positions run from 0 to 1 and are turned into whole steps before they become money or days.
 */
#include "MarketingAppScreen.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "core/text/StringUtility.h"
#include "interface/desktop/AppsManager.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/marketing/MarketingController.h"
#include "platform/time/Tweener.h"
#include "studio/research/Researches.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {

std::string Text(const std::string& key)
{
    return LanguageController::GetString(key);
}

std::string Money(std::int64_t value)
{
    return StringUtility::FormatInt(value) + "$";
}

std::string Percent(std::int32_t value)
{
    return std::to_string(value) + "%";
}

// A slider position as whole steps, cut down; the small allowance keeps a position set to a step on that step.
int Steps(qreal position, int steps)
{
    // Positions outside 0 to 1 are pulled to the nearer end. The allowance matters because 0.29 *
    // 100 comes out just below 29 in floating point and would otherwise be cut to 28.
    return Conversions::Truncate(std::clamp(static_cast<double>(position), 0.0, 1.0) * steps + 1e-6);
}

} // namespace

MarketingAppScreen::MarketingAppScreen(QObject* parent)
    : QObject(parent)
{
    // Changes are ignored while the app is closed, which costs nothing because open runs Refresh
    // itself. The unlock and open-project signals below are passed on even when closed.
    _connections.push_back(MarketingController::onChanged().connect([this] {
        if (_open)
            Refresh();
    }));
    _connections.push_back(MarketingController::APP_UNLOCKED_EVENT().connect([this] { Q_EMIT unlockedChanged(); }));
    _connections.push_back(MarketingController::onOpenCurrentProjectRequested().connect([this] { OpenOnProject(); }));
    _connections.push_back(FinancesController::OnBalanceChanged().connect([this](std::int64_t) {
        if (_open)
            Refresh();
    }));
}

MarketingAppScreen::~MarketingAppScreen()
{
    // The tweener and the signals hold callbacks with this screen's pointer, so both must be
    // released here.
    Tweener::Instance().Kill(this);
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

bool MarketingAppScreen::unlocked() const
{
    return MarketingController::IsAppUnlocked();
}

void MarketingAppScreen::open()
{
    Guarded("Opening the marketing app", [this] {
        if (!MarketingController::Exists())
            return;
        // Only the change from closed to open resets the clicks and starts the frame callback;
        // calling open again merely refreshes, so callbacks do not pile up.
        if (!_open) {
            _open = true;
            _clicks.Reset();
            Tweener::Instance().Kill(this);
            Tweener::Instance().Every(this, [this](float seconds) {
                // Read from the rows as last built, before the clicks advance. If an arming runs
                // out in this frame, the rows are still rebuilt once and the button loses its
                // armed look.
                const bool wasArmed = std::any_of(_upgrades.begin(), _upgrades.end(),
                    [](const QVariant& row) { return row.toMap().value("armed").toBool(); });
                _clicks.Frame(seconds);
                // Only the upgrades page shows armed buttons, so other pages are spared a rebuild
                // on every frame.
                if (wasArmed && _page == 3) {
                    RefreshUpgrades();
                    Q_EMIT changed();
                }
                return _open;
            });
        }
        Refresh();
        TutorialController::ShowTip("marketing");
    });
}

void MarketingAppScreen::close()
{
    _open = false;
    // The next plain opening therefore starts on the dashboard.
    _page = 0;
    Tweener::Instance().Kill(this);
    Q_EMIT pageChanged();
}

void MarketingAppScreen::openPage(int page)
{
    Guarded("Opening a marketing page", [this, page] {
        // Throws before _page is touched, so a bad number leaves the present page in place.
        if (page < 0 || page > 3)
            throw std::out_of_range("The marketing app has no page " + std::to_string(page));
        _page = page;
        Refresh();
        Q_EMIT pageChanged();
    });
}

bool MarketingAppScreen::back()
{
    // False means that the dashboard was already showing and nothing was left to go back to here.
    if (_page == 0)
        return false;
    openPage(0);
    return true;
}

void MarketingAppScreen::OpenOnProject()
{
    Guarded("Opening the marketing app on the project", [this] {
        if (!MarketingController::HasProject())
            return;
        // OpenApp is called only if another app, or none, is in front; if it fails, the page is
        // left as it was.
        if (AppsManager::OpenedApp() != MarketingController::AppKey
            && !AppsManager::OpenApp(MarketingController::AppKey))
            return;
        // Must be set before open, because the Refresh inside it picks the title by page.
        _page = 1;
        open();
        Q_EMIT pageChanged();
        Q_EMIT openedOnProject();
    });
}

void MarketingAppScreen::Refresh()
{
    if (!MarketingController::Exists())
        return;
    // All four groups are rebuilt whatever page is showing, so openPage can switch without finding
    // old data.
    RefreshDashboard();
    RefreshProject();
    RefreshOnSale();
    RefreshUpgrades();
    switch (_page) {
    case 1:
        _title = Q(MarketingController::CurrentProjectTitle());
        break;
    case 3:
        _title = Q(Cap("marketing_upgrades"));
        break;
    default:
        _title = Q(Cap("marketing"));
    }
    Q_EMIT changed();
}

void MarketingAppScreen::RefreshDashboard()
{
    const std::int32_t effectiveness = MarketingController::GetAverageEffectiveness();
    // The gauge wants a fraction and the label whole percent: 45 gives 0.45 and "45%".
    _effectiveness = effectiveness / 100.0;
    _effectivenessText = Q(Percent(effectiveness));
    _weeklyExpensesText = Q(Cap("weekly_expenses") + ": " + Money(MarketingController::GetWeeklyExpenses()));
    const float progress = MarketingController::GetUpgradesProgress();
    _upgradesProgress = progress;
    // Cut, not rounded: a progress of 0.756 shows as 75%.
    _upgradesProgressText = Q(Percent(Conversions::Truncate(progress * 100.0f)));

    const bool game = CompanyDataController::Exists() && CompanyDataController::HasProject();
    _hasProject = MarketingController::HasProject();
    // A project that marketing knows of while the company has no game project is taken to be a
    // console.
    _projectIsConsole = _hasProject && !game;
    _projectLogo = game && CompanyDataController::GetCurrentProject()
        ? Q(CompanyDataController::GetCurrentProject()->game.logo)
        : QString();
    _projectTitle = Q(MarketingController::CurrentProjectTitle());
    _projectHypeText = MarketingController::CheckCurrentProjectAnnounced()
        ? Q(fmt::format("{0}: {1}%", Cap("hype"), MarketingController::GetCurrentProjectHype()))
        : Q(Cap("not_announced"));

    const std::vector<MarketedProduct> products = MarketingController::ProductsByPopularity();
    _hasProducts = !products.empty();
    std::string text = "<b>" + Cap("on_sale") + "</b>";
    for (const MarketedProduct& product : products)
        text += fmt::format(
            "\n• {0} ({1}: {2}%)", RichText::Escape(product.title), Text("popularity"), product.popularity);
    _productsText = Q(text);
}

void MarketingAppScreen::RefreshProject()
{
    _balanceText = Q(Cap("balance") + ": " + FinancesController::GetBalanceString());
    _balance = FinancesController::GetShownBalance();
    _balanceFormat = Q(Cap("balance") + ": {0}$");
    _hypeValue = MarketingController::GetCurrentProjectHype();
    const bool game = CompanyDataController::Exists() && CompanyDataController::HasProject();
    const GameProject* project = game ? CompanyDataController::GetCurrentProject() : nullptr;
    // Holds only for a game project still at stage 0 or below; a console project never sets it.
    _announcementUnavailable = project && project->stage <= 0;
    // The states are tested from the furthest stage back, and the first match wins: 4 announced, 3
    // prepared, 2 preparing, 1 can be announced, 0 none of these. startPreparation relies on 1.
    if (MarketingController::CheckCurrentProjectAnnounced())
        _projectState = 4;
    else if (MarketingController::CheckCurrentProjectAnnouncementPrepared())
        _projectState = 3;
    else if (MarketingController::CheckCurrentProjectAnnouncementPreparing())
        _projectState = 2;
    else if (MarketingController::HasAnnounceableProject())
        _projectState = 1;
    else
        _projectState = 0;
    _preparationText = Q(fmt::format("{0} ({1}: {2})...", Cap("preparing_announcement"), Text("days_left"),
        MarketingController::GetCurrentProjectAnnouncementPreparationDaysLeft()));
    _preparationProgress = MarketingController::GetCurrentProjectAnnouncementPreparationProgress();
    _projectExpensesText = Q(Cap("weekly_expenses") + ": " + Money(MarketingController::GetCurrentProjectExpenses()));
    // Weekly budgets can be set only after the announcement, so the rows stay empty in the other
    // states.
    _projectSliders = _projectState == 4 ? Sliders(false) : QVariantList();
}

void MarketingAppScreen::RefreshOnSale()
{
    // The list is built anew each time; without the clear, every refresh would add the same
    // products again.
    _products.clear();
    for (const MarketedProduct& product : MarketingController::ProductsByPopularity()) {
        QVariantMap row;
        row["icon"] = product.console ? "icon.console" : "icon.gameplay";
        row["title"] = Q(product.title);
        row["popularity"] = product.popularity / 100.0;
        row["text"] = Q(Percent(product.popularity));
        _products.push_back(row);
    }
    const std::int32_t effectiveness = MarketingController::GetGamesOnSaleEffectiveness();
    _onSaleEffectiveness = effectiveness / 100.0;
    _onSaleEffectivenessText = Q(Percent(effectiveness));
    _onSaleExpensesText = Q(Cap("weekly_expenses") + ": " + Money(MarketingController::GetGamesOnSaleExpenses()));
    _onSaleSliders = Sliders(true);
}

QVariantList MarketingAppScreen::Sliders(bool onSale) const
{
    QVariantList rows;
    for (const MarketingController::MarketingType& type : MarketingController::MarketingTypes()) {
        const std::int32_t level = MarketingController::GetUpgradeLevel(type);
        // A negative level marks a channel that is still locked, and it gets no slider. Levels
        // count from 0 but are shown from 1.
        if (level < 0)
            continue;
        const std::int32_t budget = onSale ? MarketingController::GetGamesOnSaleExpenses(type.key)
                                           : MarketingController::GetCurrentProjectExpenses(type.key);
        QVariantMap row;
        row["key"] = Q(type.key);
        row["icon"] = Q(type.iconKey);
        row["title"] = Q(fmt::format("{0} ({1} {2})", Cap(type.titleKey), Text("level"), level + 1));
        row["position"] = FundingPosition(budget, type.expensesMultiplier);
        row["text"] = Q(StringUtility::FormatInt(budget) + "$/" + Text("week"));
        rows.push_back(row);
    }
    return rows;
}

void MarketingAppScreen::RefreshUpgrades()
{
    _upgrades.clear();
    for (const MarketingController::MarketingType& type : MarketingController::MarketingTypes()) {
        const std::int32_t level = MarketingController::GetUpgradeLevel(type);
        QVariantMap row;
        row["key"] = Q(type.key);
        row["icon"] = Q(type.iconKey);
        // The armed mark comes from the click tracker, which is why the frame callback in open has
        // to rebuild these rows.
        row["armed"] = _clicks.Armed(type.key);
        std::string title = Cap(type.titleKey);
        // States are 2 for the top level, 1 for locked and 0 for upgradable. A row at the top
        // level carries no money or points entry.
        if (level >= MarketingController::MaxLevel) {
            title += fmt::format(": {0}", level + 1);
            row["state"] = 2;
            row["price"] = Q(Cap("max_level"));
        } else {
            std::int64_t money = 0;
            std::int32_t points = 0;
            if (level < 0) {
                row["state"] = 1;
                money = type.unlockPrice;
                points = type.unlockResearchPoints;
            } else {
                // Shows the present and the next level, counted from 1: level 0 reads "1 -> 2".
                title += fmt::format(": {0} -> {1}", level + 1, level + 2);
                row["state"] = 0;
                // Widened before multiplying, so a product above the 32-bit limit, such as 50,000
                // * 100,000, does not overflow. upgradeClick charges by the same formula, so the
                // two must change together.
                money
                    = static_cast<std::int64_t>(MarketingController::GetUpgradeMoney(level)) * type.expensesMultiplier;
                points = MarketingController::GetUpgradeResearchPoints(level);
            }
            row["price"] = Q(fmt::format("{0}<sprite=2>  &  {1}$", points, StringUtility::FormatInt(money)));
            // Stored as a double, the number type of QML's script side, which is exact for whole
            // numbers up to 2^53.
            row["money"] = static_cast<double>(money);
            row["points"] = points;
        }
        row["title"] = Q(title);
        _upgrades.push_back(row);
    }
    // Without the research controller the points show as 0, in line with upgradeClick, which then
    // treats them as short.
    _points = Researches::Exists() ? Researches::GetResearchPoints() : 0;
    _pointsText = Q(std::to_string(_points));
}

QString MarketingAppScreen::budgetText(qreal position) const
{
    return Q(Cap("budget") + ": " + Money(BudgetOf(position)));
}

QString MarketingAppScreen::timeText(qreal position) const
{
    return Q(fmt::format("{0}: {1} {2}", Cap("preparation_time"), DaysOf(position), Text("days")));
}

int MarketingAppScreen::BudgetOf(qreal position)
{
    // At least one step is charged, so position 0 costs 10,000 and a position of three steps costs
    // 30,000. The label and the payment both use this method and therefore agree.
    return std::max(1, Steps(position, BudgetSteps)) * 10'000;
}

int MarketingAppScreen::DaysOf(qreal position)
{
    // Position 0 still means one day, so a preparation never starts with zero days.
    return std::max(1, Steps(position, TimeSteps));
}

qreal MarketingAppScreen::DefaultPosition(int steps)
{
    // Turns the default step into a slider position; a step count of zero or less gives 0 and
    // avoids the division.
    return steps <= 0 ? 0 : static_cast<qreal>(DefaultSliderValue) / steps;
}

bool MarketingAppScreen::startPreparation(qreal budgetPosition, qreal timePosition)
{
    bool started = false;
    Guarded("Preparing an announcement", [&] {
        // The page acts only from the state it shows, so a second click while the group fades pays nothing.
        if (_projectState != 1 || MarketingController::CheckCurrentProjectAnnouncementPreparing()
            || MarketingController::CheckCurrentProjectAnnouncementPrepared()
            || MarketingController::CheckCurrentProjectAnnounced())
            return;
        const std::int32_t budget = BudgetOf(budgetPosition);
        // Checked before the payment, so a short balance leaves everything unchanged and the call
        // returns false.
        if (FinancesController::Balance() < budget)
            return;
        if (!FinancesController::RemoveMoney(budget, FinancesController::ExpenseType::Marketing))
            return;
        // Reached only after the money was taken, and the value returned is the controller's own
        // answer.
        started = MarketingController::StartProjectAnnouncementPreparation(DaysOf(timePosition), budget);
        Refresh();
    });
    return started;
}

bool MarketingAppScreen::makeAnnouncement()
{
    bool made = false;
    Guarded("Making an announcement", [&] {
        made = MarketingController::MakeProjectAnnouncement();
        // Runs whether or not the announcement was made, so the page shows the controller's
        // present state either way.
        Refresh();
    });
    return made;
}

qreal MarketingAppScreen::FundingPosition(std::int32_t budget, std::int32_t expensesMultiplier)
{
    const std::int32_t steps = MarketingController::BudgetSteps(budget, expensesMultiplier);
    // The reverse of FundingOf. A stored budget worth more than FundingSteps steps puts the slider
    // at its end.
    return std::clamp(static_cast<qreal>(steps) / FundingSteps, 0.0, 1.0);
}

std::int32_t MarketingAppScreen::FundingOf(qreal position, std::int32_t expensesMultiplier)
{
    // Unlike BudgetOf there is no lower limit of one step, so position 0 passes zero steps.
    return MarketingController::BudgetOfSteps(Steps(position, FundingSteps), expensesMultiplier);
}

void MarketingAppScreen::setFunding(bool onSale, const QString& key, qreal position)
{
    Guarded("Setting a marketing budget", [&] {
        const MarketingController::MarketingType& type = MarketingController::GetMarketingType(key.toStdString());
        const std::int32_t budget = FundingOf(position, type.expensesMultiplier);
        const std::int32_t stored = onSale ? MarketingController::GetGamesOnSaleExpenses(type.key)
                                           : MarketingController::GetCurrentProjectExpenses(type.key);
        // Budgets move in whole steps, so small drags within one step give the stored amount again
        // and write nothing.
        if (budget == stored)
            return;
        if (onSale)
            MarketingController::SetGamesOnSaleExpenses(type.key, budget);
        else
            MarketingController::SetCurrentProjectExpenses(type.key, budget);
    });
}

int MarketingAppScreen::upgradeClick(const QString& key)
{
    // The result is 0 for armed, 1 upgraded, 2 money short, 3 research points short and 4 nothing
    // done, which covers the top level and a click that came too soon.
    int result = 4;
    Guarded("Upgrading a marketing channel", [&] {
        const MarketingController::MarketingType& type = MarketingController::GetMarketingType(key.toStdString());
        const std::int32_t level = MarketingController::GetUpgradeLevel(type);
        if (level >= MarketingController::MaxLevel)
            return;
        // An upgrade takes two clicks: the first arms the button and a later one pays. Funds are
        // checked only after that, so a button can be armed without enough money.
        const MarketingUpgradeClicks::Result click = _clicks.Click(type.key);
        if (click == MarketingUpgradeClicks::Result::Armed) {
            result = 0;
            Refresh();
            return;
        }
        if (click == MarketingUpgradeClicks::Result::TooSoon)
            return;
        // A locked channel pays its fixed unlock price; an open one pays the price of its present
        // level times its multiplier.
        const std::int64_t money = level < 0
            ? type.unlockPrice
            : static_cast<std::int64_t>(MarketingController::GetUpgradeMoney(level)) * type.expensesMultiplier;
        const std::int32_t points
            = level < 0 ? type.unlockResearchPoints : MarketingController::GetUpgradeResearchPoints(level);
        const bool moneyShort = FinancesController::Balance() < money;
        const bool pointsShort = !Researches::Exists() || Researches::GetResearchPoints() < points;
        if (moneyShort || pointsShort) {
            // When both are short, the money is reported: 2, not 3.
            result = moneyShort ? 2 : 3;
            return;
        }
        // Both were checked above, so neither payment can be refused here.
        if (!FinancesController::RemoveMoney(money, FinancesController::ExpenseType::Marketing)
            || !Researches::RemoveResearchPoints(points))
            return;
        // Tells the click tracker before Upgrade, so a refresh set off by the controller's change
        // signal already sees the new click state.
        _clicks.Upgraded(type.key);
        MarketingController::Upgrade(type);
        result = 1;
        Refresh();
    });
    return result;
}

} // namespace brannoch
