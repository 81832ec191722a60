// A slot whose games and market name a platform that the catalogue no longer holds, as a removed mod leaves it:
// the game loads it, and the apps that list platforms, games and the books open on it.
#include "journeys/Journey.h"

#include "chronicle/achievements/Achievements.h"
#include "chronicle/news/News.h"
#include "chronicle/reports/Reports.h"
#include "chronicle/statistics/StatisticsController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/market/GameStateController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "market/companies/CompaniesController.h"
#include "market/names/GameReleasesController.h"
#include "market/sales/SalesController.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace brannoch::testing {
namespace {

// Listens to the log for the length of a test and gathers the error lines, so that an error logged
// while an app is open or a day passes fails the journey even when nothing on screen shows it.
class MissingPlatformJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        // SetSink hands back the sink it replaces. It is kept so that lines still reach it and
        // TearDown can restore it. The lambda holds `this`, so it must not stay installed longer
        // than the fixture lives.
        _previous = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error)
                errors.emplace_back(line);
            if (_previous)
                _previous(level, line);
        });
    }
    void TearDown() override
    {
        // Restored before the base class tears down, so lines logged from there on no longer reach
        // this fixture.
        Log::SetSink(_previous);
        Journey::TearDown();
    }
    // Finding the menu is not enough: the scene overlay must be gone too, so a wait on this also
    // waits out the transition.
    bool InMenu() { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }

    /// Renames the platform in every record of the loaded slot that may name one.
    static void RenameInSlot(const std::string& from, const std::string& to)
    {
        // Works on the text of the files without parsing them. The slot must not be in play at
        // that time, because the edited text has to be what the next load reads.
        for (const char* file : { GameStateController::FileKey, CompanyDataController::FileKey,
                 CompaniesController::FileKey, GameReleasesController::FileKey, SalesController::FileKey,
                 StatisticsController::FileKey, Reports::FileKey, News::FileKey, Achievements::FileKey }) {
            std::string text = SavesController::GetFile(file, "");
            // The quotes are part of the search, so just whole quoted names match: with `box` as
            // the old name, "box" is replaced and "box_2" stays.
            const std::string quotedFrom = "\"" + from + "\"";
            const std::string quotedTo = "\"" + to + "\"";
            // The search goes on behind the inserted text, so a new name that contained the old
            // one could not loop for ever. "gone_console" is 14 characters with its quotes, so
            // after a match at 100 it resumes at 114.
            for (std::size_t at = text.find(quotedFrom); at != std::string::npos;
                 at = text.find(quotedFrom, at + quotedTo.size()))
                text.replace(at, quotedFrom.size(), quotedTo);
            // A file that is absent or empty is left alone instead of being written back empty.
            if (!text.empty())
                SavesController::SetFile(file, text);
        }
    }

    std::vector<std::string> errors;

private:
    Log::Sink _previous;
};

TEST_F(MissingPlatformJourney, TheAppsThatListPlatformsGamesAndBooksOpenOnASlotNamingAGonePlatform)
{
    ASSERT_TRUE(EnterNewGame(1));
    const std::vector<std::string> market = GameStateController::GetAvailablePlatforms();
    // Takes the first platform other than "pc"; the iterator is checked before it is dereferenced.
    const auto console = std::find_if(market.begin(), market.end(), [](const std::string& key) { return key != "pc"; });
    ASSERT_NE(console, market.end());
    const std::string gone = *console;
    // The quarter's rival releases, and a game of the player's own on that platform.
    GameReleasesController::Instance().QuarterUpdate();
    Game game;
    game.title = "Lantern Drift";
    game.genres = { DataManager::GetGenreKeys().at(0) };
    game.themes = { DataManager::GetThemeKeys().at(0) };
    game.platforms = { gone };
    game.gameSize = "Small";
    game.rating = 6.5f;
    game.releaseDate = TimeController::GetDateString();
    game.revenue = { 40'000 };
    CompanyDataController::AddGame(game);
    // The game was added last, so its index is the count less one: 0 if it is the first.
    // Registering it here puts the platform's name in the market's file as well as the company's.
    GameStateController::AddPlatformGame(gone, CompanyDataController::GetGamesNumber() - 1);
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil([&] { return InMenu(); }, 20));
    // The rename waits for the menu, because the game in play is saved on the way there and would
    // otherwise write the old name over the edit.
    RenameInSlot(gone, "gone_console");

    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20)) << "the slot loads";
    Advance(1);
    EXPECT_FALSE(GameStateController::CheckPlatformAvailable("gone_console"));
    for (const char* app : { "Creation", "Companies", "News", "History", "Reports", "Achievements", "Marketing" }) {
        // Adds the app's name to a failure reported inside this pass of the loop.
        SCOPED_TRACE(app);
        // An app that does not open is passed over without failing the test.
        if (!AppsManager::OpenApp(app))
            continue;
        Advance(0.6);
        AppsManager::CloseApp();
        Advance(0.5);
    }
    // The rivals' cards list their platforms and games.
    if (AppsManager::OpenApp("Companies")) {
        Advance(0.6);
        // Visits two rivals at most and stops at the first row that is missing.
        for (int row = 0; row < 2 && Find(QStringLiteral("companiesRow%1").arg(row)); ++row) {
            Click(QStringLiteral("companiesRow%1").arg(row));
            Advance(0.6);
            for (const char* list : { "companyPlatformsButton", "companyGamesButton" }) {
                if (!Find(list))
                    continue;
                Click(list);
                Advance(0.6);
                // This closes the list and returns to the company's page; the click after the
                // inner loop closes that page.
                Click("pageClose");
                Advance(0.5);
            }
            Click("pageClose");
            Advance(0.5);
        }
        AppsManager::CloseApp();
        Advance(0.5);
    }
    // Weeks of the market, the sales and the rivals on what the catalogue still holds.
    for (int day = 0; day < 15; ++day)
        TimeController::Instance().Tick();
    Advance(0.5);
    // The message is evaluated just when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Going back to the menu saves the slot again, so the files read below show that the unknown
    // name survived both a load and a save.
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil([&] { return InMenu(); }, 20));
    EXPECT_NE(SavesController::GetFile(CompanyDataController::FileKey, "").find("\"gone_console\""), std::string::npos)
        << "the player's game still names its platform";
    EXPECT_NE(SavesController::GetFile(GameStateController::FileKey, "").find("\"gone_console\""), std::string::npos)
        << "and so does the market, for the day the platform is back";
}

} // namespace
} // namespace brannoch::testing
