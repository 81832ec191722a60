#pragma once

#include "core/utility/SoleInstance.h"
#include "market/awards/AwardResults.h"
#include "market/awards/AwardsCeremony.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <sigc++/connection.h>
#include <span>
#include <string>
#include <vector>

namespace brannoch {

class AwardsServices;
struct Company;
struct CompanyGame;
struct GamingPlatform;
struct PlayerConsole;

/// The industry's yearly awards, handed out on one day between 3 and 9 January for the year before: the best
/// indie game, the best medium game, the game of the year, the platform of the year and the company of the year.
/// The winning games and consoles keep an award text ("best_indie_game.1996"); the ceremony shows the winners,
/// and a moment later the player's prize money, the news item and the popularity follow. Those after-effects also
/// run at once before any save or scene change, so a save made in that moment keeps the prize with the award texts.
/// One lives in the game scene; its static operations reach it.
class AwardsController : public SoleInstance<AwardsController, "awards"> {
public:
    static constexpr std::int64_t BestIndieGamePrize = 250'000;
    static constexpr std::int64_t BestMediumGamePrize = 500'000;
    static constexpr std::int64_t BestGamePrize = 1'000'000;
    static constexpr std::int64_t BestConsolePrize = 1'000'000;
    static constexpr std::int64_t BestCompanyPrize = 500'000;
    static constexpr std::int32_t IndiePopularityBoost = 25;
    static constexpr std::int32_t MediumPopularityBoost = 35;
    static constexpr std::int32_t BestGamePopularityBoost = 50;
    static constexpr std::int32_t ConsolePopularityBoost = 30;
    /// Real seconds between the award day's step and its after-effects.
    static constexpr float AfterEffectsDelay = 1;
    /// The score of a company whose value has no size factor: below every other score.
    static const float LowestScore;

    /// `services` must outlive the controller.
    explicit AwardsController(AwardsServices& services);
    ~AwardsController();

    /// The ceremony is on screen; the development stages open no screen meanwhile.
    static bool AwardsShown();

    /// Whether the clock's day (its total day count, day and month) is the award day.
    static bool IsAwardDay(int totalDays, int day, int month);
    /// The first of the daily steps: hands out the awards on the award day, and does nothing on any other.
    void DailyUpdate();
    /// The award day's steps for the year before the current one; none when the day was skipped for want of
    /// candidates (the game award texts written before a skip for want of platforms stay).
    std::optional<AwardResults> HandOutAwards();

    static float GetGameOfTheYearPoints(float rating, const std::string& gameSize);
    static float GetGameOfTheYearPoints(const CompanyGame& game);
    static float GetGameOfTheYearPoints(std::int32_t gameId);
    static float GetConsolePoints(const GamingPlatform& platform);
    static float GetConsolePoints(const PlayerConsole& console);
    /// A rival company's score with the game and platform awards decided; LowestScore for a negative value.
    float GetCompanyPoints(const Company& company, const AwardResults& results) const;
    float GetPlayerCompanyPoints(const std::vector<std::int32_t>& games, const AwardResults& results) const;
    /// The revenue growth term of 12 monthly revenues, oldest first (a shorter list counts as led by zeros).
    static float RevenueGrowth(std::span<const std::int64_t> revenues);
    /// The size factor of a company value, 1 to 5; none for a negative value.
    static std::optional<float> SizeFactor(std::int64_t companyValue);

    // The after-effects, in the order they run.
    static std::int64_t PrizeMoney(const AwardResults& results);
    void AddMoney(const AwardResults& results);
    void AddNew(const AwardResults& results);
    void AddPopularity(const AwardResults& results);

    /// Runs the after-effects that are still waiting, at once.
    void FlushAfterEffects();
    bool AfterEffectsPending() const { return _pending.has_value(); }

    AwardsCeremony& Ceremony() { return _ceremony; }

private:
    struct Pending {
        AwardResults results;
        std::int32_t awardsWon = 0;
    };

    /// The ratings of every game the market records for a platform.
    static float PlatformGamesRatings(const std::string& key);
    std::string GameTitle(const AwardResult& award) const;
    void Skip(const std::string& logLine, const std::string& reason, int year);

    AwardsServices& _services;
    AwardsCeremony _ceremony { _services };
    std::optional<Pending> _pending;
    sigc::connection _saveStarted;
    sigc::connection _sceneLeaving;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
