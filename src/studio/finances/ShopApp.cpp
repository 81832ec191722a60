/*
 * Works out loan terms and moves the money through FinancesController, which holds the running
 * loan. Each tier lookup goes through Tier, so an unknown tier throws before the books change.
 * TakeDebt scales the tier's sum by the multiplier its caller passes, opens the loan, pays it out
 * and reports it; PayNowDebt settles what DebtLeft gives. The advert rewards arrive later, in
 * callbacks that first check that the books or researches still exist.
 */
#include "studio/finances/ShopApp.h"

#include "core/adverts/AdsController.h"
#include "core/balance/Conversions.h"
#include "core/finances/FinancesController.h"
#include "core/text/StringUtility.h"
#include "studio/finances/ActionReports.h"
#include "studio/research/Researches.h"

#include <stdexcept>

namespace brannoch {

namespace {
constexpr std::int64_t DoubleSumsPrice = 100000000;
constexpr std::int64_t QuadrupleSumsPrice = 500000000;
} // namespace

// The subscript of std::array checks nothing, and a negative tier cast to size_t would become a
// huge index, so the range is tested before the cast.
std::size_t ShopApp::Tier(int tier)
{
    if (tier < 0 || tier >= TiersNumber)
        throw std::out_of_range("There is no loan tier " + std::to_string(tier));
    return static_cast<std::size_t>(tier);
}

bool ShopApp::IsUnlocked(std::int32_t days, std::int64_t balance)
{
    return days >= UnlockDays || balance <= UnlockBalance;
}

// A threshold belongs to the higher band: 99,999,999 gives 1, 100,000,000 gives 2 and 500,000,000
// gives 4.
std::int32_t ShopApp::DebtSumMultiplier(std::int64_t companyPrice)
{
    if (companyPrice >= QuadrupleSumsPrice)
        return 4;
    if (companyPrice < DoubleSumsPrice)
        return 1;
    return 2;
}

std::int32_t ShopApp::OfferedSum(int tier, std::int32_t multiplier)
{
    return DebtSums[Tier(tier)] * multiplier;
}

bool ShopApp::IsTierAvailable(int tier, const Standing& s)
{
    switch (Tier(tier)) {
    case 0:
        return s.balance <= UnlockBalance || s.days >= UnlockDays;
    case 1:
        // Balance and days count only together here, while each later condition is enough alone:
        // on day 701 any balance qualifies.
        return (s.balance >= 1000000 && s.days >= 200) || s.days > 700 || s.officeLevel >= 1 || s.gamesReleased >= 10
            || s.lastYearRevenues >= 25000000;
    default:
        return (s.balance >= 5000000 && s.days >= 365) || s.days > 1000 || s.officeLevel >= 2 || s.gamesReleased >= 20
            || s.lastYearRevenues >= 100000000;
    }
}

std::int32_t ShopApp::GetDebtMonthlyPayment(int tier, std::int32_t sum)
{
    const std::int32_t months = DebtDurations[Tier(tier)];
    const std::int32_t rate = DebtPercentages[Tier(tier)];
    if (months == 0)
        return 0;
    // Dividing by 100 first keeps the product within 32 bits: 40,000,000, the top tier at
    // multiplier 4, would overflow if multiplied by 120 first. For 500,000 on tier 0 this gives
    // 5,000 * (40 * 6 / 12 + 100) = 600,000, so 100,000 a month.
    std::int32_t q = sum / 100;
    q *= rate * months / 12 + 100;
    return q / months;
}

std::int32_t ShopApp::GetDebtAddMoney(int tier, std::int32_t sum)
{
    const std::int32_t months = DebtDurations[Tier(tier)];
    return months == 0 ? 0 : sum / months;
}

std::int32_t ShopApp::MonthsLeft(int tier, std::int32_t sum, std::int32_t payed)
{
    const std::int32_t months = DebtDurations[Tier(tier)];
    if (sum <= 0)
        return 0;
    // With 250,000 of 500,000 repaid on tier 0, half of the 6 months is left: 3.
    const float left = 1.0f - static_cast<float>(payed) / static_cast<float>(sum);
    return Conversions::Truncate(left * static_cast<float>(months));
}

bool ShopApp::TakeDebt(int tier, std::int32_t multiplier, ActionReports& reports)
{
    if (FinancesController::HasDebt())
        return false;
    const std::int32_t sum = OfferedSum(tier, multiplier);
    FinancesController::TakeDebt(tier, sum);
    FinancesController::AddMoney(sum, FinancesController::IncomeType::Debts);
    reports.ReportAction("DebtReceived",
        { DebtTitles[Tier(tier)], StringUtility::FormatInt(sum), std::to_string(DebtDurations[Tier(tier)]) });
    return true;
}

std::int64_t ShopApp::DebtLeft()
{
    return static_cast<std::int64_t>(FinancesController::GetDebtSum()) - FinancesController::GetDebtPayed();
}

bool ShopApp::PayNowDebt()
{
    if (!FinancesController::HasDebt())
        return false;
    // The payment comes before the closing, so a refused one leaves the loan running.
    if (!FinancesController::RemoveMoney(DebtLeft(), FinancesController::ExpenseType::Debts, false))
        return false;
    FinancesController::CloseDebt();
    return true;
}

void ShopApp::GetResearchPointsForAds(std::function<void()> rewarded)
{
    AdsController::ShowRewardedAd(
        [rewarded = std::move(rewarded)] {
            // The advert ends frames after it began; the studio it was watched for may have been left since.
            if (!Researches::Exists())
                return;
            Researches::AddResearchPoints(AdResearchPoints);
            // Runs after the points are added, so the callback comes second to the reward; an
            // empty one is skipped.
            if (rewarded)
                rewarded();
        },
        {}, ResearchAdPlacement);
}

void ShopApp::GetMoneyForAds(std::function<void()> rewarded)
{
    AdsController::ShowRewardedAd(
        [rewarded = std::move(rewarded)] {
            if (!FinancesController::Exists())
                return;
            FinancesController::AddMoney(AdMoney, FinancesController::IncomeType::Shop);
            if (rewarded)
                rewarded();
        },
        {}, MoneyAdPlacement);
}

// Both functions stay in static storage until replaced, so whatever they refer to must live as
// long.
void ShopApp::SetStandingSources(
    std::function<std::int64_t()> companyPrice, std::function<std::int64_t()> lastYearRevenues)
{
    _companyPrice = std::move(companyPrice);
    _lastYearRevenues = std::move(lastYearRevenues);
}

std::int64_t ShopApp::CompanyPrice()
{
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    return _companyPrice ? _companyPrice() : 0;
}

std::int64_t ShopApp::LastYearRevenues()
{
    return _lastYearRevenues ? _lastYearRevenues() : 0;
}

} // namespace brannoch
