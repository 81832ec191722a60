#pragma once

#include <array>
#include <string>
#include <vector>

namespace brannoch {

struct CompanyGame;
struct Game;

/// The news app's card of one released game, a rival's or the player's: title and studio, logo, themes, genres,
/// platforms, audience, preview, the rating in ten stars, the release date and the awards won.
class NewGamePanel {
public:
    static constexpr std::size_t StarCount = 10;

    /// A theme, genre or platform tile: its icon and name. A tile that stands for several platforms names them all.
    struct Tile {
        std::string icon;
        std::string label;
        bool operator==(const Tile&) const = default;
    };

    /// How full each star is, 0 to 1: the whole stars of the rating, then its fraction, then empty ones.
    static std::array<float, StarCount> Stars(float rating);
    /// "7.5 / 10": the rating rounded to two decimals.
    static std::string RatingLabel(float rating);
    /// The platforms of the three tiles: the first, the second when there are two or more, and the third alone
    /// when there are exactly three or, from four on, all the rest together.
    static std::vector<std::vector<std::string>> PlatformGroups(const std::vector<std::string>& platforms);
    /// The awards as the card names them: each "category.year" as its category's name and the year.
    static std::string AwardsText(const std::vector<std::string>& awards);

    void ShowGameInfo(const CompanyGame& game);
    void ShowGameInfo(const Game& game);

    /// The title in bold over "by" and the studio, as markup.
    std::string titleText;
    /// The logo as JSON: the game's own, or its first theme's default.
    std::string logo;
    std::vector<Tile> themes;
    std::vector<Tile> genres;
    std::vector<Tile> platforms;
    std::string audience;
    std::string audienceLabel;
    /// The preview picture's key ("<theme>.<graphics>") and, for a text game, its caption.
    std::string previewKey;
    bool previewIsText = false;
    std::string previewCaption;
    bool previewMissing = false;
    std::array<float, StarCount> stars {};
    std::string ratingLabel;
    std::string releaseDateLabel;
    bool showAwards = false;
    std::string awardsText;

private:
    struct Facts;
    void Show(const Facts& facts);
};

} // namespace brannoch
