#pragma once

#include "core/data/CompanyGame.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <sigc++/connection.h>

namespace brannoch {

struct GameGenre;
struct GameTheme;
class ReleasesServices;

/// The rival games of the market and the names the world invents. A quarter at a time the games the table dates in
/// the quarter just ended come out; a thin quarter is filled with games of invented studios. Each released game gets
/// a title no other product has, platforms of the current market and a graphics technology that fits its size and
/// year and keeps pace with the player, and goes to its developer and its platforms; a news item then presents the
/// quarter's best releases, the player's included. Company growth, news and awards look the games up here.
///
/// The name generator (titles for a theme and a genre, small studios' names) also serves the player's new-game
/// wizard. Neither name is checked for uniqueness; the callers ask again when they need one.
///
/// One lives in the game scene; its static operations reach it and, while there is none, answer as a market
/// without rival games.
class GameReleasesController {
public:
    /// The data table "game_releases" and the stored file "game_releases_data".
    struct CompanyGamesArray {
        std::vector<CompanyGame> games;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("games", self.games);
        }
    };

    /// Where a date lies against the quarter just ended.
    enum class QuarterPlace { Earlier, Inside, Later };

    /// One game of the quarter's news item.
    struct ReleaseEntry {
        bool player = false;
        /// The rival game's key, or the player's game id as a decimal number.
        std::string key;
        float rating = 0;
        /// The rival game's developer; blank for the player's.
        std::string developer;
    };

    static constexpr const char* TableKey = "game_releases";
    static constexpr const char* FileKey = "game_releases_data";
    /// The most games a quarter's news item presents.
    static constexpr std::size_t NewsEntries = 5;

    /// Becomes the instance; throws std::logic_error while another one lives.
    explicit GameReleasesController(ReleasesServices& services);
    ~GameReleasesController();
    GameReleasesController(const GameReleasesController&) = delete;
    GameReleasesController& operator=(const GameReleasesController&) = delete;

    /// The scene's releases; throws std::logic_error when there is none.
    static GameReleasesController& Instance();
    static bool Exists();

    /// The scene's load step, after the rival companies: orders the table's games by their day, reads the released
    /// games from the slot, and only then registers the writer. Throws with nothing changed when the table or the
    /// record cannot be read (a date part that is no whole number among them).
    void LoadData();
    /// The same from the table's text and the stored record (blank for none).
    void LoadData(const std::string& table, const std::string& released);
    void Save() const;

    /// The clock's quarterly step, before the rival companies': releases the quarter just ended.
    void QuarterUpdate();

    /// The released rival game of that key, or none. Valid until the releases load again.
    static CompanyGame* GetGame(const std::string& key);
    /// The released rival games in release order.
    const std::deque<CompanyGame>& ReleasedGames() const { return _releasedGames; }
    /// The table's games that wait for their quarter, by release day.
    const std::vector<CompanyGame>& TableGames() const { return _games; }
    /// True when no released rival game bears the title, ignoring letter case and blanks at either end.
    static bool CheckGameName(const std::string& name);
    /// The released rival games dated in the previous calendar year, in release order.
    static std::vector<CompanyGame> GetLastYearReleases();
    /// The ids of the player's games dated in the previous calendar year, newest first.
    static std::vector<std::int32_t> GetPlayerLastYearReleases();

    // The rules of a release, each on its own.
    /// The date against the quarter before the current month (`month` 1 to 12). A date of fewer than three parts
    /// counts as earlier; throws std::invalid_argument for a part that is no whole number.
    static QuarterPlace CheckDateInLastQuarter(const std::string& date, int month, int year);
    /// The title as it is when the player's name check accepts it, else its first accepted variant, else the title
    /// with a number.
    static std::string GetGameTitle(const std::string& title);
    /// The sizes of the games generated for a quarter with that many Small, Medium and AAA releases, in order.
    static std::vector<std::string> GetAdditionalReleaseSizes(int small, int medium, int aaa);
    /// How many platforms a game of that size gets in that year.
    static std::size_t GetPlatformsCount(const std::string& gameSize, int year);
    /// The platforms for a game of that size from the developer, from the market's platforms of today.
    static std::vector<std::string> GetPlatforms(const std::string& gameSize, const std::string& developer, int year);
    /// The graphics technologies the player has without a gap, counting "2d_level_1", which every studio has.
    static int GetResearchedGraphicsLevel();
    /// The graphics technology key for a game of that size in that year against the player's level.
    static std::string GetGraphicsTechnology(const std::string& gameSize, int year, int researchedLevel);
    /// The key itself, else the first of the key with "_2", "_3" ... that no released, table or quarter's game has.
    std::string GetUniqueKey(const std::string& key, const std::vector<CompanyGame>& quarter) const;
    /// The entries best rated first (the player's first among equals), at most five.
    static std::vector<ReleaseEntry> GetBestReleases(std::vector<ReleaseEntry> entries);

    // The name generator.
    /// Picks an index from 0 to `count` - 1.
    using Draw = std::function<std::int32_t(std::int32_t count)>;

    /// Draws from the interface's shared generator.
    static std::string GenerateGameName(const GameTheme& theme, const GameGenre& genre);
    static std::string GenerateStudioName();

    /// The same with the draws taken from `draw`, in the order: word, pattern, then the pattern's own words.
    static std::string GenerateGameName(const GameTheme& theme, const GameGenre& genre, const Draw& draw);
    static std::string GenerateStudioName(const Draw& draw);

    /// "deep_sea" gives "Deep sea".
    static std::string ThemeWord(const std::string& themeKey);

private:
    /// A generated game of an invented studio, dated in the quarter just ended.
    CompanyGame GenerateGame(const std::string& gameSize, const std::vector<CompanyGame>& quarter) const;
    bool KeyTaken(const std::string& key, const std::vector<CompanyGame>& quarter) const;
    void Release(CompanyGame game);
    void PostNews(const std::vector<CompanyGame>& released, const std::vector<std::int32_t>& playerGames) const;

    ReleasesServices& _services;
    std::vector<CompanyGame> _games;
    /// Keys of the table's games, for unique keys of generated ones.
    std::unordered_map<std::string, std::size_t> _tableKeys;
    /// A deque, so that a released game stays where GetGame found it.
    std::deque<CompanyGame> _releasedGames;
    std::unordered_map<std::string, std::size_t> _releasedIndex;
    sigc::connection _writer;
};

} // namespace brannoch
