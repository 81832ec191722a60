/*
 * Follows news from the list through an opened item to the card of a game. Tests post items
 * through static calls on News and use ids in posting order, where item 0 is already there after
 * entering. A row turns its place in the list into an id, while the panel takes the id itself,
 * marks the item read and builds buttons for a quarter's releases. Rows, panels and cards are
 * refilled in place, so many checks make sure that nothing stays from the previous content. Tests
 * of the card's static helpers need no world.
 */
#include "chronicle/news/NewGamePanel.h"
#include "chronicle/news/NewPanel.h"
#include "chronicle/news/NewPrefab.h"
#include "chronicle/news/News.h"
#include "chronicle/news/NewsPreviews.h"

#include "chronicle/ChronicleFixture.h"
#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/CompanyGame.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/math/CustomMath.h"
#include "core/saves/RecordJson.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "interface/logo/CustomImageController.h"
#include "market/names/GameReleasesController.h"

#include <fmt/format.h>
#include <fstream>

namespace brannoch {
namespace {

class NewsAppTest : public testing::ChronicleFixture {
protected:
    // Builds the game without adding it to the company, which is left to the caller. It sets no
    // logo, audience or awards.
    static Game PlayerGame(const std::string& title, float rating)
    {
        Game game;
        game.title = title;
        game.rating = rating;
        game.themes = { "space" };
        game.genres = { "action" };
        game.platforms = { "ps1" };
        game.releaseDate = "12.03.1995";
        return game;
    }
    // The new item goes last, so its id is the count minus one. Every kind gets the same title and
    // text keys, so tests compare texts with what News itself returns.
    static std::int32_t Post(const std::string& type, const std::string& icon, std::vector<std::string> parameters)
    {
        News::AddNew(type, "x_released", "platform_release_text", icon, std::move(parameters));
        return News::GetNewsNumber() - 1;
    }
};

TEST_F(NewsAppTest, RowsShowTheNewestFirstInTheirKindsLook)
{
    Enter();
    // Item 0 is the seed, with the platform's own icon.
    const std::int32_t picture = Post("crisis_ended", "icon.dollar", {});
    const std::int32_t blank = Post("game_release", "", { "Tidewrack Games", "Harbour Lights", "8.5", "1,000" });
    ASSERT_EQ(News::GetNewsNumber(), 3);

    NewPrefab row;
    std::vector<std::int32_t> shown;
    for (std::int32_t r = 0; r < 3; ++r) {
        row.UpdateContent(r);
        shown.push_back(row.id);
    }
    EXPECT_EQ(shown, (std::vector<std::int32_t> { blank, picture, 0 }));
    // The id is count - 1 - place: with 3 items, place 0 gives 2, place 1 gives 1 and place 2
    // gives 0.
    EXPECT_EQ(NewPrefab::ItemId(3, 1), 1);

    // The same row, refilled for another place, forgets what it showed.
    row.UpdateContent(0);
    EXPECT_EQ(row.title, News::GetNewTitleString(News::GetNew(blank)));
    EXPECT_EQ(row.date, News::GetNew(blank).date);
    EXPECT_EQ(row.style.newType, "game_release");
    // The item was posted without an icon, so the kind's gradient and icon are used instead of a
    // picture.
    EXPECT_FALSE(row.style.usePreviewSprite);
    EXPECT_TRUE(row.showIcon) << "a blank icon falls back to the kind's";
    EXPECT_EQ(row.icon, NewsPreviews::Style("game_release").iconKey);
    row.UpdateContent(1);
    EXPECT_TRUE(row.style.usePreviewSprite);
    EXPECT_EQ(row.style.newType, "crisis_ended");
    EXPECT_EQ(row.icon, "icon.dollar");
    row.UpdateContent(2);
    EXPECT_FALSE(row.style.usePreviewSprite);
    EXPECT_EQ(row.icon, "platform.ps");
    // Place 3 would give id 3 - 1 - 3 = -1, and the row throws instead of showing an empty item.
    EXPECT_THROW(row.UpdateContent(3), std::out_of_range);
}

TEST_F(NewsAppTest, EveryKindHasItsOwnLookAndTheLaterOfTwoWins)
{
    const std::vector<std::string> kinds { "platform_release", "platform_support_ended", "game_release",
        "player_console_release", "player_console_support_ended", "popular_genre", "game_releases", "game_awards",
        "companies_new", "company_went_bankrupt", "rebranding", "project_announcement", "catastrophe", "crisis_ended" };
    // Comparing the counts makes the test fail when a kind is added without being listed here.
    ASSERT_EQ(NewsPreviews::Styles().size(), kinds.size());
    std::vector<std::pair<Color, Color>> gradients;
    for (const std::string& kind : kinds) {
        const NewPreviewData& style = NewsPreviews::Style(kind);
        EXPECT_EQ(style.newType, kind);
        // The flags must agree with the keys, or a view would try to draw a picture that has no
        // key, or leave out one that has.
        EXPECT_EQ(style.usePreviewSprite, !style.previewSpriteKey.empty()) << kind;
        EXPECT_EQ(style.useIcon, !style.iconKey.empty()) << kind;
        gradients.emplace_back(style.gradientColor1, style.gradientColor2);
    }
    // Compares each pair once, 91 pairs for 14 kinds. Two kinds may share one of the colours, but
    // not both in the same positions.
    for (std::size_t a = 0; a < gradients.size(); ++a)
        for (std::size_t b = a + 1; b < gradients.size(); ++b)
            EXPECT_FALSE(gradients[a] == gradients[b]) << kinds[a] << " and " << kinds[b] << " look alike";

    NewPreviewData first;
    first.newType = "catastrophe";
    first.iconKey = "icon.hype";
    NewPreviewData second = first;
    second.iconKey = "icon.dollar";
    // Both entries have the same kind, and the later one replaces the earlier. An unknown kind
    // gives a blank style and does not throw.
    const NewsPreviews previews({ first, second });
    EXPECT_EQ(previews.Get("catastrophe").iconKey, "icon.dollar");
    EXPECT_TRUE(previews.Get("no_such_kind").newType.empty());
}

TEST_F(NewsAppTest, TheConsoleKindsDrawThePlayersConsole)
{
    Enter();
    PlayerConsole console;
    console.title = "Orbit One";
    CompanyDataController::AddConsole(console);
    // Orbit One is the title of a console the company has, while Nowhere matches none. That alone
    // decides between the drawing and the icon.
    const std::int32_t known = Post("player_console_release", "", { "Orbit One", "Tidewrack Games", "7" });
    const std::int32_t unknown = Post("player_console_support_ended", "", { "Nowhere", "Nowhere", "Tidewrack" });

    NewPrefab row;
    // ItemId also turns an id back into its place, since count - 1 - x undoes itself: with 3
    // items, id 2 is place 0.
    row.UpdateContent(NewPrefab::ItemId(News::GetNewsNumber(), known));
    EXPECT_EQ(row.console, "Orbit One");
    EXPECT_FALSE(row.showIcon);
    NewPanel panel;
    panel.OpenNew(known);
    EXPECT_EQ(panel.console, "Orbit One");
    EXPECT_FALSE(panel.showIcon);

    // A console that is not the player's leaves the console's icon in its place.
    row.UpdateContent(NewPrefab::ItemId(News::GetNewsNumber(), unknown));
    // The row has just shown Orbit One, so an empty name proves that refilling clears it.
    EXPECT_TRUE(row.console.empty());
    EXPECT_EQ(row.icon, "icon.console");
}

TEST_F(NewsAppTest, AQuartersReleasesGiveAButtonPerGameThatOpensItsCard)
{
    Enter();
    GameReleasesController::Instance().QuarterUpdate();
    const std::int32_t posted = News::GetNewsNumber() - 1;
    const New quarter = News::GetNew(posted); // a copy: posting below may move the news list
    ASSERT_EQ(quarter.type, "game_releases");
    ASSERT_GE(quarter.parameters.size(), 2u);
    NewPanel panel;
    panel.OpenNew(posted);
    // The first parameter holds the flags and each later one names a game, hence one button fewer
    // than there are parameters.
    ASSERT_EQ(panel.products.size(), quarter.parameters.size() - 1);
    EXPECT_FALSE(panel.showDateSpacer);
    const CompanyGame& best = *GameReleasesController::GetGame(quarter.parameters[1]);
    EXPECT_EQ(panel.products[0].label,
        best.title + "  |  " + fmt::format("{}", CustomMath::Round(best.rating, 1)) + "<sprite=4>");

    // The player's fifth game beside a rival's: each button leads to its own.
    for (int i = 0; i < 5; ++i)
        CompanyDataController::AddGame(PlayerGame(i == 4 ? "Harbour <b>Lights" : "Early", 7.4f));
    // The flags are split at the dot and matched to the games in order. True marks a player's
    // game, named by its index in the company's list, so 4 is the fifth; False marks a rival's,
    // named by its key.
    const std::int32_t mixed = Post("game_releases", "icon.gameplay", { "True.False", "4", quarter.parameters[1] });
    panel.OpenNew(mixed);
    ASSERT_EQ(panel.products.size(), 2u);
    // The title contains a tag, which must be escaped or it would change the text after it instead
    // of being shown.
    EXPECT_EQ(panel.products[0].label, RichText::Escape("Harbour <b>Lights") + "  |  7.4<sprite=4>")
        << "a typed title shows as typed";
    // A product fills one side only: a player's game has an index and an empty key, a rival's has
    // a key and -1.
    EXPECT_EQ(panel.ProductClick(0), (NewPanel::Product { true, 4, {} }));
    EXPECT_EQ(panel.ProductClick(1), (NewPanel::Product { false, -1, quarter.parameters[1] }));
    // There are two buttons, 0 and 1. A click past them gives nothing and does not throw.
    EXPECT_EQ(panel.ProductClick(2), std::nullopt);

    // Only the flags, another kind of news, or a game that is gone: no buttons.
    panel.OpenNew(Post("game_releases", "icon.gameplay", { "False" }));
    EXPECT_TRUE(panel.products.empty());
    EXPECT_TRUE(panel.showDateSpacer);
    // The company has five games, so index 9 finds none, and neither does the unknown key. Both
    // are skipped without an error.
    panel.OpenNew(Post("game_releases", "icon.gameplay", { "True.False", "9", "no_such_game" }));
    EXPECT_TRUE(panel.products.empty());
    panel.OpenNew(Post("companies_new", "", { "Owlbear" }));
    EXPECT_EQ(panel.ProductClick(0), std::nullopt);
    EXPECT_EQ(panel.icon, "icon.news") << "no icon of its own and none of its kind";
    // A game that is gone is skipped, but a player's index that is not a number throws.
    EXPECT_THROW(
        NewPanel::Products(News::GetNew(Post("game_releases", "", { "True", "fourth" }))), std::invalid_argument);
}

TEST_F(NewsAppTest, OpeningAnItemMarksItReadAndTheFlagsSurviveALoad)
{
    Enter();
    const std::int32_t item = Post("catastrophe", "icon.dollar", {});
    NewPanel panel;
    panel.OpenNew(item);
    EXPECT_EQ(panel.id, item);
    EXPECT_EQ(panel.text, News::GetNewText(News::GetNew(item)));
    EXPECT_EQ(panel.icon, "icon.dollar");
    EXPECT_TRUE(News::GetNew(item).isRead);
    // The seed was not opened, so it shows that reading one item leaves the others alone.
    EXPECT_FALSE(News::GetNew(0).isRead);
    EXPECT_TRUE(News::Instance().LightTheme()) << "a new game starts light";
    // A new game starts with the light theme, so the dark one is saved; otherwise a setting lost
    // in the reload would go unnoticed.
    News::Instance().ChangeTheme();
    // item is the last id, so item + 1 is just past the end.
    EXPECT_THROW(panel.OpenNew(item + 1), std::out_of_range);

    SaveAndReenter();
    EXPECT_TRUE(News::GetNew(item).isRead);
    EXPECT_FALSE(News::GetNew(0).isRead);
    EXPECT_FALSE(News::Instance().LightTheme());
}

TEST(NewsGameCard, StarsFillUpToTheRating)
{
    using Stars = std::array<float, NewGamePanel::StarCount>;
    // Each star takes up to 1 of the rating in turn: 7.5 fills seven, leaves 0.5 for the eighth
    // and nothing for the last two.
    EXPECT_EQ(NewGamePanel::Stars(7.5f), (Stars { 1, 1, 1, 1, 1, 1, 1, 0.5f, 0, 0 }));
    EXPECT_EQ(NewGamePanel::Stars(10), (Stars { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }));
    EXPECT_EQ(NewGamePanel::Stars(0), Stars {});
    EXPECT_NEAR(NewGamePanel::Stars(3.25f)[3], 0.25f, 1e-5f);
    EXPECT_EQ(NewGamePanel::RatingLabel(7.5f), "7.5 / 10");
    EXPECT_EQ(NewGamePanel::RatingLabel(10), "10 / 10");
    EXPECT_EQ(NewGamePanel::RatingLabel(6.666f), "6.67 / 10");
}

TEST(NewsGameCard, TheThirdPlatformTileHoldsTheRest)
{
    using Groups = std::vector<std::vector<std::string>>;
    // No platforms give no tiles, not one empty tile.
    EXPECT_EQ(NewGamePanel::PlatformGroups({}), Groups {});
    EXPECT_EQ(NewGamePanel::PlatformGroups({ "a" }), (Groups { { "a" } }));
    EXPECT_EQ(NewGamePanel::PlatformGroups({ "a", "b" }), (Groups { { "a" }, { "b" } }));
    EXPECT_EQ(NewGamePanel::PlatformGroups({ "a", "b", "c" }), (Groups { { "a" }, { "b" }, { "c" } }));
    EXPECT_EQ(NewGamePanel::PlatformGroups({ "a", "b", "c", "d" }), (Groups { { "a" }, { "b" }, { "c", "d" } }));
}

TEST_F(NewsAppTest, TheCardDescribesARivalsGameAndThePlayersAlike)
{
    Enter();
    CompanyGame rival;
    rival.title = "Moss <i>Run";
    // No company has this key, so the title shows the key itself as the developer.
    rival.developer = "no_such_studio";
    rival.themes = { "space", "pirates" };
    rival.genres = { "action", "rpg", "casual" };
    // One of the studio's consoles, and a platform whose mod is gone.
    PlayerConsole console;
    console.title = "Orbit One";
    CompanyDataController::AddConsole(console);
    // Four platforms make three tiles, so the last two share one. The missing console reads as
    // Unknown platform, and the repeated Orbit One is not merged with the earlier one.
    rival.platforms = { "ps1", "Orbit One", "gone_console", "Orbit One" };
    rival.targetAudience = "kids";
    rival.graphicsTechnology = "2d_level_1";
    rival.rating = 7.5f;
    rival.releaseDate = "01.02.1995";
    rival.awards = { "game_of_the_year.1994", "best_indie_game.1994" };

    NewGamePanel card;
    card.ShowGameInfo(rival);
    EXPECT_EQ(
        card.titleText, "<b>" + RichText::Escape("Moss <i>Run") + "</b>\n<alpha=#AA><size=80%>by no_such_studio\n");
    // The rival has no logo, so the picture follows its first theme, space.
    EXPECT_EQ(card.logo, CustomImageController::GetDefaultGameLogo("space")) << "a blank logo is its theme's";
    ASSERT_EQ(card.themes.size(), 2u);
    EXPECT_EQ(card.themes[1].icon, "theme.pirates");
    EXPECT_EQ(card.genres.size(), 1u) << "a second tile only for exactly two";
    ASSERT_EQ(card.platforms.size(), 3u);
    const std::string ps1 = DataManager::GetPlatform("ps1").title;
    EXPECT_EQ(card.platforms[0], (NewGamePanel::Tile { DataManager::GetPlatform("ps1").iconKey, ps1 }));
    EXPECT_EQ(card.platforms[1].label, "Orbit One");
    EXPECT_EQ(card.platforms[2].label, "Unknown platform, Orbit One");
    EXPECT_EQ(card.audienceLabel, "Target audience: kids");
    EXPECT_EQ(card.previewKey, "space.2d_level_1");
    EXPECT_EQ(card.stars[7], 0.5f);
    EXPECT_EQ(card.ratingLabel, "7.5 / 10");
    EXPECT_EQ(card.releaseDateLabel, "Release date: 01.02.1995");
    EXPECT_TRUE(card.showAwards);
    EXPECT_EQ(card.awardsText, "Game of the year 1994, Best indie game 1994");

    // The same card is filled again, so the rival's second theme and its awards have to disappear.
    Game own = PlayerGame("Harbour Lights", 10);
    own.logo = "{\"resolution\":{}}";
    card.ShowGameInfo(own);
    EXPECT_NE(card.titleText.find("by " + CompanyDataController::GetCompanyName()), std::string::npos);
    EXPECT_EQ(card.logo, own.logo);
    EXPECT_EQ(card.themes.size(), 1u);
    EXPECT_EQ(card.audienceLabel, "Target audience: everyone");
    EXPECT_EQ(card.ratingLabel, "10 / 10");
    EXPECT_FALSE(card.showAwards);
}

TEST_F(NewsAppTest, ARivalsThemeThatTheSlotsListLacksReadsAsItsShippedTitle)
{
    // A slot made from edited tables keeps a theme list without some shipped themes, which rival games still have.
    DataManager::ThemeArray own;
    own.themes.push_back({ "space", "theme_space", {}, {} });
    // The slot's file must be there before Enter, which reads it. The temporary stream closes at
    // the end of this statement, so the text is on disk by then.
    std::ofstream(SavesController::GetSaveDirectory() / DataManager::SlotThemesFile) << RecordJson::ToText(own);
    Enter();
    // Confirms that the shortened list was loaded; with dungeons in it, the fallback below would
    // not be tested.
    ASSERT_EQ(DataManager::GetGameTheme("dungeons"), nullptr);

    CompanyGame rival;
    rival.title = "Deep Halls";
    rival.themes = { "dungeons", "moon_cheese" };
    rival.genres = { "rpg", "no_such_genre" };
    rival.platforms = { "ps1" };
    rival.targetAudience = "adults";
    std::vector<std::string> missing;
    // The observer holds a reference to the local missing, so it is removed right after the card
    // is filled. That also limits the record to the lookups made for the card.
    LanguageController::SetMissingKeyObserver([&missing](const std::string& key) { missing.push_back(key); });
    NewGamePanel card;
    card.ShowGameInfo(rival);
    LanguageController::SetMissingKeyObserver({});

    EXPECT_EQ(missing, std::vector<std::string> {}) << "every title is a text of the language";
    ASSERT_EQ(card.themes.size(), 2u);
    EXPECT_EQ(card.themes[0].label, LanguageController::GetCapString("theme_dungeons"));
    EXPECT_EQ(card.themes[0].icon, "theme.dungeons");
    // Nothing names the second: it says so, with the warning picture in place of one that does not exist.
    EXPECT_EQ(card.themes[1].label, "Unknown theme");
    EXPECT_EQ(card.themes[1].icon, "feature.environmental_hazards");
    // Exactly two genres give two tiles, even when one of them is unknown.
    ASSERT_EQ(card.genres.size(), 2u);
    EXPECT_EQ(card.genres[1].label, "Unknown genre");
    EXPECT_EQ(card.genres[1].icon, "feature.environmental_hazards");
}

} // namespace
} // namespace brannoch
