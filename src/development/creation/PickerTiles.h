#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// What the tiles of the new-game wizard show: a theme, a genre or a platform to choose, and a released game
/// offered as the parent of a sequel. The same tiles show a chosen theme, genre or platform on other screens.
class PickerTiles {
public:
    struct Theme {
        std::string key;
        std::string title;
        std::string icon;
        /// The theme in fashion on the market.
        bool trending = false;
        /// No released game of the studio has it yet.
        bool isNew = false;
    };
    struct Genre {
        std::string key;
        std::string title;
        std::string icon;
        bool trending = false;
    };
    /// How well a platform goes with one genre, for a pairing the studio knows.
    struct GenreFit {
        std::string genre;
        std::string icon;
        std::string title;
        std::int32_t value = 0;
    };
    struct Platform {
        std::string key;
        std::string title;
        /// Empty for one of the studio's consoles, which shows its own picture.
        std::string icon;
        bool ownConsole = false;
        float popularity = 0;
        std::string popularityText;
        std::string priceText;
        /// The licence is still to be bought.
        bool licenceShown = false;
        std::string licenceText;
        std::vector<GenreFit> genres;
    };
    struct SequelRow {
        std::int32_t id = -1;
        /// A game whose sequel is made already is not offered again.
        bool shown = false;
        std::string title;
        std::string themeIcon;
        std::string themeLabel;
        std::string genreIcon;
        std::string genreLabel;
        /// How full each of the ten stars is, 0 to 1.
        std::array<float, 10> stars {};
        std::string ratingText;
    };

    static Theme ThemeTile(const std::string& key);
    static Genre GenreTile(const std::string& key);
    static Platform PlatformTile(const std::string& key);
    /// The name a platform reads as: its catalogue title, one of the studio's consoles by its own title, and
    /// "unknown platform" for a key that neither knows (a platform whose mod was removed since).
    static std::string PlatformTitle(const std::string& key);
    /// The game of that index in the studio's list; throws std::out_of_range for another index.
    static SequelRow SequelTile(std::int32_t gameIndex);
    /// The stars of a rating out of 10.
    static std::array<float, 10> RatingStars(float rating);
    /// "PC, Halcyon 32": a game's platforms on one summary tile.
    static std::string PlatformsSummary(const std::vector<std::string>& keys);
};

} // namespace brannoch
