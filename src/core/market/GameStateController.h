#pragma once

#include "core/data/GamingPlatform.h"
#include "core/market/MarketWorld.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <sigc++/connection.h>

namespace brannoch {

/// The market of gaming platforms on which games come out: which platforms are on sale and what share of the
/// market each one holds, when each came out and which games were released on it, the player's own consoles among
/// them, and the genre and theme that are in fashion. One lives in the game scene; its static operations reach it.
class GameStateController : public SoleInstance<GameStateController, "a platform market"> {
public:
    /// One platform on the market.
    struct PlatformStateData {
        /// One of the player's consoles.
        bool isPlayer = false;
        /// The console's id among the player's consoles, when `isPlayer`.
        std::int32_t id = 0;
        /// The catalogue platform's key, or the player console's title.
        std::string key;
        /// Share of the market in percent.
        float popularity = 0;
        std::string releaseDate;
        std::vector<std::string> competitorGames;
        std::vector<std::int32_t> playerGames;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("isPlayer", self.isPlayer);
            field("id", self.id);
            field("key", self.key);
            field("popularity", self.popularity);
            field("releaseDate", self.releaseDate);
            field("competitorGames", self.competitorGames);
            field("playerGames", self.playerGames);
        }
    };

    /// The stored record, "game_state".
    struct GameState {
        std::vector<PlatformStateData> platformsData;
        std::vector<std::string> unreleasedPlatforms;
        /// Platform key or console title to its release date; entries stay after a platform left the market.
        StringDictionary platformsReleaseDates;
        std::string popularGenre;
        std::int32_t popularGenreTimer = 100;
        std::string popularTheme;
        std::int32_t popularThemeTimer = 100;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("platformsData", self.platformsData);
            field("unreleasedPlatforms", self.unreleasedPlatforms);
            field("platformsReleaseDates", self.platformsReleaseDates);
            field("popularGenre", self.popularGenre);
            field("popularGenreTimer", self.popularGenreTimer);
            field("popularTheme", self.popularTheme);
            field("popularThemeTimer", self.popularThemeTimer);
        }
    };

    static constexpr const char* FileKey = "game_state";
    static constexpr const char* UnknownDate = "??.??.????";

    /// Becomes the instance; throws std::logic_error while another one lives.
    GameStateController();
    ~GameStateController();

    /// Keys of the platforms on the market, largest share first.
    static std::vector<std::string> GetAvailablePlatforms();
    /// The share on the market; off the market the platform's minimum, and 5 for a key the catalogue lacks.
    static float GetPlatformPopularity(const std::string& key);
    static std::string GetPlatformReleaseDate(const std::string& key);
    static bool CheckPlatformAvailable(const std::string& key);
    /// The platform's rival game keys and player game ids; empty off the market. Games are added through
    /// AddPlatformGame.
    static std::pair<std::vector<std::string>, std::vector<std::int32_t>> GetPlatformGames(const std::string& key);
    static void AddPlatformGame(const std::string& key, const std::string& game);
    static void AddPlatformGame(const std::string& key, std::int32_t game);
    /// Puts the player's newest console on the market.
    static void ReleasePlayerConsole();
    /// Catalogue platforms other than the PC that came out last year.
    static std::vector<GamingPlatform> GetLastYearPlatforms();
    /// The player's consoles that came out last year, newest first.
    static std::vector<MarketConsole> GetLastYearPlayerConsoles();

    static std::string GetPopularGenre();
    static std::string GetPopularTheme();
    static bool CheckTrendingGenre(const std::vector<std::string>& genres);
    static bool CheckTrendingTheme(const std::vector<std::string>& themes);

    /// The day's step: new platforms, then the trends.
    void DailyUpdate();
    /// The week's step: every share moves along its curve, platforms below the floor leave, the rest make 100.
    void UpdatePlatformsPopularity();
    /// Reads the slot's record, or starts a new market, and only then registers the writer. Throws RecordError with
    /// nothing registered. A platform of the record that the catalogue no longer holds (its mod was removed, the
    /// custom data files were switched off) is left off the market and out of the releases to come, and written
    /// back as it was read, so that it returns with its catalogue entry.
    void LoadGameState();
    void SaveGameState();

    const GameState& State() const { return _gameState; }
    const std::vector<PlatformStateData>& Platforms() const { return _platformsData; }
    const std::vector<GamingPlatform>& UnreleasedPlatforms() const { return _unreleasedPlatforms; }

private:
    PlatformStateData* Find(const std::string& key);
    void Put(PlatformStateData entry);
    void Shrink(float share);
    void ReleasePlatform(const GamingPlatform& platform);
    void RemovePlatform(const std::string& key);
    /// Whether the step started or ended a trend (the day's trend steps then end).
    bool UpdateGenreTrend();
    bool UpdateThemeTrend();
    void Post(MarketNews news);

    GameState _gameState;
    /// The market in its map order.
    std::vector<PlatformStateData> _platformsData;
    std::vector<GamingPlatform> _unreleasedPlatforms;
    /// For each unreleased platform, in the same order, the first day count of the clock on which its conditions
    /// can all hold: before it no condition needs asking.
    std::vector<std::int64_t> _unreleasedFirstDays;
    /// The record's platforms on the market and still to come that the catalogue lacks, kept as they were read.
    std::vector<PlatformStateData> _absentPlatforms;
    std::vector<std::string> _absentUnreleased;
    sigc::connection _writer;
};

} // namespace brannoch
