#pragma once

#include <cstdint>
#include <stdexcept>

namespace brannoch {

/// The owners of what the sandbox app edits beyond the books and the clock: the research wallet, the sales'
/// two multipliers and the development speed. The game scene answers it from those components.
class SandboxOwners {
public:
    virtual ~SandboxOwners() = default;

    virtual std::int32_t ResearchPoints() const = 0;
    /// A negative amount removes points.
    virtual void AddResearchPoints(std::int32_t points) = 0;
    virtual float SalesMultiplier() const = 0;
    virtual void SetSalesMultiplier(float multiplier) = 0;
    virtual float FansMultiplier() const = 0;
    virtual void SetFansMultiplier(float multiplier) = 0;
    virtual float DevelopmentSpeedMultiplier() const = 0;
    /// Stored with the save.
    virtual void SetDevelopmentSpeedMultiplier(float multiplier) = 0;
    virtual void ResearchAllTechnologies() = 0;
    /// For this session only: it is not saved.
    virtual void UnlockAllTechnologies() = 0;

    /// The game scene's owners, for the screens; it connects itself for as long as it lives.
    static SandboxOwners& Current()
    {
        if (!_current)
            throw std::logic_error("No game scene owns the sandbox's values");
        return *_current;
    }
    static void Connect(SandboxOwners* owners) { _current = owners; }

private:
    static inline SandboxOwners* _current = nullptr;
};

} // namespace brannoch
