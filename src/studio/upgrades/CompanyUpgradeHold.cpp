/*
 * Turns a held button into a series of payments toward one upgrade's next level. StartHold() picks
 * what is paid, and Update(), called with the seconds passed, spends at most one step per tick,
 * with an interval that changes as the hold lasts. The returned Frame reports what was spent and
 * whether the level was completed, which ends the hold.
 */
#include "studio/upgrades/CompanyUpgradeHold.h"

#include "core/data/CompanyUpgrade.h"
#include "studio/upgrades/Upgrades.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

CompanyUpgradeHold::CompanyUpgradeHold(Upgrades& upgrades, std::string key)
    : CompanyUpgradeHold(upgrades, std::move(key), Tuning())
{ }

CompanyUpgradeHold::CompanyUpgradeHold(Upgrades& upgrades, std::string key, Tuning tuning)
    : _upgrades(upgrades)
    , _key(std::move(key))
    , _tuning(tuning)
{ }

bool CompanyUpgradeHold::CanInvest() const
{
    // An unknown key gives null and counts as not investable, which is why Update() can
    // dereference the same lookup.
    const CompanyUpgrade* upgrade = Upgrades::Upgrade(_key);
    return upgrade && _upgrades.GetSpecialResearchProgress(_key).level < Upgrades::LevelsNumber(*upgrade);
}

bool CompanyUpgradeHold::StartHold(HoldTarget target)
{
    if (target == HoldTarget::None || !CanInvest())
        return false;
    _holdTarget = target;
    _holdTime = 0;
    // At zero, the first Update() ticks at once.
    _tickTimer = 0;
    return true;
}

void CompanyUpgradeHold::StopHold()
{
    _holdTarget = HoldTarget::None;
    _holdTime = 0;
    _tickTimer = 0;
}

CompanyUpgradeHold::Frame CompanyUpgradeHold::Update(float seconds)
{
    Frame frame;
    if (_holdTarget == HoldTarget::None || !CanInvest())
        return frame;
    _holdTime += seconds;
    _tickTimer -= seconds;
    if (_tickTimer > 0)
        return frame;
    // As t grows from 0 toward 1, the interval slides from the initial to the minimum one: with
    // 0.5 and 0.1, t = 0.5 gives 0.3.
    const float t = std::clamp(1.0f - std::exp(-_tuning.holdIntervalDecay * _holdTime), 0.0f, 1.0f);
    // An overshoot below zero is carried into the next interval.
    _tickTimer += _tuning.holdInitialInterval + (_tuning.holdMinInterval - _tuning.holdInitialInterval) * t;
    frame.ticked = true;

    const CompanyUpgrade& upgrade = *Upgrades::Upgrade(_key);
    const SpecialResearchProgress& record = _upgrades.GetSpecialResearchProgress(_key);
    const std::int32_t research = upgrade.GetResearchCost(record.level + 1);
    const std::int64_t money = upgrade.GetMoneyCost(record.level + 1);
    // Once this part is paid in full nothing more is spent, yet the tick still tries to complete
    // the level below.
    if (_holdTarget == HoldTarget::Research && research - record.investedResearchPoints > 0) {
        frame.researchInvested = _upgrades.SpendResearchPoints(_key, static_cast<float>(Upgrades::GetRpStep(research)),
            static_cast<float>(research - record.investedResearchPoints));
    } else if (_holdTarget == HoldTarget::Money && money - record.investedMoney > 0) {
        frame.moneyInvested = _upgrades.SpendMoney(
            _key, static_cast<float>(Upgrades::GetMoneyStep(money)), money - record.investedMoney);
    }
    frame.levelCompleted = _upgrades.TryCompleteSpecialResearch(_key);
    // Without this, a button still held would go on paying into the next level.
    if (frame.levelCompleted)
        StopHold();
    return frame;
}

} // namespace brannoch
