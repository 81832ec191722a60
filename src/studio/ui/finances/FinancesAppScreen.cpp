/*
 * Keeps the state the finances app displays: loan offers, the running loan, contract offers, the
 * contract under way and the advert texts. Signals from the balance, research points, contracts
 * and the day's end lead to Refresh, as do the player's actions, which first hand the work to
 * ShopApp or ContractTasks. Refresh rebuilds the cached fields and then emits changed once, so the
 * view reads them as one set. While the app is closed it updates only the unlocked flag, and
 * open() brings the rest up to date.
 */
#include "FinancesAppScreen.h"

#include "core/adverts/AdsController.h"
#include "core/company/CompanyDataController.h"
#include "core/conditions/GameProgress.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/audio/Feedback.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "studio/contracts/ContractTasks.h"
#include "studio/finances/ActionReports.h"
#include "studio/finances/ShopApp.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"

#include <QPointer>
#include <QVariantMap>
#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
std::string Money(std::int64_t amount)
{
    return StringUtility::FormatInt(amount) + "$";
}

// The player's own character is always on the staff.
std::int32_t Staff()
{
    // A reported count of 0 is raised to 1, and 1 also serves while no progress is connected.
    return GameProgress::Connected() ? std::max(GameProgress::Current().EmployeesNumber(), 1) : 1;
}

// Gathered anew at each use, so takeDebt and RefreshLoans judge a tier by the same kinds of
// figures. Without an offices controller, officeLevel keeps the default of Standing.
ShopApp::Standing CurrentStanding()
{
    ShopApp::Standing standing;
    standing.balance = FinancesController::Balance();
    standing.days = TimeController::TotalDays();
    standing.gamesReleased = CompanyDataController::GetGamesNumber();
    if (OfficesController::Exists())
        standing.officeLevel = OfficesController::GetOfficeLevel();
    standing.lastYearRevenues = ShopApp::LastYearRevenues();
    return standing;
}

std::string Duration(std::int32_t months)
{
    if (months > 11)
        return "1 " + LanguageController::GetString("year");
    // The pattern comes from the language data at run time, hence fmt::runtime; a placeholder that
    // doesn't fit the argument makes fmt throw. Six months go through this pattern, twelve read as
    // "1 year" above.
    return fmt::format(fmt::runtime(Cap("x_months")), months);
}
} // namespace

FinancesAppScreen::FinancesAppScreen(QObject* parent)
    : QObject(parent)
{
    // Subscriptions are made only in this constructor, so a screen built before both controllers
    // exist won't follow their signals later.
    if (!FinancesController::Exists() || !ContractTasks::Exists())
        return;
    // A game day moves the balance and the points many times over; the day's end refreshes the app once.
    const auto refreshBetweenDays = [this] {
        if (!TimeController::InTick())
            Refresh();
    };
    _connections.push_back(FinancesController::OnBalanceChanged().connect([=](std::int64_t) { refreshBetweenDays(); }));
    _connections.push_back(Researches::onResearchPointsChanged().connect([=](std::int32_t) { refreshBetweenDays(); }));
    ContractTasks& tasks = ContractTasks::Instance();
    _connections.push_back(tasks.onTaskStarted.connect([this] { Refresh(); }));
    _connections.push_back(tasks.onCardHidden.connect([this] { Refresh(); }));
    _connections.push_back(tasks.onFailed.connect([this](const ContractTask&) { Refresh(); }));
    _connections.push_back(tasks.onSucceeded.connect([this](const ContractTask&) { Refresh(); }));
    // Makes up for the balance and points changes skipped during the tick. It calls Refresh
    // directly, so it works whether or not InTick() still holds.
    _connections.push_back(TimeController::Instance().dailyUpdateEndedEvent.connect([this] { Refresh(); }));
    Refresh();
}

FinancesAppScreen::~FinancesAppScreen()
{
    // The slots are lambdas holding a plain pointer to this screen, which sigc++ doesn't track.
    // Left connected, they would be called on a destroyed object.
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

void FinancesAppScreen::open()
{
    Guarded("Opening the finances app", [this] {
        // The sums offered follow the company's value at the opening; a running loan keeps the sum it was taken at.
        _multiplier = ShopApp::DebtSumMultiplier(ShopApp::CompanyPrice());
        // Both fields must be set before Refresh: it returns early while _open is false, and
        // RefreshLoans prices the offers with _multiplier.
        _open = true;
        Refresh();
    });
}

void FinancesAppScreen::close()
{
    // The rows stay as last built and nothing is emitted; the next open() rebuilds them.
    _open = false;
}

void FinancesAppScreen::takeDebt(int tier)
{
    Guarded("Taking a loan", [this, tier] {
        // Checked against a new standing, because the balance or the day may have moved since the
        // row was drawn.
        if (!ShopApp::IsTierAvailable(tier, CurrentStanding()))
            return;
        // Passes the multiplier the offered sums were shown with, not one from the company's
        // present value.
        ShopApp::TakeDebt(tier, _multiplier, ActionReports::Current());
        Refresh();
    });
}

bool FinancesAppScreen::payNow()
{
    // Starts as false so that a body that ends early reports no payment. The body writes it by
    // reference, so it has to run before Guarded returns.
    bool paid = false;
    Guarded("Repaying the loan", [this, &paid] {
        paid = ShopApp::PayNowDebt();
        Refresh();
    });
    return paid;
}

void FinancesAppScreen::takeTask(int index)
{
    Guarded("Taking a contract", [this, index] {
        // An index of -1 becomes the largest std::size_t here, so the range is left to CanTake.
        // Refresh follows even a refusal, which redraws an offer that can no longer be taken.
        const auto at = static_cast<std::size_t>(index);
        if (ContractTasks::Instance().CanTake(at, Staff()))
            ContractTasks::Instance().TakeTask(at);
        Refresh();
    });
}

void FinancesAppScreen::removeTask()
{
    Guarded("Giving up the contract", [this] {
        ContractTasks::Instance().RemoveTask();
        Refresh();
    });
}

QString FinancesAppScreen::researchAdvertText() const
{
    // The pattern receives the reward first and the seconds second; a translation that needs
    // another order can number its placeholders, as in {1} and {0}.
    return Q(fmt::format(fmt::runtime(Cap("advert_reward_points")), ShopApp::AdResearchPoints,
        static_cast<int>(AdsController::AdvertSeconds)));
}

QString FinancesAppScreen::moneyAdvertText() const
{
    // Money returns text, so the first placeholder can't carry a numeric specifier such as {:d}.
    return Q(fmt::format(fmt::runtime(Cap("advert_reward_money")), Money(ShopApp::AdMoney),
        static_cast<int>(AdsController::AdvertSeconds)));
}

void FinancesAppScreen::getResearchPointsForAds()
{
    Guarded("Showing the research points advert", [this] {
        // The callback may run after the screen is gone. QPointer turns null when the QObject is
        // destroyed, where a captured this would dangle.
        ShopApp::GetResearchPointsForAds([screen = QPointer<FinancesAppScreen>(this)] {
            if (screen)
                screen->Rewarded();
        });
    });
}

void FinancesAppScreen::getMoneyForAds()
{
    Guarded("Showing the money advert", [this] {
        ShopApp::GetMoneyForAds([screen = QPointer<FinancesAppScreen>(this)] {
            if (screen)
                screen->Rewarded();
        });
    });
}

// Grants nothing itself: it plays the feedback and shows the new figures. It has its own Guarded
// because the callback can run after the one around the request has returned.
void FinancesAppScreen::Rewarded()
{
    Guarded("Rewarding the advert", [this] {
        Feedback::Success();
        Refresh();
    });
}

void FinancesAppScreen::Refresh()
{
    Guarded("Showing the finances app", [this] {
        const bool unlocked = ShopApp::IsUnlocked(TimeController::TotalDays(), FinancesController::Balance());
        // While the app is closed its offers are out of sight: only the launcher's lock follows the days.
        if (!_open) {
            // Emits only when the lock flips, so a closed app doesn't make its bindings evaluate
            // again every day.
            if (unlocked != _unlocked) {
                _unlocked = unlocked;
                Q_EMIT changed();
            }
            return;
        }
        _unlocked = unlocked;
        _header = Q(fmt::format("{}  |  {}: {}  |  {}", Cap("finances_and_shop"), Cap("balance"),
            FinancesController::GetBalanceString(), StringUtility::FormatInt(Researches::GetResearchPoints())));
        RefreshLoans();
        RefreshTasks();
        Q_EMIT changed();
    });
}

void FinancesAppScreen::RefreshLoans()
{
    _hasDebt = FinancesController::HasDebt();
    _loans.clear();
    const ShopApp::Standing standing = CurrentStanding();
    for (int tier = 0; tier < ShopApp::TiersNumber; ++tier) {
        // The offers are priced with the opening's multiplier, while the running loan below uses
        // the sum stored with the debt, so the two can differ for the same tier.
        const std::int32_t sum = ShopApp::OfferedSum(tier, _multiplier);
        const auto index = static_cast<std::size_t>(tier);
        QVariantMap loan;
        loan["title"] = Q(Cap(ShopApp::DebtTitles[index]));
        loan["text"] = Q(fmt::format(" \u2022 {}$\n \u2022 {}, {}%/{}\n \u2022 {}: {}/{}",
            StringUtility::FormatInt(sum), Duration(ShopApp::DebtDurations[index]), ShopApp::DebtPercentages[index],
            LanguageController::GetString("year"), Cap("payment"), Money(ShopApp::GetDebtMonthlyPayment(tier, sum)),
            LanguageController::GetString("month")));
        const bool available = ShopApp::IsTierAvailable(tier, standing);
        loan["enabled"] = available;
        loan["button"] = Q(Cap(available ? "take" : "unavailable"));
        _loans.push_back(loan);
    }
    // Without a debt the fields below keep their last values, so they mean something only while
    // _hasDebt is true.
    if (!_hasDebt)
        return;
    const int tier = FinancesController::GetDebtType();
    const std::int32_t sum = FinancesController::GetDebtSum();
    const std::int32_t payed = FinancesController::GetDebtPayed();
    // The clamp keeps the title lookup within the first three entries: a stored type of 5 shows
    // the title at index 2.
    _debtTitle = Q(Cap(ShopApp::DebtTitles.at(static_cast<std::size_t>(std::clamp(tier, 0, 2)))));
    // 250 paid of 1000 gives 0.25; a sum of 0 counts as fully paid, which also avoids dividing by
    // zero.
    _debtProgress = sum > 0 ? static_cast<qreal>(payed) / sum : 1;
    _debtLeft = Q(StringUtility::FormatInt(ShopApp::DebtLeft(), true) + "$");
    _debtDuration = Q(fmt::format(fmt::runtime(Cap("x_months_left")), ShopApp::MonthsLeft(tier, sum, payed)) + " (-"
        + Money(ShopApp::GetDebtMonthlyPayment(tier, sum)) + ")");
    // A balance equal to the remaining debt is enough.
    _canPayNow = FinancesController::Balance() >= ShopApp::DebtLeft();
}

void FinancesAppScreen::RefreshTasks()
{
    ContractTasks& contracts = ContractTasks::Instance();
    _hasTask = CompanyDataController::HasTask();
    _tasks.clear();
    // A row's position is the index the view hands back to takeTask, so the rows must keep the
    // order of the offers.
    const ContractTasks::Offers offers = ContractTasks::GetOffers();
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const ContractTask& task = ContractTasks::GetTask(offers[i]);
        QVariantMap entry;
        entry["title"] = Q(Cap(task.title));
        entry["technology"] = task.technology;
        entry["design"] = task.design;
        entry["text"]
            = Q(fmt::format("{} {}\n+{}", task.days, LanguageController::GetString("days"), Money(task.reward)));
        // The same test as in takeTask, so the button and the action follow one rule.
        const bool enabled = contracts.CanTake(i, Staff());
        entry["enabled"] = enabled;
        entry["button"] = Q(Cap(enabled ? "take" : "unavailable"));
        _tasks.push_back(entry);
    }
    if (!_hasTask)
        return;
    const TaskInfo& info = CompanyDataController::GetTaskInfo();
    const ContractTask& task = ContractTasks::GetTask(info.key);
    // The bar stops at full while the text keeps the real count: 120 points of 100 give 1 beside
    // "120 / 100". A skill that needs no points shows as complete.
    const auto share = [](std::int32_t done, std::int32_t needed) {
        return needed > 0 ? std::min<qreal>(1, static_cast<qreal>(done) / needed) : 1;
    };
    _taskTitle = Q(Cap(task.title));
    _taskTechnology = share(info.technologyPointsGenerated, task.technology);
    _taskTechnologyText = Q(fmt::format("{} / {}", info.technologyPointsGenerated, task.technology));
    _taskDesign = share(info.designPointsGenerated, task.design);
    _taskDesignText = Q(fmt::format("{} / {}", info.designPointsGenerated, task.design));
    // This bar runs down, unlike the two above: with 12 of 30 days passed it stands at 0.6 and the
    // text says 18.
    _taskTime = task.days > 0 ? static_cast<qreal>(task.days - info.daysPassed) / task.days : 0;
    _taskTimeText = Q(fmt::format("{}: {}", Cap("days_left"), task.days - info.daysPassed));
    _taskReward = Q("+" + Money(task.reward));
}

} // namespace brannoch
