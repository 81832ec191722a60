/*
 * Invents the games that fill a thin quarter. The release controller asks for the missing sizes,
 * then has one game generated for each and passes a callback that hands out its free keys. Titles
 * of generated and table games go through the same uniqueness check. The draws here come from the
 * shared generator, whose ranges leave out their upper end.
 */
#include "market/names/FillerReleases.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/GameGenre.h"
#include "core/data/GameTheme.h"
#include "core/random/GlobalRandom.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/logo/CustomImageController.h"
#include "market/names/GameNameGenerator.h"
#include "market/names/GameReleasesController.h"

#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

std::string FillerReleases::GetGameTitle(const std::string& title)
{
    // With a player's company its own check judges the name; without one only the released rival
    // titles count.
    const auto accepted = [](const std::string& name) {
        return CompanyDataController::Exists() ? CompanyDataController::CheckUniqueName(name)
                                               : GameReleasesController::CheckGameName(name);
    };
    if (accepted(title))
        return title;
    for (const std::string& variant : { "The " + title, "A " + title, title + " X", title + " Z", "Project " + title })
        if (accepted(variant))
            return variant;
    // The number runs from 2 to 19.
    return fmt::format("{} {}", title, GlobalRandom::Range(2, 20));
}

std::vector<std::string> FillerReleases::GetAdditionalReleaseSizes(int small, int medium, int aaa)
{
    std::vector<std::string> sizes;
    // Five small games do not pull in a medium one, but big games alone, however many, still get
    // one small and one medium.
    if (small + medium > 0 && small + medium + aaa > 4)
        return sizes;
    while (true) {
        // Taken before this pass adds its game, so filling goes on until there are five: 0, 0, 0
        // gives Small, Medium, AAA, Medium, Small.
        const bool few = small + medium + aaa <= 4;
        if (small == 0) {
            sizes.emplace_back("Small");
            ++small;
        } else if (medium == 0) {
            sizes.emplace_back("Medium");
            ++medium;
        } else if (!few) {
            break;
        } else if (aaa == 0) {
            sizes.emplace_back("AAA");
            ++aaa;
        } else if (small >= medium) {
            sizes.emplace_back("Medium");
            ++medium;
        } else {
            sizes.emplace_back("Small");
            ++small;
        }
    }
    return sizes;
}

CompanyGame FillerReleases::GenerateGame(const std::string& gameSize, const UniqueKey& uniqueKey)
{
    const std::vector<GameTheme>& themes = DataManager::GetGameThemes();
    const std::vector<GameGenre>& genres = DataManager::GetGameGenres();
    if (themes.empty() || genres.empty())
        throw std::logic_error("A game is generated without themes or genres in the catalogue");
    const auto pick = [](std::size_t size) {
        return static_cast<std::size_t>(GlobalRandom::Range(0, static_cast<std::int32_t>(size)));
    };
    const GameTheme& theme = themes.at(pick(themes.size()));
    const GameGenre* genre = &genres.at(pick(genres.size()));
    const auto compatibility = [&theme](const GameGenre& candidate) {
        const std::int32_t* value = theme.genresCompatibility.Find(candidate.key);
        // A pair the theme does not list counts as 60 and so is never redrawn.
        return value ? *value : 60;
    };
    // The theme stays; after three redraws the last genre is kept, even below 50.
    for (int redraw = 0; redraw < 3 && compatibility(*genre) < 50; ++redraw)
        genre = &genres.at(pick(genres.size()));

    CompanyGame game;
    game.title = GetGameTitle(GameNameGenerator::GenerateGameName(theme, *genre));
    // The key comes from this title and stays when the release changes the title again.
    game.key = uniqueKey(StringUtility::ConvertToKey(game.title));
    game.genres = { genre->key };
    game.themes = { theme.key };
    game.targetAudience = "all";
    game.gameSize = gameSize;
    game.logo = CustomImageController::GetDefaultGameLogo(theme.key);
    game.developer = GameNameGenerator::GenerateStudioName();

    const int month = TimeController::Month();
    const int year = TimeController::Year();
    // Needs a month that opens a quarter: 4 gives 1 to 3, and 1 gives 10 to 12 of the year before.
    // Month 2 or 3 could lead to 0 or less, where `at` throws.
    const int releaseMonth = month == 1 ? GlobalRandom::Range(10, 13) : month - GlobalRandom::Range(1, 4);
    const int releaseYear = month == 1 ? year - 1 : year;
    const int day
        = GlobalRandom::Range(1, TimeController::MONTH_DAYS_ARRAY.at(static_cast<std::size_t>(releaseMonth - 1)) + 1);
    game.releaseDate = fmt::format("{:02}.{:02}.{}", day, releaseMonth, releaseYear);
    // Quarter steps from 7.0 to 9.5.
    game.rating = static_cast<float>(GlobalRandom::Range(28, 39)) * 0.25f;
    return game;
}

} // namespace brannoch
