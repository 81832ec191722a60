#pragma once

#include "development/day/DevelopmentServices.h"

namespace brannoch {

class GameWorld;

/// Answers the development day from the game scene's world: the staff's speed and working state, the stage screens
/// it opens, the awards ceremony that holds them back, the project cards and the rest of the day that the staff, the
/// side process, the contract and the console project run.
class DevelopmentLink final : public DevelopmentServices {
public:
    explicit DevelopmentLink(GameWorld& world)
        : _world(world)
    { }

    float StaffSpeed(bool activeOnly, bool postProduction, bool forConsole) const override;
    bool AnyEmployeeWorking() const override;
    bool AwardsShown() const override;
    void StartPrototypingMiniGame() override;
    void FinishPrototypingStage() override;
    void StartProductionStage() override;
    bool StartPostProduction() override;
    void StartPreProductionStage() override;
    void ReleaseGame() override;
    void LogStageCompleted(const std::string& stage) override;
    void ProjectChanged(bool aspects) override;
    void RefreshCards() override;
    void EmployeesUpdate() override;
    void UpdateDevelopmentProcess() override;
    void UpdateTask() override;
    void UpdateConsoleDevelopment() override;

private:
    GameWorld& _world;
};

} // namespace brannoch
