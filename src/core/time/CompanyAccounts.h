#pragma once

#include <cstdint>

namespace brannoch {

/// The company's money, fans and research points as the developer tools overwrite them. The game scene answers it
/// from the finances and the research wallet.
class CompanyAccounts {
public:
    virtual ~CompanyAccounts() = default;

    virtual std::int64_t Balance() const = 0;
    /// Income of the kind "development tools".
    virtual void AddMoney(std::int64_t amount) = 0;
    /// An expense of the kind "development tools" that may take the balance below zero, down to minus the largest
    /// loan; false when refused.
    virtual bool RemoveMoney(std::int64_t amount) = 0;
    virtual std::int64_t Fans() const = 0;
    /// Sets the fans, rounded down to a multiple of 10.
    virtual void SetFans(std::int64_t fans) = 0;
    virtual int ResearchPoints() const = 0;
    /// Adds points; a negative amount removes them.
    virtual void AddResearchPoints(int points) = 0;
};

} // namespace brannoch
