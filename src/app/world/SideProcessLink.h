#pragma once

#include "development/process/DevelopmentDayServices.h"

namespace brannoch {

class GameWorld;

/// Answers the side work of the development day from the game scene's world: the staff work on the side with the
/// formulas of their working day, and the points they earn go to the studio's wallet.
class SideProcessLink final : public DevelopmentDayServices {
public:
    explicit SideProcessLink(GameWorld& world)
        : _world(world)
    { }

    std::vector<Employee>& Team() override;
    float ReduceEnergy(float energy, std::int32_t age, std::int32_t design, std::int32_t technology) override;
    std::int32_t GetResearchPoints(std::int32_t technology, std::int32_t design, float energy) override;
    std::int32_t GetResearchingCooldown(std::int32_t technology, std::int32_t design) override;
    bool HasActiveAnalysis() const override;
    void AddResearchPoints(std::int32_t points) override;
    float ConsoleStaffSpeed(bool activeOnly) const override;
    void VisualizePointsGeneration(std::size_t employee, std::int32_t researchPoints) override;

private:
    GameWorld& _world;
};

} // namespace brannoch
