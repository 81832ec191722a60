#pragma once

#include <cstdint>

namespace brannoch {

/// Steers a young studio through its first own engine once the technology becomes available: first research it,
/// then build an engine. It tops up research points and money so that the step due is always affordable. The step
/// is read afresh from the research state and the company's engines every time; nothing of it is saved.
class OwnEngineOnboardingController {
public:
    static constexpr const char* OwnEngineKey = "own_engine";
    /// What the research costs when the table has no such technology.
    static constexpr std::int32_t DefaultResearchPoints = 15;
    static constexpr std::int64_t DefaultResearchMoney = 25'000;
    /// The cheapest engine there is: the base price and text graphics.
    static constexpr std::int64_t MinimumFirstEngineCost = 50'000;

    /// The research step is due: the own engine is available and not yet researched.
    static bool IsOwnEngineResearchFocused();
    /// The engine step is due: the own engine is researched and the company has no engine yet.
    static bool IsOwnEngineCreationRequired();
    static bool ShouldHighlightResearchesButton() { return IsOwnEngineResearchFocused(); }

    static std::int32_t GetOwnEngineResearchPointsRequired();
    static std::int64_t GetOwnEngineResearchMoneyRequired();

    /// Brings the research points and the balance up to what the step due costs; nothing when no step is due.
    static void EnsureResourcesIfNeeded();
    /// The own engine just became available.
    static void OnOwnEngineUnlocked();
    /// The own engine was just researched.
    static void OnOwnEngineResearched();
    /// The first engine has been added and its development started.
    static void OnFirstEngineDevelopmentStarted();
};

} // namespace brannoch
