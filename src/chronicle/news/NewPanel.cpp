/*
 * Turns one feed item into the fields that the news app's reading view draws. OpenNew fetches the
 * item from News, its look from NewsPreviews and its console from NewPrefab, then builds the
 * buttons through Products and ProductLabel. ProductClick answers from the list the last OpenNew
 * left behind, so before the first one it yields nothing.
 */
#include "chronicle/news/NewPanel.h"

#include "chronicle/news/NewPrefab.h"
#include "chronicle/news/News.h"
#include "chronicle/news/NewsPreviews.h"
#include "core/company/CompanyDataController.h"
#include "core/data/CompanyGame.h"
#include "core/data/Game.h"
#include "core/math/CustomMath.h"
#include "core/text/RichText.h"
#include "market/names/GameReleasesController.h"

#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

namespace {
constexpr const char* ReleasesType = "game_releases";
constexpr const char* DefaultIcon = "icon.news";
/// The star after a rating.
constexpr const char* RatingSprite = "<sprite=4>";

// The whole text must be a decimal number: "12" gives 12, while "12a" and an empty text throw.
// "-1" passes here and is turned down by the range check in ProductLabel.
std::int32_t GameIndex(const std::string& text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("The released game \"" + text + "\" is no game index");
    return value;
}

std::string Label(const std::string& title, float rating)
{
    return fmt::format("{0}  |  {1}{2}", RichText::Escape(title), CustomMath::Round(rating, 1), RatingSprite);
}
} // namespace

std::vector<NewPanel::Product> NewPanel::Products(const New& item)
{
    std::vector<Product> products;
    if (item.type != ReleasesType || item.parameters.size() < 2)
        return products;
    const std::string& flags = item.parameters.front();
    std::size_t start = 0;
    for (std::size_t index = 1; index < item.parameters.size(); ++index) {
        // With the flags "True.False" (10 characters) the first pass reads 0 to 4 and moves
        // `start` to 5; the second finds no further dot and moves it to 11. From then on `start`
        // lies past the end, where substr would throw, so further parameters get an empty flag and
        // count as rivals' keys.
        const std::size_t end = start > flags.size() ? std::string::npos : flags.find('.', start);
        const std::string flag = start > flags.size()
            ? std::string()
            : flags.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? flags.size() + 1 : end + 1;
        Product product;
        product.player = flag == "True";
        if (product.player)
            product.gameIndex = GameIndex(item.parameters[index]);
        else
            product.rivalKey = item.parameters[index];
        products.push_back(std::move(product));
    }
    return products;
}

std::string NewPanel::ProductLabel(const Product& product)
{
    if (product.player) {
        if (!CompanyDataController::Exists() || product.gameIndex < 0
            || product.gameIndex >= CompanyDataController::GetGamesNumber())
            return {};
        const Game& game = CompanyDataController::GetGame(product.gameIndex);
        return Label(game.title, game.rating);
    }
    const CompanyGame* game = GameReleasesController::GetGame(product.rivalKey);
    return game ? Label(game->title, game->rating) : std::string();
}

void NewPanel::OpenNew(std::int32_t newId)
{
    const New& item = News::GetNew(newId);
    text = News::GetNewText(item);
    date = item.date;

    const NewPreviewData& style = NewsPreviews::Style(item.type);
    // A console takes the icon's place; otherwise the icon of the item's kind wins over the item's
    // own, the reverse of the order in NewPrefab::UpdateContent.
    console = NewPrefab::ConsoleOf(item);
    showIcon = console.empty();
    if (!showIcon)
        icon.clear();
    else if (style.useIcon)
        icon = style.iconKey;
    else
        icon = item.icon.empty() ? std::string(DefaultIcon) : item.icon;

    products.clear();
    _releases = item.type == ReleasesType;
    for (Product& product : Products(item)) {
        // The label is built first because the push_back moves `product` away. Games without a
        // label are skipped, so a button's index may differ from the game's place in the item.
        std::string label = ProductLabel(product);
        if (!label.empty())
            products.push_back({ std::move(product), std::move(label) });
    }
    showDateSpacer = products.empty();

    // These come last: an item whose parameters make Products throw stays unread, and `id` keeps
    // its former value.
    News::Instance().MarkRead(newId);
    id = newId;
}

std::optional<NewPanel::Product> NewPanel::ProductClick(std::size_t index) const
{
    if (!_releases || index >= products.size())
        return std::nullopt;
    return products[index].product;
}

} // namespace brannoch
