/*
 * Starts new games, brings each to a state worth a picture and drives the real interface to it
 * with clicks and drags. Game state is changed directly, by ticking the clock or adding news
 * entries, and the interface then gets time through Advance before Shoot, so that pages and
 * animations have settled in the picture. The journeys follow a quarter's releases from their
 * notification to the game card, lay the rival logos out on a board, show many kinds of news side
 * by side, and scroll the list of a long career.
 */
#include "journeys/HudJourney.h"

#include "chronicle/news/News.h"
#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/CompanyGame.h"
#include "core/finances/FinancesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "interface/hud/UIController.h"
#include "journeys/ScreenshotJourney.h"
#include "market/names/GameReleasesController.h"

#include <QStringList>
#include <chrono>

namespace brannoch::testing {
namespace {

/// Pictures of the rival releases and the news that tells of them, into the folder BRANNOCH_SCREENSHOTS names.
class ReleaseScreenshots : public ScreenshotJourney<> { };

TEST_F(ReleaseScreenshots, TheQuartersReleasesAndTheRivalLogos)
{
    ASSERT_TRUE(EnterNewGame(1));
    // The clock is ticked directly, so the months pass without drawing frames. Month 4 is the only
    // way out of the loop.
    while (TimeController::Month() != 4)
        TimeController::Instance().Tick();
    Advance(0.7);
    ASSERT_TRUE(AdvanceUntil([&] { return Find("notificationBubble") != nullptr; }, 10));
    Shoot("releases-notification");
    Click("notificationBubble");
    Advance(1);
    Shoot("releases-news-item");
    Click("newsProduct0");
    Advance(1);
    Shoot("releases-news-game-card");
    // Each picture is named after the page that a close uncovers: the first close leads from the
    // game card back to the news item, the second from the item to the list.
    for (const char* view : { "news-back-to-item", "news-list" }) {
        Click("pageClose");
        Advance(1);
        Shoot(view);
    }
    // The loop ended on the list, so this third close leaves the news before the board goes up.
    Click("pageClose");
    Advance(1);

    // The logos of the table's games and of the quarter's generated ones, as the lists will frame them, on a board
    // of their own that keeps inside an app's margins at any window size and interface scale.
    QStringList logos;
    // Released games go in without a limit and come first; the table's games only fill the list up
    // to 21, the 7 by 3 tiles of the board. With 5 released games, 16 come from the table.
    for (const CompanyGame& game : GameReleasesController::Instance().ReleasedGames())
        logos.append(QString::fromStdString(game.logo));
    for (const CompanyGame& game : GameReleasesController::Instance().TableGames())
        if (logos.size() < 21)
            logos.append(QString::fromStdString(game.logo));
    // The tile size subtracts the margins and gaps first: 8 gaps across are 6 between the tiles
    // and 2 at the edges. A parent of 1280 by 720 allows 121 across and 101 down, so tiles are
    // about 101 wide; one of 1920 by 1080 would allow more than 200 and is held at 200.
    QQuickItem* wall = ShowQml(R"(
        GlassPanel {
            id: board
            anchors.centerIn: parent
            readonly property real tile: parent ? Math.min(200, (parent.width - 240 - 8 * 24) / 7, (parent.height - 320 - 4 * 24) / 3) : 200
            width: 7 * tile + 8 * 24
            height: 3 * tile + 4 * 24
            property var logos: []
            Grid {
                anchors.centerIn: parent
                columns: 7
                spacing: 24
                Repeater {
                    model: board.logos
                    Rectangle {
                        width: board.tile
                        height: board.tile
                        radius: Theme.radiusInner
                        color: Theme.glassInner
                        LogoImage { anchors.fill: parent; anchors.margins: 16; logo: modelData }
                    }
                }
            }
        })");
    ASSERT_NE(wall, nullptr);
    // The Repeater is bound to this list, which is empty at first, so the tiles are built only now
    // and need the time that follows.
    wall->setProperty("logos", logos);
    Advance(0.5);
    Shoot("releases-logos");
}

TEST_F(ReleaseScreenshots, EveryKindOfNewsInTheNewsApp)
{
    ASSERT_TRUE(EnterNewGame(1));
    // The console joins the company before the news is added, under the same title that the two
    // player console entries below carry.
    PlayerConsole console;
    console.title = "Vela Comet";
    console.consoleDesign = 3;
    console.mainColor = { 0.42f, 0.77f, 1, 1 };
    console.additionalColor = { 0.95f, 0.97f, 1, 1 };
    console.gamepadMainColor = { 0.95f, 0.97f, 1, 1 };
    console.gamepadAdditionalColor = { 0.42f, 0.77f, 1, 1 };
    CompanyDataController::AddConsole(console);
    // The name is read from the game, so the entries about the player match the company that
    // EnterNewGame made.
    const std::string studio = CompanyDataController::GetCompanyName();
    News::AddNew("platform_support_ended", "x_support_ended", "platform_support_ended_text", "platform.ps",
        { "ps1", "Halcyon 32", "Solvane" });
    News::AddNew("game_release", "company_first_game_title", "company_first_game_text",
        CompanyDataController::GetCompanyLogoKey(), { studio, "Harbour Lights", "8.4", "120,000" });
    News::AddNew("popular_genre", "popular_genre_title", "popular_genre_text", "genre.rpg", { "genre_rpg" });
    News::AddNew("game_awards", "game_rewards_title", "game_rewards_text", "feature.achievements",
        { "1995", "Harbour Lights", "Moss Run", "Under Blade", "Halcyon 32", "Solvane" });
    News::AddNew("companies_new", "company_established_title", "company_established_description", "company.nightjar",
        { "Nightjar" });
    News::AddNew("company_went_bankrupt", "company_went_bankrupt_title", "company_went_bankrupt_description",
        "company.bluefen", { "Bluefen" });
    News::AddNew("rebranding", "company_rebranding_title", "company_rebranding_text",
        CompanyDataController::GetCompanyLogoKey(), { studio, "company_rebranding_logo" });
    News::AddNew("project_announcement", "x_announcement", "game_announcement_text", "icon.marketing",
        { studio, "Harbour Lights II" });
    News::AddNew("player_console_release", "player_first_console_title", "player_first_console_release_good", "",
        { "Vela Comet", studio, "8.1" });
    News::AddNew("player_console_support_ended", "x_support_ended", "platform_support_ended_text", "",
        { "Vela Comet", "Vela Comet", studio });
    News::AddNew("catastrophe", "economic_crisis_started_title", "economic_crisis_started_text", "icon.dollar");
    News::AddNew("crisis_ended", "economic_crisis_ended_title", "economic_crisis_ended_text", "icon.dollar");
    News::AddNew("game_releases", "game_releases_title", "game_releases_text", "icon.gameplay", { "" });
    Advance(0.5);
    ASSERT_TRUE(AppsManager::OpenApp("News"));
    Advance(1.5);
    Shoot("news-list-kinds");
    Click("newsThemeToggle");
    Advance(0.5);
    Shoot("news-list-dark");
    // Rows count from the newest entry at 0: game_releases, crisis_ended, catastrophe,
    // player_console_support_ended, then player_console_release at 4. An entry added after that
    // one would move it to another row.
    Click("newsRow4");
    Advance(1.5);
    Shoot("news-item-console");
}

TEST_F(ReleaseScreenshots, TheNewsOfATwentyYearCareer)
{
    // Twenty years of the world's news, without the player's own games: the list is long and scrolls.
    ASSERT_TRUE(EnterNewGame(1));
    // Enough money for twenty years of rent and salaries.
    FinancesController::AddMoney(50'000'000'000, FinancesController::IncomeType::Game);
    // Real time limits the run as well as the year: after 150 seconds a slow machine goes on with
    // the shorter career it has reached, as nothing below checks the year.
    const auto started = std::chrono::steady_clock::now();
    while (TimeController::Year() < 2015 && std::chrono::steady_clock::now() - started < std::chrono::seconds(150))
        TimeController::Instance().Tick();
    // Panels that opened over the years would cover the desktop. They are closed one at a time and
    // counted afresh after each, with at most 40 rounds, or 20 seconds, so that a panel that stays
    // cannot hold the loop.
    for (int i = 0; i < 40 && UIController::Instance().OverlayPanelsCount() > 0; ++i) {
        UIController::Instance().CloseOverlayPanel();
        Advance(0.5);
    }
    Advance(1);
    ASSERT_TRUE(AppsManager::OpenApp("News"));
    Advance(1.5);
    Shoot("news-list-career");
    // Pulling the rows up by 1400 uncovers entries further down the list; the wait after it lets
    // the movement come to rest.
    Drag("newsRows", { 0, -1400 });
    Advance(1);
    Shoot("news-list-career-scrolled");
}

} // namespace
} // namespace brannoch::testing
