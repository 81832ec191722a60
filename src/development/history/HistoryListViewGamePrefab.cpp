/*
 * Turns a released game or console into the texts and flags of one history row, with both kinds
 * going through the same template so that their rows read alike.
 */
#include "development/history/HistoryListViewGamePrefab.h"

#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "core/text/StringUtility.h"

#include <fmt/format.h>

namespace brannoch {

namespace {
// Fits any product with a title, release date, profit and rating.
template <typename Product> HistoryListViewGamePrefab Row(const Product& product, std::int32_t id, bool isConsole)
{
    HistoryListViewGamePrefab row;
    row.id = id;
    row.isConsole = isConsole;
    row.titleText = product.title;
    row.releaseDateText = product.releaseDate;
    row.profitText = HistoryListViewGamePrefab::ProfitText(product.profit);
    // Breaking even is no loss.
    row.loss = product.profit < 0;
    row.ratingText = HistoryListViewGamePrefab::RatingText(product.rating);
    return row;
}
} // namespace

HistoryListViewGamePrefab HistoryListViewGamePrefab::Init(const Game& game, std::int32_t id)
{
    return Row(game, id, false);
}

HistoryListViewGamePrefab HistoryListViewGamePrefab::Init(const PlayerConsole& console, std::int32_t id)
{
    return Row(console, id, true);
}

std::string HistoryListViewGamePrefab::RatingText(float rating)
{
    // From 10 up the decimal is dropped; 7.46 shows as 7.5.
    return rating >= 10 ? std::string("10") : fmt::format("{:.1f}", rating);
}

std::string HistoryListViewGamePrefab::ProfitText(std::int64_t profit)
{
    // Zero gets no plus sign.
    return std::string("<sprite=0> ") + (profit > 0 ? "+" : "") + StringUtility::FormatInt(profit);
}

} // namespace brannoch
