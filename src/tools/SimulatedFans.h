#pragma once

#include <cstdint>

namespace brannoch {

/// The company's fan count as a simulation sets it, given back when the run ends: the sales rules read the fans
/// from the company, and a tool's run must leave nothing of itself behind.
class SimulatedFans {
public:
    explicit SimulatedFans(std::int64_t fans);
    ~SimulatedFans();
    SimulatedFans(const SimulatedFans&) = delete;
    SimulatedFans& operator=(const SimulatedFans&) = delete;

private:
    std::int64_t _before;
};

} // namespace brannoch
