#pragma once

#include "core/time/CompanyAccounts.h"
#include "studio/employees/StaffActions.h"

namespace brannoch {

/// The studio's money, fans and research points in the game scene, as the developer tools change them and the
/// studies pay from them.
class AccountsLink final : public CompanyAccounts, public StudyWallet {
public:
    std::int64_t Balance() const override;
    void AddMoney(std::int64_t amount) override;
    bool RemoveMoney(std::int64_t amount) override;
    std::int64_t Fans() const override;
    void SetFans(std::int64_t fans) override;
    int ResearchPoints() const override;
    void AddResearchPoints(std::int32_t points) override;
    bool RemoveResearchPoints(std::int32_t points) override;
};

} // namespace brannoch
