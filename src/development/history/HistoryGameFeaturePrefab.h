#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brannoch {

struct GameFeature;

/// One row of a history's features page: what went into a game or a console, with its icon and, for a feature
/// the studio has levelled up, the level it had.
struct HistoryGameFeaturePrefab {
    std::string title;
    std::string icon;
    std::string levelText;
    bool levelShown = false;

    /// A feature of the catalogue at the level the game used it; a level of 0 shows none.
    static HistoryGameFeaturePrefab Init(const GameFeature& feature, std::int32_t level);
    /// Any other entry: a text key, shown capitalised, and its sprite.
    static HistoryGameFeaturePrefab Init(const std::string& key, const std::string& iconKey);
    /// The icon of a graphics technology by its place in the catalogue's list: text, the 2D and the 3D levels.
    static std::string GraphicsIcon(std::size_t index);
};

} // namespace brannoch
