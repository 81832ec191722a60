#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace brannoch {

struct Game;
struct PlayerConsole;

/// One row of a history's list of everything the studio released: the title, the release date, the profit and the
/// rating; a click shows the game in the games history or the console in the consoles history.
struct HistoryListViewGamePrefab {
    /// The orders the list offers, by the index of its choice.
    enum class Sort {
        Newest = 0,
        ProfitHighest = 1,
        RatingHighest = 2,
        Oldest = 3,
        ProfitLowest = 4,
        RatingLowest = 5
    };
    static constexpr int SortCount = 6;

    std::int32_t id = -1;
    bool isConsole = false;
    std::string titleText;
    std::string releaseDateText;
    /// Markup: the money pictogram and the profit in full, "+" before a gain.
    std::string profitText;
    /// The product lost money: its profit shows in the warning colour.
    bool loss = false;
    std::string ratingText;

    static HistoryListViewGamePrefab Init(const Game& game, std::int32_t id);
    static HistoryListViewGamePrefab Init(const PlayerConsole& console, std::int32_t id);
    /// "10" for a perfect rating, else one decimal: "7.5".
    static std::string RatingText(float rating);
    static std::string ProfitText(std::int64_t profit);

    /// The indexes of `products` in the order of choice `sort`; ties keep the release order, and an unknown
    /// choice lists the newest first.
    template <typename Product> static std::vector<int> SortedIds(const std::vector<Product>& products, int sort)
    {
        std::vector<int> ids(products.size());
        std::iota(ids.begin(), ids.end(), 0);
        const auto by = [&](auto key, bool highestFirst) {
            std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
                const auto x = key(products[static_cast<std::size_t>(a)]);
                const auto y = key(products[static_cast<std::size_t>(b)]);
                return highestFirst ? x > y : x < y;
            });
        };
        const auto profit = [](const Product& p) { return p.profit; };
        const auto rating = [](const Product& p) { return p.rating; };
        switch (static_cast<Sort>(sort)) {
        case Sort::ProfitHighest:
            by(profit, true);
            break;
        case Sort::RatingHighest:
            by(rating, true);
            break;
        case Sort::Oldest:
            break;
        case Sort::ProfitLowest:
            by(profit, false);
            break;
        case Sort::RatingLowest:
            by(rating, false);
            break;
        case Sort::Newest:
        default:
            std::reverse(ids.begin(), ids.end());
            break;
        }
        return ids;
    }
};

} // namespace brannoch
