/*
 * Turns catalogue and company records into the finished titles, icons, prices and ratings that the
 * pickers show. Each tile is built afresh from a key or game index and keeps no link to its
 * source. Theme and genre keys missing from the catalogue get a placeholder, while a platform key
 * missing there is taken as one of the player's consoles. What a tile reveals about platform and
 * genre pairings is limited to what AnalysisController reports as known.
 */
#include "PickerTiles.h"

#include "core/balance/GameBalanceAlgorithms.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/market/GameStateController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/analysis/AnalysisController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {

std::string Money(std::int64_t amount)
{
    return StringUtility::FormatInt(amount) + "$";
}

/// "Space + fantasy": the first title capitalised, the second as it is.
std::string PairLabel(const std::vector<std::string>& titleKeys)
{
    std::string label;
    for (std::size_t i = 0; i < titleKeys.size() && i < 2; ++i)
        label += i == 0 ? LanguageController::GetCapString(titleKeys[i])
                        : " + " + LanguageController::GetString(titleKeys[i]);
    return label;
}

/// The rating to two decimals, without trailing zeros: "7.3", "10".
std::string RatingText(float rating)
{
    // 7.30 loses one zero and becomes "7.3"; 10.00 loses two zeros and then the point, giving
    // "10". The point stops the loop, so zeros before it are kept.
    std::string text = fmt::format("{:.2f}", rating);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

PickerTiles::Theme PickerTiles::ThemeTile(const std::string& key)
{
    Theme tile;
    tile.key = key;
    const GameTheme* theme = DataManager::GetGameTheme(key);
    if (theme == nullptr) {
        tile.title = "???";
        tile.icon = "feature.environmental_hazards";
        return tile;
    }
    tile.title = LanguageController::GetCapString(DataManager::GetThemeTitleKey(key));
    tile.icon = "theme." + key;
    // The check comes first because tiles can also be built without a game state; nothing is
    // trending then.
    tile.trending = GameStateController::Exists() && key == GameStateController::GetPopularTheme();
    const std::vector<Game>& games = CompanyDataController::GetGamesList();
    // New means that no game in the company's list uses the theme in any of its slots, so for a
    // studio without games every known theme is new.
    tile.isNew = std::none_of(games.begin(), games.end(), [&key](const Game& game) {
        return std::find(game.themes.begin(), game.themes.end(), key) != game.themes.end();
    });
    return tile;
}

PickerTiles::Genre PickerTiles::GenreTile(const std::string& key)
{
    Genre tile;
    tile.key = key;
    const GameGenre* genre = DataManager::GetGameGenre(key);
    if (genre == nullptr) {
        tile.title = "???";
        tile.icon = "feature.environmental_hazards";
        return tile;
    }
    tile.title = LanguageController::GetCapString(genre->titleKey);
    tile.icon = genre->iconKey;
    tile.trending = GameStateController::Exists() && key == GameStateController::GetPopularGenre();
    return tile;
}

PickerTiles::Platform PickerTiles::PlatformTile(const std::string& key)
{
    Platform tile;
    tile.key = key;
    tile.popularity = GameStateController::GetPlatformPopularity(key);
    tile.popularityText = fmt::format("{0}: {1:.1f}%", LanguageController::GetCapString("popularity"), tile.popularity);
    // An own console returns early with a title and price but no icon, licence or genres. If the
    // company does not have it either, the price is zero.
    if (!DataManager::CheckPlatform(key)) {
        tile.ownConsole = true;
        tile.title = PlatformTitle(key);
        const PlayerConsole* console = CompanyDataController::GetConsole(key);
        const std::int64_t price = console ? GameBalanceAlgorithms::GetConsoleGameDevelopmentPrice(*console) : 0;
        tile.priceText = "-" + Money(price);
        return tile;
    }
    const GamingPlatform& platform = DataManager::GetPlatform(key);
    tile.title = platform.title;
    tile.icon = platform.iconKey;
    tile.priceText = "-" + Money(platform.developmentPrice);
    // The licence text below is filled in either way, so this flag has to be checked before
    // showing it.
    tile.licenceShown = platform.licensePrice > 0 && !CompanyDataController::CheckHasPlatformLicense(key);
    tile.licenceText = LanguageController::GetCapString("license_price") + ": " + Money(platform.licensePrice);
    for (const GameGenre& genre : DataManager::GetGameGenres()) {
        // Pairings the studio has not learned are left out, while a known one missing from the
        // platform's table counts as neutral.
        if (!AnalysisController::CheckPlatformAndGenreCombination(key, genre.key))
            continue;
        tile.genres.push_back({ genre.key, genre.iconKey, LanguageController::GetString(genre.titleKey),
            platform.genresCompatibility.Get(genre.key, DataManager::NeutralCompatibility) });
    }
    return tile;
}

std::array<float, 10> PickerTiles::RatingStars(float rating)
{
    std::array<float, 10> stars {};
    // The limits keep the whole part between 0 and 10. A negative rating could not be converted to
    // an unsigned count.
    const float r = std::clamp(rating, 0.0f, 10.0f);
    const auto whole = static_cast<std::size_t>(std::floor(r));
    for (std::size_t i = 0; i < whole; ++i)
        stars.at(i) = 1;
    // For 7.3, stars 0 to 6 are full and star 7 gets about 0.3. At 10 all are full and there is no
    // next star to fill, hence the test.
    if (whole < stars.size())
        stars.at(whole) = r - static_cast<float>(whole);
    return stars;
}

// A row is built even for a game that already has a sequel, with its shown flag off, so the caller
// must honour the flag. The index must be that of an existing game.
PickerTiles::SequelRow PickerTiles::SequelTile(std::int32_t gameIndex)
{
    const Game& game = CompanyDataController::GetGame(gameIndex);
    SequelRow row;
    row.id = gameIndex;
    row.shown = !game.sequelMade;
    row.title = game.title;
    std::vector<std::string> themeTitles;
    for (const std::string& key : game.themes)
        themeTitles.push_back(DataManager::GetThemeTitleKey(key));
    // Taking the front of an empty list is undefined, so a game without themes keeps an empty
    // icon.
    if (!game.themes.empty())
        row.themeIcon = "theme." + game.themes.front();
    row.themeLabel = PairLabel(themeTitles);
    std::vector<std::string> genreTitles;
    for (const std::string& key : game.genres) {
        const GameGenre* genre = DataManager::GetGameGenre(key);
        genreTitles.push_back(DataManager::GetGenreTitleKey(key));
        // The icon comes from the first genre the catalogue knows, which need not be the first in
        // the label, since unknown genres still add their title key.
        if (genre && row.genreIcon.empty())
            row.genreIcon = genre->iconKey;
    }
    row.genreLabel = PairLabel(genreTitles);
    row.stars = RatingStars(game.rating);
    row.ratingText = RatingText(game.rating) + " / 10";
    return row;
}

// An own console's key is also its title. The existence checks let this run before either
// controller is there, ending in the general unknown title.
std::string PickerTiles::PlatformTitle(const std::string& key)
{
    if (DataManager::Exists() && DataManager::CheckPlatform(key))
        return DataManager::GetPlatform(key).title;
    if (CompanyDataController::Exists() && CompanyDataController::GetConsole(key))
        return key;
    return LanguageController::GetCapString("unknown_platform");
}

std::string PickerTiles::PlatformsSummary(const std::vector<std::string>& keys)
{
    std::string summary;
    for (const std::string& key : keys) {
        // The separator goes before every title but the first, so one platform gives its bare
        // title and an empty list an empty string.
        if (!summary.empty())
            summary += ", ";
        summary += PlatformTitle(key);
    }
    return summary;
}

} // namespace brannoch
