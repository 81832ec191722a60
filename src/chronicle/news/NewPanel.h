#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

struct New;

/// The news app's reading of one item: its text, date and icon (or the player's console), and for a quarter's
/// releases a button per game that leads to the game's card. Opening an item marks it read.
class NewPanel {
public:
    /// A game of a releases item: the player's game of that index or the rival game of that key.
    struct Product {
        bool player = false;
        std::int32_t gameIndex = -1;
        std::string rivalKey;
        bool operator==(const Product&) const = default;
    };
    struct ProductButton {
        Product product;
        /// "title  |  rating" and the star.
        std::string label;
    };

    /// The games a releases item names, in its order: its first parameter holds one flag per game ("True" the
    /// player's, "False" a rival's) joined with "."; the rest are the player's game indexes or the rivals' keys.
    /// Other items name none. Throws std::invalid_argument for a player's index that is not a number.
    static std::vector<Product> Products(const New& item);
    /// The label of a product's button; empty when the game is not known (its button is then left out).
    static std::string ProductLabel(const Product& product);

    /// Shows item `id` and marks it read. Throws std::out_of_range for an id outside the feed.
    void OpenNew(std::int32_t id);
    /// The game behind product button `index` of a releases item, or none.
    std::optional<Product> ProductClick(std::size_t index) const;

    std::int32_t id = -1;
    std::string text;
    std::string date;
    bool showIcon = false;
    std::string icon;
    /// The title of the player's console drawn in place of the icon, or empty.
    std::string console;
    std::vector<ProductButton> products;
    /// Without product buttons a spacer keeps the date off the text.
    bool showDateSpacer = true;

private:
    bool _releases = false;
};

} // namespace brannoch
