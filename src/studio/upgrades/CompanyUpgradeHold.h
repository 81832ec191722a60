#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

class Upgrades;

/// Investing into an upgrade by holding a button on its card: ticks that come faster the longer it is held, each
/// putting one step of research points or money into the level being bought, and completing it once both sides
/// cover the cost.
class CompanyUpgradeHold {
public:
    enum class HoldTarget { None, Research, Money };

    struct Tuning {
        float holdInitialInterval = 0.35f;
        float holdMinInterval = 0.08f;
        /// Per second held.
        float holdIntervalDecay = 1.2f;
    };

    /// What one frame did.
    struct Frame {
        bool ticked = false;
        float researchInvested = 0;
        std::int64_t moneyInvested = 0;
        bool levelCompleted = false;
    };

    /// `upgrades` must outlive the hold.
    CompanyUpgradeHold(Upgrades& upgrades, std::string key);
    CompanyUpgradeHold(Upgrades& upgrades, std::string key, Tuning tuning);

    /// Starts holding a side; false when the upgrade is unknown or fully bought. The first tick comes with the
    /// next frame.
    bool StartHold(HoldTarget target);
    void StopHold();
    HoldTarget Target() const { return _holdTarget; }
    /// Seconds to the next tick.
    float TickTimer() const { return _tickTimer; }

    /// The frame's step, with its real seconds. A completed level ends the hold.
    Frame Update(float seconds);

private:
    bool CanInvest() const;

    Upgrades& _upgrades;
    std::string _key;
    Tuning _tuning;
    HoldTarget _holdTarget = HoldTarget::None;
    float _holdTime = 0;
    float _tickTimer = 0;
};

} // namespace brannoch
