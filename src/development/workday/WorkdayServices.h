#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

/// What the staff's working day asks of the rest of the studio: the research wallet, the statistics, the contract
/// table and the office view that shows the output above the seats.
class WorkdayServices {
public:
    /// The point targets of a contract.
    struct TaskTargets {
        std::int32_t technology = 0;
        std::int32_t design = 0;
    };

    virtual ~WorkdayServices() = default;

    virtual void AddResearchPoints(std::int32_t points) = 0;
    virtual void BugFixed() = 0;
    /// Throws when the key is not in the contract table.
    virtual TaskTargets GetTask(const std::string& key) const = 0;
    virtual void UpdateProgressBars() = 0;
    virtual void VisualizePointsGeneration(int index, int technology, int design, int bugs, int research) = 0;
    virtual void VisualizeTaskPoints(int index, int technology, int design, int research) = 0;
    virtual void VisualizeConsolePointsGeneration(int index, int technology, int design, int bugs, int research) = 0;
};

} // namespace brannoch
