#pragma once

#include "studio/sandbox/SandboxOwners.h"

namespace brannoch {

class AccountsLink;

/// Answers the sandbox app in the game scene: the research wallet, the shop's two multipliers, the development
/// speed and the shortcuts through the research tree.
class SandboxLink final : public SandboxOwners {
public:
    explicit SandboxLink(AccountsLink& accounts);

    std::int32_t ResearchPoints() const override;
    void AddResearchPoints(std::int32_t points) override;
    float SalesMultiplier() const override;
    void SetSalesMultiplier(float multiplier) override;
    float FansMultiplier() const override;
    void SetFansMultiplier(float multiplier) override;
    float DevelopmentSpeedMultiplier() const override;
    void SetDevelopmentSpeedMultiplier(float multiplier) override;
    void ResearchAllTechnologies() override;
    void UnlockAllTechnologies() override;

private:
    AccountsLink& _accounts;
};

} // namespace brannoch
