/*
 * Keeps one process-wide seed and generator and decides where the seed comes from: a fresh draw
 * for a new game, the slot's stored text, a hash of the slot's folder, the clock, or figures of
 * the loaded game. Those paths end in Initialize, which restarts the simulation generator and
 * GlobalRandom together. A load runs InitializeFromSave first and
 * GenerateSeedFromGameStateAfterLoad at its end. The file and game state callbacks are optional
 * and are tested before they are called.
 */
#include "core/random/GameRandom.h"

#include "core/random/GlobalRandom.h"
#include "platform/log/Log.h"

#include <charconv>
#include <chrono>
#include <fmt/compile.h>
#include <fmt/format.h>
#include <iterator>
#include <limits>
#include <string_view>

namespace brannoch {

bool GameRandom::DebugMode = true;

namespace {
struct State {
    // Can hold a value while initialized is false: that is the fallback made by EnsureInitialized.
    std::optional<RandomGenerator> generator;
    std::int32_t seed = 0;
    bool initialized = false;
    std::int32_t debugCallCount = 0;
    GameRandom::SeedFile file;
    std::function<std::optional<GameRandom::GameState>()> gameState;
};

State& Current()
{
    static State state;
    return state;
}

std::optional<std::int32_t> ParseSeed(const std::string& text)
{
    // The whole text has to be a non-zero number: 12a, a leading space, a trailing line break and
    // an overflowing number all count as no seed, and so does 0.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

/// FNV-1a: a fixed hash, so a slot's temporary seed is the same in every build.
std::int32_t HashText(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

/// The draws that are logged; each line is built on the stack, as it is written often enough to be felt in a day.
bool ShouldLogDraw(std::int32_t count)
{
    // Calls 1 to 10 are logged, then 100, 200 and so on.
    return count <= 10 || count % 100 == 0;
}
} // namespace

void GameRandom::Initialize(std::int32_t seed)
{
    State& state = Current();
    state.seed = seed;
    state.generator.emplace(seed);
    // GlobalRandom restarts here too, so a caller that draws its seed from GlobalRandom must do so
    // before this call.
    GlobalRandom::Seed(seed);
    state.initialized = true;
    state.debugCallCount = 0;
    if (DebugMode)
        Log::Info(fmt::format("[GameRandom] Initialized with seed: {}", seed));
}

void GameRandom::InitializeNewGame()
{
    const std::int32_t seed
        = GlobalRandom::Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    Initialize(seed);
    // Without a write callback the game still runs on the seed, but the seed is not stored.
    if (Current().file.write)
        Current().file.write(std::to_string(seed));
    if (DebugMode)
        Log::Info(fmt::format("[GameRandom] New game initialized with seed: {}", seed));
}

std::optional<std::int32_t> GameRandom::SavedSeed()
{
    const State& state = Current();
    if (!state.file.read)
        return std::nullopt;
    const std::optional<std::string> text = state.file.read();
    return text ? ParseSeed(*text) : std::nullopt;
}

void GameRandom::InitializeFromSave()
{
    if (const auto seed = SavedSeed())
        Initialize(*seed);
    else
        Initialize(GenerateTemporarySeed());
}

std::int32_t GameRandom::GenerateTemporarySeed()
{
    try {
        const State& state = Current();
        const std::string folder = state.file.folder ? state.file.folder() : std::string();
        if (!folder.empty()) {
            const std::int32_t hash = HashText(folder);
            // Zero is refused because it stands for no seed in the stored text, and the smallest
            // int32 because negating it would overflow; both fall through to the clock.
            if (hash != 0 && hash != std::numeric_limits<std::int32_t>::min())
                return hash < 0 ? -hash : hash;
        }
    } catch (const std::exception&) {
        // The clock below serves as well.
    }
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
        std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // The remainder lies strictly between -2147483647 and 2147483647, so the cast loses nothing
    // and the negation below cannot overflow.
    const auto t = static_cast<std::int32_t>(ticks % 2147483647);
    const std::int32_t seed = t < 0 ? -t : t;
    return seed == 0 ? 1 : seed;
}

std::int32_t GameRandom::GenerateSeedFromGameState()
{
    const State& state = Current();
    const std::optional<GameState> game = state.gameState ? state.gameState() : std::nullopt;
    if (!game) {
        Log::Warning("GameRandom: Cannot generate seed from game state - controllers not initialized. Using "
                     "temporary seed.");
        return GenerateTemporarySeed();
    }
    const std::int64_t games = game->companyLoaded ? std::int64_t { game->gamesNumber } * 100 : 0;
    // Balance 25300 on day 12 with 3 games gives 5300 + 12000 + 300 = 17600. The remainder of a
    // negative balance is negative, so the sum can be below zero: -250 becomes 251, and 0 becomes
    // 1, which keeps the result positive.
    const std::int64_t v = (game->balance % 10000 + std::int64_t { game->totalDays } * 1000 + games) % 2147483647;
    return static_cast<std::int32_t>(v > 0 ? v : -v + 1);
}

void GameRandom::GenerateSeedFromGameStateAfterLoad()
{
    // A stored seed leaves the generators where they are: reseeding now would replay the numbers
    // already drawn since InitializeFromSave.
    if (const auto seed = SavedSeed()) {
        if (DebugMode)
            Log::Info(fmt::format("[GameRandom] Using existing seed from save: {}", *seed));
        return;
    }
    const std::int32_t seed = GenerateSeedFromGameState();
    Initialize(seed);
    State& state = Current();
    if (state.file.write)
        state.file.write(std::to_string(seed));
    if (DebugMode) {
        // The source is asked a second time, for the log line only; zeros are shown when it gives
        // nothing.
        const GameState game = state.gameState ? state.gameState().value_or(GameState {}) : GameState {};
        Log::Info(fmt::format("[GameRandom] Generated seed from game state: {} (TotalDays: {}, Balance: {}, Games: {})",
            seed, game.totalDays, game.balance, game.gamesNumber));
    }
}

float GameRandom::Range(float min, float max)
{
    EnsureInitialized();
    State& state = Current();
    const float value = state.generator->Range(min, max);
    if (DebugMode && ShouldLogDraw(++state.debugCallCount)) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line),
            FMT_COMPILE("[GameRandom] Range({}, {}) = {:.4f} (call #{}, seed: {})"), min, max, value,
            state.debugCallCount, state.seed);
        Log::Info(std::string_view(line.data(), line.size()));
    }
    return value;
}

std::int32_t GameRandom::Range(std::int32_t min, std::int32_t max)
{
    EnsureInitialized();
    State& state = Current();
    const std::int32_t value = state.generator->Range(min, max);
    if (DebugMode && ShouldLogDraw(++state.debugCallCount)) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), FMT_COMPILE("[GameRandom] Range({}, {}) = {} (call #{}, seed: {})"),
            min, max, value, state.debugCallCount, state.seed);
        Log::Info(std::string_view(line.data(), line.size()));
    }
    return value;
}

void GameRandom::EnsureInitialized()
{
    State& state = Current();
    if (state.initialized)
        return;
    Log::Warning("GameRandom not initialized! Using fallback. Call InitializeFromSave() or InitializeNewGame().");
    // The initialized flag stays false, so the warning repeats at each draw, yet the fallback
    // generator is made once and its sequence carries on. Seed() does not report the fallback's
    // seed.
    if (!state.generator)
        state.generator.emplace(GlobalRandom::Range(0, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t GameRandom::Seed()
{
    return Current().seed;
}

bool GameRandom::Initialized()
{
    return Current().initialized;
}

void GameRandom::SetSeedFile(SeedFile file)
{
    Current().file = std::move(file);
}

void GameRandom::SetGameStateSource(std::function<std::optional<GameState>()> source)
{
    Current().gameState = std::move(source);
}

void GameRandom::Reset()
{
    // The callbacks stay set, and GlobalRandom keeps its position.
    State& state = Current();
    state.generator.reset();
    state.seed = 0;
    state.initialized = false;
    state.debugCallCount = 0;
}

} // namespace brannoch
