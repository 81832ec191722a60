#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

/// What the unlock conditions of platforms and technologies, and the catalogue's lists of researched features, ask
/// about the company's progress: its staff, its research, the clock and its record. The game scene connects the
/// components that know; the catalogue knows none of them.
class GameProgress {
public:
    virtual ~GameProgress() = default;

    /// The experience level of the player's own character (the first member of staff).
    virtual float CharacterLevel() const = 0;
    virtual bool IsTechnologyResearched(const std::string& key) const = 0;
    /// Days since the game began; 1 on a new game's first day.
    virtual std::int32_t TotalDays() const = 0;
    virtual std::int32_t EmployeesNumber() const = 0;
    /// Games the company has released.
    virtual std::int32_t GamesDeveloped() const = 0;
    /// The company's level of a feature, whole part; 1 for a feature it never levelled.
    virtual std::int32_t FeatureLevel(const std::string& key) const = 0;

    /// The connected progress; throws std::logic_error while none is connected.
    static const GameProgress& Current();
    static bool Connected();
    /// Connects the game's progress (nullptr disconnects). The caller keeps it alive while connected.
    static void Connect(const GameProgress* progress);
};

} // namespace brannoch
