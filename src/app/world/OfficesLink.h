#pragma once

#include "studio/upgrades/OfficeMoves.h"

namespace brannoch {

class AccountsLink;
class GameProgress;

/// Answers the offices section in the game scene: the studio's offices, the move into another, the staff that must
/// fit and the research wallet that pays for it.
class OfficesLink final : public OfficeMoves {
public:
    OfficesLink(const GameProgress& progress, AccountsLink& accounts);

    std::int32_t CurrentOfficeLevel() const override;
    std::int32_t MaxOfficeLevel() const override;
    const Office& GetOffice(std::int32_t level) const override;
    void UpdateOffice(std::int32_t level) override;
    std::int32_t EmployeesNumber() const override;
    std::int32_t ResearchPoints() const override;
    void AddResearchPoints(std::int32_t points) override;

private:
    const GameProgress& _progress;
    AccountsLink& _accounts;
};

} // namespace brannoch
