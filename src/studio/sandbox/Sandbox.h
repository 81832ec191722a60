#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

class SandboxOwners;

/// The sandbox save's free hand: the balance, the research points and the fans set to any value, and the speeds
/// of the simulation. Nothing changes until the player confirms, and then everything at once.
class Sandbox {
public:
    /// What the app's rows show and, once confirmed, write.
    struct Values {
        std::int64_t balance = 0;
        std::int64_t researchPoints = 0;
        std::int64_t fans = 0;
        float timeSpeed = 1;
        float sales = 1;
        float fansGrowth = 1;
        float developmentSpeed = 1;

        bool operator==(const Values&) const = default;
    };

    /// The sliders' range: a multiplier never reaches 0, which would stop the game or its sales.
    static constexpr float SliderMin = 0.1f;
    static constexpr float SliderMax = 10;

    /// Only a save founded as a sandbox has the app.
    static bool IsUnlocked();

    static Values Current(const SandboxOwners& owners);
    /// Writes every value: the balance by an income or expense of the difference (a target below zero is refused
    /// and the balance stays), the points exactly, the fans rounded down to tens, and the multipliers rounded to
    /// two decimals.
    static void ConfirmChanges(const Values& values, SandboxOwners& owners);

    /// False, changing nothing, for a target below zero or one whose difference is too large to count.
    static bool ApplyBalance(std::int64_t target);
    /// The wallet becomes the target, kept within what the wallet can hold.
    static void ApplyResearchPoints(std::int64_t target, SandboxOwners& owners);
    /// Never below zero.
    static void ApplyFans(std::int64_t target);

    /// "x1.3": one decimal.
    static std::string SliderText(float value);
    /// The value a slider writes: two decimals, within the sliders' range.
    static float StoredMultiplier(float value);
};

} // namespace brannoch
