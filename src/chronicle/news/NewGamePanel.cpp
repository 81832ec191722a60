/*
 * Turns a released game into the strings, tiles and star fills of a news card. Both ShowGameInfo
 * overloads reduce their own game type to a common Facts, differing mainly in where the studio's
 * name comes from, and Show derives every public field from it. The small static functions hold
 * the rules for stars, platform grouping and awards, and can be used without a panel. Showing
 * another game on the same panel overwrites the previous card completely.
 */
#include "chronicle/news/NewGamePanel.h"

#include "core/company/CompanyDataController.h"
#include "core/data/CompanyGame.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/math/CustomMath.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "development/creation/PickerTiles.h"
#include "interface/logo/CustomImageController.h"
#include "market/companies/CompaniesController.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
constexpr const char* ConsoleIcon = "icon.console";
constexpr const char* UnknownIcon = "feature.environmental_hazards";

/// A rival game may name a theme or genre that this slot does not have: its tile shows the title the shipped
/// tables give it, or an unknown one with the warning icon.
NewGamePanel::Tile ThemeTile(const std::string& key)
{
    const std::string& titleKey = DataManager::GetThemeTitleKey(key);
    const bool known = titleKey != DataManager::UnknownThemeKey;
    return { known ? "theme." + key : std::string(UnknownIcon), LanguageController::Localize(titleKey, true) };
}

NewGamePanel::Tile GenreTile(const std::string& key)
{
    // Without loaded data there is no genre to look up, and the tile falls back to the warning
    // icon.
    const GameGenre* genre = DataManager::Exists() ? DataManager::GetGameGenre(key) : nullptr;
    return { genre ? genre->iconKey : std::string(UnknownIcon),
        LanguageController::Localize(DataManager::GetGenreTitleKey(key), true) };
}

// Merges a group of platforms into one tile: the names are joined with commas, while the icon is
// the first non-empty one, normally that of the first platform.
NewGamePanel::Tile PlatformTile(const std::vector<std::string>& keys)
{
    NewGamePanel::Tile tile;
    for (const std::string& key : keys) {
        const bool known = DataManager::Exists() && DataManager::CheckPlatform(key);
        // The player's consoles stand in the lists by their titles.
        const std::string name = PickerTiles::PlatformTitle(key);
        // GetPlatform is asked only for keys the data knows; any other entry, such as a player's
        // console, gets the general console icon.
        if (tile.icon.empty())
            tile.icon = known ? DataManager::GetPlatform(key).iconKey : std::string(ConsoleIcon);
        tile.label += (tile.label.empty() ? "" : ", ") + name;
    }
    return tile;
}

/// The first entry, and the second only when there are exactly two.
std::vector<NewGamePanel::Tile> FirstTwo(
    const std::vector<std::string>& keys, NewGamePanel::Tile (*tile)(const std::string&))
{
    std::vector<NewGamePanel::Tile> tiles;
    if (!keys.empty())
        tiles.push_back(tile(keys[0]));
    if (keys.size() == 2)
        tiles.push_back(tile(keys[1]));
    return tiles;
}
} // namespace

// A short-lived view of a game: most members refer to the game's own strings and lists, so it must
// not outlive the game or the call to Show. The developer is held by value because it is looked up
// instead of read from the game.
struct NewGamePanel::Facts {
    const std::string& title;
    std::string developer;
    const std::string& logo;
    const std::vector<std::string>& themes;
    const std::vector<std::string>& genres;
    const std::vector<std::string>& platforms;
    const std::string& audience;
    const std::string& graphics;
    float rating;
    const std::string& releaseDate;
    const std::vector<std::string>& awards;
};

std::array<float, NewGamePanel::StarCount> NewGamePanel::Stars(float rating)
{
    std::array<float, StarCount> fills {};
    // For a rating of 7.5, stars 0 to 6 are clamped down to 1, star 7 gets 0.5, and stars 8 and 9
    // are clamped up from negative values to 0.
    for (std::size_t star = 0; star < StarCount; ++star)
        fills[star] = std::clamp(rating - static_cast<float>(star), 0.f, 1.f);
    return fills;
}

std::string NewGamePanel::RatingLabel(float rating)
{
    return fmt::format("{} / 10", CustomMath::Round(rating, 2));
}

std::vector<std::vector<std::string>> NewGamePanel::PlatformGroups(const std::vector<std::string>& platforms)
{
    std::vector<std::vector<std::string>> groups;
    for (std::size_t index = 0; index < platforms.size() && index < 2; ++index)
        groups.push_back({ platforms[index] });
    // Exactly three platforms also come through here, as a last group with a single entry.
    if (platforms.size() > 2)
        groups.emplace_back(platforms.begin() + 2, platforms.end());
    return groups;
}

std::string NewGamePanel::AwardsText(const std::vector<std::string>& awards)
{
    std::string text;
    for (const std::string& award : awards) {
        // Splits at the first point: "best_game.2005" gives "best_game" and "2005". Without a
        // point the whole text is the category, and no year or trailing space is added.
        const std::size_t point = award.find('.');
        const std::string category = award.substr(0, point);
        const std::string year = point == std::string::npos ? std::string() : award.substr(point + 1);
        text += (text.empty() ? "" : ", ") + LanguageController::Localize(category, true) + (year.empty() ? "" : " ")
            + year;
    }
    return text;
}

void NewGamePanel::ShowGameInfo(const CompanyGame& game)
{
    // The values fill Facts by position, so their order must match its members. Several neighbours
    // share a type, and swapping them would still compile.
    Show({ game.title, CompaniesController::GetCompanyName(game.developer), game.logo, game.themes, game.genres,
        game.platforms, game.targetAudience, game.graphicsTechnology, game.rating, game.releaseDate, game.awards });
}

void NewGamePanel::ShowGameInfo(const Game& game)
{
    Show({ game.title, CompanyDataController::GetCompanyName(), game.logo, game.themes, game.genres, game.platforms,
        game.targetAudience, game.graphicsTechnology, game.rating, game.releaseDate, game.awards });
}

void NewGamePanel::Show(const Facts& game)
{
    // The title is escaped because the result is markup, and a title containing markup characters
    // would otherwise change how the card is drawn.
    titleText = "<b>" + RichText::Escape(game.title) + "</b>\n<alpha=#AA><size=80%>"
        + RichText::FormatRich(LanguageController::Localize("news_game_by", false), { game.developer }) + "\n";
    // The default is used only when the game has no logo but does have a theme; with neither, the
    // logo stays empty and front() is not called on an empty list.
    logo = !game.logo.empty() || game.themes.empty() ? game.logo
                                                     : CustomImageController::GetDefaultGameLogo(game.themes.front());

    themes = FirstTwo(game.themes, ThemeTile);
    genres = FirstTwo(game.genres, GenreTile);
    // The loop below appends, so the tiles of the game shown before must go first; themes and
    // genres are replaced by assignment.
    platforms.clear();
    for (const std::vector<std::string>& group : PlatformGroups(game.platforms))
        platforms.push_back(PlatformTile(group));

    audience = game.audience;
    audienceLabel = LanguageController::Localize("target_audience", true) + ": "
        + LanguageController::Localize(game.audience, false);

    // The condition covers the whole key: without a theme it is empty, not a point followed by the
    // graphics, and no preview is requested.
    previewKey = game.themes.empty() ? std::string() : game.themes.front() + "." + game.graphics;
    const RuntimeSpritesController::GamePreview preview = previewKey.empty()
        ? RuntimeSpritesController::GamePreview {}
        : RuntimeSpritesController::SetGamePreview(previewKey, game.title);
    previewIsText = preview.isText;
    previewCaption = preview.caption;
    // A text preview counts as present even without a picture.
    previewMissing = !preview.isText && !preview.picture;

    stars = Stars(game.rating);
    ratingLabel = RatingLabel(game.rating);
    releaseDateLabel = LanguageController::Localize("release_date", true) + ": " + game.releaseDate;
    showAwards = !game.awards.empty();
    awardsText = AwardsText(game.awards);
}

} // namespace brannoch
