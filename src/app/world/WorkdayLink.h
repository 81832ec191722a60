#pragma once

#include "development/workday/WorkdayServices.h"

namespace brannoch {

class GameWorld;

/// Answers the staff's working day from the game scene's world: the research wallet, the statistics' count of fixed
/// bugs, the contract table and the office view that shows the output above the seats.
class WorkdayLink final : public WorkdayServices {
public:
    explicit WorkdayLink(GameWorld& world)
        : _world(world)
    { }

    void AddResearchPoints(std::int32_t points) override;
    void BugFixed() override;
    TaskTargets GetTask(const std::string& key) const override;
    void UpdateProgressBars() override;
    void VisualizePointsGeneration(int index, int technology, int design, int bugs, int research) override;
    void VisualizeTaskPoints(int index, int technology, int design, int research) override;
    void VisualizeConsolePointsGeneration(int index, int technology, int design, int bugs, int research) override;

private:
    GameWorld& _world;
};

} // namespace brannoch
