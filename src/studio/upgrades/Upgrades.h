#pragma once

#include "core/utility/SoleInstance.h"
#include "studio/upgrades/SpecialResearchProgress.h"

#include <cstdint>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

class CompanyAccounts;
struct CompanyUpgrade;

/// The company's upgrades: permanent bonuses bought level by level by investing research points and money until
/// both cover the level's cost. Other parts of the game read the levels by key. It also keeps whether the upgrades
/// app has been unlocked, which happens for good once the balance first reaches five million.
class Upgrades : public SoleInstance<Upgrades, "company upgrades", SecondInstance::TakesOver> {
public:
    static constexpr const char* SpecialResearchSaveKey = "special_researches_progress";
    static constexpr const char* UnlockedKey = "upgrades_unlocked";
    static constexpr std::int64_t UnlockBalance = 5000000;

    /// `accounts` (the research wallet) must outlive the component.
    explicit Upgrades(CompanyAccounts& accounts);
    ~Upgrades();

    /// Completed levels of an upgrade; 0 before the component exists or for a key it does not know.
    static std::int32_t GetSpecialResearchLevel(const std::string& key);
    /// The record of a key, made at level 0 when missing.
    SpecialResearchProgress& GetSpecialResearchProgress(const std::string& key);
    const std::vector<SpecialResearchProgress>& Records() const { return _progress; }

    /// Invests up to `desired` research points, at most the `need` and the wallet, into the level being bought;
    /// the amount invested, 0 when refused (unknown key, all levels bought, nothing to invest).
    float SpendResearchPoints(const std::string& key, float desired, float need);
    /// The same with money, as an upgrades expense that never takes the balance below zero.
    std::int64_t SpendMoney(const std::string& key, float desired, std::int64_t need);
    /// Completes the level being bought once both sides cover its cost, and stores the progress at once. True when
    /// a level was completed.
    bool TryCompleteSpecialResearch(const std::string& key);

    /// Money put into upgrades: the levels bought plus what is invested. 0 without the component.
    static std::int64_t GetCompanyUpgradesValue();
    /// The share of all levels that are bought, 0 to 1.
    float GetSpecialResearchesProgress() const;

    /// Research points and money one tick of a held button invests, by the cost of the level being bought.
    static std::int32_t GetRpStep(std::int32_t cost);
    static std::int64_t GetMoneyStep(std::int64_t cost);

    bool UpgradesUnlocked() const { return _unlocked; }
    /// Follows the balance: unlocks the app the first time it reaches the threshold.
    void CheckUpgradesUnlocked(std::int64_t balance);

    /// Load step: the stored progress (a damaged file is logged and what was read stays), a record for every
    /// upgrade of the table, the unlock; from then on it is written on every save.
    void LoadData();
    void SaveSpecialResearchesProgress() const;

    sigc::signal<void(const std::string&)> onLevelCompleted;
    /// Raised once, when the app unlocks.
    sigc::signal<void()> onUnlocked;

    /// The table's upgrade of a key, or none.
    static const CompanyUpgrade* Upgrade(const std::string& key);
    /// Its number of levels.
    static std::int32_t LevelsNumber(const CompanyUpgrade& upgrade);

private:
    /// The key's record while its upgrade has a level left to reach; none for a finished or unknown upgrade.
    SpecialResearchProgress* UnfinishedProgress(const std::string& key);

    CompanyAccounts& _accounts;
    std::vector<SpecialResearchProgress> _progress;
    bool _unlocked = false;
    sigc::connection _saveConnection;
    sigc::connection _balanceConnection;
};

} // namespace brannoch
