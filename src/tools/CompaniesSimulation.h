#pragma once

#include "core/data/Company.h"
#include "tools/QuarterBars.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The rival companies over 150 quarters from the start date, without a save: they are founded from the table
/// "companies" on their dates and grow month by month on the tool's own growth rule (no crisis, no fresh-release
/// lift, no bankruptcies; a newcomer takes a slice of everyone's value), so that the table and the six growth
/// values can be judged by the market they make.
class CompaniesSimulation {
public:
    static constexpr int SimulationLength = 150;
    /// Days after its founding from which a company's revenue follows its growth.
    static constexpr int GrownUpDays = 365;

    /// The tunable values of company growth that the tool edits, in the order of its inputs.
    static const std::vector<std::string>& TunableKeys();

    /// One simulated company.
    struct CompanyData {
        Company company;
        /// Its founding day counted from the start date, on which it is 1.
        int establishmentDay = 0;
        int colour = 0;
        std::int64_t price = 0;
        std::vector<std::int64_t> revenue;
        std::int64_t fans = 0;
        /// Its share of the market's total value in per cent.
        double normalizedPrice = 0;
    };

    /// The run's rows; `error` holds why it stopped early (a bound above its maximum), empty otherwise.
    struct Result {
        std::vector<QuarterBars> quarters;
        std::string error;
    };

    static std::vector<Company> LoadCompanies();
    /// Runs on `table` from the tunable "start_date", giving the companies their colours in turn.
    static Result Run(const std::vector<Company>& table, int colours);

    /// A quarter's bars: companies with 5 % or more of the market get their own bar and the rest share an "others"
    /// bar, unless only one is below 5 %.
    static QuarterBars Draw(std::vector<CompanyData> companies, const std::string& label);

    /// The sprite of the "others" bar.
    static constexpr const char* OthersLogo = "others";

private:
    class Market;
};

} // namespace brannoch
