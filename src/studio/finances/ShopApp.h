#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace brannoch {

class ActionReports;

/// The bank side of the finances app: three loan tiers, their monthly instalments, and taking and repaying the one
/// loan the company may have, and the two rewarded adverts. The loan itself lives in the company's books; this is
/// where its terms come from. All loan arithmetic is whole-number and 32-bit, as the books store it.
class ShopApp {
public:
    static constexpr int TiersNumber = 3;
    static constexpr std::array<const char*, TiersNumber> DebtTitles { "small_debt", "medium_debt", "big_debt" };
    static constexpr std::array<std::int32_t, TiersNumber> DebtSums { 500000, 2500000, 10000000 };
    /// Per cent a year.
    static constexpr std::array<std::int32_t, TiersNumber> DebtPercentages { 40, 20, 20 };
    /// Months.
    static constexpr std::array<std::int32_t, TiersNumber> DebtDurations { 6, 12, 12 };

    /// The app opens once the company has played 100 days, or earlier when it is short of money.
    static constexpr std::int32_t UnlockDays = 100;
    static constexpr std::int64_t UnlockBalance = 100000;

    /// What decides whether a loan tier is offered.
    struct Standing {
        std::int64_t balance = 0;
        std::int32_t days = 0;
        std::int32_t officeLevel = 0;
        std::int32_t gamesReleased = 0;
        std::int64_t lastYearRevenues = 0;
    };

    /// What an advert watched to its end pays: research points, or money as shop income.
    static constexpr std::int32_t AdResearchPoints = 25;
    static constexpr std::int64_t AdMoney = 250000;
    static constexpr const char* ResearchAdPlacement = "shop_research";
    static constexpr const char* MoneyAdPlacement = "shop_money";

    static bool IsUnlocked(std::int32_t days, std::int64_t balance);

    /// 1, 2 or 4 by the company's value: the offered sums grow with the company.
    static std::int32_t DebtSumMultiplier(std::int64_t companyPrice);
    /// The sum offered by a tier at that multiplier. Throws std::out_of_range for an unknown tier.
    static std::int32_t OfferedSum(int tier, std::int32_t multiplier);
    static bool IsTierAvailable(int tier, const Standing& standing);

    /// The monthly instalment: the sum with a whole term's interest, in equal months. Throws std::out_of_range for
    /// an unknown tier.
    static std::int32_t GetDebtMonthlyPayment(int tier, std::int32_t sum);
    /// The principal one instalment counts as repaid.
    static std::int32_t GetDebtAddMoney(int tier, std::int32_t sum);
    /// Whole months left of the running loan.
    static std::int32_t MonthsLeft(int tier, std::int32_t sum, std::int32_t payed);

    /// Opens a loan of that tier and pays the sum out; false, changing nothing, while a loan runs.
    static bool TakeDebt(int tier, std::int32_t multiplier, ActionReports& reports);
    /// Repays what is left of the running loan, with no further interest; false when there is none or the balance
    /// cannot cover it.
    static bool PayNowDebt();
    /// The rest of the running loan.
    static std::int64_t DebtLeft();

    /// Shows an advert; once it has run to its end the wallet gains the advert's research points and `rewarded`
    /// runs. An advert closed early or not shown grants nothing and says nothing.
    static void GetResearchPointsForAds(std::function<void()> rewarded);
    /// The same, paying the advert's money as shop income.
    static void GetMoneyForAds(std::function<void()> rewarded);

    /// What the market and the books know of the studio, which the loans read: the company's value, which sets the
    /// sums offered, and its revenue over the last twelve months. The game world connects both; unconnected, they
    /// read 0.
    static void SetStandingSources(
        std::function<std::int64_t()> companyPrice, std::function<std::int64_t()> lastYearRevenues);
    static std::int64_t CompanyPrice();
    static std::int64_t LastYearRevenues();

private:
    static std::size_t Tier(int tier);

    static inline std::function<std::int64_t()> _companyPrice;
    static inline std::function<std::int64_t()> _lastYearRevenues;
};

} // namespace brannoch
