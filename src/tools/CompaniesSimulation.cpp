/*
 * Simulates how a table of companies shares a market over time and turns the result into rows of
 * stacked bars. Run builds a Market, lets the companies present at the start join, then hands
 * QuarterCalendar::Run three callbacks: Found adds companies whose day has come, Grow changes
 * their values and shares, and Draw makes a row from the current state. The rates come from the
 * balance values, and a range whose minimum exceeds its maximum ends the run through an exception
 * that Run catches.
 */
#include "tools/CompaniesSimulation.h"

#include "core/balance/BalanceValuesController.h"
#include "core/data/DataLoader.h"
#include "core/math/CustomMath.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/RecordJson.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "core/utility/Saturating.h"
#include "market/companies/CompanyGrowth.h"
#include "platform/log/Log.h"
#include "tools/InvariantNumber.h"
#include "tools/QuarterCalendar.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

namespace {

struct CompaniesTable {
    std::vector<Company> companies;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("companies", self.companies);
    }
};

/// A real drawn within [min, max]; a minimum above its maximum stops the run.
double DrawWithin(const char* minKey, double minFallback, const char* maxKey, double maxFallback)
{
    const double min = BalanceValuesController::GetDouble(minKey, minFallback);
    const double max = BalanceValuesController::GetDouble(maxKey, maxFallback);
    if (min > max)
        throw std::invalid_argument(fmt::format("{} ({}) is above {} ({})", minKey, min, maxKey, max));
    return GlobalRandom::Range(static_cast<float>(min), static_cast<float>(max));
}

double Clamp(double value, const char* minKey, double minFallback, const char* maxKey, double maxFallback)
{
    const double min = BalanceValuesController::GetDouble(minKey, minFallback);
    const double max = BalanceValuesController::GetDouble(maxKey, maxFallback);
    // std::clamp has no defined result for reversed bounds, so they are rejected first. Run
    // catches this exception and puts its text into the result.
    if (min > max)
        throw std::invalid_argument(fmt::format("{} ({}) is above {} ({})", minKey, min, maxKey, max));
    return std::clamp(value, min, max);
}

std::int64_t Scaled(std::int64_t value, double factor)
{
    return Saturating::Truncate(static_cast<double>(value) * factor);
}

/// The market's total value, as a real: the values each stop at the top of their range, their sum need not.
double Total(const std::vector<CompaniesSimulation::CompanyData>& companies)
{
    double sum = 0;
    for (const auto& company : companies)
        sum += static_cast<double>(company.price);
    return sum;
}

void Normalize(std::vector<CompaniesSimulation::CompanyData>& companies)
{
    const double sum = Total(companies);
    // Shares are percentages: a company worth 30 in a market of 120 gets 25. A market worth
    // nothing gives 0 instead of dividing by zero.
    for (auto& company : companies)
        company.normalizedPrice = sum > 0 ? static_cast<double>(company.price) / sum * 100 : 0;
}

} // namespace

class CompaniesSimulation::Market {
public:
    Market(const std::vector<Company>& table, int colours, int startDays)
        : _startDays(startDays)
    {
        for (const Company& company : table) {
            CompanyData set;
            set.company = company;
            // Days count from 1 at the start date: a company founded that day gets 1, one founded
            // the day before gets 0, and one ten days later gets 11.
            set.establishmentDay = TimeController::GetDateDays(company.establishmentDate) - startDays + 1;
            _sets.push_back(std::move(set));
        }
        // Found and FoundFirst walk this list with a single index and stop at the first company
        // still to come, so it must stay sorted by day. Companies of the same day keep their table
        // order.
        std::stable_sort(_sets.begin(), _sets.end(),
            [](const CompanyData& a, const CompanyData& b) { return a.establishmentDay < b.establishmentDay; });
        // Colours go round by order of founding: with 3 colours, the fourth company gets 0 again.
        for (std::size_t i = 0; i < _sets.size(); ++i)
            _sets[i].colour = colours > 0 ? static_cast<int>(i % static_cast<std::size_t>(colours)) : 0;
    }

    void FoundFirst()
    {
        // Companies that exist on day 1 join at their table values, and nobody is trimmed for
        // them.
        while (_founded < _sets.size() && _sets[_founded].establishmentDay <= 1)
            Join(_sets[_founded++], 1);
        Normalize(_available);
    }

    void Found(int counter)
    {
        // Several companies can be due at once. Each one trims all those already in the market by
        // a common factor, including newcomers from earlier passes of this loop, and joins
        // afterwards so that it escapes its own trim. Shares are left as they were until Grow
        // normalizes them.
        while (_founded < _sets.size() && counter >= _sets[_founded].establishmentDay) {
            const double newcomer = GlobalRandom::Range(0.9f, 1.1f);
            const float slice = GlobalRandom::Range(0.95f, 1.0f);
            for (CompanyData& company : _available) {
                company.price = Saturating::Truncate(static_cast<float>(company.price) * slice);
                for (std::int64_t& month : company.revenue)
                    month = Saturating::Truncate(static_cast<float>(month) * slice);
                company.fans = Saturating::Truncate(static_cast<float>(company.fans) * slice);
            }
            Join(_sets[_founded++], newcomer);
        }
    }

    void Grow(int counter)
    {
        // Taken before any growth, so companies that joined earlier are part of the base and do
        // not count as growth in CorrectMarket.
        const double before = Total(_available);
        for (CompanyData& company : _available) {
            // The random factor is applied before the limits. With the fallback values, an average
            // of 1.04 and a draw of 1.02 make 1.0608, which is held at 1.05.
            const double growth = Clamp(CompanyGrowth::CalculateAverageGrowth(company.revenue)
                    * DrawWithin("company_growth_random_factor_min", 0.98, "company_growth_random_factor_max", 1.03),
                "company_growth_multiplier_min", 0.97, "company_growth_multiplier_max", 1.05);
            // Revenue moves only for companies at least GrownUpDays old; price and fans grow for
            // younger ones too. The history keeps its length as the oldest month drops out: 100,
            // 200, 300 at a growth of 1.02 becomes 200, 300, 306. At least two months are needed,
            // since the new one is computed from its predecessor.
            if (counter - company.establishmentDay > GrownUpDays - 1 && company.revenue.size() > 1) {
                std::rotate(company.revenue.begin(), company.revenue.begin() + 1, company.revenue.end());
                company.revenue.back() = Scaled(company.revenue[company.revenue.size() - 2], growth);
            }
            company.price = Scaled(company.price, growth);
            company.fans = Scaled(company.fans, growth);
        }
        // The correction still changes prices, so the shares must be computed after it.
        CorrectMarket(before, counter);
        Normalize(_available);
    }

    const std::vector<CompanyData>& Available() const { return _available; }

private:
    void Join(const CompanyData& set, double factor)
    {
        CompanyData company = set;
        company.price = Scaled(set.company.companyPrice, factor);
        // A company without revenue history starts with two zero months, enough for the code that
        // reads the month before the last.
        company.revenue = set.company.revenue.empty() ? std::vector<std::int64_t>(2, 0) : set.company.revenue;
        company.fans = Scaled(set.company.fans, factor);
        _available.push_back(std::move(company));
    }

    /// Pulls the grown-up companies back when the whole market grew too much or too little this month; a market
    /// that was worth nothing has no ratio and is left alone.
    void CorrectMarket(double before, int counter)
    {
        const double min = BalanceValuesController::GetDouble("min_market_growth", 1);
        const double max = BalanceValuesController::GetDouble("max_market_growth", 1.03);
        if (min > max)
            throw std::invalid_argument(
                fmt::format("min_market_growth ({}) is above max_market_growth ({})", min, max));
        if (before <= 0)
            return;
        const double ratio = Total(_available) / before;
        if (!(ratio > 0) || (ratio >= min && ratio <= max))
            return;
        // With the fallback limits, a market that shrank to 0.98 of its value gives 1 / 0.98,
        // about 1.02. One that shrank to 0.9 would need 1.11 and is held at 1.03.
        const double correction = std::clamp(min / ratio, min, max);
        const int dateDays = _startDays + counter - 1;
        for (CompanyData& company : _available) {
            // The same age test as in Grow, written with absolute days: start day plus counter
            // minus 1, less the founding day, equals counter minus establishmentDay.
            if (dateDays - TimeController::GetDateDays(company.company.establishmentDate) <= GrownUpDays - 1)
                continue;
            if (company.revenue.size() > 1)
                company.revenue.back() = Scaled(company.revenue[company.revenue.size() - 2], correction);
            company.price = Scaled(company.price, correction);
            company.fans = Scaled(company.fans, correction);
        }
    }

    int _startDays;
    std::vector<CompanyData> _sets;
    // Index of the next company to join; those before it in _sets are already in _available. It
    // only moves forward.
    std::size_t _founded = 0;
    std::vector<CompanyData> _available;
};

const std::vector<std::string>& CompaniesSimulation::TunableKeys()
{
    // These strings must match the keys that Grow and CorrectMarket read.
    static const std::vector<std::string> keys { "min_market_growth", "max_market_growth",
        "company_growth_random_factor_min", "company_growth_random_factor_max", "company_growth_multiplier_min",
        "company_growth_multiplier_max" };
    return keys;
}

std::vector<Company> CompaniesSimulation::LoadCompanies()
{
    const std::optional<std::string> text = DataLoader::LoadJson("companies");
    // A missing or blank file counts as an empty table and never reaches the parser.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos)
        return {};
    return RecordJson::FromText<CompaniesTable>(*text).companies;
}

CompaniesSimulation::Result CompaniesSimulation::Run(const std::vector<Company>& table, int colours)
{
    Log::Info(fmt::format("Min market growth: {}", BalanceValuesController::GetDouble("min_market_growth", 1)));
    Log::Info(fmt::format("Max market growth: {}", BalanceValuesController::GetDouble("max_market_growth", 1.03)));
    const std::string startText = BalanceValuesController::GetString("start_date", "01.01.1995");
    const QuarterCalendar::Date start = QuarterCalendar::ParseDate(startText);

    Result result;
    try {
        Market market(table, colours, TimeController::GetDateDays(startText));
        market.FoundFirst();
        QuarterCalendar::Run(start, SimulationLength,
            { [&market](int counter) { market.Found(counter); }, [&market](int counter) { market.Grow(counter); },
                [&](const std::string& label, int) { result.quarters.push_back(Draw(market.Available(), label)); } });
    } catch (const std::invalid_argument& error) {
        Log::Error(std::string("The companies simulation stopped: ") + error.what());
        // Quarters drawn before the stop stay in the result beside the error text.
        result.error = error.what();
    }
    return result;
}

// The list is taken by value because it is sorted and emptied by moves here, while the market goes
// on with its own.
QuarterBars CompaniesSimulation::Draw(std::vector<CompanyData> companies, const std::string& label)
{
    std::stable_sort(companies.begin(), companies.end(),
        [](const CompanyData& a, const CompanyData& b) { return a.normalizedPrice > b.normalizedPrice; });
    const auto small = std::count_if(
        companies.begin(), companies.end(), [](const CompanyData& company) { return company.normalizedPrice < 5; });

    std::vector<CompanyData> shown;
    CompanyData others;
    others.colour = -1;
    others.company.logo = OthersLogo;
    for (CompanyData& company : companies) {
        // A single company below 5 percent keeps its own bar; two or more are merged. Shares of
        // 60, 33, 4 and 3 become bars of 60, 33 and a joint 7.
        if (company.normalizedPrice >= 5 || small == 1) {
            shown.push_back(std::move(company));
            continue;
        }
        others.price = Saturating::Add(others.price, company.price);
        others.normalizedPrice += company.normalizedPrice;
    }
    // Nothing is added when no company was merged, or when the merged ones have no value.
    if (others.normalizedPrice > 0)
        shown.push_back(std::move(others));

    QuarterBars row { label, {} };
    // Positions are fractions of the row, while shares are percentages: 60, 33 and 7 start at 0,
    // 0.6 and 0.93.
    double start = 0;
    for (const CompanyData& company : shown) {
        const double share = company.normalizedPrice;
        std::string text;
        std::string price;
        // Labels thin out as bars get narrower: from 7.5 percent a bar has price, percentage and
        // logo, from 5 price and logo, from 2.5 the logo alone, and below that nothing.
        if (share >= 5) {
            price = StringUtility::FormatInt3Symbols(company.price) + "$";
            text = price;
            if (share >= 7.5)
                text += " (" + InvariantNumber::FormatReal(CustomMath::Round(static_cast<float>(share), 1), 1) + "%)";
        }
        row.bars.push_back(
            { start, share / 100, company.colour, text, share >= 2.5 ? company.company.logo : "", price });
        start += share / 100;
    }
    return row;
}

} // namespace brannoch
