#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

/// The contract the company took on, and the work done for it so far.
struct TaskInfo {
    std::string key;
    std::int32_t daysPassed = 0;
    std::int32_t technologyPointsGenerated = 0;
    std::int32_t designPointsGenerated = 0;

    bool operator==(const TaskInfo&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("daysPassed", self.daysPassed);
        field("technologyPointsGenerated", self.technologyPointsGenerated);
        field("designPointsGenerated", self.designPointsGenerated);
    }
};

} // namespace brannoch
