#pragma once

#include <string>

namespace brannoch {

/// What the development day asks of the rest of the game scene: the staff's speed and working state, the stage
/// screens it opens, the awards ceremony that holds them back, the project card, and the parts of the day that the
/// staff, the side process, the contract and the console project run.
class DevelopmentServices {
public:
    virtual ~DevelopmentServices() = default;

    /// How much faster than one person the staff works (the studio's speed factor).
    virtual float StaffSpeed(bool activeOnly, bool postProduction, bool forConsole) const = 0;
    /// Someone neither on holiday nor studying has energy left.
    virtual bool AnyEmployeeWorking() const = 0;
    /// The awards ceremony is on screen; no stage screen opens meanwhile.
    virtual bool AwardsShown() const = 0;

    // The stage screens, each an overlay that holds the clock until its confirm switches the stage.
    virtual void StartPrototypingMiniGame() = 0;
    virtual void FinishPrototypingStage() = 0;
    virtual void StartProductionStage() = 0;
    /// False when post-production has nothing to offer and nothing opened.
    virtual bool StartPostProduction() = 0;
    /// The prototype's results hand over to pre-production.
    virtual void StartPreProductionStage() = 0;
    /// The project card's release button: the release screens of a finished game.
    virtual void ReleaseGame() = 0;

    virtual void LogStageCompleted(const std::string& stage) = 0;
    /// The project card follows the project; with `aspects` it also shows the aspect bars.
    virtual void ProjectChanged(bool aspects) = 0;
    /// The four cards are rebuilt without animation after a load.
    virtual void RefreshCards() = 0;

    // The rest of the day, in this order after the project's progress.
    virtual void EmployeesUpdate() = 0;
    virtual void UpdateDevelopmentProcess() = 0;
    virtual void UpdateTask() = 0;
    virtual void UpdateConsoleDevelopment() = 0;
};

} // namespace brannoch
