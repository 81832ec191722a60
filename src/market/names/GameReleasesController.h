#pragma once

#include "core/data/CompanyGame.h"
#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include <sigc++/connection.h>

namespace brannoch {

class ReleasesServices;

/// The rival games of the market. A quarter at a time the games the table dates in the quarter just ended come
/// out; a thin quarter is filled with games of invented studios (`FillerReleases`). Each released game gets a title
/// no other product has, platforms of the current market and a graphics technology that fits its size and year and
/// keeps pace with the player (`ReleasePlatforms`), and goes to its developer and its platforms; a news item then
/// presents the quarter's best releases, the player's included. Company growth, news and awards look the games up
/// here.
///
/// One lives in the game scene; its static operations reach it and, while there is none, answer as a market
/// without rival games.
class GameReleasesController : public SoleInstance<GameReleasesController, "rival releases"> {
public:
    /// The data table "game_releases" and the stored file "game_releases_data".
    struct CompanyGamesArray {
        std::vector<CompanyGame> games;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("games", self.games);
        }
    };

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

    /// The scene's load step, after the rival companies: orders the table's games by their day, reads the released
    /// games from the slot, and only then registers the writer. Throws with nothing changed when the table or the
    /// record cannot be read (a date part that is no whole number among them).
    void LoadData();
    /// The same from the table's text and the stored record (blank for none).
    void LoadData(const std::string& table, const std::string& released);
    void Save() const;

    /// The clock's quarterly step, before the rival companies': releases the quarter just ended.
    void QuarterUpdate();

    /// The released rival game of that key, or none. Valid until the releases load again. Its title stays as
    /// released: the titles taken are counted as the games are released.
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
    /// The key itself, else the first of the key with "_2", "_3" ... that no released, table or quarter's game has.
    std::string GetUniqueKey(const std::string& key, const std::vector<CompanyGame>& quarter) const;
    /// The entries best rated first (the player's first among equals), at most five.
    static std::vector<ReleaseEntry> GetBestReleases(std::vector<ReleaseEntry> entries);

private:
    bool KeyTaken(const std::string& key, const std::vector<CompanyGame>& quarter) const;
    void Release(CompanyGame game);
    /// Counts a released title once more (`change` 1) or once less (-1).
    void CountTitle(const std::string& title, int change);
    void PostNews(const std::vector<CompanyGame>& released, const std::vector<std::int32_t>& playerGames) const;

    ReleasesServices& _services;
    std::vector<CompanyGame> _games;
    /// Keys of the table's games, for unique keys of generated ones.
    std::unordered_map<std::string, std::size_t> _tableKeys;
    /// A deque, so that a released game stays where GetGame found it.
    std::deque<CompanyGame> _releasedGames;
    std::unordered_map<std::string, std::size_t> _releasedIndex;
    /// The released games' titles as `NameKey` tells them apart, each with the number of games that bear it.
    std::unordered_map<std::string, int> _releasedTitles;
    sigc::connection _writer;
};

} // namespace brannoch
