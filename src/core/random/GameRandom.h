#pragma once

#include "core/random/RandomGenerator.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brannoch {

/// The random source of the simulation. Each save slot keeps one seed (its "random_seed" file); seeding restarts the
/// game's own generator and the shared `GlobalRandom` from it, so two loads of a slot draw the same numbers. The
/// generators' state is not saved.
class GameRandom {
public:
    /// The slot's seed file, reached through the save service once a slot is loaded.
    struct SeedFile {
        /// The text of "random_seed", none when the slot has no such file.
        std::function<std::optional<std::string>()> read;
        std::function<void(const std::string& text)> write;
        /// The slot folder's path, for a temporary seed; empty when unknown.
        std::function<std::string()> folder;
    };
    /// What a seed is made from when a slot has none.
    struct GameState {
        std::int32_t totalDays = 0;
        std::int64_t balance = 0;
        std::int32_t gamesNumber = 0;
        bool companyLoaded = false;
    };

    static void Initialize(std::int32_t seed);
    /// A fresh seed for a new company, written to its slot.
    static void InitializeNewGame();
    /// The slot's seed, or a temporary one (not written) when the slot has none.
    static void InitializeFromSave();
    static std::int32_t GenerateTemporarySeed();
    static std::int32_t GenerateSeedFromGameState();
    /// At the end of a load: when the slot had no seed, one is made from the game state, used and written.
    static void GenerateSeedFromGameStateAfterLoad();

    /// In [min, max).
    static float Range(float min, float max);
    /// In [min, max); `min` when they are equal.
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    static void EnsureInitialized();

    static std::int32_t Seed();
    static bool Initialized();
    /// Seeding and draws are logged while it is on.
    static bool DebugMode;

    static void SetSeedFile(SeedFile file);
    /// None while the clock, the finances or the company record are not there.
    static void SetGameStateSource(std::function<std::optional<GameState>()> source);
    /// Back to the state at program start: nothing seeded (tests).
    static void Reset();

private:
    static std::optional<std::int32_t> SavedSeed();
};

} // namespace brannoch
